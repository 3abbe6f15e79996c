// The monster registry: spawning, the per-frame walk, the two queries and the death report.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../role/RoleFixture.h"
#include "battle/CallRoleMgr.h"
#include "battle/MonsterMgrBase.h"
#include "battle/monster/MonsterBase.h"
#include "foundation/GameEvent.h"
#include "framework/ResourcesPrefabLoadMgr.h"
#include "platform/scene/Templates.h"

namespace game {
namespace {

// Names in the order their CustomUpdate ran. It is global, so SetUp empties it before each test.
std::vector<std::string> g_updates;

// A monster that logs its updates and can leave the registry in the middle of one. It fills its
// stats from the level 1 hero config, which gives it health to lose.
class ProbeMonster : public MonsterBase {
public:
    int sortOrder = -1;
    bool leaveOnUpdate = false;
    void UpdateData(std::shared_ptr<MonsterRoleData> data) override {
        MonsterBase::UpdateData(std::move(data));
        // The config list is shared through the singleton, so Init runs only while it is empty.
        // The lookup below dereferences its result and needs a level 1 entry.
        if (HeroPropertyConfigMgr::instance().heroPropertyConfigList.empty()) HeroPropertyConfigMgr::instance().Init();
        auto config = HeroPropertyConfigMgr::instance().GetHeroPropertyConfigByLevel(1);
        InitStateValue(ModelExpond::ToRolePropertyData(*config), nullptr);
    }
    void SetSortOrder(int order) override { sortOrder = order; }
    void CustomUpdate() override {
        g_updates.push_back(roleName);
        // Dying here changes monsterList while the manager is still walking it.
        if (leaveOnUpdate) OnDie();
    }
};

// The initializer runs before any test. The last part of the path must match the monsterIcon that
// the tests set, or no prefab is found.
const bool registered = platform::Templates::Register(
    "Prefab/Monster/SkillTestMonster", [](platform::GameObject& root) { root.AddComponent<ProbeMonster>(); });

class MonsterMgrTest : public RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        g_updates.clear();
        platform::GameObject* battle = platform::GameObject::Create("Battle");
        battle->AddComponent<ResourcesPrefabLoadMgr>();
        mgr = battle->AddComponent<MonsterMgrBase>();
        mgr->contanier = platform::GameObject::Create("contanier", battle->GetTransform())->GetTransform();
    }
    void TearDown() override {
        // The listener captures test locals by reference, so it goes before the base teardown can
        // raise another death.
        GameEvent::MonsterDie.RemoveListenersOf(this);
        RoleFixture::TearDown();
    }
    ProbeMonster* Spawn(const std::string& name, float x, CampEnum camp = CampEnum::Evil) {
        auto data = std::make_shared<MonsterRoleData>();
        data->monsterIcon = "SkillTestMonster";
        // The cast relies on the registered template adding a ProbeMonster.
        auto* m = static_cast<ProbeMonster*>(mgr->CreateOneMonster(data, {x, mgr->monsterInitY, 0}, camp));
        EXPECT_TRUE(m);
        if (m) m->roleName = name;
        return m;
    }
    MonsterMgrBase* mgr = nullptr;
};

TEST_F(MonsterMgrTest, SpawnPlacesSortsAndTakesTheMonstersSide) {
    // Justice is passed in, yet the monster must still end up Evil.
    ProbeMonster* m = Spawn("a", 4, CampEnum::Justice);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetTransform()->Parent(), mgr->contanier.Get());
    EXPECT_FLOAT_EQ(m->GetTransform()->Position().x, 4);
    EXPECT_FLOAT_EQ(m->GetTransform()->Position().y, -0.3f);
    // The probe starts at -1, so 3 shows that the spawn set the order through the override.
    EXPECT_EQ(m->sortOrder, 3);
    EXPECT_EQ(m->camp, CampEnum::Evil);
    EXPECT_TRUE(m->monsterData);
    ASSERT_EQ(mgr->monsterList.size(), 1u);
}

TEST_F(MonsterMgrTest, ASummonSpawnsThroughTheRegistryAtTheSpawnHeightPlusTheOffset) {
    auto* summons = platform::GameObject::Create("CallRoleMgr")->AddComponent<CallRoleMgr>();
    EXPECT_EQ(CallRoleMgr::instance, summons);
    auto data = std::make_shared<MonsterRoleData>();
    data->monsterIcon = "SkillTestMonster";
    // The summoner is not handed the registry, so it has to reach it by itself. The height is -0.3
    // + 0.2 = -0.1.
    summons->CallRole(data, 6.5f, 0.2f, CampEnum::Justice);
    ASSERT_EQ(mgr->monsterList.size(), 1u);
    const platform::Vec3 pos = mgr->monsterList[0].Get()->GetTransform()->Position();
    EXPECT_FLOAT_EQ(pos.x, 6.5f);
    EXPECT_FLOAT_EQ(pos.y, -0.3f + 0.2f);
    EXPECT_FLOAT_EQ(pos.z, 0);
}

TEST_F(MonsterMgrTest, QueriesBreakTiesOppositeWays) {
    ProbeMonster* first = Spawn("first", 3);
    ProbeMonster* last = Spawn("last", 3);
    Spawn("far", 8);
    EXPECT_EQ(mgr->GetClosestMonster(), first);
    // Both stand at x = 3: the closest query keeps the earlier spawn, this one the later. With 1
    // in place of 3, none qualifies.
    EXPECT_EQ(mgr->GetMonsterByDistance(0, 0.5f, 3), last);
    EXPECT_EQ(mgr->GetMonsterByDistance(0, 0.5f, 1), nullptr);
}

TEST_F(MonsterMgrTest, TheWalkGoesLastToFirstAndSurvivesAMonsterLeaving) {
    Spawn("a", 1);
    ProbeMonster* b = Spawn("b", 2);
    Spawn("c", 3);
    // b sits at index 1. Removing it shifts only c, which a walk from the end has already visited,
    // so a at index 0 is still reached once.
    b->leaveOnUpdate = true;
    host.Step();
    EXPECT_EQ(g_updates, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(mgr->monsterList.size(), 2u);
    g_updates.clear();
    host.Step();
    EXPECT_EQ(g_updates, (std::vector<std::string>{"c", "a"}));
}

TEST_F(MonsterMgrTest, TheDyingMonsterIsStillRegisteredWhileItsDeathIsRaised) {
    ProbeMonster* m = Spawn("a", 1);
    bool registeredThen = false;
    int raised = 0;
    GameEvent::MonsterDie.AddListener(this, "die", [&](MonsterBase* dying) {
        ++raised;
        EXPECT_EQ(dying, m);
        for (const auto& r : mgr->monsterList) registeredThen |= r.Get() == dying;
    });
    // Current health plus 100 kills whatever the config gave. The monster acts as its own
    // attacker.
    HitData hit = Real(m, Store(m).curHp + 100);
    m->Hit(hit.damage, &hit);
    EXPECT_EQ(raised, 1);
    // The order matters to listeners: the death is raised first, and the entry is removed before
    // Hit returns.
    EXPECT_TRUE(registeredThen);
    EXPECT_TRUE(mgr->monsterList.empty());
    EXPECT_EQ(mgr->GetClosestMonster(), nullptr);
}

}  // namespace
}  // namespace game
