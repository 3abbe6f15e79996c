// Skill controllers and the combat service over real roles, colliders and pools.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../role/RoleFixture.h"
#include "battle/skill/SkillCtrlBase.h"
#include "battle/skill/SkillEffectBase.h"
#include "battle/skill/SkillEffectMgr.h"
#include "platform/render/ParticleSystem.h"
#include "framework/ObjMgr.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Templates.h"

namespace game {
namespace {

// Keeps the end action of the last animation so a test can end it; counts what was played.
class SkillRole : public TestRole {
public:
    std::vector<std::string> played;
    // Only the latest end action is kept; a new animation overwrites it.
    Action animEnd;
    void PlayAni(const std::string& aniName, bool isLoop, Action complete) override {
        // The base gets the action first, because the move below leaves it unusable.
        TestRole::PlayAni(aniName, isLoop, complete);
        played.push_back(aniName);
        animEnd = std::move(complete);
    }
};

// The smallest full active skill: one animation, whose end completes the skill with no delay.
class ProbeActive : public SkillCtrlActiveSkillBase {
public:
    void StartSkill(Action complete1) override {
        // The caller's action goes to the base before the animation starts, because an end that
        // arrives later has to find it there.
        SkillCtrlActiveSkillBase::StartSkill(std::move(complete1));
        // The role keeps the end action and may outlive this controller, so the lambda holds a Ref
        // and checks it rather than capturing a raw pointer.
        platform::Ref<SkillCtrlBase> self(this);
        PlayAnimInConfigAnimList(0, false, [self] {
            if (auto* c = self.Get()) c->SkillComplete(0);
        }, false);
    }
};

class ProbeNormal : public SkillCtrlNormalAtkBase {};

// Records the count and time of its hits in place of dealing damage, so the base class's timing
// can be checked alone.
class ProbeArea : public SkillAreaContinuedDamage {
public:
    // Shared by all instances, so a test can set it before it has a controller. The value stays
    // until the next write.
    static inline int hitTimes = 3;
    // Belongs to the instance and survives a trip through the pool, so a test resets it along with
    // hitAt.
    int hits = 0;
    std::vector<float> hitAt;
    void HitOnce() override {
        ++hits;
        hitAt.push_back(platform::Time::TimeSinceStart());
    }
    int GetDamageTime() override { return hitTimes; }
    float GetDamageInterval() override { return 0.5f; }
};

class ProbeLasting : public SkillCtrlActiveContinueAndEndInTargetTime {};

// Counts the normal attacks that landed. The role is given its address, so it must be removed
// before it goes out of scope.
class CountAfter : public IListenNormalAtkAfter {
public:
    int count = 0;
    void OnNormalAtkAfter(HitData*) override { ++count; }
};

// Runs once before any test. The controllers are looked up by "Skill_" plus the config key, so the
// key "probe_active" finds the first template. Active and normal attack controllers share the same
// folder.
const bool registered = [] {
    platform::Templates::Register("Prefab/SkillCtrl/Skill_probe_active",
                                  [](platform::GameObject& r) { r.AddComponent<ProbeActive>(); });
    platform::Templates::Register("Prefab/SkillCtrl/Skill_probe_normal",
                                  [](platform::GameObject& r) { r.AddComponent<ProbeNormal>(); });
    platform::Templates::Register("Prefab/SkillCtrl/Skill_probe_area",
                                  [](platform::GameObject& r) { r.AddComponent<ProbeArea>(); });
    platform::Templates::Register("Prefab/SkillCtrl/Skill_probe_lasting",
                                  [](platform::GameObject& r) { r.AddComponent<ProbeLasting>(); });
    return true;
}();

class SkillTest : public RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        // A fixed seed makes the random damage spread repeat from run to run.
        platform::Random::Seed(7);
        platform::GameObject* mgr = platform::GameObject::Create("Battle");
        objMgr = mgr->AddComponent<ObjMgr>();
        service = mgr->AddComponent<SkillEffectMgr>();
        service->container = platform::GameObject::Create("container", mgr->GetTransform())->GetTransform();
        // The recorder writes straight into this fixture's members, so the tests can count effects
        // and flashes.
        recorder->beHits = &effects;
        recorder->flashes = &flashes;
        // The hook is static and captures this fixture, so TearDown has to clear it.
        SkillEffectMgr::onSharpSound = [this] { ++sounds; };
    }
    void TearDown() override {
        SkillEffectMgr::onSharpSound = nullptr;
        // The time scale is global. A test that pauses time would otherwise leave later tests
        // frozen.
        platform::Time::SetTimeScale(1);
        RoleFixture::TearDown();
    }

