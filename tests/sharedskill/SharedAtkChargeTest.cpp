// The hero's charge from its skill button, over the real hero, its front box and the physics
// step: contacts, hard bodies, the shield of level 3 and a charge cut short by a dizziness.
#include "../hero/HeroFixture.h"
#include "battle/hero/HeroColliderInfrontOfBody.h"
#include "battle/role/RoleMoveCtrl.h"
#include "battle/skill/SkillCharge.h"
#include "data/model/RoleStateValueMgr.h"

namespace game {
namespace {

// A dummy that may be hard-bodied and counts its knock-ups (it has no states to fly in).
class ChargeDummy : public TrainingDummy {
public:
    // Set by each test before the charge starts. The charge asks for it through IsHardBody when
    // deciding whether the body stops the hero.
    bool hard = false;
    int knocks = 0;
    float knockSpeed = 0;
    bool IsHardBody() const override { return hard; }
    // Stays true after the first knock-up because this dummy does not land. To the charge it is in
    // the air from then on, so further contacts bring no second blow.
    bool CheckIsStrikingFly() const override { return knocks > 0; }
    void StrikeFlyBySpeed(float speed, float /*duration*/) override {
        ++knocks;
        knockSpeed = speed;
    }
};

// Hands the contact handler to the test, as the physics step would call it.
class ChargeProbe : public SkillCharge {
public:
    void Touch(RoleBase* monster) { OnHeroTouchMonster(monster); }
};

// Runs while the program starts, before any test, so the template is known when Release asks for
// the key "probe_charge". The bool exists only to make the registration run.
const bool registered = platform::Templates::Register("Prefab/SkillCtrl/Skill_probe_charge",
                                                      [](platform::GameObject& r) { r.AddComponent<ChargeProbe>(); });

class HeroCharge : public HeroFixture {
protected:
    // 30001 on button 1: speed 150 % of 3, 4 along, 10 + 120 % attack, knock, shield of 10 % HP for 3 s.
    SkillCharge* Release(HeroMain* hero, int level = 1, const std::string& key = "charge") {
        // Puts the skill on button 1, gives it the values of 30001 from the shipped table and
        // presses the button. The level and MP must be set before the press, since the release
        // reads the skill as it stands then.
        auto skill = ButtonSkill(hero, 1, key, 2);
        const auto content = SkillConfigMgr::instance().GetSkillConfigById(30001);
        skill->skillConfig->valueList = content->valueList;
        skill->skillConfig->level = level;
        Store(hero).curMp = 10;
        hero->skillCtrl->ReleaseSkillOnBtn1();
        // The cast gives null when nothing was released or another controller is current. That is
        // reported here and null is returned, so callers assert on the result before using it.
        auto* charge = dynamic_cast<SkillCharge*>(hero->curReleaseSkillCtrlBase.Get());
        EXPECT_TRUE(charge);
        if (charge) charge->skillCompleteEvent.RemoveListenersOf(this);  // a pooled controller comes back
        if (charge) charge->skillCompleteEvent.AddListener(this, "done", [this] { ++realCompletes; });
        return charge;
    }
    ChargeDummy* Dummy(float x, bool hard) {
        // The dummy of the hero fixture with the roles' default defences.
        auto* dummy = MakeDummy<ChargeDummy>(x, 1e6f, 1);
        dummy->hard = hard;
        return dummy;
    }
    // The record of hits holds blows on any target, so the blows on one dummy are picked out by
    // its pointer. Tests that run several rounds clear the record in between.
    std::vector<float> DamageOn(const RoleBase* target) const {
        std::vector<float> out;
        for (const HitData& h : hits)
            if (h.targetRole.Get() == target) out.push_back(h.damage);
        return out;
    }
    // The damage expected from the hero's present attack, by the same formula as skills use: with
    // an attack of 10 it would be 10 + 12 = 22.
    static float Blow(HeroMain* hero) {
        return SkillCtrlActiveSkillBase::ComputedSkillValue(10, 120, PropertyTypeEnum::AdAtkValue, Store(hero));
    }
    static bool Charging(HeroMain* hero) { return dynamic_cast<RoleChargeMoveCtrl*>(hero->curMoveCtrl.get()); }

