// The role's damage intake, heals, control entries, animation requests and listener, speech,
// delayed calls and cooldowns, on roles built from the shipped content.
#include <gtest/gtest.h>

#include "RoleFixture.h"
#include "battle/role/RoleCdMgr.h"
#include "battle/role/StateMachineBase.h"
#include "data/config/SkillConfig.h"
#include "data/model/BuffCustomData.h"
#include "platform/core/Log.h"

namespace game {
namespace {

// Notes the damage it saw; optionally hands on a record of its own.
class NoteFilter : public IHitDataFilter {
public:
    // Without a replacement the filter hands on the record it was given. A replacement is only
    // pointed to, not owned, so it must outlive the filter.
    explicit NoteFilter(HitData* replacement = nullptr, float scale = 1) : replacement_(replacement), scale_(scale) {}
    std::vector<float> seen;
    HitData* FilterHitData(HitData* hitData) override {
        // The damage is noted before scaling, so seen holds what reached this filter and not what
        // left it.
        seen.push_back(hitData->damage);
        HitData* out = replacement_ ? replacement_ : hitData;
        // Scaling writes into the record that is handed on, so the change is visible to the next
        // filter and remains in the caller's own record afterwards.
        out->damage *= scale_;
        return out;
    }

private:
    HitData* replacement_;
    float scale_;
};

using RoleBaseTest = RoleFixture;

// Fixes the order of the damage intake: shields, then filters in the order they were added, then
// deepening, then HP. Swapping two of these steps would change the numbers seen by the filters.
TEST_F(RoleBaseTest, HitRunsShieldsFiltersDeepeningAndHpOnTheLastRecord) {
    struct Case {
        const char* name;
        bool replace;
        float expectHp;
    };
    // Shield 30 absorbs of 100; filter one halves (70 -> 35); the second sees 35 and doubles it;
    // deepening 0.5 makes 105. A replacing filter hands on its own record of 10 instead (x2, x1.5).
    for (const Case c : {Case{"same record", false, 300 - 105}, Case{"replaced record", true, 300 - 30}}) {
        TestRole* attacker = MakeRole(std::string("a ") + c.name);
        TestRole* target = MakeRole(std::string("t ") + c.name);
        // A rate of 0.5 adds half again: the 70 left after both filters becomes 105, and the
        // replaced record's 20 becomes 30.
        Store(target).curDamageDeepenedRate = 0.5f;
        auto shield = std::make_shared<BuffCustomData>();
        shield->value = 30;
        target->GiveHpShieldCustom(shield, attacker);
        HitData other = Real(attacker, 10);
        NoteFilter first(c.replace ? &other : nullptr, c.replace ? 1 : 0.5f), second(nullptr, 2);
        target->AddHitDataFilter(&first);
        target->AddHitDataFilter(&second);
        damageNums.clear();
        HitData hit = Real(attacker, 100);
        // The 999 turns up in none of the expected values; the damage comes from the record alone.
        const float taken = target->Hit(999, &hit);
        EXPECT_EQ(first.seen, std::vector<float>{70}) << c.name;
        EXPECT_EQ(second.seen, std::vector<float>{c.replace ? 10.f : 35.f}) << c.name;
        EXPECT_FLOAT_EQ(Store(target).curHp, c.expectHp) << c.name;
        // Results belong to the record that leaves the last filter. When a filter swaps records,
        // the caller's hit is no longer the one that holds them.
        HitData& last = c.replace ? other : hit;
        EXPECT_FLOAT_EQ(taken, 300 - c.expectHp) << c.name;
        EXPECT_FLOAT_EQ(last.finalDamage, taken) << c.name;
        // The shield figures are those of the original hit even on the replacing record: 100
        // before and 70 after, although that record carried only 10 of its own.
        EXPECT_FLOAT_EQ(last.damageBeforeConsumeWithShield, 100) << c.name;
        EXPECT_FLOAT_EQ(last.damageAfterConsumeWithShield, 70) << c.name;
        ASSERT_EQ(damageNums.size(), 1u) << c.name;
        EXPECT_FLOAT_EQ(damageNums[0].finalDamage, taken) << c.name;
        // The filters are locals and the role keeps only their addresses, so they must be taken
        // off before this round ends.
        target->RemoveHitDataFilter(&first);
        target->RemoveHitDataFilter(&second);
    }
}

TEST_F(RoleBaseTest, ADeadRoleStillAbsorbsFiltersAndShowsTheNumberButLosesNoHp) {
    TestRole* attacker = MakeRole("attacker");
    TestRole* target = MakeRole("target");
    int deaths = 0;
    Store(target).roleDieEvent.AddListener(&deaths, "t", [&] { ++deaths; });
    HitData kill = Real(attacker, 1000);
    // 1000 damage is well above the role's 300 HP, so one hit kills and the die event fires once.
    target->Hit(0, &kill);
    ASSERT_TRUE(target->isDie());
    EXPECT_EQ(deaths, 1);

    Store(target).curHp = -5;  // what is left after the killing blow
    auto shield = std::make_shared<BuffCustomData>();
    shield->value = 20;
    Store(target).roleBuffMgr.GiveBuff(Buff(81001), attacker,
                                       shield);  // straight in: a dead role gets no buff otherwise
    NoteFilter filter;
    target->AddHitDataFilter(&filter);
    // The killing blow has already recorded a number, so the list is emptied to count only the hit
    // on the dead role.
    damageNums.clear();
    HitData hit = Real(attacker, 50);
    // The shield of 20 still absorbs its part of the 50. The remaining 30 is returned and shown,
    // yet it is not subtracted from HP, which stays at -5 below.
    EXPECT_FLOAT_EQ(target->Hit(0, &hit), 30);
    EXPECT_EQ(filter.seen, std::vector<float>{30});
    EXPECT_EQ(Store(target).roleBuffMgr.GetCurHpShield(), 0);
    EXPECT_EQ(Store(target).curHp, -5);
    // A hit on a role that is already dead must not raise the die event again, or its listeners
    // would clean up twice.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(damageNums.size(), 1u);
    target->RemoveHitDataFilter(&filter);

    // This entry checks for death before giving. The shield above got in only because it went
    // directly to the buff manager.
    target->GiveBuffByBuffConfig(Buff(80101), attacker, nullptr);
    EXPECT_TRUE(Store(target).roleBuffMgr.curBuffList.empty()) << "a dead role gets no buff";
}

TEST_F(RoleBaseTest, HealShowsItsNumberEvenWhenRefused) {
    TestRole* role = MakeRole("role");
    Store(role).curHp = 100;
    // The second argument decides whether a role at 0 HP may be healed. With false the heal below
    // is refused; with true it revives the role, here to 40.
    role->Treat(50, false);
    EXPECT_EQ(Store(role).curHp, 150);
    Store(role).curHp = 0;
    role->Treat(50, false);
    EXPECT_EQ(Store(role).curHp, 0);
    role->Treat(40, true);
    EXPECT_EQ(Store(role).curHp, 40);
    // The middle 50 belongs to the refused heal, so the number shows the amount asked for and not
    // the amount gained.
    EXPECT_EQ(treatNums, (std::vector<float>{50, 50, 40}));
}

TEST_F(RoleBaseTest, ControlEntriesStoreTheEffectThenRaiseControlAndShutDownAndEndSpeech) {
    TestRole* role = MakeRole("role");
    BattleRoleWord* shown = nullptr;
    // Stands in for the real bubble. It keeps the completion callback so that the test can later
    // end the speech by hand.
    recorder->onWord = [&](const std::string& text, RoleBase*, float, RoleBase::Action done) {
        shown = platform::GameObject::Create("word")->AddComponent<BattleRoleWord>();
        shown->content = text;
        shown->complete = std::move(done);
        return shown;
    };
    // Both listeners write into one list, which makes the order of the two events checkable and
    // not just their number.
    std::vector<std::string> order;
    Store(role).beControlEvent.AddListener(&order, "t", [&] { order.push_back("control"); });
    Store(role).roleShutDownEvent.AddListener(&order, "t", [&] { order.push_back("shut"); });
    struct Case {
        std::function<void()> call;
        SkillEffectType type;
        float value, duration;
    };
    // Every call stores its effect in the same field. A knock-back by distance is converted to a
    // speed first: 3 over 0.5 seconds is stored as speed 6 with the by-speed type.
    const Case cases[] = {
        {[&] { role->Dizzy(2); }, SkillEffectType::Dizzy, 0, 2},
        {[&] { role->StrikeFlyBySpeed(4, 1); }, SkillEffectType::StikeFlyBySpeed, 4, 1},
        {[&] { role->StrikeFlyByDistance(3, 0.5f); }, SkillEffectType::StikeFlyBySpeed, 6, 0.5f},
    };
    for (const Case& c : cases) {
        order.clear();
        // Speech is started anew in each round because the control of the round before has ended
        // it.
        role->ShowWord("看招", 3);
        ASSERT_TRUE(role->battleRoleWord);
        // The bubble is remembered here because the role lets go of its own reference during the
        // control call, and the bubble still has to be inspected afterwards.
        BattleRoleWord* word = role->battleRoleWord.Get();
        c.call();
        EXPECT_EQ(role->curControlEffectData.skillEffectType, c.type);
        EXPECT_FLOAT_EQ(role->curControlEffectData.value, c.value);
        EXPECT_FLOAT_EQ(role->curControlEffectData.duration, c.duration);
        EXPECT_EQ(order, (std::vector<std::string>{"control", "shut"}));
        // Ending speech early also clears the callback, so the bubble cannot report completion
        // later and disturb a newer speech.
        EXPECT_FALSE(word->complete) << "any control ends the speech";
        EXPECT_FALSE(role->battleRoleWord);
    }

    role->ShowWord("", 3);
    EXPECT_FALSE(role->battleRoleWord) << "empty text shows nothing";
    role->ShowWord("走", 1);
    ASSERT_TRUE(role->battleRoleWord);
    // Running the callback is the natural end of a bubble, and it must clear the role's reference
    // just as an interruption does.
    shown->complete();  // the bubble hides by itself
    EXPECT_FALSE(role->battleRoleWord);
    role->TryStopShowWord();  // nothing shown: nothing to do
}

TEST_F(RoleBaseTest, AnimationRequestsSetTheSpeedAndObsoleteBuffEntriesOnlyWarn) {
    TestRole* role = MakeRole("role");
    Store(role).curAtkSpeed = 1.6f;
    // Only normal attacks take over the attack speed as time scale, and each one raises the attack
    // count. Idle and skill animations go back to 1.
    role->PlayNormalAtkAni("atk", nullptr);
    EXPECT_FLOAT_EQ(role->curAnimTimeScale, 1.6f);
    EXPECT_EQ(role->normalAtkCount, 1);
    role->PlayNormalAni("idle", true, nullptr);
    EXPECT_EQ(role->curAnimTimeScale, 1);
    // Brings the scale up to 1.6 again, so that the skill below has something to reset.
    role->PlayNormalAtkAni("atk", nullptr);
    role->PlayNormalSkillAni("skill", false, nullptr);
    EXPECT_EQ(role->curAnimTimeScale, 1);
    EXPECT_EQ(role->normalAtkCount, 2);

    role->curAnimDuration = 1.2f;
    role->SetAnimTimeScale(2);
    Store(role).curAtkInterval = 0.4f;
    // The time is the scaled animation plus the interval: 1.2 / 2 + 0.4 = 1.0. Normal and critical
    // attacks share the formula.
    EXPECT_FLOAT_EQ(role->GetNormalAtkAniTime(), 1.0f);
    EXPECT_FLOAT_EQ(role->GetCritAtkAniTime(), 1.0f);

    platform::LogCapture log;
    role->GiveHpShield(1, 1, role, nullptr);
    role->GivePropertyBuff(1, PropertyTypeEnum::AdAtkValue, 1, role);
    role->GivePerSecWorkBuff(1, PerSecWorkBuffSubType::Blood, 1, role, 1);
    role->GiveBuff(BuffCustomData{}, role);
    // One warning for each of the four calls, and the empty list below shows that none of them
    // gave a buff.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "buff实现改了，不要再调用这个接口"), 4);
    EXPECT_TRUE(Store(role).roleBuffMgr.curBuffList.empty());

    StateMachineBase state;  // the plain base does nothing
    state.EnterState();
    state.KeepState();
    state.ExitState();
}

TEST_F(RoleBaseTest, AnimationEventsOfTheThreeHitMomentsFireOnce) {
    TestRole* role = MakeRole("role");
    AnimationListener& l = *role->roleAnimListener;
    std::vector<std::string> heard;
    // All subscriptions share one owner and differ by tag, so heard shows both which events fired
    // and in what order.
    auto listen = [&](Event<>& e, std::string tag) {
        e.AddListener(&heard, tag, [&heard, tag] { heard.push_back(tag); });
    };
    listen(l.callBack1, "1");
    listen(l.callBack2, "2");
    listen(l.callBack3, "3");
    listen(l.earlyComplete, "early");
    listen(l.completeCallBack, "end");
    // The listener receives nothing from the skeleton until it is hooked, so this has to come
    // before the first event is raised.
    l.HookSkeleton();
    auto& state = role->ske->State();
    // The three hit moments fire once each and their repeats are swallowed, so a hit cannot land
    // twice in one animation. EarlyEnd and Complete get through every time, and an unknown name is
    // ignored.
    for (const char* name : {"EarlyEnd", "Evt2", "Evt2", "Other", "EarlyEnd", "Evt1", "Evt3", "Evt3"})
        state.Event(nullptr, platform::EventData{name, 0});
    state.Complete(nullptr);
    state.Complete(nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"early", "2", "early", "1", "3", "end", "end"}));

