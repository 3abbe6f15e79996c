// Count-down timers and their walk, waits on the time manager, pools and fades.
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/CountDownTimer.h"
#include "framework/DelayUtil.h"
#include "framework/ObjPool.h"
#include "framework/ObjPoolMgr.h"
#include "framework/SkeDoFadeMgr.h"
#include "framework/TimeMgr.h"
#include "platform/core/Log.h"
#include "platform/host/TestHost.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

using namespace game;
using platform::GameObject;
using platform::LogCapture;
using platform::LogLevel;
using platform::Time;

namespace {

class TimeMgrTest : public ::testing::Test {
protected:
    // Each test's own timers are added after this first step, so a test counts its frames from the
    // moment it creates a timer.
    void SetUp() override {
        GameObject* go = GameObject::Create("TimeMgr");
        mgr = go->AddComponent<TimeMgr>();
        host.Step();  // starts the manager
    }
    platform::TestHost host;
    // Borrowed: the component belongs to the game object made in SetUp, so the fixture does not
    // delete it.
    TimeMgr* mgr = nullptr;
};

}  // namespace

// A zero delay does not mean an immediate call: the completion stays out of the caller's stack,
// and the next frame's walk runs it.
TEST_F(TimeMgrTest, ZeroSecondNoPauseTimerFiresAtTheNextWalk) {
    int fired = 0;
    mgr->DelayDoByTimerNoPause(0, [&] { ++fired; });
    EXPECT_EQ(fired, 0);
    host.Step();
    EXPECT_EQ(fired, 1);
}

// Both timers ask for 0.5 s and see the same 40 frames. With the scale at 0 a frame takes nothing
// off the scaled timer, so its full 0.5 s is still to run when the scale returns to 1.
TEST_F(TimeMgrTest, PauseHaltsScaledTimersOnly) {
    int scaled = 0, unscaled = 0;
    mgr->DelayDoByTimer(0.5f, [&] { ++scaled; });
    mgr->DelayDoByTimerNoPause(0.5f, [&] { ++unscaled; });
    Time::SetTimeScale(0);
    host.Step(40);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    Time::SetTimeScale(1);
    host.Step(40);
    EXPECT_EQ(scaled, 1);
}

TEST_F(TimeMgrTest, PerSecondTickNeedsMoreThanOneSecondAndDropsTheExcess) {
    int ticks = 0;
    TimerHandle h = mgr->DelayDoByTimer(100, nullptr, [&] { ++ticks; });
    h->ReduceTime(0.5f);
    h->ReduceTime(0.5f);
    EXPECT_EQ(ticks, 0) << "exactly one second is not enough";
    h->ReduceTime(0.5f);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(h->accumulationPerSec, 0);
    h->ReduceTime(2.5f);
    EXPECT_EQ(ticks, 2) << "a single long frame ticks once";

    int eventTicks = 0;
    // Listeners on the event run on the same tick as the callback given at creation. The pair of
    // this and "tick" is the listener's key.
    h->perSecEvent.AddListener(this, "tick", [&] { ++eventTicks; });
    h->ReduceTime(1.5f);
    EXPECT_EQ(eventTicks, 1);
}

// After 0.75 s the rest goes back to 3, while the accumulator stays at 0.75, so the next tick is
// due after a little more than 0.25 s and not after a whole second.
TEST_F(TimeMgrTest, ResetTimeRestartsTheCountButKeepsTheTickAccumulator) {
    TimerHandle h = mgr->DelayDoByTimer(3, nullptr, [] {});
    h->ReduceTime(0.75f);
    h->ResetTime();
    EXPECT_EQ(h->getCurRestTime(), 3);
    EXPECT_EQ(h->accumulationPerSec, 0.75f);
}

TEST_F(TimeMgrTest, AnEndingTimerDoesNotTick) {
    int ticks = 0, done = 0;
    mgr->DelayDoByTimer(1.5f, [&] { ++done; }, [&] { ++ticks; });
    // One frame of 2 s passes both limits at once, the 1.5 s end and the one second for a tick.
    // The end wins and the tick is left out.
    host.StepWith(2.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ticks, 0);
}

