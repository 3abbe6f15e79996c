// The hero's area skills: the snow field's hits and heals, the sword rain's one slow per cast,
// and the poison field's rounds of damage deepening.
#include <numeric>

#include "HeroGuardFixture.h"
#include "platform/render/ParticleSystem.h"

namespace game {
namespace {

constexpr int kSnow = 32032;    // 千山寒雪 (qian_shan_niao_fei_jue)
constexpr int kRain = 32072;    // 万剑雨 (jian_yu)
constexpr int kPoison = 32222;  // 碧鳞毒阵 (bi_lin_du_zhen)

using HeroArea = HeroGuardFixture;

TEST_F(HeroArea, SnowFieldHealsByItsCastsDamage_AndAfterEachHitFromLevelThree) {
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        Caster* hero = Make("hero", CampEnum::Justice, 0);
        Caster* monster = Make("monster", CampEnum::Evil, 1);
        Caster* out = Make("out of reach", CampEnum::Evil, 5);
        const float ad = Store(hero).GetPropertyByPropertyName(PropertyTypeEnum::AdAtkValue);
        ASSERT_GT(ad, 0);
        // Two casts on the same pooled controller: each heals for its own damage only.
        for (int cast = 0; cast < 2; ++cast) {
            SCOPED_TRACE(cast);
            damageNums.clear();
            treatNums.clear();
            effects.clear();
            completes = 0;
            SkillCtrlBase* c = Cast(Skill(kSnow, {"F3.5", "A5", "P40", "F3", "P50"}, level), hero);
            ASSERT_TRUE(c);
            auto* snow = dynamic_cast<SkillQianShanNiaoFeiJue*>(c);
            ASSERT_TRUE(snow && snow->fx);
            EXPECT_FALSE(snow->fx->GetGameObject()->ActiveSelf());
            Evt1(hero);
            // The template's particles over the middle of the area.
            EXPECT_TRUE(snow->fx->GetGameObject()->ActiveSelf());
            EXPECT_FLOAT_EQ(snow->fx->GetTransform()->LocalPosition().x, 1.75f);
            hero->EndAnim();
            EXPECT_EQ(completes, 1);  // the hero goes on while the snow falls
            host.Step();              // the first hit one frame after "Evt1", then one a second
            host.RunSeconds(2.05f);
            const auto taken = TakenBy(monster);
            ASSERT_EQ(taken.size(), 3u);
            // The hero's own value times the percentage, before the spread: no active-skill factors.
            for (float d : SkillDamageOn(monster)) {
                EXPECT_LE(d, ad * 0.4f * 1.0001f);
                EXPECT_GE(d, ad * 0.4f * 0.95f * 0.9999f);
            }
            if (level >= 3) {
                ASSERT_EQ(treatNums.size(), 3u);
                for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(treatNums[i], taken[i] * 0.5f, 1);
            } else {
                EXPECT_TRUE(treatNums.empty());
            }
            const size_t perHit = treatNums.size();
            host.RunSeconds(1.8f);  // one interval after the last hit, then one more second
            EXPECT_FALSE(InPool(c));
            EXPECT_EQ(treatNums.size(), perHit);
            host.RunSeconds(0.3f);
            EXPECT_TRUE(InPool(c));
            ASSERT_EQ(treatNums.size(), perHit + 1);
            EXPECT_NEAR(treatNums.back(), std::accumulate(taken.begin(), taken.end(), 0.0f) * 0.5f, 1);
            EXPECT_TRUE(TakenBy(out).empty());
        }
        Gone({hero, monster, out});
    }
}

TEST_F(HeroArea, SwordRainSlowsTheFirstHitsTargetsOncePerCast_FromLevelThree) {
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        Caster* hero = Make("hero", CampEnum::Justice, 0);
        Caster* first = Make("first", CampEnum::Evil, 1);
        Caster* late = Make("late", CampEnum::Evil, 20);
        for (Caster* m : {first, late}) Store(m).originMoveSpeed = Store(m).curMoveSpeed = -2;
        for (int cast = 0; cast < 2; ++cast) {
            SCOPED_TRACE(cast);
            damageNums.clear();
            late->GetTransform()->SetPosition({20, 0, 0});
            SkillCtrlBase* c = Cast(Skill(kRain, {"F5", "A5", "P25", "F3", "P30", "F2"}, level), hero);
            ASSERT_TRUE(c);
            Evt1(hero);
            hero->EndAnim();
            host.Step();
            ASSERT_EQ(TakenBy(first).size(), 1u);
            late->GetTransform()->SetPosition({2, 0, 0});  // in the rain from the second hit on
            host.RunSeconds(1.1f);
            EXPECT_EQ(TakenBy(first).size(), 5u);
            EXPECT_FALSE(TakenBy(late).empty());
            EXPECT_TRUE(InPool(c)) << "recycled right after the last interval";
            EXPECT_EQ(Buffs(first, kHeroSkillPropertyBuffId).size(), level >= 3 ? 1u : 0u);
            EXPECT_TRUE(Buffs(late, kHeroSkillPropertyBuffId).empty());
            // 30 % of its own base speed, against its direction: slower, not reversed.
            EXPECT_FLOAT_EQ(Store(first).curMoveSpeed, level >= 3 ? -1.4f : -2.0f);
            EXPECT_FLOAT_EQ(Store(late).curMoveSpeed, -2);
            host.RunSeconds(1.5f);  // the slow's two seconds are over
            EXPECT_FLOAT_EQ(Store(first).curMoveSpeed, -2);
        }
        EXPECT_FALSE(log.Contains("buff实现改了"));
        Gone({hero, first, late});
    }
}

