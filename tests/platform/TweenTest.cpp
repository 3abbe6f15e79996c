// Tweens: eases, timing and loops, handles and kills, sequences, shaped tweens, dead targets.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <numbers>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

// Counts heap allocations while armed, so the steady-state update can be checked for none.
namespace {
// Set only around the frames measured in the last test. The operators below replace the global
// ones for the whole program, so allocations by other tests and by the test framework pass through
// them uncounted.
std::atomic<bool> g_countAllocations{false};
std::atomic<long> g_allocations{0};
}  // namespace

// The delete side must pair with this malloc; GCC cannot see that through the replacement.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (g_countAllocations.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    // This form must not return null, and malloc(0) may, so a request for 0 bytes asks for 1.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The nothrow form (std::stable_sort's buffer) must come from the same malloc as the deletes.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (g_countAllocations.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using namespace platform;

namespace {

// A component with a tint, standing in for images and texts.
class Tinted : public Component, public IColored {
public:
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    Color color = Color::White();
};

// A colour that is not an Object of its own, as inside a composite widget.
struct Swatch : IColored {
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    Color color = Color::White();
};

// The state of TweenManager is static, so the fixture empties it and puts the default ease back
// before and after each test. Tests move tweens by calling TweenManager::Update through Run.
// Stepping the engine does not advance them and is used here just to finish destroying objects.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        TweenManager::KillAll();
        TweenManager::SetDefaultEase(Ease::OutQuad);
        go = GameObject::Create("mover");
        t = go->GetTransform();
    }
    void TearDown() override {
        TweenManager::KillAll();
        TweenManager::SetDefaultEase(Ease::OutQuad);
    }
    // Frames of the same length; tween tests use binary-exact steps.
    static void Run(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) TweenManager::Update(dt, dt);
    }

    Engine engine;
    GameObject* go = nullptr;
    Transform* t = nullptr;
};

float X(const Transform* tr) { return tr->LocalPosition().x; }

}  // namespace

// --- eases -----------------------------------------------------------------------------------

TEST(TweenEase, KnownPoints) {
    // InOut eases are sampled at a quarter or three quarters, since at the middle they all give
    // 0.5. InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and OutQuad at 0.5 is 1 - 0.5^2 = 0.75.
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},           {Ease::InSine, 0.5f, 0.2928932f},      {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InQuad, 0.5f, 0.25f},           {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},      {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InOutCubic, 0.25f, 0.0625f},    {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},      {Ease::InQuint, 0.5f, 0.03125f},       {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f}, {Ease::InExpo, 0.5f, 0.03125f},        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},  {Ease::InCirc, 0.5f, 0.1339746f},      {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InElastic, 0.5f, -0.015625f},  {Ease::OutElastic, 0.5f, 1.015625f},   {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::InOutBack, 0.25f, -0.0996818f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},   {Ease::OutBounce, 1.0f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
}

TEST(TweenEase, EveryEaseRunsFromExactlyZeroToExactlyOne) {
    // The comparison is exact, since a tween has to land on its end value without rounding. Times
    // outside 0 to 1 are clamped. Value 0 of the enum is skipped.
    for (int i = 1; i < kEaseCount; ++i) {
        const Ease e = static_cast<Ease>(i);
        EXPECT_EQ(Evaluate(e, 0.0f), 0.0f) << EaseName(e);
        EXPECT_EQ(Evaluate(e, 1.0f), 1.0f) << EaseName(e);
        EXPECT_EQ(Evaluate(e, -0.5f), 0.0f) << EaseName(e);
        EXPECT_EQ(Evaluate(e, 1.5f), 1.0f) << EaseName(e);
    }
}

// Each Out is the In mirrored, and each InOut is point-symmetric about the middle and continuous
// there: wrong halves or swapped formulas break one of these.
TEST(TweenEase, FamiliesAreMirrorsOfEachOther) {
    // Relies on the enum listing each family as In, Out, InOut without a gap from InSine to
    // InBounce. A value put in between would pair unrelated eases.
    for (int in = static_cast<int>(Ease::InSine); in <= static_cast<int>(Ease::InBounce); in += 3) {
        const Ease eIn = static_cast<Ease>(in), eOut = static_cast<Ease>(in + 1), eInOut = static_cast<Ease>(in + 2);
        for (float x = 0.05f; x < 1.0f; x += 0.1f) {
            EXPECT_NEAR(Evaluate(eOut, x), 1 - Evaluate(eIn, 1 - x), 1e-4f) << EaseName(eOut) << " at " << x;
            EXPECT_NEAR(Evaluate(eInOut, x), 1 - Evaluate(eInOut, 1 - x), 1e-4f) << EaseName(eInOut) << " at " << x;
        }
        EXPECT_NEAR(Evaluate(eInOut, 0.5f - 1e-6f), Evaluate(eInOut, 0.5f + 1e-6f), 0.01f) << EaseName(eInOut);
    }
}

TEST(TweenEase, OvershootingEasesLeaveTheUnitRange) {
    float outBackMax = 0, inBackMin = 0, outElasticMax = 0;
    for (float x = 0.01f; x < 1.0f; x += 0.01f) {
        outBackMax = std::max(outBackMax, Evaluate(Ease::OutBack, x));
        inBackMin = std::min(inBackMin, Evaluate(Ease::InBack, x));
        outElasticMax = std::max(outElasticMax, Evaluate(Ease::OutElastic, x));
    }
    EXPECT_GT(outBackMax, 1.05f);
    EXPECT_LT(inBackMin, -0.05f);
    EXPECT_GT(outElasticMax, 1.1f);
}

TEST(TweenEase, UnsetFollowsTheDefaultEase) {
    // There is no fixture here, so the test needs the default to be OutQuad on entry. The last
    // call below puts it back for the tests that follow.
    EXPECT_EQ(TweenManager::DefaultEase(), Ease::OutQuad);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Unset, 0.5f), 0.75f);
    TweenManager::SetDefaultEase(Ease::InQuad);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Unset, 0.5f), 0.25f);
    TweenManager::SetDefaultEase(Ease::Unset);  // not an ease of its own: back to OutQuad
    EXPECT_EQ(TweenManager::DefaultEase(), Ease::OutQuad);
}

// --- timing ----------------------------------------------------------------------------------