TEST_F(TimeMgrTest, CompletionStoppingOtherTimersKeepsTheWalkRule) {
    // The walk goes newest first: c, then b (which ends and stops c and a), then a.
    TimerHandle a = mgr->DelayDoByTimer(5, [] { FAIL() << "a was stopped"; });
    // Declared before b so that b's completion can capture it, but filled after b, which makes c
    // the newest timer and the first one walked.
    TimerHandle c;
    // A handle tests false once its timer has stopped, so the raw pointer is kept to read the rest
    // time afterwards. The pool keeps the object, so the pointer stays valid.
    CountDownTimer* rawA = a.Get();
    TimerHandle b = mgr->DelayDoByTimer(0.01f, [&] {
        c.Stop();
        a.Stop();
    });
    c = mgr->DelayDoByTimer(5, nullptr);
    CountDownTimer* rawC = c.Get();
    host.Step();
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    EXPECT_FALSE(c.IsRunning());
    EXPECT_FLOAT_EQ(rawC->curRestTime, 5 - host.StepSeconds()) << "c was advanced once, before it was stopped";
    EXPECT_FLOAT_EQ(rawA->curRestTime, 5) << "a was stopped before its turn";
    EXPECT_EQ(mgr->NormalTimerCount(), 0u);
}

// The unscaled list is walked after the scaled one, so u1 completes last although it was made
// first. s2 runs before s1, and by the time the unscaled walk begins u-new is the newest entry
// there and goes ahead of u1.
TEST_F(TimeMgrTest, TimersEndingTogetherCompleteNewestFirstScaledBeforeUnscaled) {
    std::vector<std::string> order;
    mgr->DelayDoByTimerNoPause(0.01f, [&] { order.push_back("u1"); });
    mgr->DelayDoByTimer(0.01f, [&] { order.push_back("s1"); });
    mgr->DelayDoByTimer(0.01f, [&] {
        order.push_back("s2");
        // Made on the unscaled list during the scaled walk: advanced this same frame.
        mgr->DelayDoByTimerNoPause(0, [&] { order.push_back("u-new"); });
        // Made on the scaled list during its own walk: waits for the next frame.
        mgr->DelayDoByTimer(0, [&] { order.push_back("s-new"); });
    });
    host.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"s2", "s1", "u-new", "u1"}));
    host.Step();
    EXPECT_EQ(order.back(), "s-new");
}

TEST_F(TimeMgrTest, ManyTimersEndingInOneWalkWhileOthersStartKeepTheirOrderAndSlots) {
    // Short timers end together among long ones; completions stop a timer still to come and
    // start new ones. Afterwards every surviving timer must still be the one its handle stops.
    std::vector<std::string> order;
    std::vector<TimerHandle> shortOnes(8), longOnes(4);
    TimerHandle fresh;
    for (int i = 0; i < 8; ++i) {
        const std::string name = "s" + std::to_string(i);
        // The name and i are copied because they are gone when the timer ends. The order list and
        // the handles are shared by reference, so one completion can act on another's timer.
        shortOnes[i] = mgr->DelayDoByTimer(0.01f, [&, name, i] {
            order.push_back(name);
            // Newest first means that s5 runs before s2, so s2 is stopped ahead of its turn and
            // its name is missing from the expected order.
            if (i == 5) shortOnes[2].Stop();
            // Added to the list that is being walked, so it has to wait for the next frame in
            // spite of its zero delay.
            if (i == 3) fresh = mgr->DelayDoByTimer(0, [&] { order.push_back("fresh"); });
        });
        // Odd values of i put a long timer after s1, s3, s5 and s7, at indices 0 to 3. The
        // survivors therefore lie between entries that go away, and their places in the list have
        // to be kept right as the others are removed.
        if (i % 2) longOnes[i / 2] = mgr->DelayDoByTimer(5, [&] { order.push_back("long"); });
    }
    host.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"s7", "s6", "s5", "s4", "s3", "s1", "s0"}));
    EXPECT_EQ(mgr->NormalTimerCount(), 5u) << "four long ones and the fresh one";

    CountDownTimer* second = longOnes[1].Get();
    // Stopped between walks, this timer leaves the count at once: 5 becomes 4 without a step. The
    // next step completes the fresh one and leaves 3.
    longOnes[1].Stop();
    EXPECT_FALSE(longOnes[1]);
    EXPECT_EQ(mgr->NormalTimerCount(), 4u);
    host.Step();
    EXPECT_EQ(order.back(), "fresh");
    for (int i : {0, 2, 3}) {
        ASSERT_TRUE(longOnes[i]) << i;
        // Two steps have advanced the remaining long timers twice. Had the stop removed a wrong
        // entry, one of these would show a single step or a false handle.
        EXPECT_FLOAT_EQ(longOnes[i]->curRestTime, 5 - 2 * host.StepSeconds()) << i;
    }
    EXPECT_FLOAT_EQ(second->curRestTime, 5 - host.StepSeconds()) << "the stopped one was not advanced again";
    EXPECT_EQ(mgr->NormalTimerCount(), 3u);
}

