// The two reflecting filters: what the role takes, what goes back, when they protect, and how
// exchanges between reflectors end.
#include "SharedDefFixture.h"
#include "battle/skill/SkillSharedDefence.h"

namespace game {
namespace {

constexpr int kSpike = 30414;    // 荆棘护甲 (jian_ci_fang_yu)
constexpr int kRevenge = 32171;  // 复仇反击 (fu_chou_fan_ji)

class SharedDefFilterTest : public SharedDefFixture {
protected:
    // Started, "Evt1" and the animation's end: the filter is active from here.
    SkillCtrlBase* Activate(SharedDefRole* role, const NewSkillData& skill) {
        SkillCtrlBase* c = Start(role, skill);
        if (!c) return nullptr;
        Evt1(role);
        role->EndAnim();
        return c;
    }
    static NewSkillData Spike(const std::string& taken = "P50", const std::string& sent = "P30",
                              const std::string& type = "D3") {
        return Skill(kSpike, {taken, sent, "F6", type});
    }
    static NewSkillData Revenge(const std::string& share = "P20") {
        return Skill(kRevenge, {"F6", share, "A7", "P0", "A8", "P0"});
    }
};

TEST_F(SharedDefFilterTest, SpikeTakesItsShareAndSendsBackItsShareOfTheFullHit) {
    struct Row {
        const char* type;
        DamageType sentType;
    };
    // The type of what is sent back is read at position 3; position 2 is the duration only.
    for (const Row& row : {Row{"D3", DamageType::Real}, Row{"D2", DamageType::Ap}}) {
        SCOPED_TRACE(row.type);
        damageNums.clear();
        effects.clear();
        SharedDefRole* attacker = Make("attacker", CampEnum::Justice, 0);
        SharedDefRole* spiky = Make("spiky", CampEnum::Evil, 1);
        ASSERT_TRUE(Activate(spiky, Spike("P50", "P30", row.type)));
        HitWith(attacker, spiky, 200);
        EXPECT_EQ(TakenBy(spiky), std::vector<float>{100});
        auto back = SentBackTo(attacker);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_FLOAT_EQ(back[0].damage, 60);
        EXPECT_EQ(back[0].type, row.sentType);
        EXPECT_EQ(back[0].damageMethod, DamageMethod::Skill);
        EXPECT_EQ(back[0].fromRole.Get(), spiky);
        EXPECT_EQ(TakenBy(attacker).size(), 1u);
        EXPECT_FALSE(log.Contains("is not a damage type"));
        EXPECT_FALSE(log.Contains("is not float"));
        platform::Destroy(attacker->GetGameObject());
        platform::Destroy(spiky->GetGameObject());
        host.Step();
    }
}

TEST_F(SharedDefFilterTest, FiltersProtectFromTheAnimationEndForTheirDuration) {
    for (int id : {kSpike, kRevenge}) {
        SCOPED_TRACE(id);
        damageNums.clear();
        effects.clear();
        SharedDefRole* attacker = Make("attacker", CampEnum::Justice, 0);
        SharedDefRole* role = Make("role", CampEnum::Evil, 1);
        SkillCtrlBase* c = Start(role, id == kSpike ? Spike() : Revenge());
        ASSERT_TRUE(c);
        Evt1(role);
        HitWith(attacker, role, 100);  // before the animation's end: nothing filters yet
        EXPECT_TRUE(SentBackTo(attacker).empty());
        role->EndAnim();
        EXPECT_EQ(completes, 1);  // the releaser goes on, the controller stays
        HitWith(attacker, role, 100);
        EXPECT_EQ(SentBackTo(attacker).size(), 1u);
        host.RunSeconds(5.9f);
        EXPECT_FALSE(InPool(c));
        host.RunSeconds(0.2f);
        EXPECT_TRUE(InPool(c));
        EXPECT_TRUE(role->hitDataFilterList.empty());
        HitWith(attacker, role, 100);
        EXPECT_EQ(SentBackTo(attacker).size(), 1u);
        EXPECT_EQ(TakenBy(role).back(), 100);
        platform::Destroy(attacker->GetGameObject());
        platform::Destroy(role->GetGameObject());
        host.Step();
        completes = 0;
    }
}

TEST_F(SharedDefFilterTest, TwoSpikeRolesStopAfterAHundredReflectionsEach) {
    SharedDefRole* a = Make("a", CampEnum::Justice, 0);
    SharedDefRole* b = Make("b", CampEnum::Evil, 1);
    auto* spikeA = dynamic_cast<SkillJianCiFangYu*>(Activate(a, Spike()));
    auto* spikeB = dynamic_cast<SkillJianCiFangYu*>(Activate(b, Spike()));
    ASSERT_TRUE(spikeA && spikeB);
    ASSERT_NE(spikeA, spikeB);
    HitWith(a, b, 200);
    EXPECT_EQ(SentBackTo(a).size(), 100u);
    EXPECT_EQ(SentBackTo(b).size(), 100u);
    for (const HitData& h : effects) EXPECT_TRUE(h.isReflected);
    // From now on both take hits unreduced and send nothing back.
    effects.clear();
    damageNums.clear();
    HitWith(a, b, 200);
    HitWith(b, a, 200);
    EXPECT_EQ(TakenBy(b), std::vector<float>{200});
    EXPECT_EQ(TakenBy(a), std::vector<float>{200});
    EXPECT_TRUE(effects.empty());
}

TEST_F(SharedDefFilterTest, RevengeSendsItsShareBackAndTheRoleTakesTheWholeHit) {
    SharedDefRole* attacker = Make("attacker", CampEnum::Justice, 0);
    SharedDefRole* role = Make("role", CampEnum::Evil, 1);
    ASSERT_TRUE(Activate(role, Revenge("P20")));
    HitWith(attacker, role, 100);
    HitWith(attacker, role, 100);
    EXPECT_EQ(TakenBy(role), (std::vector<float>{100, 100}));
    auto back = SentBackTo(attacker);
    ASSERT_EQ(back.size(), 2u);
    for (const HitData& h : back) {
        EXPECT_FLOAT_EQ(h.damage, 20);
        EXPECT_EQ(h.type, DamageType::Real);  // the incoming hit's type
    }
}

TEST_F(SharedDefFilterTest, RevengeAnswersNoSentBackHit) {
    struct Row {
        const char* other;
        size_t toRevenge, toOther;
    };
    // Against another counter: one answer. Against a spike role: the spike answers the marked
    // hit by its own cap, and the counter lets that answer through unanswered.
    for (const Row& row : {Row{"revenge", 0, 1}, Row{"spike", 1, 1}}) {
        SCOPED_TRACE(row.other);
        effects.clear();
        damageNums.clear();
        SharedDefRole* counter = Make("counter", CampEnum::Justice, 0);
        SharedDefRole* other = Make("other", CampEnum::Evil, 1);
        ASSERT_TRUE(Activate(counter, Revenge("P20")));
        ASSERT_TRUE(Activate(other, std::string(row.other) == "spike" ? Spike() : Revenge("P20")));
        HitWith(other, counter, 100);
        EXPECT_EQ(SentBackTo(other).size(), row.toOther);
        EXPECT_EQ(SentBackTo(counter).size(), row.toRevenge);
        if (row.toRevenge == 1) {
            // 30 % of what the counter's 20 came to after the spread, of which the spike took half.
            EXPECT_NEAR(SentBackTo(counter)[0].damage, TakenBy(other)[0] / 0.5f * 0.3f, 1e-3f);
        }
        platform::Destroy(counter->GetGameObject());
        platform::Destroy(other->GetGameObject());
        host.Step();
    }
}

TEST_F(SharedDefFilterTest, NothingGoesBackToAGoneOrDeadAttacker) {
    for (int id : {kSpike, kRevenge}) {
        for (bool destroyed : {true, false}) {
            SCOPED_TRACE(::testing::Message() << id << (destroyed ? " gone" : " dead"));
            effects.clear();
            damageNums.clear();
            SharedDefRole* shooter = Make("shooter", CampEnum::Justice, 0);
            SharedDefRole* role = Make("role", CampEnum::Evil, 1);
            ASSERT_TRUE(Activate(role, id == kSpike ? Spike() : Revenge()));
            // A bullet still in flight when its shooter goes.
            HitData late = Real(shooter, 200);
            late.targetRole = role;
            if (destroyed) {
                platform::Destroy(shooter->GetGameObject());
                host.Step();
                ASSERT_FALSE(late.fromRole.Get());
            } else {
                Store(shooter).Hit(Real(nullptr, Store(shooter).curHp + 1));
                ASSERT_TRUE(shooter->IsDie());
            }
            role->Hit(200, &late);
            // The protection itself still holds.
            EXPECT_EQ(TakenBy(role), std::vector<float>{id == kSpike ? 100.0f : 200.0f});
            EXPECT_TRUE(effects.empty());
            if (!destroyed) platform::Destroy(shooter->GetGameObject());
            platform::Destroy(role->GetGameObject());
            host.Step();
        }
    }
}

}  // namespace
}  // namespace game
