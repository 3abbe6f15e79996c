// The healing skills: the blood tide's ticks and its heal, the flowers' heals each second and
// the plain heal.
#include <numeric>

#include "SharedDefFixture.h"
#include "battle/skill/SkillSharedHeal.h"

namespace game {
namespace {

constexpr int kBloodTide = 32191;  // 血之潮汐 (xue_zhi_chao_xi)
constexpr int kFlowers = 32131;    // 花木之佑 (hua_mu_zhi_you)
constexpr int kTreat = 30004;      // 急救 (treat)

using SharedDefHealTest = SharedDefFixture;

TEST_F(SharedDefHealTest, BloodTideTicksEverySecondAndHealsFromLevelThree) {
    struct Row {
        int level;
        bool heals;
    };
    for (const Row& row : {Row{1, false}, Row{3, true}}) {
        SCOPED_TRACE(row.level);
        damageNums.clear();
        treatNums.clear();
        SharedDefRole* hero = Make("hero", CampEnum::Justice, 0);
        SharedDefRole* monster = Make("monster", CampEnum::Evil, 1);
        SharedDefRole* outOfReach = Make("out of reach", CampEnum::Evil, 4);
        // Two casts on the same pooled controller: each heals for its own damage only.
        for (int cast = 0; cast < 2; ++cast) {
            SCOPED_TRACE(cast);
            damageNums.clear();
            treatNums.clear();
            SkillCtrlBase* c = Start(hero, Skill(kBloodTide, {"F3", "A6", "P35", "D2", "F3", "E0", "P30"}, row.level));
            ASSERT_TRUE(c);
            Evt1(hero);
            hero->EndAnim();
            host.Step();  // the first tick one frame after "Evt1", then one a second
            EXPECT_EQ(TakenBy(monster).size(), 1u);
            host.RunSeconds(0.9f);
            EXPECT_EQ(TakenBy(monster).size(), 1u);
            host.RunSeconds(0.2f);
            EXPECT_EQ(TakenBy(monster).size(), 2u);
            host.RunSeconds(1);
            EXPECT_EQ(TakenBy(monster).size(), 3u);
            // After the last tick: one second for the family and one more before the end.
            host.RunSeconds(1.8f);
            EXPECT_FALSE(InPool(c));
            EXPECT_TRUE(treatNums.empty());
            host.RunSeconds(0.2f);
            EXPECT_TRUE(InPool(c));
            const auto taken = TakenBy(monster);
            ASSERT_EQ(taken.size(), 3u);
            EXPECT_EQ(damageNums.size(), 3u);  // the monster out of reach is never hit
            if (row.heals) {
                ASSERT_EQ(treatNums.size(), 1u);
                EXPECT_NEAR(treatNums[0], std::accumulate(taken.begin(), taken.end(), 0.0f) * 0.3f, 1);
            } else {
                EXPECT_TRUE(treatNums.empty());
            }
        }
        for (RoleBase* r : std::vector<RoleBase*>{hero, monster, outOfReach}) platform::Destroy(r->GetGameObject());
        host.Step();
    }
}

TEST_F(SharedDefHealTest, FlowersHealOncePerSecondAndAtOnceFromLevelTwo) {
    struct Row {
        int level;
        size_t atOnce;
    };
    for (const Row& row : {Row{2, 1}, Row{1, 0}}) {
        SCOPED_TRACE(row.level);
        treatNums.clear();
        SharedDefRole* hero = Make("hero", CampEnum::Justice, 0);
        const float maxHp = Store(hero).GetPropertyByPropertyName(PropertyTypeEnum::MaxHp);
        SkillCtrlBase* c = Start(hero, Skill(kFlowers, {"F3", "A3", "P1", "A3", "P2"}, row.level));
        ASSERT_TRUE(c);
        Evt1(hero);
        hero->EndAnim();
        EXPECT_EQ(completes, 1);
        ASSERT_EQ(treatNums.size(), row.atOnce);
        if (row.atOnce) {
            EXPECT_NEAR(treatNums[0], maxHp * 0.02f * 1.2f, 1);
        }
        // F3: four heals, at 1, 2, 3 and 4 seconds; the controller ends right after the last.
        host.RunSeconds(0.5f);
        EXPECT_EQ(treatNums.size(), row.atOnce);
        for (int second = 1; second <= 4; ++second) {
            EXPECT_FALSE(InPool(c)) << second;
            host.RunSeconds(1);
            EXPECT_EQ(treatNums.size(), row.atOnce + second) << second;
            EXPECT_NEAR(treatNums.back(), maxHp * 0.01f * 1.2f, 1);
        }
        EXPECT_TRUE(InPool(c));
        host.RunSeconds(2);
        EXPECT_EQ(treatNums.size(), row.atOnce + 4);
        platform::Destroy(hero->GetGameObject());
        host.Step();
        completes = 0;
    }
}

TEST_F(SharedDefHealTest, TreatHealsItsShareAtEvt1AndEndsWithTheAnimation) {
    SharedDefRole* hero = Make("hero", CampEnum::Justice, 0);
    RoleStateValueMgr& s = Store(hero);
    s.curHp = 100;
    const float maxHp = s.GetPropertyByPropertyName(PropertyTypeEnum::MaxHp);
    auto* c = dynamic_cast<SkillTreat*>(Start(hero, Skill(kTreat, {"A3", "P20"})));
    ASSERT_TRUE(c);
    EXPECT_FLOAT_EQ(c->GetTreatHp(), maxHp * 0.2f * 1.2f);  // no armour: the MaxHp factor 1.2
    Evt1(hero);
    EXPECT_FLOAT_EQ(s.curHp, 100 + maxHp * 0.2f * 1.2f);
    EXPECT_FALSE(InPool(c));
    hero->EndAnim();
    EXPECT_TRUE(InPool(c));
    EXPECT_EQ(completes, 1);
}

}  // namespace
}  // namespace game