TEST_F(TweenTest, LocalMoveFollowsItsEaseAndLandsExactly) {
    t->SetLocalPosition({0, 0, 0});
    int completed = 0;
    // Halfway, InQuint gives 0.5^5 = 0.03125, so x = 10 * 0.03125 = 0.3125 and y = 4 * 0.03125 =
    // 0.125. The end is compared exactly, and one more update must not complete the tween again.
    auto h = Tweens::LocalMove(t, {10, 4, 0}, 1.0f).SetEase(Ease::InQuint).OnComplete([&] { ++completed; });
    Run(0.25f, 2);
    EXPECT_NEAR(X(t), 0.3125f, 1e-5f);
    EXPECT_NEAR(t->LocalPosition().y, 0.125f, 1e-5f);
    EXPECT_FLOAT_EQ(h.Elapsed(), 0.5f);
    Run(0.25f, 2);
    EXPECT_EQ(t->LocalPosition(), Vec3(10, 4, 0));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsActive());
    Run(0.25f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, UnsetEaseUsesTheDefaultAtTheTimeOfPlay) {
    Tweens::LocalMoveX(t, 10, 1.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(t), 7.5f);  // OutQuad
    TweenManager::SetDefaultEase(Ease::Linear);
    Tweens::LocalMoveY(t, 10, 1.0f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(t->LocalPosition().y, 2.5f);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheTweenStarts) {
    Tweens::LocalMoveX(t, 10, 1.0f).SetEase(Ease::Linear);
    // The tween reads its start at its first update, so it runs from 6: 6 + 4 * 0.5 = 8. Reading
    // it at creation would give 5.
    t->SetLocalPosition({6, 0, 0});  // placed after the tween was made, same frame
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(t), 8.0f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheCapture) {
    // The delay takes the first two frames and is not part of Elapsed. The start is captured when
    // it runs out, so the 2 set meanwhile counts: halfway from 2 to 10 is 6.
    auto h = Tweens::LocalMoveX(t, 10, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Run(0.25f);
    EXPECT_EQ(X(t), 0.0f);
    EXPECT_EQ(h.Elapsed(), 0.0f);
    t->SetLocalPosition({2, 0, 0});  // still waiting: this becomes the start
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(t), 2.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(t), 6.0f);
    EXPECT_FLOAT_EQ(h.Elapsed(), 0.5f);
}

TEST_F(TweenTest, ZeroDurationCompletesAtTheFirstUpdate) {
    struct Case {
        int loops;
        LoopType type;
        Vec3 end;
        int steps;
    };
    // A zero duration goes through all its loops in one update: three incremental loops reach 3 *
    // (3, 2, 1) with three steps. Endless loops would never finish that way, so they count as one.
    const Case cases[] = {
        {1, LoopType::Restart, {3, 2, 1}, 1},
        {3, LoopType::Incremental, {9, 6, 3}, 3},
        {-1, LoopType::Restart, {3, 2, 1}, 1},  // endless loops of nothing still end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        t->SetLocalPosition({0, 0, 0});
        int completed = 0, steps = 0;
        Tweens::LocalMove(t, {3, 2, 1}, 0).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completed;
        });
        EXPECT_EQ(X(t), 0.0f);
        Run(0.0f);
        EXPECT_EQ(t->LocalPosition(), c.end);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(TweenManager::ActiveCount(), 0);
    }
}

TEST_F(TweenTest, LargeDeltaClampsAtTheEnd) {
    int updates = 0, completed = 0;
    // OutBack runs past 10 on its way, so an exact 10 shows that the end value is in place and not
    // a late point of the curve. A hundred times the duration is still one update and one
    // completion.
    Tweens::LocalMoveX(t, 10, 1.0f).SetEase(Ease::OutBack).OnUpdate([&] { ++updates; }).OnComplete([&] {
        ++completed;
        EXPECT_EQ(X(t), 10.0f);  // the final value is in place before completion runs
    });
    Run(100.0f);
    EXPECT_EQ(X(t), 10.0f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, TimeScaleStretchesOrFreezesOneTween) {
    GameObject* other = GameObject::Create("other");
    // At scale 2 a quarter of a second counts as half of the tween. A tween at scale 0 never
    // reaches its end, so it stays active until TearDown kills it.
    auto fast = Tweens::LocalMoveX(t, 10, 1.0f).SetEase(Ease::Linear).SetTimeScale(2);
    auto frozen = Tweens::LocalMoveX(other->GetTransform(), 10, 1.0f).SetTimeScale(0);
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(t), 5.0f);
    Run(0.25f);
    EXPECT_EQ(X(t), 10.0f);
    EXPECT_FALSE(fast.IsActive());
    EXPECT_EQ(X(other->GetTransform()), 0.0f);
    EXPECT_TRUE(frozen.IsActive());
}

TEST_F(TweenTest, PausedTweensHoldUntilPlayed) {
    auto h = Tweens::LocalMoveX(t, 10, 1.0f).SetEase(Ease::Linear);
    Run(0.25f);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    Run(0.25f, 4);
    EXPECT_FLOAT_EQ(X(t), 2.5f);
    h.Play();
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(t), 5.0f);
    EXPECT_TRUE(h.IsPlaying());
}

// --- loops -----------------------------------------------------------------------------------

