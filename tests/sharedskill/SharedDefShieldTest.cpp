// The shields: the buff shields of the HP shield and the ice barrier, the solid defence's shield
// with its raise, and the holy shield whose end blasts the enemies around.
#include "SharedDefFixture.h"
#include "battle/role/RoleBuffMgr.h"
#include "battle/skill/SkillSharedDefence.h"
#include "data/config/BuffConfig.h"

namespace game {
namespace {

// Each id picks the content record that Skill() copies. The tests then swap in their own value
// list, level or both, so durations and shares come from the test and not from the content.
constexpr int kHpShield = 30003;   // 护体 (hp_shield)
constexpr int kIce = 32161;        // 寒冰屏障 (han_bing_ping_zhang)
constexpr int kSolid = 32111;      // 坚石防御 (jian_shi_fang_yu)
constexpr int kHolyShield = 32141;  // 圣盾之怒 (sheng_dun_zhi_nu)

using SharedDefShieldTest = SharedDefFixture;

// Lists the ids of the role's running buffs of one effect type, in the order the manager holds
// them. Empty slots and controllers without a config are skipped, so an empty result means no buff
// of that type is in force.
std::vector<int> BuffIds(RoleBase* r, BuffEffectType type) {
    std::vector<int> ids;
    for (const auto& c : r->roleStateValueMgr->roleBuffMgr.BuffCtrlDict[type])
        if (c && c->buffConfig) ids.push_back(c->buffConfig->id);
    return ids;
}

TEST_F(SharedDefShieldTest, HpShieldGivesTheStrongShieldToo_AboveLevelThree) {
    // Level 3 is the last level with one shield and level 4 the first with two, so the rows sit on
    // both sides of the limit.
    struct Row {
        int level;
        std::vector<int> shields;
    };
    for (const Row& row : {Row{3, {81001}}, Row{4, {81001, 81101}}}) {
        SCOPED_TRACE(row.level);
        SharedDefRole* hero = Make("hero", CampEnum::Justice, 0);
        SkillCtrlBase* c = Start(hero, Skill(kHpShield, {}, row.level));
        ASSERT_TRUE(c);
        // Starting the skill gives nothing yet; the shield hangs on the animation's event.
        EXPECT_TRUE(BuffIds(hero, BuffEffectType::HpShield).empty());
        Evt1(hero);
        EXPECT_EQ(BuffIds(hero, BuffEffectType::HpShield), row.shields);
        // Their HP is the buff records' share of the role's maximum HP.
        const float maxHp = Store(hero).GetPropertyByPropertyName(PropertyTypeEnum::MaxHp);
        // With 1000 maximum HP, level 3 must show 200 and level 4 must show 300, so the second
        // buff adds a tenth to the first one's fifth.
        const float expected = maxHp * (row.level > 3 ? 0.3f : 0.2f);
        EXPECT_FLOAT_EQ(Store(hero).roleBuffMgr.GetCurHpShield(), expected);
        hero->EndAnim();
        EXPECT_TRUE(InPool(c));  // done at the animation's end; the buffs run on their own
        EXPECT_EQ(BuffIds(hero, BuffEffectType::HpShield), row.shields);
        platform::Destroy(hero->GetGameObject());
        host.Step();
    }
}

TEST_F(SharedDefShieldTest, IceBarrierGivesItsBuffAndIsDoneAtTheAnimationEnd) {
    SharedDefRole* hero = Make("hero", CampEnum::Justice, 0);
    // Read before the cast, so the check after the event compares against the unraised defence.
    const float def = Store(hero).GetPropertyByPropertyName(PropertyTypeEnum::AdDefenceValue);
    // F8 comes back as 8 seconds, A7 as the defence property and P50 as the rate 0.5. A defence of
    // 40 would therefore become 60.
    auto* c = dynamic_cast<SkillHanBingPingZhang*>(Start(hero, Skill(kIce, {"F8", "A7", "P50"})));
    ASSERT_TRUE(c);
    EXPECT_FLOAT_EQ(c->GetDuration(), 8);
    EXPECT_EQ(c->GetShieldEffectProperty(), PropertyTypeEnum::AdDefenceValue);
    EXPECT_FLOAT_EQ(c->GetImproveRate(), 0.5f);
    Evt1(hero);
    EXPECT_EQ(BuffIds(hero, BuffEffectType::Property), std::vector<int>{80102});
    EXPECT_FLOAT_EQ(Store(hero).GetPropertyByPropertyName(PropertyTypeEnum::AdDefenceValue), def * 1.5f);
    hero->EndAnim();
    EXPECT_TRUE(InPool(c));
    EXPECT_EQ(completes, 1);
}

TEST_F(SharedDefShieldTest, SolidDefenceRaiseEndsWithTheSkillExactlyOnce) {
    SharedDefRole* hero = Make("hero", CampEnum::Justice, 0);
    SharedDefRole* monster = Make("monster", CampEnum::Evil, 1);
    RoleStateValueMgr& s = Store(hero);
    const auto raised = PropertyTypeEnum::DamageReductionPercent;
    const float before = s.GetPropertyByPropertyName(raised);
    // F4 is the skill's length in seconds and the last pair, A12 and P20, is the raise of 0.2
    // checked below.
    auto* c = dynamic_cast<SkillJianShiFangYu*>(Start(hero, Skill(kSolid, {"F4", "A3", "P10", "A12", "P20"})));
    ASSERT_TRUE(c);
    Evt1(hero);
    hero->EndAnim();
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(s.GetPropertyByPropertyName(raised), before + 0.2f);
    ASSERT_EQ(BuffIds(hero, BuffEffectType::HpShield).size(), 1u);
    // Broken early: the shield is gone, the raise stays until the skill ends.
    HitWith(monster, hero, s.roleBuffMgr.GetCurHpShield() + 10);
    EXPECT_TRUE(BuffIds(hero, BuffEffectType::HpShield).empty());
    // The reference reads null once the effect is gone, so the visual must end with the shield and
    // not with the skill.
    EXPECT_FALSE(c->longEffect.Get());
    EXPECT_FLOAT_EQ(s.GetPropertyByPropertyName(raised), before + 0.2f);
    // The two waits close in on the four seconds of F4: still running at 3.9, back in the pool at
    // 4.1.
    host.RunSeconds(3.9f);
    EXPECT_FALSE(InPool(c));
    host.RunSeconds(0.2f);
    EXPECT_TRUE(InPool(c));
    EXPECT_FLOAT_EQ(s.GetPropertyByPropertyName(raised), before);
    c->Stop();  // cleared again: nothing more comes off
    EXPECT_FLOAT_EQ(s.GetPropertyByPropertyName(raised), before);
}

TEST_F(SharedDefShieldTest, HolyShieldBlastsWhenItsShieldEndsAndStunsFromLevelThree) {
    struct Row {
        int level;
        bool broken;  // by a hit, or run out
        bool stuns;
    };
    // The first two rows differ only in level, which isolates the stun; the third reaches the same
    // blast by the timer instead of a hit.
    for (const Row& row : {Row{3, true, true}, Row{2, true, false}, Row{3, false, true}}) {
        SCOPED_TRACE(::testing::Message() << "level " << row.level << (row.broken ? " broken" : " run out"));
        // The record of damage numbers belongs to the fixture and would otherwise carry the
        // previous row's hits into this count.
        damageNums.clear();
        SharedDefRole* hero = Make("hero", CampEnum::Justice, 0);
        SharedDefRole* near1 = Make("near1", CampEnum::Evil, 1);
        SharedDefRole* near2 = Make("near2", CampEnum::Evil, 2);
        SharedDefRole* far = Make("far", CampEnum::Evil, 5);
        // F6 is the shield's life, which the run-out row brackets at 5.9 and 6.1 seconds, and F1.5
        // is the length of the stun.
        SkillCtrlBase* c = Start(hero, Skill(kHolyShield,
                                             {"F6", "A3", "P10", "F3", "T2", "A7", "P100", "A5", "P50", "D1", "F1.5",
                                              "P100", "P100"},
                                             row.level));
        ASSERT_TRUE(c);
        Evt1(hero);
        hero->EndAnim();
        // Without a shield the breaking hit below would be a single point of damage and prove
        // nothing.
        ASSERT_GT(Store(hero).roleBuffMgr.GetCurHpShield(), 0);
        if (row.broken) {
            // The blast happens inside the hit that breaks the shield.
            HitWith(near1, hero, Store(hero).roleBuffMgr.GetCurHpShield() + 1);
        } else {
            host.RunSeconds(5.9f);
            EXPECT_TRUE(TakenBy(near1).empty());
            host.RunSeconds(0.2f);
        }
        EXPECT_EQ(TakenBy(near1).size(), 1u);
        EXPECT_EQ(TakenBy(near2).size(), 1u);
        EXPECT_TRUE(TakenBy(far).empty());
        for (RoleBase* m : {near1, near2}) {
            // The whole condition is compared with the row, so level 2 fails if the stun does
            // appear, just as level 3 fails if it is missing.
            EXPECT_EQ(m->curControlEffectData.skillEffectType == SkillEffectType::Dizzy &&
                          m->curControlEffectData.duration == 1.5f,
                      row.stuns);
        }
        EXPECT_FALSE(far->curControlEffectData.duration == 1.5f);
        // One blast per shield; the controller ends its duration after the animation.
        host.RunSeconds(6.5f);
        // In the broken rows the wait above runs past the shield's original six seconds, so a
        // timer left alive would show here as a second blast.
        EXPECT_EQ(TakenBy(near1).size(), 1u);
        EXPECT_TRUE(InPool(c));
        // The roles go before the next row makes new ones at the same places, where leftovers
        // would be caught in its blast.
        for (RoleBase* r : std::vector<RoleBase*>{hero, near1, near2, far}) platform::Destroy(r->GetGameObject());
        host.Step();
    }
}

}  // namespace
}  // namespace game