    // A role with a thin body collider on its camp's layer and tag, at x.
    SkillRole* Make(const std::string& name, CampEnum camp, float x) {
        SkillRole* role = MakeRole<SkillRole>(name, camp);
        platform::GameObject* go = role->GetGameObject();
        go->GetTransform()->SetPosition({x, 0, 0});
        role->roleType = camp == CampEnum::Justice ? RoleTypeEnum::Hero : RoleTypeEnum::Monster;
        auto* box = go->AddComponent<platform::BoxCollider2D>();
        // The body reaches only 0.05 to each side of x, so tests can place it just inside or just
        // outside a box edge.
        box->size = {0.1f, 1};
        // Layer and tag go together: 9 with "Hero", 8 with "Monster". Detection tests depend on
        // both matching the camp.
        go->SetLayer(camp == CampEnum::Justice ? 9 : 8);
        go->SetTag(camp == CampEnum::Justice ? "Hero" : "Monster");
        return role;
    }
    static NewSkillData Skill(const std::string& key, std::vector<std::string> heroAnim = {"atk"},
                              std::vector<std::string> monsterAnim = {"m_atk"}) {
        // Each call builds a new config, so a controller can be reused from the pool only by its
        // key, not by the identity of its config.
        auto config = std::make_shared<SkillConfig>();
        config->key = key;
        // The missing template test looks for this id in the log.
        config->skillId = 39999;
        config->heroAnim = std::move(heroAnim);
        config->monsterAnim = std::move(monsterAnim);
        NewSkillData data;
        data.skillConfig = config;
        return data;
    }
    // The damage is the value before any crit. The service multiplies it by the attacker's
    // curCritDamageRate when isCrit is set.
    static HitData Record(RoleBase* from, float damage, bool crit) {
        HitData hit = Real(from, damage);
        hit.isCrit = crit;
        return hit;
    }

    ObjMgr* objMgr = nullptr;
    SkillEffectMgr* service = nullptr;
    // One record per landed hit, in the order the targets were hit.
    std::vector<HitData> effects;
    int flashes = 0;
    int sounds = 0;
    platform::LogCapture log;
};

TEST_F(SkillTest, NormalAttackCritAndDodgeTable) {
    struct Row {
        bool crit;
        float dodgeRate;
        bool lands;
    };
    // A crit cannot be dodged: with a dodge rate of 1, the crit row lands and the plain one
    // misses. With a rate of 0 both land.
    const Row rows[] = {{true, 1, true}, {false, 1, false}, {false, 0, true}, {true, 0, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "crit " << row.crit << " dodge " << row.dodgeRate);
        SkillRole* hero = Make("hero", CampEnum::Justice, 0);
        SkillRole* monster = Make("monster", CampEnum::Evil, 1);
        Store(hero).curCritDamageRate = 2;
        Store(monster).curDodgeRate = row.dodgeRate;
        CountAfter after;
        hero->AddNormalAtkAfterListener(&after);
        // The recorders are shared by all rows, so each row starts them empty.
        effects.clear();
        damageNums.clear();
        sounds = 0;
        const float hpBefore = Store(monster).curHp;
        const HitData record = Record(hero, 10, row.crit);
        SkillEffectMgr::ProcessNormalAtkDamage(record, monster);
        // The service works on its own copy. The caller's record keeps 10 even when the crit
        // doubles the hit to 20.
        EXPECT_EQ(record.damage, 10);
        // A dodge still shows a number, only flagged as dodged. Health, listeners, effect and
        // sound stay untouched.
        ASSERT_EQ(damageNums.size(), 1u);
        EXPECT_EQ(damageNums[0].isBeDodge, !row.lands);
        EXPECT_EQ(Store(monster).curHp < hpBefore, row.lands);
        EXPECT_EQ(after.count, row.lands ? 1 : 0);
        EXPECT_EQ(effects.size(), row.lands ? 1u : 0u);
        EXPECT_EQ(sounds, row.lands ? 1 : 0);
        // The effect sees the record after the target's Hit applied the 0.9..1 spread.
        const float expected = row.crit ? 20 : 10;
        if (row.lands) {
            // A crit gives 10 * 2 = 20 and so falls in 18..20; a plain hit falls in 9..10. The
            // small margin absorbs float rounding at the lower bound.
            EXPECT_TRUE(effects[0].damage >= expected * 0.9f - 1e-4f && effects[0].damage <= expected);
        }
        // The hero holds the address of a local that ends with this row.
        hero->RemoveNormalAtkAfterListener(&after);
        platform::Destroy(hero->GetGameObject());
        platform::Destroy(monster->GetGameObject());
        // Destroy takes effect on the next step, so this clears the pair away before the next row
        // creates its own.
        host.Step();
    }
}