TEST_F(TweenTest, LoopsPlayEachKind) {
    struct Check {
        float at;  // seconds since the start
        float x;
    };
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<Check> checks;
        int steps;  // OnStepComplete calls by the end
    };
    // Yoyo runs every second pass backwards: at 1.75 it is 0.75 into the way back, so x is 2.5,
    // and an even count ends where it started. Incremental adds the distance of each finished
    // loop: at 2.25, 2 * 10 + 2.5 = 22.5. The big steps skip whole loops in one update, yet each
    // loop still counts a step.
    const Case cases[] = {
        {"restart", 2, LoopType::Restart, {{0.5f, 5}, {1.25f, 2.5f}, {2.0f, 10}}, 2},
        {"yoyo even", 2, LoopType::Yoyo, {{0.5f, 5}, {1.25f, 7.5f}, {2.0f, 0}}, 2},
        {"yoyo odd", 3, LoopType::Yoyo, {{1.75f, 2.5f}, {2.25f, 2.5f}, {3.0f, 10}}, 3},
        {"incremental", 3, LoopType::Incremental, {{1.5f, 15}, {2.25f, 22.5f}, {3.0f, 30}}, 3},
        {"one big step", 3, LoopType::Incremental, {{50.0f, 30}}, 3},
        {"yoyo big step", 4, LoopType::Yoyo, {{3.5f, 5}, {99.0f, 0}}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t->SetLocalPosition({0, 0, 0});
        int steps = 0, completed = 0;
        auto h = Tweens::LocalMoveX(t, 10, 1.0f)
                     .SetEase(Ease::Linear)
                     .SetLoops(c.loops, c.type)
                     .OnStepComplete([&] { ++steps; })
                     .OnComplete([&] {
                         ++completed;
                         EXPECT_EQ(steps, c.steps);  // every step, the last included, comes first
                     });
        float now = 0;
        for (const Check& check : c.checks) {
            Run(check.at - now);
            now = check.at;
            EXPECT_NEAR(X(t), check.x, 1e-4f) << "at " << check.at;
        }
        EXPECT_EQ(X(t), c.checks.back().x);  // exact at the end
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    int steps = 0, completed = 0;
    auto h = Tweens::LocalMoveX(t, 10, 1.0f)
                 .SetEase(Ease::Linear)
                 .SetLoops(-1)
                 .OnStepComplete([&] { ++steps; })
                 .OnComplete([&] { ++completed; });
    // 21 * 0.5 s is ten loops and a half: ten steps, with x at 5. Killing leaves x there and does
    // not count as completion.
    Run(0.5f, 21);
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(h.CompletedLoops(), 10);
    EXPECT_FLOAT_EQ(X(t), 5.0f);
    h.Kill();
    EXPECT_FALSE(h.IsActive());
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(t), 5.0f);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, CompletingAnEndlessTweenFinishesTheLoopItIsIn) {
    int completed = 0;
    auto h = Tweens::LocalMoveX(t, 10, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental).OnComplete([&] {
        ++completed;
    });
    Run(0.5f, 5);  // halfway through the third loop
    // Two finished loops have moved the base to 20. With no last loop to jump to, completing ends
    // the current one, at 30.
    h.Complete();
    EXPECT_EQ(X(t), 30.0f);
    EXPECT_EQ(completed, 1);
}

// --- kills and handles -----------------------------------------------------------------------