    // Release does not set this back, so a test with several rounds has to do it before each one.
    int realCompletes = 0;
};

// The dummy stands at 3, inside the charge distance of 4. A soft body is knocked up and passed, so
// the hero ends near 4. A hard body ends the charge before 2.5 but takes the same damage and
// knock-up.
TEST_F(HeroCharge, AHardBodyEndsTheChargeButStillTakesTheBlow) {
    struct Row {
        bool hard;
        bool endsAtTheBody;
    };
    for (const Row row : {Row{true, true}, Row{false, false}}) {
        SCOPED_TRACE(row.hard ? "hard" : "soft");
        hits.clear();
        realCompletes = 0;
        HeroMain* hero = MakeHero();
        ChargeDummy* dummy = Dummy(3, row.hard);
        SkillCharge* charge = Release(hero);
        ASSERT_TRUE(charge);
        EXPECT_TRUE(Charging(hero));
        // The controller turns inactive when the charge is over. At a speed of 4.5 the full 4
        // units take about 0.9 seconds, or 54 frames, so 180 leaves ample room.
        for (int i = 0; i < 180 && charge->GetGameObject()->ActiveSelf(); ++i) host.Step();
        EXPECT_FALSE(charge->GetGameObject()->ActiveSelf());
        EXPECT_EQ(realCompletes, 1);
        const float x = hero->GetTransform()->Position().x;
        if (row.endsAtTheBody)
            EXPECT_LT(x, 2.5f) << "stopped at the body";
        else
            EXPECT_NEAR(x, 4, 0.2f) << "the whole distance";
        ASSERT_EQ(DamageOn(dummy).size(), 1u) << "one blow: a flying body is left alone";
        EXPECT_FLOAT_EQ(DamageOn(dummy)[0], Blow(hero));
        EXPECT_EQ(dummy->knocks, 1);
        // The knock-up speed is the charge speed, 1.5 * 3 = 4.5, plus 1.5, which makes 6.
        EXPECT_FLOAT_EQ(dummy->knockSpeed, 1.5f * 3 + 1.5f);
        // Free of the skill (it may already be swinging at the dummy).
        EXPECT_FALSE(hero->curState == HeroStateEnum::ReleaseSkill && hero->isLockStateByEnumOrder);
        EXPECT_FALSE(Charging(hero));
        EXPECT_FALSE(hero->heroColliderInfrontOfBody->isDetecting);
        platform::Destroy(hero->GetGameObject());
        platform::Destroy(dummy->GetGameObject());
        // Emptying the list and stepping once lets the destroyed roles go before the next round
        // builds its own, so the next hero does not meet an old dummy.
        monsters->monsterList.clear();
        host.Step();
    }
}

// Covers the same rule in two ways: once with bodies so close that the physics step can report
// them together, and once with two reports made by hand, which does not depend on the physics.
TEST_F(HeroCharge, TwoHardBodiesInOneStepCompleteTheChargeOnce) {
    {
        SCOPED_TRACE("through the physics step");
        HeroMain* hero = MakeHero();
        ChargeDummy* a = Dummy(3, true);
        // The hero covers 4.5 / 60 = 0.075 in a frame, more than the gap of 0.05, so both bodies
        // can be reached in the same step.
        ChargeDummy* b = Dummy(3.05f, true);
        SkillCharge* charge = Release(hero);
        ASSERT_TRUE(charge);
        for (int i = 0; i < 180 && charge->GetGameObject()->ActiveSelf(); ++i) host.Step();
        // The extra half second would bring out a completion that came late. The hero goes on
        // acting in that time, so the check on damage asks for some blow and not for exactly one.
        host.RunSeconds(0.5f);
        EXPECT_EQ(realCompletes, 1);
        EXPECT_FALSE(DamageOn(a).empty());
        platform::Destroy(hero->GetGameObject());
        for (RoleBase* d : {static_cast<RoleBase*>(a), static_cast<RoleBase*>(b)}) platform::Destroy(d->GetGameObject());
        monsters->monsterList.clear();
        host.Step();
    }
    {
        SCOPED_TRACE("two reports of one step");
        hits.clear();
        realCompletes = 0;
        HeroMain* hero = MakeHero();
        // At 20 and 21 the dummies are far beyond the charge distance, so the two contacts
        // reported by hand are the ones that count.
        ChargeDummy* a = Dummy(20, true);
        ChargeDummy* b = Dummy(21, true);
        auto* probe = dynamic_cast<ChargeProbe*>(Release(hero, 1, "probe_charge"));
        ASSERT_TRUE(probe);
        probe->Touch(a);
        // By now the first report has completed the skill. The second must not complete it again,
        // or a controller already given back would be released twice.
        probe->Touch(b);
        EXPECT_EQ(realCompletes, 1);
        EXPECT_FALSE(probe->GetGameObject()->ActiveSelf());
        // Each report still lands its blow.
        EXPECT_EQ(DamageOn(a).size(), 1u);
        EXPECT_EQ(DamageOn(b).size(), 1u);
        EXPECT_EQ(a->knocks + b->knocks, 2);
    }
}

// Level 2 gives no shield and level 3 gives 10 % of the maximum HP. The shield is there as soon as
// the button is released, before a frame has run.
TEST_F(HeroCharge, TheShieldComesAtLevelThree) {
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        HeroMain* hero = MakeHero();
        ASSERT_TRUE(Release(hero, level));
        const float expected =
            level >= 3 ? SkillCtrlActiveSkillBase::ComputedSkillValue(0, 10, PropertyTypeEnum::MaxHp, Store(hero)) : 0;
        EXPECT_FLOAT_EQ(Store(hero).roleBuffMgr.GetCurHpShield(), expected);
        if (level >= 3) {
            // Without this check, a maximum HP of 0 would let the comparison above pass as 0
            // against 0.
            EXPECT_GT(expected, 0);
            // Slightly longer than the 3 seconds the shield lasts, so it has run out by the next
            // check.
            host.RunSeconds(3.2f);
            EXPECT_FLOAT_EQ(Store(hero).roleBuffMgr.GetCurHpShield(), 0) << "for F[9] seconds";
        }
        platform::Destroy(hero->GetGameObject());
        host.Step();
    }
}

// The dizziness has to end the skill within the Dizzy call itself: the checks follow with no frame
// in between. The completion is still raised once, so listeners waiting for the end of the skill
// are not left hanging.
TEST_F(HeroCharge, ADizzinessCutsTheChargeAndFreesTheHero) {
    HeroMain* hero = MakeHero();
    SkillCharge* charge = Release(hero);
    ASSERT_TRUE(charge);
    // After 0.2 seconds the hero has covered about 0.9 of the 4 units, so the charge is surely
    // still running. The two asserts confirm this, or the later checks for its end would mean
    // nothing.
    host.RunSeconds(0.2f);
    ASSERT_TRUE(Charging(hero));
    ASSERT_TRUE(hero->isLockStateByEnumOrder);
    hero->Dizzy(1);
    EXPECT_FALSE(charge->GetGameObject()->ActiveSelf()) << "back in its pool";
    EXPECT_EQ(realCompletes, 1);
    EXPECT_FALSE(Charging(hero));
    EXPECT_FALSE(hero->isLockStateByEnumOrder);
    EXPECT_FALSE(hero->heroColliderInfrontOfBody->isDetecting);
    // Free again: it walks on at its own speed.
    const float x = hero->GetTransform()->Position().x;
    host.RunSeconds(0.5f);
    EXPECT_EQ(hero->curState, HeroStateEnum::GoAhead);
    // Half a second at charge speed would be 2.25 units, and the limit is 80 % of that, 1.8.
    // Walking at 3 covers at most 1.5, so a charge speed left behind would show.
    EXPECT_LT(hero->GetTransform()->Position().x - x, 1.5f * 3 * 0.5f * 0.8f);
}

}  // namespace
}  // namespace game