TEST_F(SkillTest, MonsterHitsMakeNoSharpSound) {
    SkillRole* hero = Make("hero", CampEnum::Justice, 0);
    SkillRole* monster = Make("monster", CampEnum::Evil, 1);
    SkillEffectMgr::ProcessNormalAtkDamage(Record(monster, 10, false), hero);
    SkillEffectMgr::ProcessSkillDamage(Record(monster, 10, false), hero);
    // Both hits must land, or the silence checked next would prove nothing.
    EXPECT_EQ(effects.size(), 2u);
    EXPECT_EQ(sounds, 0);
}

TEST_F(SkillTest, GroupCritMultipliesOncePerTargetAndKeepsTheRecord) {
    SkillRole* hero = Make("hero", CampEnum::Justice, 0);
    Store(hero).curCritDamageRate = 1.5f;
    std::vector<RoleBase*> targets{Make("a", CampEnum::Evil, 1), Make("b", CampEnum::Evil, 2),
                                   Make("c", CampEnum::Evil, 3)};
    // The crit must be applied to a fresh copy for each target. Multiplying a shared record would
    // give 150, then 225, then 337.5.
    const HitData record = Record(hero, 100, true);
    SkillEffectMgr::ProcessSkillDamage(record, targets);
    EXPECT_EQ(record.damage, 100);
    ASSERT_EQ(effects.size(), 3u);
    for (size_t i = 0; i < effects.size(); ++i) {
        // Exact, because skill damage has no random spread, unlike a normal attack.
        EXPECT_FLOAT_EQ(effects[i].damage, 150) << i;
        EXPECT_EQ(effects[i].targetRole.Get(), targets[i]);
        EXPECT_EQ(effects[i].damageMethod, DamageMethod::Skill);
    }
    // With a record and a list of targets, the sound plays once for each target.
    EXPECT_EQ(sounds, 3);
}

TEST_F(SkillTest, AGoneAttackerHasNoCritListenersOrSound) {
    SkillRole* hero = Make("hero", CampEnum::Justice, 0);
    SkillRole* monster = Make("monster", CampEnum::Evil, 1);
    Store(hero).curCritDamageRate = 3;
    const HitData record = Record(hero, 10, true);
    platform::Destroy(hero->GetGameObject());
    // The step completes the destruction, after which the record's fromRole reads as null.
    host.Step();
    ASSERT_FALSE(record.fromRole.Get());
    const float hpBefore = Store(monster).curHp;
    SkillEffectMgr::ProcessNormalAtkDamage(record, monster);
    SkillEffectMgr::ProcessSkillDamage(record, monster);
    ASSERT_EQ(effects.size(), 2u);
    // The crit rate lives on the attacker, so without one the flagged crit stays at 10 and not 30.
    // The normal attack still gets its 0.9..1 spread, while the skill hit below is exactly 10.
    EXPECT_TRUE(effects[0].damage >= 9 - 1e-4f && effects[0].damage <= 10) << effects[0].damage;
    EXPECT_FLOAT_EQ(effects[1].damage, 10);
    EXPECT_LT(Store(monster).curHp, hpBefore);
    // The sound depends on the attacker being a hero, which can no longer be told.
    EXPECT_EQ(sounds, 0);
}