TEST_F(TweenTest, KillLeavesValuesAndKillCompleteLandsThem) {
    struct Case {
        bool complete;
        float x;
        int completions;
    };
    for (const Case& c : {Case{false, 5, 0}, Case{true, 10, 1}}) {
        SCOPED_TRACE(c.complete);
        t->SetLocalPosition({0, 0, 0});
        int completed = 0;
        auto h = Tweens::LocalMoveX(t, 10, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
        Run(0.5f);
        EXPECT_EQ(TweenManager::ActiveCount(), 1);
        h.Kill(c.complete);
        // The first call has already ended the tween. Were this one to act, the first case would
        // land on 10 and the second would complete twice.
        h.Kill(true);  // a dead handle does nothing
        h.Complete();
        EXPECT_EQ(X(t), c.x);
        EXPECT_EQ(completed, c.completions);
        EXPECT_FALSE(h.IsActive());
        EXPECT_EQ(TweenManager::ActiveCount(), 0);
        Run(0.5f);
        EXPECT_EQ(X(t), c.x);
    }
}

TEST_F(TweenTest, CompleteBeforeTheFirstUpdateStillReadsTheStart) {
    t->SetLocalPosition({1, 0, 0});
    std::vector<float> seen;
    auto h = Tweens::LocalMoveX(t, 4, 1.0f).SetRelative().SetDelay(5).OnComplete([&] { seen.push_back(X(t)); });
    // Neither the 5 s delay nor a first update has passed, so Complete has to read the start
    // itself: 1 + 4 = 5 for a relative move, already written when the callback runs.
    h.Complete();
    EXPECT_EQ(seen, std::vector<float>{5.0f});
}

TEST_F(TweenTest, StaleHandlesNeverReachTheTweenThatReusesTheirSlot) {
    auto old = Tweens::LocalMoveX(t, 10, 1.0f);
    old.Kill();
    Run(0.1f);  // recycles the slot
    int completed = 0;
    auto fresh = Tweens::LocalMoveY(t, 10, 1.0f).SetEase(Ease::Linear);
    // Each link of this chain would do harm if it reached the new tween: a foreign callback, a
    // frozen clock, a kill. Calls on a dead handle still return a handle, so a chain needs no
    // check in between.
    old.OnComplete([&] { ++completed; }).SetTimeScale(0).Kill(true);
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    Run(0.5f);
    EXPECT_FLOAT_EQ(t->LocalPosition().y, 5.0f);
    fresh.Complete();
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(TweenHandle{}.IsActive());
    TweenHandle{}.SetEase(Ease::Linear).Kill(true);  // default handles are dead too
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    GameObject* other = GameObject::Create("other");
    Transform* ot = other->GetTransform();
    auto* tint = go->AddComponent<Tinted>();
    int completed = 0;
    Tweens::LocalMoveX(t, 10, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Tweens::Scale(t, 3.0f, 1.0f).OnComplete([&] { ++completed; });
    Tweens::LocalMoveX(ot, 10, 1.0f).SetEase(Ease::Linear);
    Tweens::Tint(tint, Color::Black(), 1.0f);
    auto keyed = Tweens::Virtual(0, 1, 1.0f, nullptr).SetTarget(ot);
    auto inSequence = Tweens::LocalMoveY(t, 10, 1.0f);
    Tweens::Sequence().Append(inSequence);
    Run(0.5f);

    // Two: the x move and the scale. The y move also has t as its target but belongs to the
    // sequence. Once the tint is gone too, three stay: the x move on ot, the keyed float and the
    // sequence.
    EXPECT_EQ(TweenManager::Kill(t, true), 2);
    EXPECT_EQ(X(t), 10.0f);
    EXPECT_EQ(t->LocalScale(), Vec3(3, 3, 3));
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(inSequence.IsActive());  // sequences are not searched
    EXPECT_EQ(TweenManager::Kill(tint), 1);
    // Null finds nothing, although the sequence was never given a target.
    EXPECT_EQ(TweenManager::Kill(nullptr), 0);
    EXPECT_EQ(TweenManager::ActiveCount(), 3);
    EXPECT_EQ(TweenManager::Kill(ot), 2);
    EXPECT_FALSE(keyed.IsActive());
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(ot), 5.0f);
    EXPECT_EQ(TweenManager::KillAll(), 1);
}

// --- callbacks that change the tween set ---------------------------------------------------------

TEST_F(TweenTest, TweenKillingItselfInItsUpdateStopsAtOnce) {
    int updates = 0, completed = 0;
    // Declared before the tween is made, because the callback captures it by reference. It is
    // filled in before the first update can run that callback.
    TweenHandle h;
    h = Tweens::LocalMoveX(t, 10, 1.0f)
            .SetEase(Ease::Linear)
            .OnUpdate([&] {
                if (++updates == 2) h.Kill();
            })
            .OnComplete([&] { ++completed; });
    Run(0.25f, 4);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(X(t), 5.0f);
}

TEST_F(TweenTest, TweenCompletingItselfInItsUpdateCompletesOnce) {
    int completed = 0;
    TweenHandle h;
    // Complete is called from inside this tween's own update. Once the callback returns, the
    // update has to notice that the tween has ended, or it would complete a second time.
    h = Tweens::LocalMoveX(t, 10, 1.0f).OnUpdate([&] { h.Complete(); }).OnComplete([&] {
        ++completed;
        EXPECT_EQ(X(t), 10.0f);
    });
    Run(0.25f, 3);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, KillingOthersMidUpdateIsSafe) {
    GameObject* other = GameObject::Create("other");
    Transform* ot = other->GetTransform();
    int laterUpdates = 0;
    // This tween, made first, also advances first, and it kills the move on ot before that has its
    // turn. So ot has neither moved nor called back.
    Tweens::LocalMoveX(t, 10, 5.0f).OnUpdate([&] {
        TweenManager::Kill(ot);  // not yet advanced this frame
    });
    Tweens::LocalMoveX(ot, 10, 1.0f).OnUpdate([&] { ++laterUpdates; });
    // Ends in the second frame, at 1.25 s, while the manager is still updating. KillAll(true)
    // lands the 5 s move at 10 although only a quarter of its time has passed.
    Tweens::Scale(t, 2.0f, 1.0f).OnComplete([] { TweenManager::KillAll(true); });
    Run(0.25f);
    EXPECT_EQ(laterUpdates, 0);
    EXPECT_EQ(X(ot), 0.0f);
    Run(1.0f);  // the scale ends and completes everything left
    EXPECT_EQ(X(t), 10.0f);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, TweensMadeDuringAnUpdateStartMovingInTheNext) {
    TweenHandle second;
    // Made inside an update, the y tween takes none of that frame's time. It moves in the next
    // one, and 0.5 s of its 1 s brings it to 5.
    Tweens::LocalMoveX(t, 10, 0.5f).OnComplete([&] { second = Tweens::LocalMoveY(t, 10, 1.0f).SetEase(Ease::Linear); });
    Run(0.5f);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(t->LocalPosition().y, 0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(t->LocalPosition().y, 5.0f);
}

// --- destroyed targets -------------------------------------------------------------------------

TEST_F(TweenTest, DestroyedTargetsEndTheirTweensSilently) {
    GameObject* doomed = GameObject::Create("doomed", t);
    Transform* dt = doomed->GetTransform();
    auto* tint = doomed->AddComponent<Tinted>();
    int callbacks = 0;
    auto count = [&] { ++callbacks; };
    auto move = Tweens::Move(dt, {5, 5, 0}, 1.0f).OnUpdate(count).OnComplete(count);
    auto fade = Tweens::Fade(tint, 0, 1.0f).OnUpdate(count).OnComplete(count);
    auto waiting = Tweens::ShakeRotation(dt, 1.0f, 10).SetDelay(2).OnComplete(count);
    float written = 0;
    // The target here is not what gets written but the object whose life the tween depends on.
    // Once tint is gone, the setter must not be called again.
    auto keyed =
        Tweens::To([&] { return written; }, [&](float v) { written = v; }, 1, 1.0f).SetTarget(tint).OnComplete(count);
    auto survivor = Tweens::LocalMoveX(t, 10, 1.0f).SetEase(Ease::Linear);
    Run(0.25f);
    // Move and fade have already called OnUpdate in the first frame. Counting from 0 again leaves
    // only the calls made after the destruction.
    callbacks = 0;
    const float writtenBefore = written;

    Destroy(doomed);
    engine.Step(0.016f);  // deferred destruction happens at the end of the frame
    Run(0.25f);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(written, writtenBefore);
    for (const TweenHandle& h : {move, fade, waiting, keyed}) EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(TweenManager::ActiveCount(), 1);
    waiting.Kill(true);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(survivor.IsActive());
    EXPECT_FLOAT_EQ(X(t), 5.0f);
}

TEST_F(TweenTest, SequenceCarriesOnPastAChildWhoseTargetIsGone) {
    GameObject* doomed = GameObject::Create("doomed");
    std::vector<std::string> trace;
    Tweens::Sequence()
        .Append(Tweens::LocalMoveX(doomed->GetTransform(), 10, 1.0f).OnComplete([&] { trace.push_back("doomed"); }))
        .Append(Tweens::LocalMoveX(t, 10, 1.0f).OnComplete([&] { trace.push_back("mover"); }))
        .OnComplete([&] { trace.push_back("sequence"); });
    Run(0.5f);
    // Destroyed halfway through the first child. That child ends without its callback, while the
    // second still plays and the sequence still completes.
    Destroy(doomed);
    engine.Step(0.016f);
    Run(0.5f, 4);
    EXPECT_EQ(trace, (std::vector<std::string>{"mover", "sequence"}));
    EXPECT_EQ(X(t), 10.0f);
}

// --- sequences -------------------------------------------------------------------------------

TEST_F(TweenTest, SequencePlacesItemsInTimeOrder) {
    std::vector<std::string> trace;
    auto note = [&](const char* what) { return [&trace, what] { trace.push_back(what); }; };
    GameObject* other = GameObject::Create("other");
    auto seq = Tweens::Sequence();
    // Append goes at the end, Join at the start of the item appended last, and Insert at a given
    // time. Items that finish in the same step report in the order they start, not as they were
    // added: D (from 0.5) comes before C (from 1), both ending at 1.5.
    seq.Append(Tweens::LocalMoveX(t, 10, 1.0f).SetEase(Ease::Linear).OnComplete(note("A")))      // 0..1
        .Append(Tweens::LocalMoveX(t, 20, 1.0f).SetEase(Ease::Linear).OnComplete(note("B")))     // 1..2
        .Join(Tweens::Scale(t, 2.0f, 0.5f).OnComplete(note("C")))                                // 1..1.5
        .Insert(0.5f, Tweens::LocalMoveY(other->GetTransform(), 5, 1.0f).OnComplete(note("D")))  // .5..1.5
        .InsertCallback(0.25f, note("cb"))
        .AppendCallback(note("end"));
    seq.OnComplete(note("sequence"));
    EXPECT_EQ(seq.Duration(), 2.0f);
    EXPECT_EQ(seq.ChildCount(), 4);
    EXPECT_EQ(TweenManager::ActiveCount(), 1);  // the children belong to the sequence

    Run(0.25f);
    EXPECT_EQ(trace, std::vector<std::string>{"cb"});
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(t), 5.0f);
    Run(0.5f);
    EXPECT_EQ(X(t), 10.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(t), 15.0f);  // B starts where A ended
    EXPECT_EQ(t->LocalScale(), Vec3(2, 2, 2));
    Run(0.5f);
    EXPECT_EQ(X(t), 20.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"cb", "A", "D", "C", "B", "end", "sequence"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, SequencePrependsAndPadsAtTheFront) {
    std::vector<std::string> trace;
    auto seq = Tweens::Sequence();
    // Prepending shifts what is already there. The y move takes 0 to 1 and pushes x to 1 to 2. The
    // leading gap of 0.5 pushes both again, and the trailing one brings the length to 3. So y ends
    // at 1.5, x at 2.5 and the sequence at 3.
    seq.Append(Tweens::LocalMoveX(t, 10, 1.0f).OnComplete([&] { trace.push_back("appended"); }))
        .Prepend(Tweens::LocalMoveY(t, 10, 1.0f).OnComplete([&] { trace.push_back("prepended"); }))
        .PrependInterval(0.5f)
        .AppendInterval(0.5f)
        .OnComplete([&] { trace.push_back("sequence"); });
    EXPECT_EQ(seq.Duration(), 3.0f);
    Run(0.25f, 2);
    EXPECT_EQ(t->LocalPosition(), Vec3(0, 0, 0));  // still in the leading gap
    Run(1.0f);
    EXPECT_EQ(trace, std::vector<std::string>{"prepended"});
    Run(1.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"prepended", "appended"}));
    Run(0.5f);
    EXPECT_EQ(trace, (std::vector<std::string>{"prepended", "appended", "sequence"}));
}

