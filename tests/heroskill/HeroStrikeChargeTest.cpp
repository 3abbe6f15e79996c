// The hero's shield bash and war charge from its skill button, over the real hero, its front box,
// the push manager and the physics step: who is struck, where the hero stops, one completion per
// cast, a push that ran out before the contact, and a control that cuts a charge short.
#include "../hero/HeroFixture.h"
#include "battle/hero/HeroColliderInfrontOfBody.h"
#include "battle/role/RoleMoveCtrl.h"
#include "battle/role/RolePushMgr.h"
#include "battle/skill/SkillHeroStrike.h"
#include "data/model/RoleStateValueMgr.h"

namespace game {
namespace {

// A dummy whose knock-up lasts its duration in game time, counting the knocks it took.
class KnockDummy : public TrainingDummy {
public:
    int knocks = 0;
    bool striking = false;
    SkillEffectData lastKnock;
    bool CheckIsStrikingFly() const override { return striking; }
    // Both knock forms end in Knock, which records the form with its value. The value is a speed
    // here and a distance in the other override, so a check on it means little without the type.
    void StrikeFlyBySpeed(float speed, float duration) override {
        Knock(SkillEffectType::StikeFlyBySpeed, speed, duration);
    }
    void StrikeFlyByDistance(float distance, float duration) override {
        Knock(SkillEffectType::StrikeFlyByDistance, distance, duration);
    }

private:
    void Knock(SkillEffectType type, float value, float duration) {
        ++knocks;
        striking = true;
        lastKnock = SkillEffectData::Ins(type, value, duration);
        // The delayed action can outlive the dummy, since tests destroy theirs soon after a
        // charge. The reference then reads null and the action does nothing, where a captured
        // plain pointer would dangle.
        platform::Ref<KnockDummy> self(this);
        DelayDo(duration, [self] {
            if (KnockDummy* d = self.Get()) d->striking = false;
        });
    }
};

// Hands the contact handler to the test, as the physics step would call it.
class ZhanGeProbe : public SkillZhanGe {
public:
    void Touch(RoleBase* monster) { OnMonsterEnter(monster); }
};
// The variable exists so that the registration runs during static initialisation, before the first
// test. The key "probe_zhan_ge" passed to Release then yields a ZhanGeProbe in place of the
// ordinary controller.
const bool registered = platform::Templates::Register("Prefab/SkillCtrl/Skill_probe_zhan_ge",
                                                      [](platform::GameObject& r) { r.AddComponent<ZhanGeProbe>(); });

// Skills go off through the hero's button here, so completions are counted by a listener on the
// controller. The counter runs across casts, and tests that loop over rows set it back to zero.
class HeroStrikeCharge : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // The base set-up comes first because it builds the world this object is created in. The
        // bash pushes both the hero and the monster through this manager.
        platform::GameObject::Create("RolePushMgr")->AddComponent<RolePushMgr>();
    }
    // Values and level are written into the button's skill before the press, as the release reads
    // them. The current controller is picked up right after it, and a failed release gives null,
    // which the caller has to check.
    SkillCtrlBase* Release(HeroMain* hero, const std::string& key, std::vector<std::string> values, int level = 1) {
        auto skill = ButtonSkill(hero, 1, key, 2);
        skill->skillConfig->valueList = std::move(values);
        skill->skillConfig->level = level;
        Store(hero).curMp = 10;
        hero->skillCtrl->ReleaseSkillOnBtn1();
        SkillCtrlBase* c = hero->curReleaseSkillCtrlBase.Get();
        EXPECT_TRUE(c) << key;
        if (c) c->skillCompleteEvent.RemoveListenersOf(this);  // a pooled controller comes back
        // The listener is attached after the release, so it counts what ends the cast later.
        // Without the removal above, a reused controller would hold two listeners and report one
        // completion as 2.
        if (c) c->skillCompleteEvent.AddListener(this, "done", [this] { ++realCompletes; });
        return c;
    }
    // The hero fixture's dummy with the roles' default defences.
    KnockDummy* Dummy(float x) { return MakeDummy<KnockDummy>(x, 1e6f, 1); }
    // Reads damage and not finalDamage: the amount sent, before the target's side changes it,
    // which is why it can be compared with Plain exactly. Hits of other methods are left out.
    std::vector<float> SkillDamageOn(const RoleBase* target) const {
        std::vector<float> out;
        for (const HitData& h : hits)
            if (h.targetRole.Get() == target && h.damageMethod == DamageMethod::Skill) out.push_back(h.damage);
        return out;
    }
    // An inactive object means the controller is back in its pool. The frame limit keeps a charge
    // that never ends from hanging the run; the caller's checks on completion then fail instead.
    void StepUntilRecycled(SkillCtrlBase* c, int frames = 400) {
        for (int i = 0; i < frames && c->GetGameObject()->ActiveSelf(); ++i) host.Step();
    }
    // The flat part is added to a share of the attack value. With an attack of 100, the bash's 10
    // and 60 % give 70.
    static float Plain(HeroMain* hero, float base, float percent) {
        return base + Store(hero).GetPropertyByPropertyName(PropertyTypeEnum::AdAtkValue) * percent / 100;
    }
    static bool HasPush(RoleBase* r) { return r->GetGameObject()->GetComponent<RolePushHandler>() != nullptr; }
    // The release state by itself is allowed, as long as it isn't locked. A hero left locked,
    // still detecting with its front box or still in a charge movement would carry the old cast
    // into what it does next.
    void ExpectHeroFree(HeroMain* hero) {
        EXPECT_FALSE(hero->curState == HeroStateEnum::ReleaseSkill && hero->isLockStateByEnumOrder);
        EXPECT_FALSE(hero->heroColliderInfrontOfBody->isDetecting);
        EXPECT_FALSE(dynamic_cast<RoleChargeMoveCtrl*>(hero->curMoveCtrl.get()));
    }