TEST_F(SkillTest, CastBoxCentreFollowsTheReleasersSide) {
    // x = 5, range 0..2: the hero's box is centred at 6, a monster's at 4. Bodies just inside
    // and just outside the near edge show where each box starts.
    SkillRole* hero = Make("hero", CampEnum::Justice, 5);
    // The hero's box spans 5 to 7. This body covers 5.15 to 5.25 and is inside; the one at 4.8
    // ends at 4.85 and is outside.
    SkillRole* inFront = Make("inFront", CampEnum::Evil, 5.2f);
    Make("behind", CampEnum::Evil, 4.8f);
    auto found = SkillEffectMgr::DetectSkillEffectAffectEnemy(0, 2, hero);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], inFront);
    // The hero stands at the edge of the monster's box and would be found there as an enemy, so it
    // has to go first.
    platform::Destroy(hero->GetGameObject());
    host.Step();

    SkillRole* monster = Make("monster", CampEnum::Evil, 5);
    // The monster's box spans 3 to 5. This body ends at 2.85, outside it. The Evil role left at
    // 4.8 is within the box but on the monster's own side, so the result must still be empty.
    SkillRole* farHero = Make("farHero", CampEnum::Justice, 2.8f);
    EXPECT_TRUE(SkillEffectMgr::DetectSkillEffectAffectEnemy(0, 2, monster).empty());
    // Now the body covers 3.15 to 3.25. No frame is run, so the detection has to see a moved
    // collider at once.
    farHero->GetTransform()->SetPosition({3.2f, 0, 0});
    found = SkillEffectMgr::DetectSkillEffectAffectEnemy(0, 2, monster);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], farHero);
}

TEST_F(SkillTest, ClosestTargetRules) {
    SkillRole* hero = Make("hero", CampEnum::Justice, 0);
    SkillRole* near1 = Make("near1", CampEnum::Evil, 2);
    SkillRole* near2 = Make("near2", CampEnum::Evil, 2);
    SkillRole* far = Make("far", CampEnum::Evil, 4);
    // The two near roles tie at distance 2, and the one listed first wins.
    EXPECT_EQ(SkillEffectMgr::GetTheClosestEnemyInTargetList(hero, {far, near1, near2}), near1);
    // Roles of the asker's own camp are skipped, so a list of only those gives null.
    EXPECT_EQ(SkillEffectMgr::GetTheClosestEnemyInTargetList(far, {near1, near2}), nullptr);
    // near1 is closer to far (2 against 4) but on its side, so the hero is chosen.
    EXPECT_EQ(SkillEffectMgr::GetTheClosestEnemyInTargetList(far, {near1, hero}), hero);
    EXPECT_EQ(SkillEffectMgr::GetTheClosestEnemyInTargetList(hero, {}), nullptr);
}

TEST_F(SkillTest, GroupAverageFactorTable) {
    struct Row {
        float value1, value2;
        size_t n;
        float factor;
    };
    // The expected factors fit the larger of value1 * (n - 1) and value2, with 50 and 80 taken as
    // percentages and values up to 1 as they are. For n = 2 that is max(0.5, 0.8) = 0.8, for n = 3
    // max(1.0, 0.8) = 1.0, and for n = 5 it is 2.0. A lone target therefore gets value2.
    const Row rows[] = {{50, 80, 1, 0.8f}, {50, 80, 2, 0.8f}, {50, 80, 3, 1.0f}, {50, 80, 5, 2.0f},
                        {1, 0.5f, 3, 2.0f}, {1, 1, 1, 1.0f}};
    for (const Row& r : rows)
        EXPECT_FLOAT_EQ(SkillCtrlBase::GroupAverageFactor(r.value1, r.value2, r.n), r.factor)
            << r.value1 << " " << r.value2 << " n " << r.n;
}

TEST_F(SkillTest, GroupAverageSkillDamagesEveryTargetWithTheFactor) {
    SkillRole* hero = Make("hero", CampEnum::Justice, 0);
    for (float x : {1.0f, 1.5f, 2.0f}) Make("m", CampEnum::Evil, x);
    auto* ctrl = service->GetSkillCtrl(Skill("probe_active"), hero, false);
    ASSERT_TRUE(ctrl);
    HitData record = Record(hero, 100, false);
    // Three targets with 50 and 80 give a factor of 1.0, so each takes the full 100. The factor
    // must count the targets found before any damage is dealt.
    auto hit = ctrl->SkillDetectAndMakeDamage(record, 3, SkillAreaType::GroupAverage, 50, 80);
    EXPECT_EQ(hit.size(), 3u);
    EXPECT_FLOAT_EQ(record.damage, 100);
    ASSERT_EQ(effects.size(), 3u);
    for (const HitData& e : effects) EXPECT_FLOAT_EQ(e.damage, 100);
}

