#pragma once
// The shared defence and healing skills on test roles: the content's skill records with their
// values and level replaced, controllers from the real pools, and the animation's events and
// end sent by the test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../role/RoleFixture.h"
#include "battle/skill/SkillCtrlBase.h"
#include "battle/skill/SkillEffectMgr.h"
#include "data/config/SkillConfigMgr.h"
#include "framework/ObjMgr.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"

namespace game {

// Keeps the end action of its last animation so the test decides when the animation ends.
class SharedDefRole : public TestRole {
public:
    Action animEnd;
    void PlayAni(const std::string& aniName, bool isLoop, Action complete) override {
        TestRole::PlayAni(aniName, isLoop, complete);
        animEnd = std::move(complete);
    }
    void EndAnim() {
        Action end = std::move(animEnd);
        animEnd = nullptr;
        if (end) end();
    }
};

class SharedDefFixture : public RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        platform::Random::Seed(5);
        platform::GameObject* battle = platform::GameObject::Create("Battle");
        battle->AddComponent<ObjMgr>();
        service = battle->AddComponent<SkillEffectMgr>();
        service->container = platform::GameObject::Create("skills", battle->GetTransform())->GetTransform();
        recorder->beHits = &effects;
    }
    void TearDown() override {
        platform::Time::SetTimeScale(1);
        RoleFixture::TearDown();
    }

    // A role with a thin body on its camp's layer at x; plenty of HP so no test kills it by accident.
    SharedDefRole* Make(const std::string& name, CampEnum camp, float x) {
        SharedDefRole* role = MakeRole<SharedDefRole>(name, camp);
        platform::GameObject* go = role->GetGameObject();
        go->GetTransform()->SetPosition({x, 0, 0});
        role->roleType = camp == CampEnum::Justice ? RoleTypeEnum::Hero : RoleTypeEnum::Monster;
        go->AddComponent<platform::BoxCollider2D>()->size = {0.1f, 1};
        go->SetLayer(camp == CampEnum::Justice ? 9 : 8);
        go->SetTag(camp == CampEnum::Justice ? "Hero" : "Monster");
        Store(role).curMaxHp = Store(role).curHp = 100000;
        return role;
    }
    // The content's skill `id`, its values and level replaced when given.
    static NewSkillData Skill(int id, std::vector<std::string> values = {}, int level = 0) {
        auto base = SkillConfigMgr::instance().GetSkillConfigById(id);
        EXPECT_TRUE(base) << id;
        auto config = std::make_shared<SkillConfig>(*base);
        if (!values.empty()) config->valueList = std::move(values);
        if (level > 0) config->level = level;
        // Shared skills belong to no side: either camp can release any of them here.
        if (config->heroAnim.empty()) config->heroAnim = config->monsterAnim;
        if (config->monsterAnim.empty()) config->monsterAnim = config->heroAnim;
        NewSkillData data;
        data.skillConfig = config;
        data.level = config->level;
        return data;
    }
    // Taken from its pool and started as a releaser starts it.
    SkillCtrlBase* Start(SharedDefRole* role, const NewSkillData& skill) {
        SkillCtrlBase* c = service->GetSkillCtrl(skill, role, false);
        EXPECT_TRUE(c) << skill.skillConfig->key;
        if (!c) return nullptr;
        c->StartSkill([this] { ++completes; });
        return c;
    }
    static void Evt1(RoleBase* role) { role->roleAnimListener->DoCallBack1(); }
    static bool InPool(SkillCtrlBase* c) { return !c->GetGameObject()->ActiveSelf(); }
    // A real-damage hit straight into the target's intake: what reaches the filters is `damage`.
    static void HitWith(RoleBase* from, RoleBase* target, float damage) {
        HitData hit = Real(from, damage);
        hit.targetRole = target;
        target->Hit(damage, &hit);
    }
    // The damage numbers shown on `target`, in order.
    std::vector<float> TakenBy(const RoleBase* target) const {
        std::vector<float> out;
        for (const HitData& h : damageNums)
            if (h.targetRole.Get() == target) out.push_back(h.finalDamage);
        return out;
    }
    // The skill hits sent back to `target` as the combat service saw them, before its Hit.
    std::vector<HitData> SentBackTo(const RoleBase* target) const {
        std::vector<HitData> out;
        for (const HitData& h : effects)
            if (h.isReflected && h.targetRole.Get() == target) out.push_back(h);
        return out;
    }

    SkillEffectMgr* service = nullptr;
    std::vector<HitData> effects;
    int completes = 0;
    platform::LogCapture log;
};

}  // namespace game