TEST_F(TweenTest, SequenceCallbacksFireOncePerPassEvenInOneBigStep) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<std::string> expected;
    };
    // The callbacks are added out of order and must fire by time. On the way back of a yoyo they
    // fire again in reverse: end, at the turning point, comes twice in a row, and 0 comes last,
    // just before done.
    const Case cases[] = {
        {"once", 1, LoopType::Restart, {"0", "a", "b", "c", "end", "done"}},
        {"restart", 2, LoopType::Restart, {"0", "a", "b", "c", "end", "0", "a", "b", "c", "end", "done"}},
        {"yoyo", 2, LoopType::Yoyo, {"0", "a", "b", "c", "end", "end", "c", "b", "a", "0", "done"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> trace;
        auto note = [&trace](std::string what) { return [&trace, what] { trace.push_back(what); }; };
        auto seq = Tweens::Sequence()
                       .AppendInterval(1.0f)
                       .InsertCallback(0, note("0"))
                       .InsertCallback(0.6f, note("c"))
                       .InsertCallback(0.2f, note("a"))
                       .InsertCallback(0.4f, note("b"))
                       .AppendCallback(note("end"));
        seq.SetLoops(c.loops, c.type).OnComplete(note("done"));
        Run(100.0f);
        EXPECT_EQ(trace, c.expected);
        Run(1.0f);
        EXPECT_EQ(trace, c.expected);
    }
}

TEST_F(TweenTest, SequenceCallbacksFireOnceAcrossSmallSteps) {
    int atZero = 0, atHalf = 0;
    Tweens::Sequence().InsertCallback(0, [&] { ++atZero; }).InsertCallback(0.5f, [&] { ++atHalf; }).AppendInterval(1);
    // An update of length 0 starts the sequence and fires what sits at 0. Later frames must not
    // take the same moment again, neither 0 nor the 0.5 at which one frame ends and the next
    // begins.
    Run(0.0f);
    EXPECT_EQ(atZero, 1);
    Run(0.25f, 2);  // lands exactly on the callback
    EXPECT_EQ(atHalf, 1);
    Run(0.25f, 4);
    EXPECT_EQ(atZero, 1);
    EXPECT_EQ(atHalf, 1);
}

TEST_F(TweenTest, YoyoSequencePlaysItsChildrenBackwards) {
    auto seq = Tweens::Sequence()
                   .Append(Tweens::LocalMoveX(t, 10, 1.0f).SetEase(Ease::Linear))
                   .Append(Tweens::LocalMoveY(t, 10, 1.0f).SetEase(Ease::Linear));
    seq.SetLoops(2, LoopType::Yoyo);
    // One pass is 2 s: x moves in its first second, y in its second. At 2.75 the sequence is back
    // at 1.25, where x is still 10 and y is 2.5. At 3.25 it is at 0.75, with y at 0 and x at 7.5.
    Run(1.5f);
    EXPECT_EQ(t->LocalPosition(), Vec3(10, 5, 0));
    Run(1.25f);  // 0.75 into the way back
    EXPECT_EQ(t->LocalPosition(), Vec3(10, 2.5f, 0));
    Run(0.5f);
    EXPECT_EQ(t->LocalPosition(), Vec3(7.5f, 0, 0));
    Run(0.75f);
    EXPECT_EQ(t->LocalPosition(), Vec3(0, 0, 0));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, RestartSequenceRewindsEveryChildEachLoop) {
    int completions = 0;
    auto seq = Tweens::Sequence()
                   .Append(Tweens::LocalMoveX(t, 10, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; }))
                   .Append(Tweens::LocalMoveY(t, 10, 1.0f).SetEase(Ease::Linear));
    seq.SetLoops(3);
    // 2.5 s is 0.5 into the second pass. A new pass sets every child back to its start, or y would
    // still be 10 here. The rest then runs in one step, and the x move completes once per pass.
    Run(2.5f);
    EXPECT_EQ(t->LocalPosition(), Vec3(5, 0, 0));  // y went back with the new pass
    Run(10.0f);
    EXPECT_EQ(t->LocalPosition(), Vec3(10, 10, 0));
    EXPECT_EQ(completions, 3);
}

TEST_F(TweenTest, SequenceOptionsAndNesting) {
    std::vector<std::string> trace;
    auto inner = Tweens::Sequence().Append(Tweens::LocalMoveX(t, 10, 1.0f).SetEase(Ease::Linear)).AppendCallback([&] {
        trace.push_back("inner");
    });
    // A sequence can be a child of another; this one lasts 1 and follows a gap of 1. At scale 2
    // the delay takes 0.5 s of real time. Another 0.75 s is 1.5 along, halfway through the inner
    // move, and 0.25 s more reaches the end, where the inner callback comes first.
    auto outer = Tweens::Sequence().AppendInterval(1).Append(inner).AppendCallback([&] { trace.push_back("outer"); });
    outer.SetDelay(1).SetTimeScale(2).OnComplete([&] { trace.push_back("done"); });
    EXPECT_EQ(outer.Duration(), 2.0f);
    Run(0.5f);  // the delay scales too
    EXPECT_EQ(X(t), 0.0f);
    Run(0.75f);
    EXPECT_FLOAT_EQ(X(t), 5.0f);
    Run(0.25f);
    EXPECT_EQ(X(t), 10.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"inner", "outer", "done"}));
}