TEST_F(SkillTest, SingleTargetOutOfReachDealsNothing) {
    SkillRole* hero = Make("hero", CampEnum::Justice, 0);
    // A single target is limited by the role's own attack distance. The target at 3 is beyond 1,
    // and the 5 passed below does not extend that reach.
    Store(hero).curAtkDistance = 1;
    Make("far", CampEnum::Evil, 3);
    auto* ctrl = service->GetSkillCtrl(Skill("probe_active"), hero, false);
    ASSERT_TRUE(ctrl);
    HitData record = Record(hero, 100, false);
    EXPECT_TRUE(ctrl->SkillDetectAndMakeDamage(record, 5, SkillAreaType::Single, 0, 0).empty());
    EXPECT_TRUE(ctrl->NormalAtkDetectAndMakeDamage(record, 5, SkillAreaType::Single).empty());
    EXPECT_TRUE(effects.empty());
    EXPECT_TRUE(damageNums.empty());
}

TEST_F(SkillTest, ActiveSkillFactorsByArmourAndWeapon) {
    SkillRole* hero = Make("hero", CampEnum::Justice, 0);
    // A reference into the role's own store, so the armour and weapon set here are what the
    // calculation reads.
    RoleStateValueMgr& s = Store(hero);
    const float maxHp = s.GetPropertyByPropertyName(PropertyTypeEnum::MaxHp);
    const float atk = s.GetPropertyByPropertyName(PropertyTypeEnum::AdAtkValue);
    s.armorType = ArmorType::Light;
    // The result is the flat value plus a percentage of the property, times a factor. Here that is
    // 0 + 100% of MaxHp with factor 1 for light armour; cloth raises the factor to 1.2.
    EXPECT_FLOAT_EQ(SkillCtrlActiveSkillBase::ComputedSkillValue(0, 100, PropertyTypeEnum::MaxHp, s), maxHp);
    s.armorType = ArmorType::Cloth;
    EXPECT_FLOAT_EQ(SkillCtrlActiveSkillBase::ComputedSkillValue(0, 100, PropertyTypeEnum::MaxHp, s), maxHp * 1.2f);
    // The armour stays Cloth, yet the attack-based value is expected to be multiplied by exactly
    // 4: the property decides whether armour or weapon supplies the factor.
    s.weaponType = WeaponType::Far;
    EXPECT_FLOAT_EQ(SkillCtrlActiveSkillBase::ComputedSkillValue(10, 50, PropertyTypeEnum::AdAtkValue, s),
                    (10 + atk * 0.5f) * 4.0f);
}

TEST_F(SkillTest, ZeroDelayCompletesBeforeTheCaller) {
    SkillRole* hero = Make("hero", CampEnum::Justice, 0);
    auto* ctrl = service->GetSkillCtrl(Skill("probe_active"), hero, false);
    ASSERT_TRUE(ctrl);
    std::vector<std::string> order;
    ctrl->skillCompleteEvent.AddListener(this, "c", [&] { order.push_back("complete"); });
    ctrl->skillClearEvent.AddListener(this, "c", [&] { order.push_back("clear"); });
    // Records whether the object was still active when the caller's action ran. A plain "caller"
    // means it had already gone back to the pool, so the caller can start another skill at once.
    ctrl->StartSkill([&] { order.push_back(ctrl->GetGameObject()->ActiveSelf() ? "caller active" : "caller"); });
    EXPECT_EQ(flashes, 1);
    ASSERT_EQ(hero->played, std::vector<std::string>{"atk"});
    // A delay this small counts as zero, so everything happens inside this call without a frame
    // being run.
    ctrl->SkillComplete(1e-6f);
    EXPECT_EQ(order, (std::vector<std::string>{"complete", "clear", "caller"}));
    // Back in its pool: the next release reuses the same object.
    EXPECT_EQ(service->GetSkillCtrl(Skill("probe_active"), hero, false), ctrl);
}