    // 32211 at level 1: push 3 losing 0.1 a frame, 10 + 60 % attack, push-back 2.
    const std::vector<std::string> bash{"F3", "F0.1", "F10", "P60", "A5", "F2"};
    // 32051 at level 1: speed 8 over 4, 20 + 120 % attack, knock 1.5.
    const std::vector<std::string> warCharge{"F8", "F4", "F20", "P120", "A5", "F1.5"};
    int realCompletes = 0;
};

TEST_F(HeroStrikeCharge, TheShieldBashCarriesTheHeroAndPushesBackOnlyTheFirstMonster) {
    HeroMain* hero = MakeHero();
    KnockDummy* first = Dummy(2.2f);
    KnockDummy* second = Dummy(2.6f);
    // A push works through curMoveSpeed, so the value from before the release shows later whether
    // the hero got its own speed back.
    const float walkSpeed = Store(hero).curMoveSpeed;
    SkillCtrlBase* c = Release(hero, "charge1", bash);
    ASSERT_TRUE(dynamic_cast<SkillCharge1*>(c));
    for (int i = 0; i < 60 && SkillDamageOn(first).empty(); ++i) host.Step();
    ASSERT_EQ(SkillDamageOn(first).size(), 1u);
    EXPECT_FLOAT_EQ(SkillDamageOn(first)[0], Plain(hero, 10, 60));
    EXPECT_GT(Store(first).curMoveSpeed, 0) << "pushed away from the hero";
    EXPECT_TRUE(HasPush(first));
    const float x = hero->GetTransform()->Position().x;
    EXPECT_GT(x, 0.4f) << "the push carried the hero";
    // Five more frames without any change in x show that the contact ended the push at once. A
    // push still running down by 0.1 a frame would have moved the hero on.
    host.Step(5);
    EXPECT_FLOAT_EQ(hero->GetTransform()->Position().x, x) << "its push ended at the contact";
    EXPECT_FALSE(HasPush(hero));
    EXPECT_FLOAT_EQ(Store(hero).curMoveSpeed, walkSpeed);
    StepUntilRecycled(c);
    EXPECT_EQ(realCompletes, 1);
    EXPECT_TRUE(SkillDamageOn(second).empty());
    ExpectHeroFree(hero);
}

