// The monsters' skill controllers and normal attacks, started as their states start them, with
// the skeleton held still so the animation events come exactly when the test sends them.
#include "MonsterFixture.h"
#include "battle/skill/BulletBase.h"
#include "battle/skill/SkillAddProperty.h"
#include "data/model/RoleStateValueMgr.h"
#include "framework/ObjPoolMgr.h"

namespace game {
namespace {

// Works without the monsters' intelligence and without running animations: a test starts a skill,
// sends the animation events by hand and lets time pass only where bullets or timers need it. The
// hits are read from the damage records the role fixture collects.
class MonsterSkillTest : public MonsterFixture {
protected:
    // The content's skill `id` with its values replaced when asked.
    static NewSkillData Skill(int id, std::vector<std::string> values = {}) {
        // Copies the content's record before changing its values, because the config manager
        // shares the original with every later test. The id must exist, as the result is
        // dereferenced unchecked.
        auto config = std::make_shared<SkillConfig>(*SkillConfigMgr::instance().GetSkillConfigById(id));
        if (!values.empty()) config->valueList = std::move(values);
        NewSkillData data;
        data.skillConfig = config;
        return data;
    }
    // A monster at 10 facing a hero standing in its reach, without a mind of its own: only the
    // test starts its attacks.
    MonsterBase* Fighter(int monsterId = 10001) {
        // Leaves a gap of 0.1 beyond the monster's body width, close enough for melee. The dodge
        // rate is set to zero so that no hit is lost to chance.
        MonsterBase* m = Puppet(monsterId);
        hero = Hero(10 - m->colliderSize.x - 0.1f);
        Store(hero).curDodgeRate = 0;
        return m;
    }
    MonsterBase* Puppet(int monsterId) {
        MonsterBase* m = Spawn(monsterId, 10);
        // Without its intelligence the monster neither notices the hero nor picks attacks, so each
        // recorded hit comes from a call in the test.
        m->monsterAI = nullptr;
        return m;
    }
    // Started as the Skill state starts it; the skeleton is then held still.
    SkillCtrlBase* Start(MonsterBase* m, const NewSkillData& skill) {
        // Fetches the controller, attaches the listener, starts the skill and stops the animation,
        // in that order. Starting can set the animation speed itself, so stopping it earlier could
        // be undone. Without removing the old listener first, a reused controller would count one
        // end twice.
        SkillCtrlBase* c = service->GetSkillCtrl(skill, m, false);
        EXPECT_TRUE(c) << skill.skillConfig->key;
        if (!c) return nullptr;
        c->skillCompleteEvent.RemoveListenersOf(this);  // a pooled controller comes back
        c->skillCompleteEvent.AddListener(this, "done", [this] { ++realCompletes; });
        c->StartSkill([this] { ++completes; });
        m->SetAnimTimeScale(0);
        return c;
    }
    std::vector<HitData> HitsOn(RoleBase* target) const {
        std::vector<HitData> out;
        // Returns copies, so the result stays usable after the records are cleared. Dodged hits
        // are included and have to be told apart by their flag.
        for (const HitData& h : damageNums)
            if (h.targetRole.Get() == target) out.push_back(h);
        return out;
    }
    // Calling these events stands in for the skeleton reaching its marked frames, which it cannot
    // do while its time scale is zero.
    static AnimationListener& Events(MonsterBase* m) { return *m->animationListener.Get(); }

