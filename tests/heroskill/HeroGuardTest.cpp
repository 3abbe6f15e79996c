// The hero's guarding skills: the reflecting stance (what the hero keeps, what goes back, and how
// exchanges with other reflectors end), the jump back completing once, the shields and the heal.
#include "HeroGuardFixture.h"
#include "battle/role/RoleMoveCtrl.h"
#include "battle/skill/SkillHeroGuard.h"
#include "battle/skill/SkillSharedDefence.h"
#include "data/model/BuffCustomData.h"

namespace game {
namespace {

// These ids pick content records, while each test passes its own value list and level through
// Skill, so the numbers asserted below follow from the tests and don't move when the content is
// rebalanced.
constexpr int kStance = 32152;   // 伤敌一千 (shang_di_yi_qian)
constexpr int kJump = 32122;     // 穿云步 (chuan_yun_bu)
constexpr int kGlow = 32182;     // 萤石护盾 (zi_shi_ying_hu_dun)
constexpr int kTreat1 = 32202;   // 治疗术 (treat1)
constexpr int kCharm = 32252;    // 护身结界 (hp_shield1)
constexpr int kSpike = 30414;    // 荆棘护甲 (jian_ci_fang_yu)
constexpr int kRevenge = 32171;  // 复仇反击 (fu_chou_fan_ji)

class HeroGuard : public HeroGuardFixture {
protected:
    // The stance, protecting from its animation's end on.
    SkillCtrlBase* Stance(Caster* hero, float seconds = 5) {
        // P70 is the share the hero keeps and P30 the share sent back: of 200 that reach the
        // filter, 140 stay and 60 return. The last value is the protection time in seconds.
        SkillCtrlBase* c = Cast(Skill(kStance, {"P70", "P30", "F" + std::to_string(seconds)}, 2), hero);
        // The filter starts at the animation's end, so a stance without this call would reflect
        // nothing. A failed cast returns null, and the callers assert on it.
        if (c) hero->EndAnim();
        return c;
    }
    // A monster's own reflecting filter, active.
    void Reflector(Caster* monster, bool spike) {
        // Both monster skills get 6 seconds, longer than the exchange they are tested in, so
        // neither filter can run out halfway.
        NewSkillData skill = spike ? Skill(kSpike, {"P50", "P30", "F6", "D3"}, 1)
                                   : Skill(kRevenge, {"F6", "P20", "A7", "P0", "A8", "P0"}, 1);
        skill.skillConfig->monsterAnim = {"skill"};
        // A fatal assertion needs a void function, and it leaves just this helper: the calling
        // test carries on after it.
        ASSERT_TRUE(Cast(skill, monster));
        Evt1(monster);
        monster->EndAnim();
    }
};

// Traces one hit of 250 through the stance: the shield of 50 takes its part first, then 200 are
// split into 140 kept and 60 returned. Splitting before the shield would give 175 and 75 instead.
TEST_F(HeroGuard, StanceKeepsItsShareAndReturnsItsShareOfTheHitAfterShields) {
    Caster* hero = Make("hero", CampEnum::Justice, 0);
    Caster* monster = Make("monster", CampEnum::Evil, 1);
    SkillCtrlBase* c = Cast(Skill(kStance, {"P70", "P30", "F5"}, 2), hero);
    ASSERT_TRUE(c);
    HitWith(monster, hero, 100);  // before the animation's end nothing filters
    EXPECT_TRUE(SentBackTo(monster).empty());
    hero->EndAnim();
    // The cast completes as the protection begins. The controller itself stays out of its pool for
    // the 5 seconds of filtering that follow, so completion and recycling are two separate moments
    // here.
    EXPECT_EQ(completes, 1);
    auto shield = std::make_shared<BuffCustomData>();
    shield->value = 50;
    shield->duration = 10;
    hero->GiveHpShieldCustom(shield, hero);
    // The early hit of 100 has already left a number on the hero, which would spoil the exact
    // comparison below.
    damageNums.clear();
    HitWith(monster, hero, 250);  // 200 get past the shield
    EXPECT_EQ(TakenBy(hero), std::vector<float>{140});
    auto back = SentBackTo(monster);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_FLOAT_EQ(back[0].damage, 60);
    // The incoming hit was real damage, but what goes back is Ad damage dealt by a skill, with the
    // hero as its source. The type isn't carried over from the hit that caused it.
    EXPECT_EQ(back[0].type, DamageType::Ad);
    EXPECT_EQ(back[0].damageMethod, DamageMethod::Skill);
    EXPECT_EQ(back[0].fromRole.Get(), hero);
    EXPECT_EQ(TakenBy(monster).size(), 1u);
    EXPECT_TRUE(log.Contains("SkillShangDiYiQian, originDamage: 200, return damage60"));
    // 4.9 and then 0.2 more seconds bracket the end at 5. The filter has to leave the hero's list
    // together with the recycling, or the pooled controller would go on changing hits.
    host.RunSeconds(4.9f);
    EXPECT_FALSE(InPool(c));
    host.RunSeconds(0.2f);
    EXPECT_TRUE(InPool(c));
    EXPECT_TRUE(hero->hitDataFilterList.empty());
    // The shield was used up by the 250, so the full 100 shows that neither shield nor stance is
    // left. The count of returned hits stays at the earlier one.
    HitWith(monster, hero, 100);
    EXPECT_EQ(TakenBy(hero).back(), 100);
    EXPECT_EQ(SentBackTo(monster).size(), 1u);
}

// Two reflectors facing each other could answer for ever. The stance answers the plain hit but not
// a marked one, so the monster gets one returned hit in both rows, whether or not its own filter
// replies.
TEST_F(HeroGuard, StanceAndAReflectingMonsterStopAfterOneAnswer) {
    struct Row {
        bool spike;
        size_t toHero;  // the spike answers the stance's marked hit; the counter answers none
    };
    for (const Row& row : {Row{true, 1}, Row{false, 0}}) {
        SCOPED_TRACE(row.spike ? "spike" : "revenge");
        effects.clear();
        damageNums.clear();
        Caster* hero = Make("hero", CampEnum::Justice, 0);
        Caster* monster = Make("monster", CampEnum::Evil, 1);
        ASSERT_TRUE(Stance(hero));
        Reflector(monster, row.spike);
        HitWith(monster, hero, 200);
        EXPECT_EQ(SentBackTo(monster).size(), 1u);
        EXPECT_EQ(SentBackTo(hero).size(), row.toHero);
        const auto taken = TakenBy(hero);
        ASSERT_EQ(taken.size(), 1 + row.toHero);
        // The answer lands inside the first hit, so the first hit's number comes last.
        EXPECT_FLOAT_EQ(taken.back(), 140);
        // The answer is marked: the hero still keeps only its share of it (after the spread).
        if (row.toHero) {
            // The answer's final damage may fall up to 5 % below its nominal value. An answer of
            // 10 has to show between 6.65 and 7, with a ten-thousandth of slack for float
            // rounding.
            const float kept = SentBackTo(hero)[0].damage * 0.7f;
            EXPECT_LE(taken[0], kept * 1.0001f);
            EXPECT_GE(taken[0], kept * 0.95f * 0.9999f);
        }
        Gone({hero, monster});
    }
}

// The attacker can be missing in two ways: its object is destroyed and the reference reads null,
// or the object remains but the role is dead. The hero keeps its 70 % in both cases, and nothing
// is sent.
TEST_F(HeroGuard, StanceSendsNothingToAGoneOrDeadAttacker) {
    for (bool destroyed : {true, false}) {
        SCOPED_TRACE(destroyed ? "gone" : "dead");
        effects.clear();
        damageNums.clear();
        Caster* hero = Make("hero", CampEnum::Justice, 0);
        Caster* shooter = Make("shooter", CampEnum::Evil, 1);
        ASSERT_TRUE(Stance(hero));
        // A bullet still in flight when its shooter goes.
        HitData late = Real(shooter, 200);
        late.targetRole = hero;
        if (destroyed) {
            Gone({shooter});
            ASSERT_FALSE(late.fromRole.Get());
        } else {
            // One point more than the current HP, with no source, kills the shooter without
            // bringing another role into the exchange.
            Store(shooter).Hit(Real(nullptr, Store(shooter).curHp + 1));
            ASSERT_TRUE(shooter->IsDie());
        }
        // The hit goes straight into the hero's intake and isn't recorded in effects, so the empty
        // list below speaks for the returned hit alone.
        hero->Hit(200, &late);
        EXPECT_EQ(TakenBy(hero), std::vector<float>{140});
        EXPECT_TRUE(effects.empty());
        if (!destroyed) Gone({shooter});
        Gone({hero});
    }
}

// The jump has two ends, the movement's and the animation's, and both are fired in each order. The
// first may finish the skill; the second then meets a finished one and must not complete it again.
TEST_F(HeroGuard, JumpBackCompletesOnceWhicheverEndComesFirst) {
    for (bool movementFirst : {false, true}) {
        SCOPED_TRACE(movementFirst ? "movement first" : "animation first");
        completes = 0;
        Caster* hero = Make("hero", CampEnum::Justice, 0);
        RoleStateValueMgr& s = Store(hero);
        const float ad = s.GetPropertyByPropertyName(PropertyTypeEnum::AdAtkValue);
        SkillCtrlBase* c = Cast(Skill(kJump, {"F2.5", "F3", "A5", "P20"}, 1), hero);
        ASSERT_TRUE(c);
        auto move = std::dynamic_pointer_cast<RoleChargeMoveCtrl>(hero->curMoveCtrl);
        ASSERT_TRUE(move);
        EXPECT_LT(move->moveSpeed, 0) << "backwards for a hero facing right";
        // The callback is copied because recycling takes the movement off the hero. The copy can
        // still be called afterwards, as a late end would be.
        auto moveEnd = move->complete;
        ASSERT_TRUE(moveEnd);
        if (movementFirst) moveEnd();
        hero->EndAnim();
        if (!movementFirst) moveEnd();
        EXPECT_EQ(completes, 1);
        EXPECT_TRUE(InPool(c));
        EXPECT_FALSE(hero->curMoveCtrl) << "recycling ends the jump";
        // The attack bonus is given once despite the two ends, and it outlives the controller: P20
        // makes the attack 1.2 times its old value until the 3 seconds are over.
        EXPECT_EQ(Buffs(hero, kHeroSkillPropertyBuffId).size(), 1u);
        EXPECT_FLOAT_EQ(s.GetPropertyByPropertyName(PropertyTypeEnum::AdAtkValue), ad * 1.2f);
        host.RunSeconds(3.1f);
        EXPECT_FLOAT_EQ(s.GetPropertyByPropertyName(PropertyTypeEnum::AdAtkValue), ad);
        EXPECT_FALSE(log.Contains("obj not in list"));
        Gone({hero});
    }
}

TEST_F(HeroGuard, ShieldsAbsorbAHitForTheirDuration) {
    for (int id : {kCharm, kGlow}) {
        SCOPED_TRACE(id);
        completes = 0;
        damageNums.clear();
        Caster* hero = Make("hero", CampEnum::Justice, 0);
        Caster* monster = Make("monster", CampEnum::Evil, 1);
        RoleStateValueMgr& s = Store(hero);
        SkillCtrlBase* c = Cast(Skill(id, {"F5", "P20", "A3"}, 1), hero);
        ASSERT_TRUE(c);
        EXPECT_TRUE(Buffs(hero, 81001).empty());
        Evt1(hero);
        ASSERT_EQ(Buffs(hero, 81001).size(), 1u);
        EXPECT_FLOAT_EQ(s.roleBuffMgr.GetCurHpShield(), 20000);  // 20 % of the hero's 100000 maximum HP
        // 15000 is less than the 20000 of the shield, so the hit shows as 0, HP stays untouched
        // and 5000 remain. That rest is what must disappear when the 5 seconds end.
        HitWith(monster, hero, 15000);
        EXPECT_EQ(TakenBy(hero), std::vector<float>{0});
        EXPECT_FLOAT_EQ(s.curHp, 100000);
        EXPECT_FLOAT_EQ(s.roleBuffMgr.GetCurHpShield(), 5000);
        hero->EndAnim();
        EXPECT_EQ(completes, 1);
        EXPECT_TRUE(InPool(c));
        host.RunSeconds(5.1f);
        EXPECT_TRUE(Buffs(hero, 81001).empty());
        EXPECT_FALSE(log.Contains("buff实现改了"));
        Gone({hero, monster});
    }
}

TEST_F(HeroGuard, HealRestoresItsShareOfTheProperty) {
    Caster* hero = Make("hero", CampEnum::Justice, 0);
    // Half HP leaves room for the heal and tells the two bases apart: 15 % of the maximum is
    // 15000, while 15 % of the current HP would be 7500.
    Store(hero).curHp = 50000;
    SkillCtrlBase* c = Cast(Skill(kTreat1, {"A3", "P15"}, 1), hero);
    ASSERT_TRUE(c);
    EXPECT_TRUE(treatNums.empty());
    Evt1(hero);
    EXPECT_EQ(treatNums, std::vector<float>{15000});
    EXPECT_FLOAT_EQ(Store(hero).curHp, 65000);
    hero->EndAnim();
    EXPECT_TRUE(InPool(c));
    EXPECT_EQ(completes, 1);
}

}  // namespace
}  // namespace game