    heard.clear();
    // Subscribes afresh so that the animation start below has a hit callback to drop.
    listen(l.callBack1, "1");
    role->PlayNormalAni("walk", true, nullptr);  // starting an animation drops every subscription
    EXPECT_FALSE(state.Event) << "the skeleton is unhooked";
    // Called directly, past the unhooked skeleton, to show that the callbacks themselves are empty
    // too.
    l.DoCallBack1();
    l.DoCompleteCallBack();
    EXPECT_TRUE(heard.empty());
}

TEST_F(RoleBaseTest, DelayDoRunsOnScaledTimeAndEndsWithTheObject) {
    TestRole* role = MakeRole("role");
    int ran = 0;
    role->DelayDo(1, [&] { ++ran; });
    // At time scale 0 the delay does not advance, however long the frame is.
    platform::Time::SetTimeScale(0);
    host.StepWith(2);
    EXPECT_EQ(ran, 0) << "paused";
    platform::Time::SetTimeScale(1);
    host.StepWith(1.1f);
    EXPECT_EQ(ran, 1);
    role->DelayDo(1, [&] { ++ran; });
    // Deactivating the object drops the pending call for good. Activating it again does not resume
    // the call, so ran stays at 1.
    role->GetGameObject()->SetActive(false);
    role->GetGameObject()->SetActive(true);
    host.StepWith(2);
    EXPECT_EQ(ran, 1);
}