    TestRole* hero = nullptr;
    // The two counters separate two ends: completes counts the callback that frees the Skill state
    // when the animation ends, realCompletes the event raised when the whole effect is over. A
    // bullet or a timed bonus can put them far apart.
    int completes = 0, realCompletes = 0;
};

TEST_F(MonsterSkillTest, MultiHitHitsEveryTenthOfASecondUntilTheAnimationEnds) {
    struct Row {
        float cutAfter;
        size_t hits;
    };
    // The first hit lands on the event itself and the next ones follow a tenth of a second apart.
    // A full second has room for about ten, yet the skill stops at three. Cut after 0.15 seconds,
    // only the hits at 0 and 0.1 have landed.
    const Row rows[] = {{1.0f, 3}, {0.15f, 2}};
    for (const Row& r : rows) {
        damageNums.clear();
        MonsterBase* m = Fighter();
        ASSERT_TRUE(Start(m, Skill(30405, {"F3.9", "A5", "P60", "D1"})));
        Events(m).DoCallBack1();
        EXPECT_EQ(HitsOn(hero).size(), 1u);
        host.RunSeconds(r.cutAfter);
        Events(m).DoCompleteCallBack();
        // Waits well past the next due hit, so a timer that survived the animation's end would
        // show up as an extra hit.
        host.RunSeconds(0.5f);
        auto hits = HitsOn(hero);
        EXPECT_EQ(hits.size(), r.hits) << r.cutAfter;
        if (hits.size() > 1) {
            EXPECT_EQ(hits[1].beHitEffect, "none");
        }
        platform::Destroy(m->GetGameObject());
        platform::Destroy(hero->GetGameObject());
        // Lets the destruction finish before the next row puts a new pair at the same place.
        host.Step();
    }
    // The counters run over both rows, so two means one end per row, for the cut skill as well as
    // the full one.
    EXPECT_EQ(realCompletes, 2);
    EXPECT_EQ(completes, 2);
}

TEST_F(MonsterSkillTest, TimedBonusAddsShareOfStartingValuesAndTakesThemOff) {
    auto data = MonsterConfigMgr::instance().GetMonsterConfigById(10001)->ToMonsterData();
    // Set on the data before the monster is created, so these become its starting values and the
    // expected bonuses are round numbers.
    data->property.maxHp = 1000;
    data->property.adAtkValue = 80;
    MonsterBase* m = mgr->CreateOneMonster(data, {10, 0, 0}, CampEnum::Evil);
    m->monsterAI = nullptr;
    RoleStateValueMgr& s = Store(m);
    const float hp0 = 1000, ad0 = 80, hp = 1000, ad = 80;
    ASSERT_FLOAT_EQ(s.GetOriginPropertyValue(PropertyTypeEnum::MaxHp), hp0);
    ASSERT_FLOAT_EQ(s.GetPropertyByPropertyName(PropertyTypeEnum::AdAtkValue), ad);
    SkillCtrlBase* c = Start(m, Skill(30402, {"F2", "A3", "P20", "A5", "P50"}));
    Events(m).DoCallBack1();
    Events(m).DoCompleteCallBack();  // the animation's end frees the Skill state, not the bonus
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(realCompletes, 0);
    // The bonuses are shares of the starting values: 20 percent of 1000 adds 200, and 50 percent
    // of 80 adds 40, giving 1200 and 120.
    EXPECT_FLOAT_EQ(s.GetPropertyByPropertyName(PropertyTypeEnum::MaxHp), hp + hp0 * 0.2f);
    EXPECT_FLOAT_EQ(s.GetPropertyByPropertyName(PropertyTypeEnum::AdAtkValue), ad + ad0 * 0.5f);
    auto* two = dynamic_cast<SkillAddProperty2*>(c);
    ASSERT_TRUE(two);
    // The controller keeps the amounts it added. Taking off these same amounts brings the values
    // back to where they were.
    EXPECT_FLOAT_EQ(two->value1, 200);
    EXPECT_FLOAT_EQ(two->value2, 40);
    EXPECT_FLOAT_EQ(two->rate2, 0.5f);
    // The bonus lasts two seconds: at 1.9 it must still be there, and at 2.1 it must be gone with
    // the end reported once.
    host.RunSeconds(1.9f);
    EXPECT_EQ(realCompletes, 0);
    host.RunSeconds(0.2f);
    EXPECT_EQ(realCompletes, 1);
    EXPECT_FLOAT_EQ(s.GetPropertyByPropertyName(PropertyTypeEnum::MaxHp), hp);
    EXPECT_FLOAT_EQ(s.GetPropertyByPropertyName(PropertyTypeEnum::AdAtkValue), ad);
}

TEST_F(MonsterSkillTest, TimedBonusOfAKilledMonsterEndsWithoutItsStore) {
    MonsterBase* m = Fighter();
    platform::Ref<MonsterBase> ref(m);
    // A weak pointer watches the store without keeping it alive, so the test does not change how
    // long it lives.
    std::weak_ptr<RoleStateValueMgr> store = m->roleStateValueMgr;
    const float ad = Store(m).GetPropertyByPropertyName(PropertyTypeEnum::AdAtkValue);
    ASSERT_TRUE(Start(m, Skill(30403)));  // 12 s, three bonuses
    Events(m).DoCallBack1();
    const float boosted = Store(m).GetPropertyByPropertyName(PropertyTypeEnum::AdAtkValue);
    EXPECT_GT(boosted, ad);
    Kill(m);
    // The animation was held at zero, so it has to run again for the monster to finish dying and
    // be removed.
    m->SetAnimTimeScale(1);
    ASSERT_TRUE(host.RunUntil([&] { return !ref.Get(); }, 3000));
    // Longer than the twelve-second bonus, so its timer runs out after the monster is gone. The
    // end must still be reported once.
    host.RunSeconds(12.5f);
    EXPECT_EQ(realCompletes, 1);
    if (auto s = store.lock()) {
        // If something still holds the store, its value must be the boosted one: the bonus is not
        // taken off a dead monster.
        EXPECT_FLOAT_EQ(s->GetPropertyByPropertyName(PropertyTypeEnum::AdAtkValue), boosted);
    }
}

TEST_F(MonsterSkillTest, DodgedShotStillDizzies) {
    MonsterBase* m = Fighter(10002);
    // A rate of 1 makes the dodge certain. The shot is still recorded as a hit with its dodge flag
    // set, and the dizziness is applied regardless.
    Store(hero).curDodgeRate = 1;
    ASSERT_TRUE(Start(m, Skill(30406, {"P120", "A5", "D1", "P7", "P9", "P1.5"})));
    Events(m).DoCallBack1();
    ASSERT_TRUE(host.RunUntil([&] { return realCompletes == 1; }, 300));
    ASSERT_EQ(HitsOn(hero).size(), 1u);
    EXPECT_TRUE(HitsOn(hero)[0].isBeDodge);
    EXPECT_EQ(hero->curControlEffectData.skillEffectType, SkillEffectType::Dizzy);
    // The last value, P1.5, is used as the duration as it stands, not as a percentage.
    EXPECT_FLOAT_EQ(hero->curControlEffectData.duration, 1.5f);
}

TEST_F(MonsterSkillTest, RangedShotsCompleteWhenTheFlightEndsOrWhenThereIsNoBullet) {
    struct Row {
        int skill;
        bool bulletMgr;
        int realAfterShot;  // before the animation's end
        int realAfterAnim;
    };
    // A miss over the full range, for both shots; then no bullet at all.
    const Row rows[] = {{30406, true, 1, 1}, {30407, true, 1, 1}, {30407, false, 0, 1}};
    for (const Row& r : rows) {
        realCompletes = completes = 0;
        // The manager is not put back afterwards, so rows without it must come last. Clearing the
        // pointer keeps a further such row from destroying it again.
        if (!r.bulletMgr && bullets) {
            platform::Destroy(bullets);
            bullets = nullptr;
            host.Step();
        }
        MonsterBase* m = Puppet(10002);
        Hero(30);  // behind the monster: never touched
        ASSERT_TRUE(Start(m, Skill(r.skill)));
        Events(m).DoCallBack1();
        host.RunSeconds(2);
        EXPECT_EQ(realCompletes, r.realAfterShot) << r.skill;
        Events(m).DoCompleteCallBack();
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(realCompletes, r.realAfterAnim) << r.skill;
        platform::Destroy(m->GetGameObject());
        host.Step();
    }
    // Only the row without a bullet manager may log this, so the count also shows that the first
    // two rows really fired bullets.
    EXPECT_EQ(log.CountContaining("bullet game obj is null"), 1);
}

TEST_F(MonsterSkillTest, BossHitsFollowTheirEventsAndDamageTypes) {
    struct Row {
        int skill;
        std::vector<std::string> values;
        int events;
        DamageType type;
    };
    // Each skill strikes once per event it handles: the first has two blows, the second three. The
    // later percentages are larger, 150 then 180 and 120 up to 180, which the damage comparison
    // below uses.
    const Row rows[] = {
        {30408, {"D2", "A5", "P150", "P180"}, 2, DamageType::Ap},
        {30409, {"D2", "A5", "P120", "P140", "P180"}, 3, DamageType::Ap},
    };
    for (const Row& r : rows) {
        damageNums.clear();
        MonsterBase* m = Fighter(10007);
        Store(hero).curAdDefenceValue = Store(hero).curApDefenceValue = 0;
        ASSERT_TRUE(Start(m, Skill(r.skill, r.values)));
        Events(m).DoCallBack1();
        Events(m).DoCallBack2();
        // Sent for both skills on purpose: the two-blow skill must ignore the third event and stay
        // at two hits.
        Events(m).DoCallBack3();
        auto hits = HitsOn(hero);
        ASSERT_EQ(hits.size(), static_cast<size_t>(r.events)) << r.skill;
        for (const HitData& h : hits) EXPECT_EQ(h.type, r.type);
        // Later blows carry the larger percentages.
        EXPECT_LT(hits.front().originDamage, hits.back().originDamage);
        Events(m).DoCompleteCallBack();
        EXPECT_EQ(realCompletes, 1);
        // Reset for each row, because the check above expects exactly one end per skill.
        realCompletes = completes = 0;
        platform::Destroy(m->GetGameObject());
        platform::Destroy(hero->GetGameObject());
        host.Step();
    }
}

TEST_F(MonsterSkillTest, NormalAttacksHitOnEvt1AndOnlyReportTheirEnd) {
    struct Row {
        int monster;
        std::vector<std::string> values;  // of the monster's own normal attack
        DamageType type;
    };
    // Both rows carry D2, yet the first attack deals Ad and the second Ap: the plain attack
    // ignores that value and the close one follows it.
    const Row rows[] = {
        {10001, {"P100", "A5", "D2"}, DamageType::Ad},  // MonsterNormalAtk: always physical
        {10003, {"A5", "P100", "D2"}, DamageType::Ap},  // close normal attack
    };
    for (const Row& r : rows) {
        damageNums.clear();
        MonsterBase* m = Fighter(r.monster);
        m->normalAtkCtrl->skillConfig->valueList = r.values;
        int ended = 0;
        const int before = m->normalAtkCount;
        m->normalAtkCtrl->DoNormalAtk(false, [&] { ++ended; });
        m->SetAnimTimeScale(0);
        // The attack is counted when it starts, before any event or hit.
        EXPECT_EQ(m->normalAtkCount, before + 1);
        Events(m).DoCallBack1();
        auto hits = HitsOn(hero);
        ASSERT_EQ(hits.size(), 1u) << r.monster;
        EXPECT_EQ(hits[0].type, r.type);
        EXPECT_EQ(hits[0].damageMethod, DamageMethod::NormalAtk);
        Events(m).DoCompleteCallBack();
        EXPECT_EQ(ended, 1);
        // Each hit gives its pooled record back, so more attacks make no new ones.
        const size_t pooled = ObjPoolMgr::hitDataObjPool.TotalCount();
        for (int i = 0; i < 3; ++i) {
            m->normalAtkCtrl->DoNormalAtk(false, [] {});
            Events(m).DoCallBack1();
            Events(m).DoCompleteCallBack();
        }
        EXPECT_EQ(HitsOn(hero).size(), 4u);
        EXPECT_EQ(ObjPoolMgr::hitDataObjPool.TotalCount(), pooled) << r.monster;
        EXPECT_TRUE(m->normalAtkCtrl.Get());  // stays with its monster
        platform::Destroy(m->GetGameObject());
        platform::Destroy(hero->GetGameObject());
        host.Step();
    }
}

TEST_F(MonsterSkillTest, FarNormalAttackShootsAndHitsWithTheBullet) {
    MonsterBase* m = Fighter(10002);
    // Three units away, so the event itself hits nothing and the damage has to wait for the bullet
    // to arrive.
    hero->GetTransform()->SetPosition({7, 0, 0});
    int ended = 0;
    m->normalAtkCtrl->DoNormalAtk(false, [&] { ++ended; });
    m->SetAnimTimeScale(0);
    Events(m).DoCallBack1();
    EXPECT_TRUE(HitsOn(hero).empty());
    // The skeleton is still held and its end event was never sent, so the bullet's hit does not
    // depend on the animation finishing.
    ASSERT_TRUE(host.RunUntil([&] { return !HitsOn(hero).empty(); }, 300));
    EXPECT_EQ(HitsOn(hero)[0].damageMethod, DamageMethod::NormalAtk);
}

TEST_F(MonsterSkillTest, MeleeSkillPlaysAsANormalAttackAtTheAttackSpeed) {
    MonsterBase* m = Fighter();
    Store(m).curAtkSpeed = 1.5f;
    const int before = m->normalAtkCount;
    // Started by hand instead of with Start, which sets the animation speed to zero straight away
    // and would hide the 1.5 taken from the attack speed.
    SkillCtrlBase* c = service->GetSkillCtrl(Skill(30404), m, false);
    ASSERT_TRUE(c);
    c->StartSkill([this] { ++completes; });
    EXPECT_EQ(m->normalAtkCount, before + 1);
    EXPECT_FLOAT_EQ(m->curAnimTimeScale, 1.5f);
    m->SetAnimTimeScale(0);
    Events(m).DoCallBack1();
    ASSERT_EQ(HitsOn(hero).size(), 1u);
    // It counts as a normal attack and plays at that speed, but its damage is still marked as
    // skill damage.
    EXPECT_EQ(HitsOn(hero)[0].damageMethod, DamageMethod::Skill);
}

// Checks that a template is registered under the path made from each key. It does not create the
// controllers, so a template of the wrong kind would still pass.
TEST_F(MonsterSkillTest, EveryMonsterSkillKeyHasItsController) {
    for (const char* key : {"add_property1", "add_property2", "add_property3", "monster_close_single_atk_skill1",
                            "monster_common_multi_atk", "monster_far_single_atk2", "monster_far_single_atk_skill1",
                            "monster_pig_boss_double_atk", "monster_boss_bear_triple_hit", "monster_close_normal_atk",
                            "monster_far_normal_atk", "monster_normal_atk"})
        EXPECT_TRUE(platform::Templates::Has(SkillEffectMgr::SkillCtrlPath(key))) << key;
}

}  // namespace
}  // namespace game
