// The hero's normal attacks (sword combo, melee, bow) and the weapon passives, and the hero walking
// up to a training dummy with each weapon type until it dies.
#include "HeroFixture.h"
#include "battle/skill/NormalBullet.h"
#include "battle/skill/SkillBowNormalAtk.h"
#include "battle/skill/SkillSwordNormalAtk.h"
#include "battle/skill/WeaponPassiveSkill.h"
#include "data/config/SkillConfigExpond.h"
#include "data/model/RoleStateValueMgr.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace game {
namespace {

class HeroAttackTest : public HeroFixture {
protected:
    // Steps until the attack that is running now has ended; the animations it played, in order.
    // Tests that call it give the hero a long attack interval, so no next attack starts.
    std::vector<std::string> RunAttack(HeroMain* hero) {
        std::vector<std::string> played;
        // Both conditions matter: the attack counts as over when the state changes or when its
        // lock is released, even if the state is still Atk. The 600 frames are a limit for an
        // attack that does not end. If no attack is running at the start, the result is empty.
        for (int i = 0; i < 600 && hero->curState == HeroStateEnum::Atk && hero->isLockStateByEnumOrder; ++i) {
            // The track is read on each frame, so an animation shown for 30 frames would be seen
            // 30 times; comparing with the last name keeps one entry. With nothing on track 0
            // there is no entry to read.
            if (platform::TrackEntry* e = hero->GetSkeAnim()->State().GetCurrent(0))
                if (played.empty() || played.back() != e->AnimationName()) played.push_back(e->AnimationName());
            host.Step();
        }
        return played;
    }
    // Counts by address, adding 1 for a match and 0 otherwise, so it tells apart targets that were
    // hit by the same attack.
    size_t HitsOn(const RoleBase* target) const {
        size_t n = 0;
        for (const HitData& h : hits) n += h.targetRole.Get() == target;
        return n;
    }
    // A copy of a shipped skill with other values.
    static NewSkillData WithValues(int id, std::vector<std::string> values) {
        // The record is copied before the change because the config manager shares it: writing to
        // the original would alter the skill for later tests as well. The id must exist, since the
        // result is used without a check.
        auto config = std::make_shared<SkillConfig>(*SkillConfigMgr::instance().GetSkillConfigById(id));
        config->valueList = std::move(values);
        NewSkillData data;
        data.skillConfig = config;
        return data;
    }
};

TEST_F(HeroAttackTest, SwordComboGoesOnWhileTheMonsterStaysInReach) {
    struct Row {
        float dummyHp;
        std::vector<std::string> stages;
    };
    // A monster that stays takes all three stages; one that dies in the first ends the combo there.
    const Row rows[] = {{1e6f, {"attack1", "attack2", "attack3"}}, {1, {"attack1"}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dummyHp);
        hits.clear();
        HeroMain* hero = MakeHero(20000);
        Store(hero).curAtkInterval = 100;
        TrainingDummy* dummy = MakeDummy(0.8f, row.dummyHp);
        // At 0.8 the dummy is already within reach, so one step is enough to bring the hero into
        // its attack.
        host.Step();
        ASSERT_EQ(hero->curState, HeroStateEnum::Atk);
        EXPECT_EQ(RunAttack(hero), row.stages);
        // Each stage lands one hit and causes one stiffening, so both counts equal the number of
        // animations.
        EXPECT_EQ(HitsOn(dummy), row.stages.size());
        EXPECT_EQ(dummy->stiffs, static_cast<int>(row.stages.size()));
        // The limit of 10 just separates the two rows: the one-point dummy must be dead and the
        // other alive.
        EXPECT_EQ(dummy->IsDie(), row.dummyHp < 10);
        // The rows share one fixture, so both roles have to go before the next row, and
        // destruction needs a step to take effect. A leftover dummy would be a second target for
        // the next hero.
        platform::Destroy(hero->GetGameObject());
        platform::Destroy(dummy->GetGameObject());
        host.Step();
    }
}

TEST_F(HeroAttackTest, EveryStageKeepsTheCritFlagOfItsAttack) {
    // Rates of 0 and 1 leave nothing to chance, so the three hits must agree for a reason and not
    // by luck.
    for (const float critRate : {0.0f, 1.0f}) {
        SCOPED_TRACE(critRate);
        hits.clear();
        HeroMain* hero = MakeHero(20000);
        Store(hero).curCritRate = critRate;
        Store(hero).curAtkInterval = 100;
        TrainingDummy* dummy = MakeDummy(0.8f);
        host.Step();
        RunAttack(hero);
        ASSERT_EQ(hits.size(), 3u);
        for (const HitData& h : hits) {
            EXPECT_EQ(h.isCrit, critRate > 0);
            EXPECT_EQ(h.damageMethod, DamageMethod::NormalAtk);
        }
        platform::Destroy(hero->GetGameObject());
        platform::Destroy(dummy->GetGameObject());
        host.Step();
    }
}

TEST_F(HeroAttackTest, SwordWithoutAnimationsEndsAtOnce) {
    HeroMain* hero = MakeHero(20000);
    NewSkillData data = WithValues(30101, {"P100", "A5"});
    // Changes the private copy made by WithValues, so the shipped skill keeps its animations.
    data.skillConfig->heroAnim.clear();
    SkillCtrlNormalAtkBase* ctrl = service->GetNormalAtkCtrl(data, hero, false);
    ASSERT_TRUE(dynamic_cast<SkillSwordNormalAtk*>(ctrl));
    int ends = 0;
    // With no animation there is no animation event to wait for, so the end callback must come
    // from inside this call; the test does not step the host. Without it the hero would stay in an
    // attack that cannot finish.
    ctrl->DoNormalAtk(false, [&] { ++ends; });
    EXPECT_EQ(ends, 1);
}

TEST_F(HeroAttackTest, MeleeAttackHitsByItsAreaType) {
    struct Row {
        int weaponId;  // 20006: two animations, single target; 20012: one animation, every target
        size_t nearHits, farHits;
    };
    for (const Row& row : {Row{20006, 1, 0}, Row{20012, 1, 1}}) {
        SCOPED_TRACE(row.weaponId);
        hits.clear();
        HeroMain* hero = MakeHero(row.weaponId);
        Store(hero).curAtkInterval = 100;
        // Both dummies are within reach: the second weapon hits the one at 1.0 too. The zero for
        // the first weapon therefore comes from its single-target area and not from the distance.
        TrainingDummy* nearer = MakeDummy(0.8f);
        TrainingDummy* farther = MakeDummy(1.0f);
        host.Step();
        const auto played = RunAttack(hero);
        ASSERT_EQ(played.size(), 1u);
        const auto& list = hero->normalAtkSkillData->skillConfig->heroAnim;
        // With two animations either may be played, so the check accepts a member of the list.
        // With one, the next check pins it down.
        EXPECT_NE(std::find(list.begin(), list.end(), played[0]), list.end());
        if (list.size() == 1) {
            EXPECT_EQ(played[0], list[0]);
        }
        EXPECT_EQ(HitsOn(nearer), row.nearHits);
        EXPECT_EQ(HitsOn(farther), row.farHits);
        platform::Destroy(hero->GetGameObject());
        platform::Destroy(nearer->GetGameObject());
        platform::Destroy(farther->GetGameObject());
        host.Step();
    }
}

TEST_F(HeroAttackTest, HeavyPassiveKnocksByItsChance) {
    for (const int percent : {0, 100}) {
        SCOPED_TRACE(percent);
        HeroMain* hero = MakeHero(20000);
        // The hero's own passive out, one with the chance under test in.
        hero->normalAtkCauseDamageListenerList.clear();
        // The chance travels as text in the value list, so 100 becomes "P100". At 0 and 100
        // percent the roll has a certain result, and 20 hits must give 0 or 20 knocks.
        SkillCtrlBase* passive = service->StartPassiveSkill(WithValues(31006, {"P" + std::to_string(percent)}), hero);
        ASSERT_TRUE(dynamic_cast<HeavyWeaponPassiveSkill*>(passive));
        passive->StartSkill([] {});
        TrainingDummy* dummy = MakeDummy(0.8f);
        int knocks = 0;
        Store(dummy).beControlEvent.AddListener(this, "knock", [&] { ++knocks; });
        for (int i = 0; i < 20; ++i) {
            // The hits go straight into the damage path without stepping the host, so their number
            // does not depend on attack timing or animations.
            HitData hit = Real(hero, 1);
            SkillEffectMgr::ProcessNormalAtkDamage(hit, dummy);
        }
        EXPECT_EQ(knocks, percent == 0 ? 0 : 20);
        if (knocks) {
            EXPECT_FLOAT_EQ(dummy->curControlEffectData.duration, 0.5f);
            EXPECT_FLOAT_EQ(dummy->curControlEffectData.value, 2);  // 1 unit in 0.5 s
        }
        platform::Destroy(hero->GetGameObject());
        platform::Destroy(dummy->GetGameObject());
        host.Step();
    }
}

TEST_F(HeroAttackTest, LightPassiveBleedsOncePerHitThatLands) {
    struct Row {
        float dodge;
        bool crit;
        size_t bleeds;  // after two hits
    };
    // Full dodge stops a plain hit, so nothing bleeds. A crit lands in spite of the same dodge
    // rate, so two hits leave two bleeds, as they do with no dodge at all.
    for (const Row& row : {Row{1, false, 0}, Row{1, true, 2}, Row{0, false, 2}}) {
        SCOPED_TRACE(::testing::Message() << "dodge " << row.dodge << " crit " << row.crit);
        HeroMain* hero = MakeHero(20006);
        // MakeHero has already put the weapon's passive in the listener list. The test uses that
        // one and does not start another, which would double the bleeds.
        ASSERT_EQ(hero->normalAtkCauseDamageListenerList.size(), 1u);
        auto* passive = dynamic_cast<LightWeaponPassiveSkill*>(hero->normalAtkCauseDamageListenerList[0]);
        ASSERT_TRUE(passive);
        // P10 of the hero's physical attack, fixed at the start; F3 seconds.
        EXPECT_FLOAT_EQ(passive->buffDamageValue, 0.1f * Store(hero).curAdAtkValue);
        EXPECT_FLOAT_EQ(passive->duration, 3);
        TrainingDummy* dummy = MakeDummy(0.8f);
        Store(dummy).curDodgeRate = row.dodge;
        for (int i = 0; i < 2; ++i) {
            HitData hit = Real(hero, 1);
            hit.isCrit = row.crit;
            SkillEffectMgr::ProcessNormalAtkDamage(hit, dummy);
        }
        const auto& buffs = Store(dummy).roleBuffMgr.curBuffList;
        // A second hit adds a second buff and does not renew the first, so two landed hits give a
        // list of two.
        ASSERT_EQ(buffs.size(), row.bleeds);
        for (const auto& b : buffs) {
            EXPECT_EQ(b->buffConfig->type, BuffEffectType::PerSecWork);
            EXPECT_EQ(b->buffConfig->subType, static_cast<int>(PerSecWorkBuffSubType::Blood));
        }
        if (row.bleeds) {
            // Each tick deals the passive's value, whatever the record's own percent says.
            damageNums.clear();
            // The attack is raised after the bleeds were applied. A tick that read the current
            // attack would deal ten times the stored value, far outside the 11 percent margin
            // below.
            Store(hero).curAdAtkValue *= 10;
            // Just over one second lets each bleed tick once and ends well before a second tick,
            // so the tick count equals the number of bleeds.
            host.RunSeconds(1.05);
            size_t ticks = 0;
            for (const HitData& d : damageNums)
                if (d.damageMethod == DamageMethod::Buff) {
                    ++ticks;
                    EXPECT_NEAR(d.damage, passive->buffDamageValue, passive->buffDamageValue * 0.11f);
                }
            EXPECT_EQ(ticks, row.bleeds);
        }
        platform::Destroy(hero->GetGameObject());
        platform::Destroy(dummy->GetGameObject());
        host.Step();
    }
}

TEST_F(HeroAttackTest, HeroWalksUpAttacksUntilTheDummyDiesAndWalksOn) {
    struct Row {
        int weaponId;
        float dummyX;  // beyond the weapon's reach from the start
    };
    // Heavy (the sword combo), light and spell weapons (the melee attack), the bow and the
    // practice bow (the shared ranged attack).
    for (const Row& row : {Row{20000, 4}, Row{20006, 4}, Row{20012, 4}, Row{20031, 9}, Row{20013, 9}}) {
        SCOPED_TRACE(row.weaponId);
        HeroMain* hero = MakeHero(row.weaponId);
        TrainingDummy* dummy = MakeDummy(row.dummyX, 300);
        // A negative value marks that no attack has been seen yet, so the loop stores the position
        // of the first attack frame and later attacks do not overwrite it.
        float attackedAt = -1;
        // The frame limit ends the loop if the hero gets stuck, and the check after it then
        // reports how many hits were made.
        for (int i = 0; i < 60 * 60 && !dummy->IsDie(); ++i) {
            host.Step();
            if (attackedAt < 0 && hero->curState == HeroStateEnum::Atk) attackedAt = hero->GetTransform()->Position().x;
        }
        ASSERT_TRUE(dummy->IsDie()) << "hits " << hits.size();
        // It walked, then stopped short of the dummy, within reach, to attack.
        EXPECT_GT(attackedAt, 0);
        EXPECT_LT(attackedAt, row.dummyX);
        // The dead dummy must leave the monster list; while it stayed there the hero would still
        // have a target.
        EXPECT_TRUE(monsters->monsterList.empty());
        // Time for the last attack to finish and for the hero to walk on. It has to end up more
        // than 1 beyond the dummy's place: past 5 for the melee rows and past 10 for the bows.
        host.RunSeconds(3);
        EXPECT_EQ(hero->curState, HeroStateEnum::GoAhead);
        EXPECT_GT(hero->GetTransform()->Position().x, row.dummyX + 1);
        platform::Destroy(hero->GetGameObject());
        platform::Destroy(dummy->GetGameObject());
        host.Step();
    }
}

// ---- ranged attacks -----------------------------------------------------------------------

class HeroBowTest : public HeroAttackTest {
protected:
    // The arrow in flight, if any.
    NormalBullet* FlyingArrow() const {
        // The children include bullets that are not in use, so finding one is not enough and the
        // flying flag decides. The first match is returned, which suits tests with one arrow in
        // the air.
        for (NormalBullet* b : bullets->GetGameObject()->GetComponentsInChildren<NormalBullet>())
            if (b->IsFlying()) return b;
        return nullptr;
    }
};

TEST_F(HeroBowTest, ArrowIsSizedByTheSkillAndEndsOnItsOwn) {
    struct Row {
        int weaponId;
        float atkDistance, speed, flown;
    };
    // The bow flies the hero's attack distance plus 3 at F[3]; the practice bow its fixed 3 at 2.
    for (const Row& row : {Row{20031, 4, 12, 7}, Row{20013, 4, 2, 6}}) {
        SCOPED_TRACE(row.weaponId);
        HeroMain* hero = MakeHero(row.weaponId);
        Store(hero).curAtkInterval = 100;
        Store(hero).curAtkDistance = row.atkDistance;
        // In reach, but not a body an arrow can touch.
        TrainingDummy* dummy = MakeDummy(2);
        // The dummy still draws the attack, but with a body that could be touched the arrow would
        // end at about 2 and not reach its full distance.
        dummy->GetGameObject()->SetTag("Untagged");
        NormalBullet* arrow = nullptr;
        // The arrow leaves some way into the attack animation, so the test steps until one is
        // flying.
        for (int i = 0; i < 120 && !arrow; ++i) {
            host.Step();
            arrow = FlyingArrow();
        }
        ASSERT_TRUE(arrow);
        // Shot from half the body in front of the hero, which stands while it attacks.
        const float startX = hero->GetTransform()->Position().x + hero->GetHalfBodyWidth();
        EXPECT_GT(arrow->GetTransform()->Position().x, startX);
        EXPECT_FLOAT_EQ(arrow->flySpeed, row.speed);
        EXPECT_EQ(arrow->detectTargetType, CampEnum::Evil);
        float endX = 0;
        int ends = 0;
        // The end position is taken inside the event, because the bullet may be moved or reused
        // once its flight is over.
        arrow->maxDistanceEvent.AddListener(this, "end", [&](BulletBase* b) {
            ++ends;
            endX = b->GetTransform()->Position().x;
        });
        // The slowest row needs 6 / 2 = 3 seconds, which the 600 frames cover.
        for (int i = 0; i < 600 && arrow->IsFlying(); ++i) host.Step();
        // The listener writes to locals of this row, and the bullet can outlive them. Left in
        // place, it would write to dead variables when the bullet flies again.
        arrow->maxDistanceEvent.RemoveListener(this, "end");
        EXPECT_EQ(ends, 1);
        // At speed 12 one frame covers about 0.2, so this tolerance also demands that the flight
        // ends at the limit and not at the next whole frame.
        EXPECT_NEAR(endX - startX, row.flown, 1e-3);
        EXPECT_EQ(HitsOn(dummy), 0u);
        platform::Destroy(hero->GetGameObject());
        platform::Destroy(dummy->GetGameObject());
        host.Step();
    }
}

TEST_F(HeroBowTest, ArrowHitsTheFirstMonsterItTouchesOnce) {
    struct Row {
        int weaponId;
        float critRate;
    };
    for (const Row& row : {Row{20031, 0}, Row{20031, 1}, Row{20013, 0}}) {
        SCOPED_TRACE(testing::Message() << row.weaponId << " crit " << row.critRate);
        hits.clear();
        HeroMain* hero = MakeHero(row.weaponId);
        Store(hero).curAtkInterval = 100;
        Store(hero).curCritRate = row.critRate;
        TrainingDummy* nearer = MakeDummy(2);
        TrainingDummy* farther = MakeDummy(2.3f);
        // A dodge would take away the single hit the test waits for.
        Store(nearer).curDodgeRate = 0;
        for (int i = 0; i < 300 && HitsOn(nearer) == 0; ++i) host.Step();
        // The extra frames give an arrow that had passed through the nearer dummy time to reach
        // the one 0.3 behind it, so the zero below means something. The long attack interval keeps
        // a second arrow out of this span.
        for (int i = 0; i < 120; ++i) host.Step();
        ASSERT_EQ(HitsOn(nearer), 1u);
        EXPECT_EQ(HitsOn(farther), 0u) << "an arrow ends at its first touch";
        EXPECT_EQ(FlyingArrow(), nullptr);
        const HitData& h = hits.front();
        const SkillConfig& c = *hero->normalAtkSkillData->skillConfig;
        // The bow skill's base damage is its percent of the property named in the value list: 120
        // percent of an attack of 50 would give 60. The other weapon's skill deals a flat 100.
        // Reading the config keeps the expectation in step with the skill table.
        const float expected = c.key == "bow_normal_atk"
                                   ? SkillConfigExpond::GetPercentFloatInValueList(c, 1) *
                                         hero->GetPropertyByType(SkillConfigExpond::GetPropertyInValueList(c, 0)) / 100
                                   : 100;
        // The normal-attack path: crit rate on a crit, then the spread of 0.9 to 1.0.
        const float top = expected * (row.critRate > 0 ? Store(hero).curCritDamageRate : 1);
        EXPECT_GE(h.damage, 0.9f * top - 1e-3f);
        EXPECT_LE(h.damage, top + 1e-3f);
        EXPECT_EQ(h.isCrit, row.critRate > 0);
        EXPECT_EQ(h.type, SkillConfigExpond::GetDamageTypeInValueList(c, 2));
        EXPECT_EQ(h.damageMethod, DamageMethod::NormalAtk);
        EXPECT_EQ(h.weaponType, hero->weaponType);
        EXPECT_EQ(h.beHitEffect, SkillConfigExpond::GetFirstBeHitEffect(c));
        // A third of the way from the target's centre to the arrow, which is at the target's body.
        EXPECT_LT(std::fabs(h.hitEffectOffset.x), 0.5f);
        EXPECT_NE(h.hitEffectOffset.x, 0);
        platform::Destroy(hero->GetGameObject());
        platform::Destroy(nearer->GetGameObject());
        platform::Destroy(farther->GetGameObject());
        host.Step();
    }
}

TEST_F(HeroBowTest, WithoutABulletTheShotIsSkippedAndTheAttackStillEnds) {
    HeroMain* hero = MakeHero(20031);
    // The step completes the destruction, so the controller finds no bullet object when the shot
    // is due.
    platform::Destroy(bullets->GetGameObject());
    host.Step();
    SkillCtrlNormalAtkBase* ctrl = service->GetNormalAtkCtrl(*hero->normalAtkSkillData, hero, false);
    ASSERT_TRUE(dynamic_cast<SkillBowNormalAtk*>(ctrl));
    int ends = 0;
    // Called directly with no monster in the scene, so the hero starts no attack of its own and
    // the one logged error belongs to this call.
    ctrl->DoNormalAtk(false, [&] { ++ends; });
    // Here the animation does play, so the end comes some frames later. The missing bullet is
    // reported at the animation's callback, and the attack must still run to its end or the hero
    // would stay locked in it.
    for (int i = 0; i < 120 && ends == 0; ++i) host.Step();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(log.Count(platform::LogLevel::Error,
                        "SkillNewFarNormalAtkBase OnRoleAnimFirstCallBack error, bullet game obj is null"),
              1);
}

TEST_F(HeroAttackTest, ControllersFindTheStatesAndTheClosestEnemyOfEachSide) {
    HeroMain* hero = MakeHero();
    TrainingDummy* near = MakeDummy(3);
    // A farther candidate, so that the search has to choose by distance; its pointer is not
    // needed.
    MakeDummy(5);
    TestRole* stranger = MakeRole("stranger", CampEnum::Evil);
    host.Step();
    EXPECT_EQ(SkillEffectMgr::GetClosestEnemy(hero), near);
    // The search depends on the side of the role that asks: a monster gets the hero back and not
    // the other dummy.
    EXPECT_EQ(SkillEffectMgr::GetClosestEnemy(near), hero);

    // A bare controller on its own object, so its role can be swapped for each row without
    // starting a skill.
    auto* ctrl = platform::GameObject::Create("ctrl")->AddComponent<SkillCtrlBase>();
    struct Row {
        RoleBase* role;
        bool entered;
        const char* warning;
    };
    // The stranger is on the Evil side but is not a monster, so the side alone is not enough and
    // its state cannot be entered. A null role fails earlier, as an unknown type. The texts must
    // match the logged ones letter for letter.
    for (const Row& row : {Row{hero, true, nullptr}, Row{stranger, false, "try enter release skill state fail, monster is null"},
                           Row{nullptr, false, "try enter release skill state fail, unknow role type"}}) {
        // Cleared for each row, so a count of 1 cannot come from an earlier one.
        log.Clear();
        ctrl->role = platform::Ref<RoleBase>(row.role);
        EXPECT_EQ(ctrl->TryEnterNormalAtkState(), row.entered);
        if (row.warning) {
            EXPECT_EQ(log.Count(platform::LogLevel::Warning, row.warning), 1);
        }
    }
    // The first row moved the hero into its attack, and the two refusals after it left that state
    // alone.
    EXPECT_EQ(hero->curState, HeroStateEnum::Atk);
}

}  // namespace
}  // namespace game
