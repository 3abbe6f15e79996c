#pragma once
// Tween handles and the manager that advances every tween once per frame.
//
// Creators (see Tweens.h) register a tween and return a TweenHandle. The handle is weak: once the
// tween finishes or is killed its slot is recycled and every copy of the handle goes dead, so
// setters on it do nothing and queries read "inactive". Nothing advances tweens except
// TweenManager::Update, which the game calls once per frame.
//
// Timing: a tween waits out its delay, then captures its start values (so an object can be placed
// first and tweened afterwards in the same frame), then plays its loops. Completion (OnComplete)
// runs once, after the final value is applied; by then the handle already reads inactive, so the
// callback may start a new tween on the same target.
#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"

namespace platform {

class Object;

namespace detail {
class TweenBase;
struct TweenRegistry;
}  // namespace detail

enum class LoopType {
    Restart,      // every loop plays from the start value again
    Yoyo,         // odd loops play backwards
    Incremental,  // every loop continues from where the previous one ended
};

class TweenHandle {
public:
    TweenHandle() = default;

    // Chainable options; each returns a copy of this handle and does nothing on a dead one.
    TweenHandle SetEase(Ease ease) const;
    // Only before the tween starts.
    TweenHandle SetDelay(float seconds) const;
    // count -1 loops forever; 0 counts as 1.
    TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Multiplies the frame time for this tween (not below 0).
    TweenHandle SetTimeScale(float scale) const;
    // The key for TweenManager::Kill(target). When the key is an Object the tween also dies with it.
    TweenHandle SetTarget(const Object* target) const;
    // The end value is an offset from the start value. Only before the tween starts.
    TweenHandle SetRelative(bool relative = true) const;
    TweenHandle OnComplete(std::function<void()> fn) const;
    TweenHandle OnUpdate(std::function<void()> fn) const;
    // After every loop, the last one included (before OnComplete).
    TweenHandle OnStepComplete(std::function<void()> fn) const;
    TweenHandle Pause() const;
    TweenHandle Play() const;

    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Seconds played after the delay, over all loops.
    float Elapsed() const;
    // One loop, without the delay.
    float Duration() const;
    int CompletedLoops() const;
    const Object* Target() const;

    // With complete, the end values are applied and OnComplete runs once. Killing from inside a
    // callback of this tween takes effect when that callback returns.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }

    bool operator==(const TweenHandle&) const = default;

protected:
    friend struct detail::TweenRegistry;

    uint32_t slot_ = 0;
    uint32_t generation_ = 0;  // 0 never names a live tween
};

class TweenManager {
public:
    // Advances every running tween by deltaTime times its own time scale. The game passes its
    // unscaled frame time for both; unscaledDeltaTime is accepted for the frame loop's signature.
    // Tweens created during an update first move in the next one.
    static void Update(float deltaTime, float unscaledDeltaTime);

    // Both return how many tweens (sequences count as one) were killed.
    static int KillAll(bool complete = false);
    static int Kill(const Object* target, bool complete = false);

    // Tweens and sequences driven by the manager itself (not those inside a sequence).
    static int ActiveCount();

    static void SetDefaultEase(Ease ease) { platform::SetDefaultEase(ease); }
    static Ease DefaultEase() { return platform::DefaultEase(); }
};

}  // namespace platform