TEST_F(TimeMgrTest, StopAndFinishImmediately) {
    int done = 0;
    TimerHandle h = mgr->DelayDoByTimer(5, [&] { ++done; });
    CountDownTimer* t = h.Get();
    // The pool is static and shared by the whole process, so its size depends on what ran earlier.
    // The test compares with this value and not with a fixed number.
    size_t freeBefore = ObjPoolMgr::countDownTimerObjPool.freeList.size();
    // The completion runs inside this call, before it returns, and the timer goes back to the pool
    // in the same call.
    h.FinishImmediately();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t->isRunning);
    EXPECT_EQ(ObjPoolMgr::countDownTimerObjPool.freeList.size(), freeBefore + 1);
    t->Stop();  // stopped already: nothing happens, and the pool is not given it twice
    EXPECT_EQ(ObjPoolMgr::countDownTimerObjPool.freeList.size(), freeBefore + 1);
    // Long enough to pass the original 5 s, which shows that the finished timer is no longer
    // walked and does not complete a second time.
    host.Step(400);
    EXPECT_EQ(done, 1);
}

// Both handles refer to the same object, yet only the second may stop it: a handle is tied to one
// use of a pooled timer, not to its address.
TEST_F(TimeMgrTest, AStaleHandleCannotStopTheNextUserOfThePooledTimer) {
    TimerHandle first = mgr->DelayDoByTimer(0.01f, nullptr);
    CountDownTimer* raw = first.Get();
    host.Step();
    EXPECT_FALSE(first);
    int done = 0;
    TimerHandle second = mgr->DelayDoByTimer(0.5f, [&] { ++done; });
    ASSERT_EQ(second.Get(), raw) << "the pool hands the same object out again";
    first.Stop();
    EXPECT_TRUE(second.IsRunning());
    host.Step(31);
    EXPECT_EQ(done, 1);
}

TEST_F(TimeMgrTest, ACompletionThatReusesItsOwnTimerKeepsTheNewUse) {
    TimerHandle again;
    TimerHandle h;
    h = mgr->DelayDoByTimer(0.01f, [&] {
        // The timer is freed while its own completion is still running, so the object already
        // serves a new 5 s use when control returns to the ending code. That code has to notice
        // the change, or it would stop the new use.
        h.Stop();  // frees this timer; the pool's next Get hands it straight back
        again = mgr->DelayDoByTimer(5, nullptr);
    });
    CountDownTimer* raw = h.Get();
    host.Step();
    ASSERT_EQ(again.Get(), raw);
    EXPECT_TRUE(again.IsRunning()) << "the ended use must not stop the new one";
    EXPECT_EQ(mgr->NormalTimerCount(), 1u);
}

// The exception must not leave the walk: it would come out of host.Step and end the test. It
// becomes one error in the log, and the timer is released as after a normal completion.
TEST_F(TimeMgrTest, AFailingUnboundCompletionIsLoggedAndTheTimerStillEnds) {
    LogCapture log;
    TimerHandle h = mgr->DelayDoByTimer(0.01f, [] { throw std::runtime_error("boom"); });
    host.Step();
    EXPECT_EQ(log.Count(LogLevel::Error, "boom"), 1);
    EXPECT_FALSE(h);
}

TEST_F(TimeMgrTest, WaitsOnTheManagerUseScaledTime) {
    int fired = 0;
    mgr->NextFrameDo([&] { ++fired; });
    // Six steps make up 0.1 s in this host, so after five the wait is still open.
    host.Step(5);
    EXPECT_EQ(fired, 0) << "NextFrameDo waits 0.1 s, not one frame";
    host.Step(1);
    EXPECT_EQ(fired, 1);

    Time::SetTimeScale(0);
    LogCapture log;
    // The warning does not refuse the call. The wait is still registered, stays open through 100
    // paused frames, and completes within 12 frames once the scale is 1 again.
    mgr->DelayDo(0.2f, [&] { ++fired; });
    EXPECT_EQ(log.Count(LogLevel::Warning, "game is pause! should not invoke delay do by TimeMgr"), 1);
    host.Step(100);
    EXPECT_EQ(fired, 1);
    Time::SetTimeScale(1);
    host.Step(12);
    EXPECT_EQ(fired, 2);

    platform::WaitHandle w = mgr->DelayDo(0.1f, [&] { ++fired; });
    mgr->StopDelayCor(w);
    // An empty handle is accepted and stops nothing.
    platform::WaitHandle none;
    mgr->StopDelayCor(none);
    host.Step(10);
    EXPECT_EQ(fired, 2);
}

// The two waits and the two timers are all due within the ten steps, so the counts show which kind
// was cancelled. Timers on both the scaled and the unscaled list survive.
TEST_F(TimeMgrTest, StopAllDelayCancelsWaitsButNotTimers) {
    int waits = 0, timers = 0;
    mgr->DelayDo(0.1f, [&] { ++waits; });
    mgr->NextFrameDo([&] { ++waits; });
    mgr->DelayDoByTimer(0.1f, [&] { ++timers; });
    mgr->DelayDoByTimerNoPause(0.1f, [&] { ++timers; });
    mgr->StopAllDelay();
    host.Step(10);
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(timers, 2);
}