TEST_F(TweenTest, KillingASequenceFromItsOwnCallback) {
    struct Case {
        bool complete;
        std::vector<std::string> expected;
        float x;
    };
    // Without completion the move stops at 5 and nothing further fires. With it the remainder is
    // played out in one go: the child, which starts at 0, reports before the callback at 0.75, and
    // the sequence comes last.
    for (const Case& c : {Case{false, {"kill"}, 5}, Case{true, {"kill", "child", "later", "sequence"}, 10}}) {
        SCOPED_TRACE(c.complete);
        t->SetLocalPosition({0, 0, 0});
        std::vector<std::string> trace;
        // Empty until the chain below has been built. The callback reads it through the reference
        // later, during Run.
        Sequence seq;
        auto child =
            Tweens::LocalMoveX(t, 10, 1.0f).SetEase(Ease::Linear).OnComplete([&] { trace.push_back("child"); });
        seq = Tweens::Sequence()
                  .Append(child)
                  .InsertCallback(0.5f,
                                  [&] {
                                      trace.push_back("kill");
                                      seq.Kill(c.complete);
                                  })
                  .InsertCallback(0.75f, [&] { trace.push_back("later"); });
        seq.OnComplete([&] { trace.push_back("sequence"); });
        Run(0.5f);
        EXPECT_EQ(trace, c.expected);
        EXPECT_FALSE(seq.IsActive());
        EXPECT_FALSE(child.IsActive());
        EXPECT_FLOAT_EQ(X(t), c.x);
        Run(1.0f);
        EXPECT_EQ(trace, c.expected);
    }
}

