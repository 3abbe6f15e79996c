#pragma once
// Roles for the battle tests: real property stores filled from the hero table of the shipped
// content, real buffs from the buff table, a time manager for the timers, and observers on the
// battle's effect entries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleRoleWord.h"
#include "RecordingEffects.h"
#include "battle/GameEffectMgr.h"
#include "battle/role/AnimationListener.h"
#include "battle/role/RoleBase.h"
#include "battle/ui/BattleBoardBuffMgr.h"
#include "data/config/BuffConfigMgr.h"
#include "data/config/HeroPropertyConfigMgr.h"
#include "data/model/HitData.h"
#include "data/model/ModelExpond.h"
#include "data/model/RoleStateValueMgr.h"
#include "framework/TexMgr.h"
#include "framework/TimeMgr.h"
#include "platform/core/AppPaths.h"
#include "platform/host/TestHost.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace game {

// A role with a skeleton child and a blood bar that notes where the knock-up carries it.
class TestRole : public RoleBase {
public:
    platform::Ref<platform::SkeletonAnimation> ske;
    platform::Transform* bloodBarParent = nullptr;
    platform::SkeletonAnimation* GetSkeAnim() const override { return ske.Get(); }
    void AttachBloodBarTo(platform::Transform* skeleton) override { bloodBarParent = skeleton; }
    void RestoreBloodBar() override { bloodBarParent = GetTransform(); }
    void PlayAni(const std::string& /*aniName*/, bool /*isLoop*/, Action /*complete*/) override {
        if (roleAnimListener) roleAnimListener->ClearAllListener();
    }
};

class RoleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::AppPaths::SetAssetsRoot(GAME_SOURCE_ASSETS_DIR);
        platform::Resources::SetSource(nullptr);
        platform::GameObject* app = platform::GameObject::Create("MainMgr");
        app->AddComponent<TimeMgr>();
        recorder = app->AddComponent<RecordingEffects>();
        recorder->damageNums = &damageNums;
        recorder->treatNums = &treatNums;
        app->AddComponent<TexMgr>();
        // The battle board's icon row, which the hero's buffs file their icons with.
        buffIcons = platform::GameObject::CreateUi("BattleBoardBuffMgr")->AddComponent<BattleBoardBuffMgr>();
    }

    // A level-1 hero's properties from the shipped table, in either camp.
    template <class R = TestRole>
    R* MakeRole(const std::string& name, CampEnum camp = CampEnum::Evil) {
        if (HeroPropertyConfigMgr::instance().heroPropertyConfigList.empty()) HeroPropertyConfigMgr::instance().Init();
        auto config = HeroPropertyConfigMgr::instance().GetHeroPropertyConfigByLevel(1);
        EXPECT_TRUE(config);
        platform::GameObject* go = platform::GameObject::Create(name);
        platform::GameObject* skeleton = platform::GameObject::Create("ske", go->GetTransform());
        auto* role = go->AddComponent<R>();
        role->ske = skeleton->AddComponent<platform::SkeletonAnimation>();
        auto* listener = skeleton->AddComponent<AnimationListener>();
        listener->skeAnim = role->ske;
        role->roleAnimListener = listener;
        role->roleName = name;
        role->camp = camp;
        role->InitStateValue(ModelExpond::ToRolePropertyData(*config), nullptr);
        return role;
    }
    static RoleStateValueMgr& Store(RoleBase* role) { return *role->roleStateValueMgr; }
    static std::shared_ptr<BuffConfig> Buff(int id) {
        auto config = BuffConfigMgr::instance().GetBuffConfigById(id);
        EXPECT_TRUE(config && config->id == id) << id;
        return config;
    }
    // A hit whose numbers pass unchanged to the shields: real damage without spread.
    static HitData Real(RoleBase* from, float damage) {
        HitData hit;
        hit.fromRole = from;
        hit.damage = hit.originDamage = damage;
        hit.type = DamageType::Real;
        hit.minRamdomPercent = hit.maxRandomPercent = 1;
        return hit;
    }

    platform::TestHost host;
    RecordingEffects* recorder = nullptr;
    std::vector<HitData> damageNums;
    std::vector<float> treatNums;
    BattleBoardBuffMgr* buffIcons = nullptr;
};

}  // namespace game