TEST_F(TimeMgrTest, DelayToDoEndsWithItsHost) {
    GameObject* go = GameObject::Create("host");
    // Used here just as a component that can own a wait; no fade is started.
    auto* hostComp = go->AddComponent<SkeDoFadeMgr>();
    int fired = 0;
    DelayUtil::DelayToDo(hostComp, 0.1f, [&] { ++fired; });
    DelayUtil::DelayToDo(hostComp, 0.1f, nullptr);  // a null completion is skipped
    host.Step(6);
    EXPECT_EQ(fired, 1);
    DelayUtil::DelayToDo(hostComp, 0.1f, [&] { ++fired; });
    // Deactivated before the 0.1 s are over, so the second wait is dropped along with its host and
    // the count stays at 1.
    go->SetActive(false);
    host.Step(10);
    EXPECT_EQ(fired, 1);
}

TEST(ObjPool, LastInFirstOutGrowsOnDemandAndRefusesASecondFree) {
    ObjPool<int> pool(2);
    EXPECT_EQ(pool.freeList.size(), 2u);
    int* a = pool.Get();
    int* b = pool.Get();
    int* c = pool.Get();  // grown
    EXPECT_EQ(pool.TotalCount(), 3u);
    pool.Free(a);
    // The free list now holds a below b, so the next Get returns b and leaves a as the one free
    // object. Freeing a again would put it there twice and give one object to two users.
    pool.Free(b);
    EXPECT_EQ(pool.Get(), b);
    LogCapture log;
    pool.Free(a);
    EXPECT_EQ(log.Count(LogLevel::Warning, "already free"), 1);
    EXPECT_EQ(pool.Get(), a);
    int* d = pool.Get();  // a was handed out once only, so this is a new object
    EXPECT_NE(d, a);
    EXPECT_NE(d, c);
    EXPECT_EQ(pool.TotalCount(), 4u);
    int foreign = 0;
    // An address the pool did not create is refused with its own warning; keeping it would later
    // hand out a local variable.
    pool.Free(&foreign);
    EXPECT_EQ(log.Count(LogLevel::Warning, "does not belong"), 1);
}

namespace {
// The fade reaches a skeleton through IColored, so a component with nothing but a colour is
// enough. It starts white, and its alpha is what the test reads back.
struct FakeSkeleton : platform::Component, platform::IColored {
    platform::Color color = platform::Color::White();
    platform::Color GetColor() const override { return color; }
    void SetColor(platform::Color c) override { color = c; }
};
}  // namespace

TEST_F(TimeMgrTest, SkeletonFadeEndsAtZeroAlphaWhateverTheTimeScale) {
    GameObject* go = GameObject::Create("monster");
    auto* ske = go->AddComponent<FakeSkeleton>();
    auto* fader = go->AddComponent<SkeDoFadeMgr>();
    int done = 0;
    // IColored is a plain interface with no lifetime of its own, so the reference takes the
    // component both as the owner it follows and as the interface to call.
    fader->SkeDoFade(go, platform::Ref<platform::IColored>::FromOwner(ske, ske), [&] { ++done; });
    Time::SetTimeScale(0);
    int frames = 0;
    // The limit of 100 frames turns a fade that does not end into a failed check instead of an
    // endless loop.
    while (done == 0 && frames < 100) {
        host.Step();
        ++frames;
    }
    EXPECT_EQ(done, 1);
    // The last decrease may go past zero, so the alpha is not compared for equality.
    EXPECT_LE(ske->color.a, 0);
    EXPECT_EQ(frames, 20);
    // Removal of a component takes effect later, so one more step is needed before the handler is
    // gone.
    host.Step();
    EXPECT_EQ(go->GetComponent<SkeDoFadeHandler>(), nullptr) << "the handler removes itself, not the object";
}

TEST_F(TimeMgrTest, SkeletonFadeWithoutSkeletonEndsSilently) {
    GameObject* go = GameObject::Create("monster");
    // The skeleton sits on a separate object, so it can be destroyed while the object that carries
    // the handler lives on. The handler must then remove itself without calling the completion.
    GameObject* body = GameObject::Create("body");
    auto* ske = body->AddComponent<FakeSkeleton>();
    auto* fader = go->AddComponent<SkeDoFadeMgr>();
    int done = 0;
    fader->SkeDoFade(go, platform::Ref<platform::IColored>::FromOwner(ske, ske), [&] { ++done; });
    platform::Destroy(body);
    host.Step(3);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(go->GetComponent<SkeDoFadeHandler>(), nullptr);
}