// The hero's push runs out and destroys itself before any monster comes: the contact must not
// end it again, and the monster is still struck and pushed back.
TEST_F(HeroStrikeCharge, ABashWhosePushRanOutStillPushesTheMonsterBack) {
    HeroMain* hero = MakeHero();
    // At 20 the dummy is out of reach for the whole push, so the push ends by itself and not
    // through a contact.
    KnockDummy* dummy = Dummy(20);
    const float walkSpeed = Store(hero).curMoveSpeed;
    auto values = bash;
    values[0] = "F0.3";  // three frames of push
    auto* bashCtrl = dynamic_cast<SkillCharge1*>(Release(hero, "charge1", values));
    ASSERT_TRUE(bashCtrl);
    host.Step(10);
    ASSERT_FALSE(HasPush(hero));
    // The handler was destroyed along with the finished push, and the skill's reference to it has
    // to read null. The contact below relies on that to tell that there is nothing left to end.
    EXPECT_FALSE(bashCtrl->rolePushHandler);
    EXPECT_FLOAT_EQ(Store(hero).curMoveSpeed, walkSpeed);
    const float x = hero->GetTransform()->Position().x;
    // The hero stands still by now, so the monster is brought to its front box, 1.3 ahead. The
    // next steps let the physics report the contact.
    dummy->GetTransform()->SetPosition({x + 1.3f, 0, 0});
    host.Step(2);
    ASSERT_EQ(SkillDamageOn(dummy).size(), 1u);
    EXPECT_TRUE(HasPush(dummy));
    EXPECT_GT(Store(dummy).curMoveSpeed, 0);
    EXPECT_FLOAT_EQ(Store(hero).curMoveSpeed, walkSpeed);
    EXPECT_FLOAT_EQ(hero->GetTransform()->Position().x, x) << "no carrying once the push is over";
    StepUntilRecycled(bashCtrl);
    EXPECT_EQ(realCompletes, 1);
}

TEST_F(HeroStrikeCharge, WarChargeStopsAtTheFirstMonsterBelowLevelThreeAndRunsThroughFromIt) {
    struct Row {
        int level;
        bool runsThrough;
    };
    // Both rows use the same values and differ in level alone. Level 2 ends the charge at the
    // first monster and knocks it by distance 1.5; level 3 runs the full 4 and knocks each monster
    // it meets at the charge's speed of 8.
    for (const Row row : {Row{2, false}, Row{3, true}}) {
        SCOPED_TRACE(row.level);
        hits.clear();
        realCompletes = 0;
        HeroMain* hero = MakeHero();
        KnockDummy* first = Dummy(2.5f);
        KnockDummy* second = Dummy(3.5f);
        SkillCtrlBase* c = Release(hero, "zhan_ge", warCharge, row.level);
        ASSERT_TRUE(dynamic_cast<SkillZhanGe*>(c));
        EXPECT_TRUE(dynamic_cast<RoleChargeMoveCtrl*>(hero->curMoveCtrl.get()));
        StepUntilRecycled(c);
        EXPECT_FALSE(c->GetGameObject()->ActiveSelf());
        EXPECT_EQ(realCompletes, 1);
        const float x = hero->GetTransform()->Position().x;
        const float blow = Plain(hero, 20, 120);
        ASSERT_EQ(SkillDamageOn(first).size(), 1u);
        EXPECT_FLOAT_EQ(SkillDamageOn(first)[0], blow);
        EXPECT_EQ(first->knocks, 1);
        if (row.runsThrough) {
            EXPECT_NEAR(x, 4, 0.2f) << "the whole distance";
            ASSERT_EQ(SkillDamageOn(second).size(), 1u) << "once per knock";
            EXPECT_EQ(second->knocks, 1);
            EXPECT_EQ(first->lastKnock.skillEffectType, SkillEffectType::StikeFlyBySpeed);
            EXPECT_FLOAT_EQ(first->lastKnock.value, 8) << "at the charge's speed";
        } else {
            EXPECT_LT(x, 1.2f) << "stopped at the first";
            EXPECT_TRUE(SkillDamageOn(second).empty());
            EXPECT_EQ(second->knocks, 0);
            EXPECT_EQ(first->lastKnock.skillEffectType, SkillEffectType::StrikeFlyByDistance);
            EXPECT_FLOAT_EQ(first->lastKnock.value, 1.5f);
        }
        EXPECT_FLOAT_EQ(first->lastKnock.duration, 0.5f);
        ExpectHeroFree(hero);
        platform::Destroy(hero->GetGameObject());
        for (RoleBase* d : {static_cast<RoleBase*>(first), static_cast<RoleBase*>(second)})
            platform::Destroy(d->GetGameObject());
        // The list is emptied by hand so that the next row starts with just its own two dummies.
        monsters->monsterList.clear();
        host.Step();
    }
}

