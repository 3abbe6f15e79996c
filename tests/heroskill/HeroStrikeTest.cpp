// The hero's single-animation strikes and its sword winds, cast by test roles over real
// colliders, pools and the combat service: who is struck, for how much, the kill line, the
// winds' damage and flight, and what each shows.
#include <optional>

#include "../sharedskill/SharedAtkFixture.h"
#include "battle/effect/GameEffectSkillEffect.h"
#include "battle/skill/FlyProp.h"
#include "battle/skill/SkillHeroStrike.h"
#include "battle/skill/SkillHeroSwordWind.h"
#include "data/config/PrefabPathConfig.h"
#include "platform/render/ParticleSystem.h"

namespace game {
namespace {

// The tests play the animation's events by hand: Evt1 makes the strike or launches the wind, the
// early-complete event moves a chain on, and EndAnim finishes it. What happens between two events
// can therefore be checked on its own.
class HeroStrike : public SharedAtkFixture {
protected:
    // The hero's side: a caster in reach 1.2 (attack distance 1, a thin body, 0.2).
    Caster* Hero() {
        Caster* hero = Role("hero", CampEnum::Justice, 0);
        Store(hero).curAtkDistance = 1;
        return hero;
    }
    // The whole damage is a share of one property with no flat part: an attack of 100 at 150 %
    // gives 150.
    static float Plain(RoleBase* caster, float percent, PropertyTypeEnum property = PropertyTypeEnum::AdAtkValue) {
        return Store(caster).GetPropertyByPropertyName(property) * percent / 100;
    }
};

TEST_F(HeroStrike, ChopAndCleaveStrikeInReachAndCompleteAtTheAnimationsEnd) {
    struct Row {
        int skillId;
        const char* effect;
        bool allInReach;  // the cleave strikes everyone in reach, the chop the closest
        SkillEffectData closestControl;
    };
    // 32011 chop: P150 of A5, 1 s stun. 32091 cleave: P160 of A5, knock 2 in 0.5 s.
    const Row rows[] = {
        {32011, "ChopCrack", false, SkillEffectData::Ins(SkillEffectType::Dizzy, 0, 1)},
        {32091, "StarSplash", true, SkillEffectData::Ins(SkillEffectType::StikeFlyBySpeed, 2 / 0.5f, 0.5f)}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.skillId);
        effects.clear();
        completes = 0;
        Caster* hero = Hero();
        // 0.6 and 1.1 both lie within the reach of 1.2, and 3 lies outside. A skill for the
        // closest must pick the first, and one for everyone in reach takes the first two.
        Caster* near = Role("near", CampEnum::Evil, 0.6f);
        Caster* far = Role("far", CampEnum::Evil, 1.1f);
        Caster* out = Role("out", CampEnum::Evil, 3);
        const NewSkillData skill = Content(row.skillId);
        SkillCtrlBase* c = Cast(skill, hero);
        ASSERT_TRUE(c);
        EXPECT_TRUE(effects.empty()) << "nothing before Evt1";
        hero->roleAnimListener->DoCallBack1();
        // The percentage is read from the same content record that was cast, so the expected
        // damage follows the content if it is changed.
        const float damage = Plain(hero, SkillConfigExpond::GetPercentFloatInValueList(*skill.skillConfig, 0));
        ASSERT_EQ(SkillDamageOn(near).size(), 1u);
        EXPECT_FLOAT_EQ(SkillDamageOn(near)[0], damage);
        EXPECT_EQ(SkillDamageOn(far).size(), row.allInReach ? 1u : 0u);
        EXPECT_TRUE(SkillDamageOn(out).empty());
        EXPECT_EQ(near->curControlEffectData.skillEffectType, row.closestControl.skillEffectType);
        EXPECT_FLOAT_EQ(near->curControlEffectData.value, row.closestControl.value);
        EXPECT_FLOAT_EQ(near->curControlEffectData.duration, row.closestControl.duration);
        // The value-initialised type stands for a role without any control. The cleave damages
        // this second role too, yet its knock stays with the closest.
        EXPECT_EQ(far->curControlEffectData.skillEffectType, SkillEffectType{}) << "only the closest";
        const auto shown = ShortEffectAt(row.effect);
        ASSERT_TRUE(shown) << row.effect;
        EXPECT_NEAR(shown->x, 0.6f, 0.01f) << "at the struck role";
        // The strike and the completion are separate events: after Evt1 the hero is still busy
        // until its animation ends.
        EXPECT_EQ(completes, 0);
        hero->EndAnim();
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(c->GetGameObject()->ActiveSelf()) << "back in its pool";
        for (Caster* r : {hero, near, far, out}) platform::Destroy(r->GetGameObject());
        host.Step();
    }
}

TEST_F(HeroStrike, ChopParticlesSitAtTheBladeOnTheHerosSide) {
    for (bool faceLeft : {false, true}) {
        SCOPED_TRACE(faceLeft ? "left" : "right");
        Caster* hero = Hero();
        hero->isFlipX = faceLeft;
        // The target stays on the right in both rows and is struck even when the hero faces left.
        // Facing moves the particles but doesn't decide who is in reach.
        Caster* target = Role("target", CampEnum::Evil, 0.6f);
        auto* chop = dynamic_cast<SkillChop1*>(Cast(Content(32011), hero));
        ASSERT_TRUE(chop && chop->fx);
        hero->roleAnimListener->DoCallBack1();
        ASSERT_EQ(SkillDamageOn(target).size(), 1u);
        const platform::Transform* t = chop->fx->GetTransform();
        // The offset of 0.7 changes sign with the facing, while the height and the scale stay as
        // they are. The effect is mirrored through its position alone.
        EXPECT_FLOAT_EQ(t->LocalPosition().x, faceLeft ? -0.7f : 0.7f);
        EXPECT_FLOAT_EQ(t->LocalPosition().y, -0.4f);
        EXPECT_FLOAT_EQ(t->LocalScale().x, 1) << "the hero's side";
        EXPECT_TRUE(chop->fx->IsPlaying());
        hero->EndAnim();
        for (Caster* r : {hero, target}) platform::Destroy(r->GetGameObject());
        host.Step();
    }
}

TEST_F(HeroStrike, NobodyInReachChopsAndCleavesNothingButTheScytheStillSwings) {
    for (int id : {32011, 32091, 32061}) {
        SCOPED_TRACE(id);
        effects.clear();
        completes = 0;
        Caster* hero = Hero();
        Caster* out = Role("out", CampEnum::Evil, 3);
        SkillCtrlBase* c = Cast(Content(id), hero);
        ASSERT_TRUE(c);
        hero->roleAnimListener->DoCallBack1();
        EXPECT_TRUE(effects.empty());
        EXPECT_EQ(out->curControlEffectData.skillEffectType, SkillEffectType{});
        // The cast succeeds for 32061 alone. The other two show no hit and no control, while this
        // one plays its particles and its slash although nobody was struck.
        if (auto* reaper = dynamic_cast<SkillSiShenZhanSha*>(c)) {
            EXPECT_TRUE(reaper->fx->IsPlaying());
            EXPECT_TRUE(ShortEffectAt("ReaperSlash")) << "at the end of the reach";
        }
        hero->EndAnim();
        EXPECT_EQ(completes, 1);
        for (Caster* r : {hero, out}) platform::Destroy(r->GetGameObject());
        host.Step();
    }
}

// The kill line is strict: the closest below it multiplies what every target in reach takes.
TEST_F(HeroStrike, ExecutionMultipliesEveryTargetBelowTheKillLineButNotAtIt) {
    struct Row {
        float closestHpShare;
        float factor;
    };
    const Row rows[] = {{0.2f, 3}, {0.3f, 1}, {0.31f, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.closestHpShare);
        effects.clear();
        log.Clear();
        Caster* hero = Hero();
        Caster* closest = Role("closest", CampEnum::Evil, 0.6f);
        Caster* other = Role("other", CampEnum::Evil, 1.1f);
        // HP is set for the closest alone. The other target keeps its own and still takes the
        // multiplied damage, since the closest decides the factor for the whole swing.
        Store(closest).curMaxHp = 1000;
        Store(closest).curHp = 1000 * row.closestHpShare;
        ASSERT_TRUE(Cast(Content(32061, {"A5", "P200", "P30", "F3"}), hero));
        hero->roleAnimListener->DoCallBack1();
        const float damage = Plain(hero, 200) * row.factor;
        for (Caster* target : {closest, other}) {
            ASSERT_EQ(SkillDamageOn(target).size(), 1u) << target->roleName;
            EXPECT_FLOAT_EQ(SkillDamageOn(target)[0], damage) << target->roleName;
        }
        for (const HitData& h : effects) EXPECT_EQ(h.type, DamageType::Real);
        // The line is logged in each row, even with a factor of 1, so it proves that the check ran
        // and not that it succeeded. The log is cleared per row for the same reason.
        EXPECT_TRUE(log.Contains("死神斩杀: CheckIsTargetHpLessThanKillLine"));
        hero->EndAnim();
        for (Caster* r : {hero, closest, other}) platform::Destroy(r->GetGameObject());
        host.Step();
    }
}

// ---- sword winds -------------------------------------------------------------------------------

class HeroWinds : public HeroStrike {
protected:
    // Evt1 of the current animation, then frames until the wind is done with.
    void Fly(Caster* hero) {
        hero->roleAnimListener->DoCallBack1();
        // A wind leaves the list when it touches or ends its flight. The limit of 60 frames stops
        // the wait for one that never does, and the checks that follow then find it.
        for (int i = 0; i < 60 && !flyProps->curFlyPropList.empty(); ++i) host.Step();
    }
};

TEST_F(HeroWinds, DeathWindsChainTheirAnimationsHitForTheirShareAndTheThirdKnocks) {
    Caster* hero = Hero();
    Caster* target = Role("target", CampEnum::Evil, 3);
    Store(target).curMaxHp = Store(target).curHp = 1e6f;
    // 32231: A5, P60 P60 P80, 5 along.
    const NewSkillData skill = Content(32231);
    auto* c = dynamic_cast<SkillSiWangRuFeng*>(Cast(skill, hero));
    ASSERT_TRUE(c);
    const float p[] = {60, 60, 80};
    for (int wind = 1; wind <= 3; ++wind) {
        SCOPED_TRACE(wind);
        // The animation for this wind has to be running before its Evt1 is sent: the cast starts
        // the first, and the early-complete event of each wind starts the next.
        ASSERT_EQ(hero->played.size(), static_cast<size_t>(wind)) << "one animation per wind";
        Fly(hero);
        // Hits add up over the winds, so the size tells how many have struck and the last entry
        // belongs to the current one.
        const auto got = SkillDamageOn(target);
        ASSERT_EQ(got.size(), static_cast<size_t>(wind));
        EXPECT_FLOAT_EQ(got.back(), Plain(hero, p[wind - 1]));
        EXPECT_EQ(target->curControlEffectData.skillEffectType,
                  wind == 3 ? SkillEffectType::StikeFlyBySpeed : SkillEffectType{});
        EXPECT_FALSE(c->swordWind1->ActiveSelf() || c->swordWind2->ActiveSelf() || c->swordWind3->ActiveSelf())
            << "a wind that touched is hidden";
        if (wind < 3) {
            hero->EndAnim();
            EXPECT_EQ(hero->played.size(), static_cast<size_t>(wind)) << "the end of the first two does nothing";
            hero->roleAnimListener->DoCallBackEarlyComplete();
        }
    }
    EXPECT_EQ(hero->played, (std::vector<std::string>{"skill1", "skill2", "skill3"}));
    // The third wind's knock covers 1 in 0.5 s, which is a speed of 2.
    EXPECT_FLOAT_EQ(target->curControlEffectData.value, 1 / 0.5f);
    EXPECT_EQ(completes, 0);
    hero->EndAnim();
    EXPECT_EQ(completes, 1);
    host.RunSeconds(1.9f);
    EXPECT_TRUE(c->GetGameObject()->ActiveSelf());
    host.RunSeconds(0.2f);
    EXPECT_FALSE(c->GetGameObject()->ActiveSelf()) << "recycled 2 s after the last animation";
}

// A configuration with fewer animations than winds must still release the hero.
TEST_F(HeroWinds, AListTooShortToChainEndsTheCastWhereItRunsOut) {
    // Three winds need three animations, so each of these lists runs out early. With no animation
    // at all the cast still has to return a controller and complete once, or the hero would stay
    // locked in a skill without an end.
    for (size_t count : {size_t{0}, size_t{1}, size_t{2}}) {
        SCOPED_TRACE(count);
        completes = 0;
        Caster* hero = Hero();
        NewSkillData skill = Content(32231);
        skill.skillConfig->heroAnim.resize(count);
        ASSERT_TRUE(Cast(skill, hero));
        for (size_t i = 0; i < count; ++i) {
            hero->roleAnimListener->DoCallBack1();
            hero->roleAnimListener->DoCallBackEarlyComplete();
        }
        // For the longer lists the early-complete event has already been sent when this end
        // arrives, and the two together must still make one completion. The two frames leave room
        // for an end that is put off.
        hero->EndAnim();
        host.Step(2);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(hero->played.size(), count);
        platform::Destroy(hero->GetGameObject());
        host.Step();
    }
}

TEST_F(HeroWinds, ADeathWindFliesItsDistanceAndARecycledSkillStopsItsWindsInFlight) {
    Caster* hero = Hero();
    // The wind starts 1.5 ahead and flies 5, so it ends at 6.5. The role at 8 stands 1.5 beyond
    // that and must not be touched.
    Caster* beyond = Role("beyond", CampEnum::Evil, 1.5f + 5 + 1.5f);
    auto* c = dynamic_cast<SkillSiWangRuFeng*>(Cast(Content(32231), hero));
    ASSERT_TRUE(c);
    Fly(hero);
    EXPECT_TRUE(SkillDamageOn(beyond).empty());
    EXPECT_TRUE(flyProps->curFlyPropList.empty());
    hero->roleAnimListener->DoCallBackEarlyComplete();
    hero->roleAnimListener->DoCallBack1();
    ASSERT_EQ(flyProps->curFlyPropList.size(), 1u);
    // Stop comes right after the launch with no frame between, so the second wind is still flying.
    // It has to go from the shared list and from the skill's own, and its object is hidden;
    // otherwise it could strike for a recycled skill.
    c->Stop();
    EXPECT_TRUE(log.Contains("triple word wind clear fly prop"));
    EXPECT_TRUE(flyProps->curFlyPropList.empty());
    EXPECT_TRUE(c->flyPropList.empty());
    EXPECT_FALSE(c->swordWind2->ActiveSelf());
}

TEST_F(HeroWinds, SwordBoxWindsStopAtTheirFirstFrameWithTime) {
    Caster* hero = Hero();
    Caster* ahead = Role("ahead", CampEnum::Evil, 3);
    auto* c = dynamic_cast<SkillTripleSwordWind*>(Cast(Content(32241), hero));
    ASSERT_TRUE(c);
    hero->roleAnimListener->DoCallBack1();
    ASSERT_EQ(flyProps->curFlyPropList.size(), 1u);
    ASSERT_TRUE(c->swordWind1->ActiveSelf());
    // With time stopped, frames pass but the flight doesn't advance, so the wind must stay in the
    // list. The scale is global and has to be set back to 1 before the flight can go on.
    platform::Time::SetTimeScale(0);
    host.Step(3);
    EXPECT_EQ(flyProps->curFlyPropList.size(), 1u) << "no time, no flight";
    EXPECT_TRUE(c->swordWind1->ActiveSelf());
    platform::Time::SetTimeScale(1);
    host.Step();
    EXPECT_TRUE(flyProps->curFlyPropList.empty());
    EXPECT_FALSE(c->swordWind1->ActiveSelf());
    EXPECT_LT(c->swordWind1->GetTransform()->Position().x, 1.5f + 0.5f) << "one frame of flight";
    host.RunSeconds(0.5f);
    EXPECT_TRUE(SkillDamageOn(ahead).empty());
}

// A sword-box wind stops at its first frame, so that frame touches what it overlaps at the launch
// point 1.5 ahead: each of the three winds deals its P[k] share there, and nothing further off.
TEST_F(HeroWinds, SwordBoxWindsHitAnEnemyAtTheirLaunchPoint) {
    struct Row {
        float x;
        bool faceLeft;
        bool hit;
    };
    // The rows probe the launch point: exactly on it, 0.5 short of it, mirrored for a hero facing
    // left, and 1 beyond it, where the wind no longer reaches.
    const Row rows[] = {{1.5f, false, true}, {1.0f, false, true}, {-1.5f, true, true}, {2.5f, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        Caster* hero = Hero();
        hero->isFlipX = row.faceLeft;
        Caster* enemy = Role("enemy", CampEnum::Evil, row.x);
        Store(enemy).curMaxHp = Store(enemy).curHp = 1e6f;
        // 32241: A0, P[1..3] for the three winds.
        const NewSkillData skill = Content(32241);
        auto* c = dynamic_cast<SkillTripleSwordWind*>(Cast(skill, hero));
        ASSERT_TRUE(c);
        for (int wind = 1; wind <= 3; ++wind) {
            SCOPED_TRACE(wind);
            Fly(hero);
            const auto got = SkillDamageOn(enemy);
            if (!row.hit) {
                EXPECT_TRUE(got.empty());
            } else {
                ASSERT_EQ(got.size(), static_cast<size_t>(wind));
                EXPECT_GT(got.back(), 0);
                // Index 0 of the value list holds the property entry, so wind 1 reads index 1 and
                // wind 3 reads index 3, with no shift by one.
                EXPECT_FLOAT_EQ(got.back(), Plain(hero, SkillConfigExpond::GetPercentFloatInValueList(*skill.skillConfig, wind)));
            }
            EXPECT_TRUE(flyProps->curFlyPropList.empty());
            // The third wind has no successor, so its animation is finished by EndAnim below and
            // not by the early-complete event.
            if (wind < 3) hero->roleAnimListener->DoCallBackEarlyComplete();
        }
        hero->EndAnim();
        for (Caster* r : {hero, enemy}) platform::Destroy(r->GetGameObject());
        host.RunSeconds(2.2f);
    }
}

}  // namespace
}  // namespace game