TEST_F(SkillTest, DelayedCompletionWaitsWhilePaused) {
    SkillRole* hero = Make("hero", CampEnum::Justice, 0);
    auto* ctrl = service->GetSkillCtrl(Skill("probe_active"), hero, false);
    int callerRuns = 0;
    ctrl->StartSkill([&] { ++callerRuns; });
    // A delay holds back only the cleanup. The caller's action runs at once, so the role is not
    // kept waiting for the controller.
    ctrl->SkillComplete(2);
    EXPECT_EQ(callerRuns, 1);
    platform::Time::SetTimeScale(0);
    // Three seconds would be past the delay of 2, so a controller that is still active shows the
    // wait follows scaled time.
    host.RunSeconds(3);
    EXPECT_TRUE(ctrl->GetGameObject()->ActiveSelf());
    platform::Time::SetTimeScale(1);
    host.RunSeconds(1.5f);
    EXPECT_TRUE(ctrl->GetGameObject()->ActiveSelf());
    // 1.5 + 0.6 = 2.1 seconds of running time, just past the delay.
    host.RunSeconds(0.6f);
    EXPECT_FALSE(ctrl->GetGameObject()->ActiveSelf());
}

TEST_F(SkillTest, NormalAttackControllerOnlyReportsTheEnd) {
    SkillRole* hero = Make("hero", CampEnum::Justice, 0);
    // A normal attack controller tells its caller about the end but neither raises the complete
    // event nor returns to the pool.
    SkillCtrlNormalAtkBase* ctrl = service->GetNormalAtkCtrl(Skill("probe_normal"), hero, false);
    ASSERT_TRUE(ctrl);
    int callerRuns = 0, events = 0;
    ctrl->skillCompleteEvent.AddListener(this, "c", [&] { ++events; });
    ctrl->DoNormalAtk(true, [&] { ++callerRuns; });
    EXPECT_TRUE(ctrl->isCrit);
    ctrl->SkillComplete(5);
    EXPECT_EQ(callerRuns, 1);
    // Longer than the delay of 5, so a late completion would show up in the checks below.
    host.RunSeconds(6);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(ctrl->GetGameObject()->ActiveSelf());
}

TEST_F(SkillTest, MissingTemplatesGiveNoController) {
    SkillRole* hero = Make("hero", CampEnum::Justice, 0);
    // A missing template is logged and gives null, so callers have to check the result before
    // using it.
    EXPECT_EQ(service->GetNormalAtkCtrl(Skill("no_such_key"), hero, false), nullptr);
    EXPECT_TRUE(log.Contains("GetNormalAtkCtrl error"));
    EXPECT_EQ(service->GetSkillCtrl(Skill("no_such_key"), hero, false), nullptr);
    EXPECT_TRUE(log.Contains("GetSkillCtrl error, skillData id: 39999, role: hero"));
}

TEST_F(SkillTest, ShortAnimationListEndsOnceOnTheNextFrame) {
    SkillRole* monster = Make("monster", CampEnum::Evil, 0);
    // The hero's list has the animation; the monster's does not.
    auto* ctrl = service->GetSkillCtrl(Skill("probe_active", {"atk"}, {}), monster, false);
    ASSERT_TRUE(ctrl);
    int callerRuns = 0;
    // The list is chosen by the releaser's camp, and for this monster it has no entry 0. Nothing
    // is played, but the end action must still run or the role would wait forever.
    ctrl->StartSkill([&] { ++callerRuns; });
    EXPECT_TRUE(monster->played.empty());
    EXPECT_TRUE(log.Contains("skill anim list too short"));
    // The end is put off to a later frame, so the caller's action does not run while StartSkill is
    // still on the stack.
    EXPECT_EQ(callerRuns, 0);
    // Runs more than the one frame needed, so a second run of the end action would be counted.
    host.Step(3);
    EXPECT_EQ(callerRuns, 1);
    EXPECT_FALSE(ctrl->GetGameObject()->ActiveSelf());
}