// A slow charge stays on a monster longer than a knock lasts: it strikes again after each knock.
TEST_F(HeroStrikeCharge, WarChargeFromLevelThreeStrikesAgainOnlyOnceAKnockIsOver) {
    HeroMain* hero = MakeHero();
    KnockDummy* dummy = Dummy(2.5f);
    auto values = warCharge;
    values[0] = "F1";  // a metre a second: the box stays on the dummy for a second
    SkillCtrlBase* c = Release(hero, "zhan_ge", values, 3);
    ASSERT_TRUE(c);
    StepUntilRecycled(c, 60 * 5);
    EXPECT_EQ(realCompletes, 1);
    // The box covers the dummy for about a second and a knock lasts 0.5 s, so blows fall at
    // roughly 0 and 0.5 s, and perhaps a third at 1 s just before the box leaves. The dummy stays
    // in place, as its knock is recorded but not carried out.
    EXPECT_GE(dummy->knocks, 2);
    EXPECT_LE(dummy->knocks, 3);
    EXPECT_EQ(SkillDamageOn(dummy).size(), static_cast<size_t>(dummy->knocks)) << "one blow per knock";
}

TEST_F(HeroStrikeCharge, TwoMonstersMeetingTheWarChargeInOneStepCompleteItOnce) {
    {
        SCOPED_TRACE("through the physics step");
        HeroMain* hero = MakeHero();
        KnockDummy* a = Dummy(2.5f);
        // With 0.02 between them, the charge can meet both dummies in the same step. Which one is
        // reported first isn't fixed, so the check below adds up the blows on both.
        KnockDummy* b = Dummy(2.52f);
        SkillCtrlBase* c = Release(hero, "zhan_ge", warCharge, 2);
        ASSERT_TRUE(c);
        StepUntilRecycled(c);
        // The extra time after the recycling would bring out a second completion that arrives
        // late.
        host.RunSeconds(0.3f);
        EXPECT_EQ(realCompletes, 1);
        EXPECT_EQ(SkillDamageOn(a).size() + SkillDamageOn(b).size(), 1u);
        platform::Destroy(hero->GetGameObject());
        for (RoleBase* d : {static_cast<RoleBase*>(a), static_cast<RoleBase*>(b)})
            platform::Destroy(d->GetGameObject());
        monsters->monsterList.clear();
        host.Step();
    }
    {
        SCOPED_TRACE("two reports of one step");
        hits.clear();
        realCompletes = 0;
        HeroMain* hero = MakeHero();
        // These dummies are too far off for the physics to report them, so the two Touch calls are
        // the only contacts. The first ends the charge and recycles the controller; the second
        // reaches a controller already in its pool and must strike nobody.
        KnockDummy* a = Dummy(20);
        KnockDummy* b = Dummy(21);
        auto* probe = dynamic_cast<ZhanGeProbe*>(Release(hero, "probe_zhan_ge", warCharge, 2));
        ASSERT_TRUE(probe);
        probe->Touch(a);
        probe->Touch(b);
        EXPECT_EQ(realCompletes, 1);
        EXPECT_FALSE(probe->GetGameObject()->ActiveSelf());
        EXPECT_EQ(SkillDamageOn(a).size(), 1u);
        EXPECT_TRUE(SkillDamageOn(b).empty()) << "the charge is over";
        EXPECT_EQ(b->knocks, 0);
        ExpectHeroFree(hero);
    }
}

TEST_F(HeroStrikeCharge, AControlOnTheHeroEndsEitherChargeAndFreesIt) {
    for (const char* key : {"charge1", "zhan_ge"}) {
        SCOPED_TRACE(key);
        realCompletes = 0;
        HeroMain* hero = MakeHero();
        // No monster is placed, so nothing but the control can end the cast early. After 0.1 s
        // both are under way: the war charge needs 0.5 s for 4 at speed 8, and the bash's push of
        // 3 loses 0.1 a frame.
        SkillCtrlBase* c = Release(hero, key, std::string(key) == "charge1" ? bash : warCharge, 3);
        ASSERT_TRUE(c);
        host.RunSeconds(0.1f);
        ASSERT_TRUE(hero->heroColliderInfrontOfBody->isDetecting);
        hero->Dizzy(1);
        // No step runs between the control and these checks: the cast is ended, completed and
        // recycled inside the Dizzy call itself.
        EXPECT_FALSE(c->GetGameObject()->ActiveSelf()) << "back in its pool";
        EXPECT_EQ(realCompletes, 1);
        EXPECT_FALSE(hero->curMoveCtrl) << "neither the dash nor the push carries it on";
        ExpectHeroFree(hero);
        platform::Destroy(hero->GetGameObject());
        host.Step();
    }
}

}  // namespace
}  // namespace game