TEST_F(TweenTest, SequenceRefusesTweensItCannotOwn) {
    LogCapture log;
    auto started = Tweens::LocalMoveX(t, 10, 1.0f);
    Run(0.1f);
    auto seq = Tweens::Sequence();
    auto first = Tweens::LocalMoveY(t, 10, 1.0f);
    // Refused are a tween that has already run, the sequence itself and, on the next line, a child
    // that belongs elsewhere. With the two calls made after the start, that makes the five
    // warnings. The number of children and the duration stay as they were.
    seq.Append(started).Append(seq).Append(first);
    Tweens::Sequence().Append(first);  // already owned
    EXPECT_EQ(seq.ChildCount(), 1);
    Run(0.1f);
    seq.Append(Tweens::Scale(t, 2.0f, 1.0f)).AppendInterval(5);  // too late: it has started
    EXPECT_EQ(seq.ChildCount(), 1);
    EXPECT_EQ(seq.Duration(), 1.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Sequence"), 5);
}

// --- shaped tweens ---------------------------------------------------------------------------

TEST_F(TweenTest, AdditiveRotationPastAFullTurnIsNotWrapped) {
    struct Case {
        float start, by;
        int loops;
        float end;
    };
    // Angles are kept as plain numbers and not folded back into one turn: 30 + 720 = 750, and two
    // incremental loops from 10 give 10 + 2 * 360 = 730.
    for (const Case& c : {Case{0, 720, 1, 720}, Case{30, 720, 1, 750}, Case{0, -400, 1, -400}, Case{10, 360, 2, 730}}) {
        t->SetLocalEulerZ(c.start);
        Tweens::RotateZBy(t, c.by, 1.0f).SetLoops(c.loops, LoopType::Incremental);
        Run(0.1f, 5);
        Run(10.0f);
        EXPECT_EQ(t->LocalEulerZ(), c.end) << c.start << " by " << c.by;
    }
}

TEST_F(TweenTest, RotationsToAnAngleWorldAndLocal) {
    GameObject* child = GameObject::Create("child", t);
    Transform* ct = child->GetTransform();
    t->SetLocalEulerZ(90);
    // The target is a world angle. Under a parent at 90 the child starts at world 90, is at 135
    // halfway, and ends at 180, which is 90 locally.
    Tweens::RotateZ(ct, 180, 1.0f).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_FLOAT_EQ(ct->EulerZ(), 135.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(ct->LocalEulerZ(), 90.0f);
    Tweens::LocalRotateZ(ct, -90, 1.0f);
    Run(1.0f);
    EXPECT_EQ(ct->LocalEulerZ(), -90.0f);
}

// A card flip: a quarter turn about the vertical axis and back, the picture squashed by the
// cosine on the way and whole again at the end; the squash sits inside the z turn and the parent.
TEST_F(TweenTest, TurnAboutTheVerticalAxisSquashesByTheCosineAndComesBackWhole) {
    t->SetLocalPosition({10, 0, 0});
    t->SetLocalScale({2, 1, 1});
    GameObject* child = GameObject::Create("card", t);
    Transform* ct = child->GetTransform();
    bool turned = false;
    Tweens::LocalRotateY(ct, 90, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        turned = true;
        // Made in the update that ends the first turn, this tween does not move until the next
        // one, so the edge-on checks below still see 90 degrees.
        Tweens::LocalRotateY(ct, 0, 1.0f);
    });
    Run(0.5f);
    EXPECT_FLOAT_EQ(ct->LocalEulerY(), 45.0f);
    EXPECT_NEAR(ct->TransformPoint({1, 1, 0}).x, 10 + 2 * std::cos(std::numbers::pi_v<float> / 4), 1e-5f) << "parent scale 2, cos 45";
    EXPECT_FLOAT_EQ(ct->TransformPoint({1, 1, 0}).y, 1.0f) << "the height stays";
    EXPECT_NEAR(ct->InverseTransformPoint(ct->TransformPoint({0.7f, -3, 0})).x, 0.7f, 1e-5f);
    EXPECT_FALSE(turned);
    Run(0.5f);
    EXPECT_TRUE(turned) << "the half-way callback";
    EXPECT_FLOAT_EQ(ct->LocalEulerY(), 90.0f);
    EXPECT_NEAR(ct->TransformPoint({1, 0, 0}).x, 10.0f, 1e-5f) << "edge-on";
    // At 90 degrees the width is squashed to nothing and the mapping cannot be undone. A point
    // beside the edge then gives an infinite x, which lies outside any finite bounds.
    EXPECT_TRUE(std::isinf(ct->InverseTransformPoint({10.5f, 0, 0}).x)) << "nothing under a point when edge-on";
    Run(1.0f);
    EXPECT_EQ(ct->LocalEulerY(), 0.0f);
    EXPECT_FLOAT_EQ(ct->TransformPoint({1, 0, 0}).x, 12.0f);

    ct->SetLocalEulerZ(90);
    ct->SetLocalEulerY(60);
    // With cos 60 = 0.5, (1, 0) is squashed to (0.5, 0), the quarter turn about z makes it (0,
    // 0.5), and the parent's stretch acts on an x of 0. In the other order y would be 1.
    const Vec3 p = ct->TransformPoint({1, 0, 0});
    EXPECT_NEAR(p.x, 10, 1e-5f);
    EXPECT_NEAR(p.y, 0.5f, 1e-5f) << "squashed first, then turned about z";
    EXPECT_EQ(ct->LossyScale().x, 2.0f) << "a turn is no scale";
}

TEST_F(TweenTest, WorldMovesGoThroughTheParent) {
    t->SetLocalPosition({2, 0, 0});
    t->SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("child", t);
    Transform* ct = child->GetTransform();
    // The parent is at x 2 with scale 2, so world (10, 4) is local ((10 - 2) / 2, 4 / 2) = (4, 2).
    Tweens::Move(ct, {10, 4, 0}, 1.0f);
    Tweens::MoveZ(ct, 0, 1.0f);  // another axis on top must not undo the move
    Run(1.0f);
    EXPECT_TRUE(NearlyEqual(ct->Position(), {10, 4, 0}));
    EXPECT_TRUE(NearlyEqual(ct->LocalPosition(), {4, 2, 0}));
    Tweens::MoveY(ct, 0, 0.5f);
    Tweens::LocalMoveX(ct, 1, 0.5f);
    Run(0.5f);
    EXPECT_TRUE(NearlyEqual(ct->LocalPosition(), {1, 0, 0}));
    EXPECT_TRUE(NearlyEqual(ct->Position(), {4, 0, 0}));
}

TEST_F(TweenTest, JumpArcsOverTheLineAndLandsExactly) {
    t->SetLocalPosition({0, 1, 0});
    // Two arcs of height 2 over a line of 8. Time 0.625 is a quarter into the second arc: 4 * 0.25
    // * 0.75 = 0.75 of the height, so y is 1 + 1.5 = 2.5.
    Tweens::Jump(t, {8, 1, 0}, 2, 2, 1.0f).SetEase(Ease::Linear);
    Run(0.25f);  // top of the first jump
    EXPECT_TRUE(NearlyEqual(t->LocalPosition(), {2, 3, 0}));
    Run(0.25f);  // between jumps
    EXPECT_TRUE(NearlyEqual(t->LocalPosition(), {4, 1, 0}));
    Run(0.125f);
    EXPECT_NEAR(t->LocalPosition().y, 2.5f, 1e-4f);
    Run(0.375f);
    EXPECT_EQ(t->LocalPosition(), Vec3(8, 1, 0));

    Tweens::LocalJump(t, {2, 2, 0}, 1, 1, 1.0f).SetRelative();
    Run(0.3f, 4);
    EXPECT_EQ(t->LocalPosition(), Vec3(10, 3, 0));
}

TEST_F(TweenTest, PunchesSwingAroundTheStartAndEndOnIt) {
    struct Case {
        const char* name;
        float elasticity;
    };
    // Elasticity decides how far it swings to the other side of the start. At 1 the x position
    // drops below 0; at 0 it does not go under its start of 1.
    for (const Case& c : {Case{"elastic", 1}, Case{"stiff", 0}}) {
        SCOPED_TRACE(c.name);
        t->SetLocalPosition({1, 1, 0});
        t->SetLocalScale({1, 1, 1});
        t->SetLocalEulerZ(5);
        Tweens::PunchPosition(t, {2, 0, 0}, 1.0f, 10, c.elasticity);
        Tweens::PunchScale(t, {0.5f, 0.5f, 0}, 1.0f, 10, c.elasticity);
        Tweens::PunchRotation(t, 30, 1.0f, 10, c.elasticity);
        float lo = 1, hi = 1, rotHi = 5;
        // Ninety-nine frames stop just short of the end, so lo and hi, which begin at the resting
        // value, show the extremes of the motion itself. The step taken after the loop must
        // restore the start exactly.
        for (int i = 0; i < 99; ++i) {
            Run(0.01f);
            lo = std::min(lo, X(t));
            hi = std::max(hi, X(t));
            rotHi = std::max(rotHi, t->LocalEulerZ());
            EXPECT_EQ(t->LocalPosition().y, 1.0f);
        }
        EXPECT_GT(hi, 2.5f);
        EXPECT_LE(hi, 3.0f);
        EXPECT_GT(rotHi, 25.0f);
        if (c.elasticity == 0)
            EXPECT_GE(lo, 1.0f);
        else
            EXPECT_LT(lo, 0.0f);
        Run(0.1f);
        EXPECT_EQ(t->LocalPosition(), Vec3(1, 1, 0));
        EXPECT_EQ(t->LocalScale(), Vec3(1, 1, 1));
        EXPECT_EQ(t->LocalEulerZ(), 5.0f);
    }
}

TEST_F(TweenTest, ShakeStaysWithinStrengthAndEndsAtTheStart) {
    t->SetLocalEulerZ(45);
    Tweens::ShakeRotation(t, 1.0f, 20, 10);
    float lo = 45, hi = 45;
    for (int i = 0; i < 99; ++i) {
        Run(0.01f);
        lo = std::min(lo, t->LocalEulerZ());
        hi = std::max(hi, t->LocalEulerZ());
    }
    // The first two limits show that it really shakes, by more than 5 to each side. The next two
    // keep it within 45 plus or minus the strength of 20.
    EXPECT_LT(lo, 40.0f);
    EXPECT_GT(hi, 50.0f);
    EXPECT_GE(lo, 25.0f);
    EXPECT_LE(hi, 65.0f);
    Run(0.1f);
    EXPECT_EQ(t->LocalEulerZ(), 45.0f);
}

TEST_F(TweenTest, PathGoesThroughEveryPointAtAnEvenPace) {
    t->SetLocalPosition({0, 0, 0});
    Tweens::LocalPath(t, {{10, 0, 0}, {10, 10, 0}}, 1.0f).SetEase(Ease::Linear);
    float closestToCorner = 1e9f;
    for (int i = 0; i < 64; ++i) {
        Run(1.0f / 64);
        if (i == 31) {
            // Both legs are the same length, so halfway in time is the corner.
            EXPECT_TRUE(NearlyEqual(t->LocalPosition(), {10, 0, 0}, 0.05f));
        }
        closestToCorner = std::min(closestToCorner, (t->LocalPosition() - Vec3(10, 0, 0)).Length());
    }
    EXPECT_LT(closestToCorner, 0.05f);
    EXPECT_EQ(t->LocalPosition(), Vec3(10, 10, 0));

    // Relative points are offsets from where the path starts, not from one another: starting at
    // (10, 10), the last one is (10 + 5, 10 - 5).
    Tweens::Path(t, {{0, -5, 0}, {5, -5, 0}}, 1.0f).SetRelative();
    Run(2.0f);
    EXPECT_EQ(t->Position(), Vec3(15, 5, 0));
}

TEST_F(TweenTest, ColourTweensWriteThroughTheInterface) {
    auto* tint = go->AddComponent<Tinted>();
    tint->color = {1, 1, 1, 1};
    Tweens::Tint(tint, {0, 0.5f, 1, 0.5f}, 1.0f).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_FLOAT_EQ(tint->color.r, 0.5f);
    EXPECT_FLOAT_EQ(tint->color.a, 0.75f);
    Run(0.5f);
    EXPECT_EQ(tint->color, Color(0, 0.5f, 1, 0.5f));

    // The owner form, for a colour living inside another object.
    Swatch inner;
    // A Swatch is no Object, so go is passed as its owner. The tween is found and killed through
    // go, while the colour is written through inner.
    Tweens::Fade(go, &inner, 0.25f, 1.0f);
    Tweens::Fade(tint, 0, 1.0f);
    // One: the fade on the Tinted component is keyed by that component, even though it sits on go.
    EXPECT_EQ(TweenManager::Kill(go), 1);  // keyed by the owner
    Tweens::Fade(go, &inner, 0.25f, 1.0f);
    Run(1.0f);
    EXPECT_EQ(inner.color, Color(1, 1, 1, 0.25f));  // only alpha moves
    EXPECT_EQ(tint->color, Color(0, 0.5f, 1, 0));
}

TEST_F(TweenTest, FloatTweensThroughFunctions) {
    float value = 2;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 6, 1.0f).SetEase(Ease::Linear);
    std::vector<float> seen;
    // Virtual calls back once per update with the current value: 15 and 20 on the way out, 15 and
    // 10 on the way back.
    Tweens::Virtual(10, 20, 1.0f, [&](float v) { seen.push_back(v); })
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo);
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    Run(0.5f, 3);
    EXPECT_EQ(value, 6.0f);
    EXPECT_EQ(seen, (std::vector<float>{15, 20, 15, 10}));
}