TEST_F(SkillTest, AreaSkillHitsOnItsIntervalAndCompletes) {
    struct Row {
        int times;
        int hits;
    };
    for (const Row row : {Row{0, 0}, Row{3, 3}}) {
        SCOPED_TRACE(row.times);
        // Set before the controller is fetched, so the value is in place whenever the base class
        // reads it.
        ProbeArea::hitTimes = row.times;
        SkillRole* hero = Make("hero", CampEnum::Justice, 0);
        auto* ctrl = dynamic_cast<ProbeArea*>(service->GetSkillCtrl(Skill("probe_area"), hero, false));
        ASSERT_TRUE(ctrl);
        // The second row may get the first row's controller back from the pool, with its old
        // counts.
        ctrl->hits = 0;
        ctrl->hitAt.clear();
        int callerRuns = 0;
        ctrl->StartSkill([&] { ++callerRuns; });
        // Raises "Evt1" by hand. The hits are timed from this event and not from StartSkill.
        hero->roleAnimListener->DoCallBack1();
        const float evt = platform::Time::TimeSinceStart();
        host.Step();
        // With no hits to make, the skill must finish by the next frame rather than wait for an
        // interval.
        if (row.times == 0) {
            EXPECT_FALSE(ctrl->GetGameObject()->ActiveSelf());
        }
        // The last hit comes at about 1 second, so 2 seconds also leave room for an unwanted
        // fourth.
        host.RunSeconds(2);
        EXPECT_EQ(ctrl->hits, row.hits);
        if (row.hits == 3) {  // one frame, 0.5 s and 1.0 s after "Evt1"
            EXPECT_NEAR(ctrl->hitAt[1] - evt, 0.5f, 0.05f);
            EXPECT_NEAR(ctrl->hitAt[2] - evt, 1.0f, 0.05f);
        }
        // The hits alone complete the controller, while the caller's action stays tied to the end
        // of the animation.
        EXPECT_FALSE(ctrl->GetGameObject()->ActiveSelf());
        EXPECT_EQ(callerRuns, 0);  // the animation never ended
        platform::Destroy(hero->GetGameObject());
        host.Step();
    }
}

TEST_F(SkillTest, LastingSkillWithoutEvt1NeverReallyCompletes) {
    SkillRole* hero = Make("hero", CampEnum::Justice, 0);
    auto* ctrl = service->GetSkillCtrl(Skill("probe_lasting"), hero, false);
    ASSERT_TRUE(ctrl);
    int callerRuns = 0, events = 0;
    ctrl->skillCompleteEvent.AddListener(this, "c", [&] { ++events; });
    ctrl->StartSkill([&] { ++callerRuns; });
    // The test ends the animation by hand, so the skill must have played one with an end action.
    ASSERT_TRUE(hero->animEnd);
    hero->animEnd();
    // The animation's end releases the caller, but the duration starts only at "Evt1". Without
    // that event the controller stays active and raises no completion.
    EXPECT_EQ(callerRuns, 1);
    host.RunSeconds(3);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(ctrl->GetGameObject()->ActiveSelf());
}

TEST_F(SkillTest, LastingSkillEndsItsDurationAfterEvt1) {
    SkillRole* hero = Make("hero", CampEnum::Justice, 0);
    auto* ctrl = service->GetSkillCtrl(Skill("probe_lasting"), hero, false);
    // A null caller action is allowed, and the animation end below has to cope with it.
    ctrl->StartSkill(nullptr);
    hero->roleAnimListener->DoCallBack1();
    hero->animEnd();
    // The duration lies between 0.9 and 1.1 seconds after "Evt1". The animation ended at once, so
    // it is the duration that keeps the controller active here.
    host.RunSeconds(0.9f);
    EXPECT_TRUE(ctrl->GetGameObject()->ActiveSelf());
    host.RunSeconds(0.2f);
    EXPECT_FALSE(ctrl->GetGameObject()->ActiveSelf());
}

TEST_F(SkillTest, OlderSlashEffectFacesItsSideAndStopsOnce) {
    SkillRole* hero = Make("hero", CampEnum::Justice, 5);
    platform::GameObject* go = platform::GameObject::Create("pikan");
    platform::GameObject* child = platform::GameObject::Create("fx", go->GetTransform());
    auto* effect = go->AddComponent<SkillEffect_PikanJianqi>();
    effect->fx = child->AddComponent<platform::ParticleSystem>();
    auto record = std::make_shared<SkillData>();
    record->isFlipX = true;
    effect->UpdateData(record, hero, hero->roleAnimListener);
    // The flip is applied to the child that carries the particles, by mirroring its x scale.
    EXPECT_FLOAT_EQ(child->GetTransform()->LocalScale().x, -1);
    hero->roleAnimListener->DoCallBack1();
    // The effect is placed when the event fires, 1.7 to the left of the hero: 5 - 1.7 = 3.3.
    EXPECT_FLOAT_EQ(child->GetTransform()->Position().x, 3.3f);
    EXPECT_TRUE(effect->fx->IsPlaying());
    effect->Stop();
    EXPECT_TRUE(effect->skillHasFinish);
    // This older kind of effect is destroyed when it stops, where the controllers go back to a
    // pool.
    EXPECT_TRUE(go->IsDestroying());
    // The object still exists until the next step, so a repeated stop can reach it and must do
    // nothing more.
    effect->Stop();  // the 0.7 s stop finds it finished
    host.Step();

    auto* instant = platform::GameObject::Create("instant")->AddComponent<SkillEffect_InstantNoEffectSkillEffect>();
    // This type has nothing to show, and releasing it only leaves an error in the log.
    instant->UpdateData(std::make_shared<SkillData>(), hero, hero->roleAnimListener);
    EXPECT_TRUE(log.Contains("release SkillEffect_InstantNoEffectSkillEffect error, no skill effect"));
}

