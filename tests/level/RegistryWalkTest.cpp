// The per-frame walks of the monster and fly-prop registries: last to first over the entries at
// the start of the walk, each live entry stepped once, entries that leave during the walk (by
// their own step or another's) skipped, entries added meanwhile first stepped next frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../role/RoleFixture.h"
#include "battle/FlyPropMgr.h"
#include "battle/MonsterMgrBase.h"
#include "battle/monster/MonsterBase.h"
#include "battle/skill/FlyProp.h"
#include "framework/ResourcesPrefabLoadMgr.h"
#include "platform/scene/Templates.h"

namespace game {
namespace {

std::vector<std::string> g_steps;

class WalkMonster : public MonsterBase {
public:
    std::function<void()> onStep;
    void SetSortOrder(int) override {}
    void CustomUpdate() override {
        g_steps.push_back(roleName);
        if (onStep) onStep();
    }
    void OnDie() override {
        if (MonsterMgrBase::instance) MonsterMgrBase::instance->OnMonsterDie(this);
    }
};

const bool registered = platform::Templates::Register(
    "Prefab/Monster/LevelWalkMonster", [](platform::GameObject& root) { root.AddComponent<WalkMonster>(); });

class RegistryWalk : public RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        g_steps.clear();
        platform::GameObject* battle = platform::GameObject::Create("Battle");
        battle->AddComponent<ResourcesPrefabLoadMgr>();
        mgr = battle->AddComponent<MonsterMgrBase>();
        mgr->contanier = platform::GameObject::Create("contanier", battle->GetTransform())->GetTransform();
    }
    WalkMonster* Spawn(const std::string& name) {
        auto data = std::make_shared<MonsterRoleData>();
        data->monsterIcon = "LevelWalkMonster";
        auto* m = static_cast<WalkMonster*>(mgr->CreateOneMonster(data, {1, mgr->monsterInitY, 0}, CampEnum::Evil));
        if (m) m->roleName = name;
        return m;
    }
    MonsterMgrBase* mgr = nullptr;
};

TEST_F(RegistryWalk, AMonsterThatRemovesAnotherDuringItsStepLeavesEveryOtherSteppedOnce) {
    WalkMonster* a = Spawn("a");
    WalkMonster* b = Spawn("b");
    WalkMonster* c = Spawn("c");
    WalkMonster* d = Spawn("d");
    ASSERT_TRUE(a && b && c && d);
    // c's blast kills b and itself; d's step summons e.
    c->onStep = [&] {
        b->OnDie();
        c->OnDie();
        c->onStep = nullptr;
    };
    d->onStep = [&] {
        Spawn("e");
        d->onStep = nullptr;
    };
    host.Step();
    EXPECT_EQ(g_steps, (std::vector<std::string>{"d", "c", "a"}));
    g_steps.clear();
    host.Step();
    EXPECT_EQ(g_steps, (std::vector<std::string>{"e", "d", "a"}));
    EXPECT_EQ(mgr->monsterList.size(), 3u);
}

TEST_F(RegistryWalk, AMonsterWhoseObjectWentAwayWithoutADeathIsForgotten) {
    WalkMonster* a = Spawn("a");
    Spawn("b");
    platform::Destroy(a->GetGameObject());
    host.Step();
    g_steps.clear();
    host.Step();
    EXPECT_EQ(g_steps, (std::vector<std::string>{"b"}));
    EXPECT_EQ(mgr->monsterList.size(), 1u);
}

TEST_F(RegistryWalk, FlyPropsEndingTogetherLeaveTheRestMovingOncePerFrame) {
    auto* props = platform::GameObject::Create("FlyPropMgr")->AddComponent<FlyPropMgr>();
    auto launch = [&](float maxDistance) {
        return props->RegisterFlyProp(6, false, {0, 0, 0}, CampEnum::Evil, platform::GameObject::Create("wind"),
                                      maxDistance);
    };
    FlyProp* far = launch(100);
    // A stopped prop takes its component away: held by reference.
    platform::Ref<FlyProp> shortA(launch(0.15f));
    platform::Ref<FlyProp> shortB(launch(0.15f));
    platform::GameObject* vanishing = platform::GameObject::Create("vanishing");
    props->RegisterFlyProp(6, false, {0, 0, 0}, CampEnum::Evil, vanishing, 100);
    host.StepWith(0.02f);  // 0.12 each
    platform::Destroy(vanishing);
    host.StepWith(0.02f);  // 0.24: both short ones stop in this walk; the vanished object goes at its end
    EXPECT_TRUE(!shortA.Get() || shortA->hasStop);
    EXPECT_TRUE(!shortB.Get() || shortB->hasStop);
    EXPECT_EQ(props->curFlyPropList.size(), 2u);  // the far one and the vanished one
    EXPECT_NEAR(far->GetTransform()->Position().x, 0.24f, 1e-5f);
    host.StepWith(0.02f);
    EXPECT_NEAR(far->GetTransform()->Position().x, 0.36f, 1e-5f);
    ASSERT_EQ(props->curFlyPropList.size(), 1u);
    EXPECT_EQ(props->curFlyPropList[0].Get(), far);
}

}  // namespace
}  // namespace game