std::shared_ptr<NewSkillData> SkillWithCd(float cd) {
    auto data = std::make_shared<NewSkillData>();
    data->skillConfig = std::make_shared<SkillConfig>();
    data->skillConfig->cdTime = cd;
    return data;
}

TEST_F(RoleBaseTest, SkillCooldownLastsItsReducedTimeAndARestartLastsInFull) {
    TestRole* role = MakeRole("hero", CampEnum::Justice);
    // The rate is a percentage: 10 seconds less 20% gives 8.
    Store(role).curCdTimeReductionRate = 20;
    RoleSkillCdMgr cd(role);
    cd.UpdateData(SkillWithCd(10));
    EXPECT_FLOAT_EQ(cd.GetCdTime(true), 8);
    EXPECT_EQ(cd.GetCdRestTime(), 0) << "never started";
    // Each start below adds a different power of ten, so the total tells which completions ran and
    // how often.
    int done = 0;
    cd.StartCd(false, [&] { ++done; });
    EXPECT_FLOAT_EQ(cd.GetCdTotalTime(), 8);
    // 15 steps of 0.5 make 7.5 of the 8 seconds, so the cooldown is still running with half a
    // second left.
    for (int i = 0; i < 15; ++i) host.StepWith(0.5f);
    EXPECT_TRUE(cd.isInCd);
    EXPECT_FLOAT_EQ(cd.GetCdRestTime(), 0.5f);
    host.StepWith(0.5f);
    EXPECT_FALSE(cd.isInCd);
    EXPECT_EQ(done, 1);

    // Restarted half-way: the first timer must not end the second cooldown.
    cd.StartCd(false, [&] { done += 10; });
    for (int i = 0; i < 8; ++i) host.StepWith(0.5f);
    // Restarted after 4 seconds. The 7.5 seconds that follow pass the moment at which the first
    // timer would have ended, yet neither the flag nor the dropped +10 callback may react to it.
    cd.StartCd(false, [&] { done += 100; });
    for (int i = 0; i < 15; ++i) host.StepWith(0.5f);
    EXPECT_TRUE(cd.isInCd);
    EXPECT_EQ(done, 1);
    host.StepWith(0.5f);
    EXPECT_FALSE(cd.isInCd);
    // 1 + 100: the callback of the interrupted start never ran.
    EXPECT_EQ(done, 101);

    // Stop really stops; FinishImmediately runs the completion once.
    cd.StartCd(false, [&] { done += 1000; });
    cd.Stop();
    // 10 seconds are more than the whole cooldown, so a timer that had survived Stop would have
    // added its 1000.
    for (int i = 0; i < 20; ++i) host.StepWith(0.5f);
    EXPECT_EQ(done, 101);
    cd.StartCd(false, [&] { done += 1000; });
    host.StepWith(0.5f);
    // Puts the rest back from 7.5 to the full 8 seconds while the cooldown keeps running.
    cd.ResetTime();
    EXPECT_FLOAT_EQ(cd.GetCdRestTime(), 8);
    cd.FinishImmediately();
    EXPECT_FALSE(cd.isInCd);
    // Steps past the original end to show that the timer does not complete a second time: 101 +
    // 1000 = 1101.
    for (int i = 0; i < 20; ++i) host.StepWith(0.5f);
    EXPECT_EQ(done, 1101);
}

TEST_F(RoleBaseTest, NormalAttackCooldownFollowsTheAnimation) {
    TestRole* role = MakeRole("hero", CampEnum::Justice);
    role->curAnimDuration = 0.6f;
    role->SetAnimTimeScale(1.5f);
    Store(role).curAtkInterval = 0.3f;
    RoleNormalAtkCdMgr cd(role);
    // Follows the attack animation and not a skill's configuration: 0.6 / 1.5 + 0.3 = 0.7, the
    // same for either flag.
    EXPECT_FLOAT_EQ(cd.GetCdTime(false), 0.7f);
    EXPECT_FLOAT_EQ(cd.GetCdTime(true), 0.7f);
    // The plain base has no source for a time and answers 1 second.
    RoleCdMgrBase base(role);
    EXPECT_EQ(base.GetCdTime(false), 1);
}

}  // namespace
}  // namespace game