TEST_F(HeroArea, ASlowedMonsterWalksSlowerAndRecovers) {
    Caster* hero = Make("hero", CampEnum::Justice, 0);
    MonsterBase::hero = hero;
    MonsterBase* m = Spawn(10001, 0);
    ASSERT_TRUE(m);
    m->activeSkillDataList->clear();
    m->GetTransform()->SetPosition({Store(m).curDetectDistance - 0.5f, m->GetTransform()->Position().y, 0});
    host.Step(2);
    ASSERT_EQ(m->curState, MonsterStateEnum::Vigilance);
    auto walked = [&](float seconds) {
        const float x = m->GetTransform()->Position().x;
        host.RunSeconds(seconds);
        return x - m->GetTransform()->Position().x;  // towards the hero on the left
    };
    const float before = walked(0.5f);
    ASSERT_GT(before, 0);
    // No damage, only the slow: the monster goes on walking.
    ASSERT_TRUE(Cast(Skill(kRain, {"F1", "A5", "P0", "F20", "P30", "F2"}, 3), hero));
    Evt1(hero);
    hero->EndAnim();
    host.Step();
    ASSERT_EQ(Buffs(m, kHeroSkillPropertyBuffId).size(), 1u);
    const float slowed = walked(0.5f);
    EXPECT_NEAR(slowed, before * 0.7f, before * 0.05f);
    host.RunSeconds(1.6f);
    ASSERT_TRUE(Buffs(m, kHeroSkillPropertyBuffId).empty());
    ASSERT_EQ(m->curState, MonsterStateEnum::Vigilance);
    EXPECT_NEAR(walked(0.3f), before * 0.6f, before * 0.05f);
}

TEST_F(HeroArea, PoisonFieldDeepensEachSecondForItsRoundsThenRecycles) {
    Caster* hero = Make("hero", CampEnum::Justice, 0);
    Caster* monster = Make("monster", CampEnum::Evil, 1);
    Caster* out = Make("out of reach", CampEnum::Evil, 5);
    auto rate = [](RoleBase* r) { return Store(r).GetPropertyByPropertyName(PropertyTypeEnum::DamageDeepenedRate); };
    SkillCtrlBase* c = Cast(Skill(kPoison, {"F3", "P120", "F3"}, 2), hero);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->GetTransform()->Parent(), hero->GetTransform());  // the field goes with the hero
    EXPECT_FLOAT_EQ(rate(monster), 0);                             // nothing before the animation's end
    hero->EndAnim();
    EXPECT_EQ(completes, 1);
    // Rounds at 0, 1 and 2 s, each for one second; recycled at 3 s.
    for (float at : {0.5f, 1.5f, 2.5f}) {
        SCOPED_TRACE(at);
        host.RunSeconds(at == 0.5f ? 0.5f : 1.0f);
        EXPECT_FLOAT_EQ(rate(monster), 0.2f);
        EXPECT_FLOAT_EQ(rate(out), 0);
        HitWith(hero, monster, 100);
        EXPECT_FLOAT_EQ(TakenBy(monster).back(), 120);  // a deepened hit grows
    }
    host.RunSeconds(0.45f);
    EXPECT_FALSE(InPool(c));
    host.RunSeconds(0.1f);
    EXPECT_TRUE(InPool(c));
    host.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(rate(monster), 0);
    HitWith(hero, monster, 100);
    EXPECT_FLOAT_EQ(TakenBy(monster).back(), 100);
    EXPECT_FALSE(log.Contains("buff实现改了"));
}

TEST_F(HeroArea, PoisonFieldWithoutRoundsEndsAtTheAnimationEnd) {
    Caster* hero = Make("hero", CampEnum::Justice, 0);
    Caster* monster = Make("monster", CampEnum::Evil, 1);
    SkillCtrlBase* c = Cast(Skill(kPoison, {"F3", "P120", "F0"}, 2), hero);
    ASSERT_TRUE(c);
    hero->EndAnim();
    EXPECT_TRUE(InPool(c));
    EXPECT_TRUE(Buffs(monster, kHeroSkillPropertyBuffId).empty());
}

}  // namespace
}  // namespace game