TEST_F(TweenTest, EndedAndKilledTweensAreReleasedWhateverEndsThem) {
    // Compaction runs only when something ended; each way of ending must still free the tween
    // (and so its callbacks) once tween code has returned, while the others keep running.
    struct Case {
        const char* name;
        std::function<void(TweenHandle)> end;
    };
    const Case cases[] = {
        {"runs out", [](TweenHandle) { TweenManager::Update(2, 2); }},
        {"handle kill", [](TweenHandle h) { h.Kill(); }},
        {"kill by target", [this](TweenHandle) { TweenManager::Kill(t); }},
        {"killed from another tween's update",
         [](TweenHandle h) {
             // This tween outlives its case's end function and goes on calling Kill through its
             // copy of the handle, by then dead. KillAll at the end of the round removes it.
             Tweens::Virtual(0, 1, 5.0f, [](float) {}).OnUpdate([h] { h.Kill(); });
             TweenManager::Update(0.1f, 0.1f);
         }},
        {"inside a killed sequence", [](TweenHandle h) { Tweens::Sequence().Append(h).Kill(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto token = std::make_shared<int>(0);
        float other = 0;
        auto keeps = Tweens::Virtual(0, 1, 100.0f, [&](float v) { other = v; }).SetEase(Ease::Linear);
        // Each callback holds a copy of the token, so the use count, 3 while both are alive, shows
        // when the tween has let go of them.
        auto h = Tweens::LocalMoveX(t, 10, 1.0f).OnComplete([token] {}).OnUpdate([token] {});
        ASSERT_EQ(token.use_count(), 3);
        c.end(h);
        Run(0.5f);
        EXPECT_FALSE(h.IsActive());
        EXPECT_EQ(token.use_count(), 1) << "the ended tween still holds its callbacks";
        EXPECT_TRUE(keeps.IsActive());
        EXPECT_GT(other, 0);
        TweenManager::KillAll();
    }
}

// --- steady state ----------------------------------------------------------------------------

TEST_F(TweenTest, RunningTweensAllocateNothingPerFrame) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 50; ++i) objects.push_back(GameObject::Create("o" + std::to_string(i)));
    int updates = 0;
    for (int i = 0; i < 1000; ++i) {
        // 50 is a multiple of 5, so an object gets twenty tweens of one kind, and all five kinds
        // run side by side.
        Transform* tr = objects[static_cast<size_t>(i % 50)]->GetTransform();
        switch (i % 5) {
            case 0:
                Tweens::LocalMoveX(tr, 10, 5.0f).SetLoops(-1, LoopType::Yoyo).OnUpdate([&] { ++updates; });
                break;
            case 1:
                Tweens::Scale(tr, 2.0f, 3.0f).SetLoops(-1);
                break;
            case 2:
                Tweens::RotateZBy(tr, 90, 2.0f).SetLoops(-1, LoopType::Incremental);
                break;
            case 3:
                Tweens::PunchPosition(tr, {1, 1, 0}, 4.0f).SetLoops(-1);
                break;
            default:
                // The move and the callback belong to the sequence, so the 200 sequences add just
                // 200 to the active count and the total is 1000.
                Tweens::Sequence()
                    .Append(Tweens::LocalMoveY(tr, 3, 1.0f))
                    .AppendCallback([&] { ++updates; })
                    .SetLoops(-1);
        }
    }
    Run(1.0f / 60);  // first update reads start values
    g_allocations = 0;
    // Armed just for the update loop and off again before the assertions, which may allocate. Two
    // seconds of frames take the 1 s sequences through their loop ends, so the restart of a loop
    // and its callbacks are measured too.
    g_countAllocations = true;
    Run(1.0f / 60, 120);
    g_countAllocations = false;
    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_EQ(TweenManager::ActiveCount(), 1000);
    EXPECT_GT(updates, 0);
}