TEST_F(SkillTest, StopReturnsToThePoolWithoutCompleting) {
    SkillRole* hero = Make("hero", CampEnum::Justice, 0);
    auto* ctrl = service->GetSkillCtrl(Skill("probe_active"), hero, false);
    int callerRuns = 0, completes = 0, clears = 0;
    ctrl->skillCompleteEvent.AddListener(this, "c", [&] { ++completes; });
    ctrl->skillClearEvent.AddListener(this, "c", [&] { ++clears; });
    ctrl->StartSkill([&] { ++callerRuns; });
    // Stopping cancels the skill: listeners are told to clear up, but neither the caller nor the
    // complete event hears of an end.
    ctrl->Stop();
    EXPECT_FALSE(ctrl->GetGameObject()->ActiveSelf());
    // Neither count can go down, so a sum of 0 means both are 0.
    EXPECT_EQ(callerRuns + completes, 0);
    EXPECT_EQ(clears, 1);
    // Its animation end after the stop finds it already back: no second return to the pool.
    log.Clear();
    // Destruction waits for the next step, so Stop can still run on the object. It raises the
    // clear event again, giving 2, but must not hand the object to the pool twice, which would log
    // the message checked below.
    platform::Destroy(ctrl->GetGameObject());
    ctrl->Stop();
    EXPECT_EQ(clears, 2);
    EXPECT_FALSE(log.Contains("obj not in list!"));
}

TEST_F(SkillTest, ControlEffectsAndTheValueFormOfSkillDamage) {
    SkillRole* hero = Make("hero", CampEnum::Justice, 0);
    Store(hero).curCritDamageRate = 2;
    std::vector<RoleBase*> targets{Make("a", CampEnum::Evil, 1), Make("b", CampEnum::Evil, 2)};
    struct Row {
        ControlType type;
        SkillEffectType effect;
        bool applies;
    };
    // The first two types are turned into an effect on each target. PushBack is not applied by
    // this call, so its effect column is not read.
    for (const Row& row : {Row{ControlType::Dizzy, SkillEffectType::Dizzy, true},
                           Row{ControlType::StrikeFlyBySpeed, SkillEffectType::StikeFlyBySpeed, true},
                           Row{ControlType::PushBack, SkillEffectType::Dizzy, false}}) {
        // Without this reset, the 1.5 left by the previous row would make the PushBack row look
        // applied.
        for (RoleBase* t : targets) t->curControlEffectData = {};
        SkillEffectMgr::ProcessControlEffect(row.type, 1.5f, hero, targets, 4);
        for (RoleBase* t : targets) {
            EXPECT_EQ(t->curControlEffectData.duration == 1.5f, row.applies) << EnumName(row.type);
            if (row.applies) {
                EXPECT_EQ(t->curControlEffectData.skillEffectType, row.effect);
            }
        }
    }
    // This form builds the record from plain values and applies the crit itself: 10 * 2 = 20,
    // stored as originDamage.
    SkillEffectMgr::ProcessSkillDamage(10, true, hero, targets);
    ASSERT_EQ(effects.size(), 2u);
    for (const HitData& e : effects) EXPECT_TRUE(e.originDamage == 20 && e.isCrit);
    // One sound for the whole call, although two targets were hit. The form that takes a record
    // plays one for each target.
    EXPECT_EQ(sounds, 1);
}

}  // namespace
}  // namespace game
