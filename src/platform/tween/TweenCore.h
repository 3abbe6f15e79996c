#pragma once
// Internal: the timeline every tween and sequence shares, and the slot table behind handles.
// Only the tween library includes this.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace platform::detail {

class SequenceTween;

// One stretch of play inside one loop. Positions are raw loop time in [0, Duration()], increasing
// with time; a Yoyo loop's reversal is left to the tween.
struct Segment {
    int64_t loop = 0;
    float from = 0;
    float to = 0;
    bool inclusive = false;    // nothing at `from` has fired yet in this pass
    bool enteredLoop = false;  // this segment starts because a loop boundary was crossed
    bool silent = false;       // no callbacks (rewinds)
};

class TweenBase {
public:
    virtual ~TweenBase() = default;
    // Tweens come and go by the hundred in a fight; their storage is recycled by size, so a
    // battle that has warmed up starts its tweens without touching the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;

    // One loop, without the delay.
    virtual float Duration() const = 0;
    virtual SequenceTween* AsSequence() { return nullptr; }
    // Child slots owned through a sequence, freed with it.
    virtual int ChildCount() const { return 0; }
    virtual uint32_t ChildSlot(int) const { return 0; }

    // Moves the local clock (delay included) to `time`, forwards or backwards, applying values and
    // firing callbacks on the way. Sequences call it on their children; the manager via Advance.
    void Goto(double time, bool silent = false);
    void Advance(float dt) { Goto(time_ + static_cast<double>(dt) * timeScale, false); }
    // Kill, optionally jumping to the end first. Deferred while this tween is inside its own Goto.
    void Kill(bool complete);

    bool Dead() const { return dead_; }
    bool Started() const { return started_; }
    bool Touched() const { return touched_; }
    int LoopCount() const { return loops < 0 ? -1 : (loops < 1 ? 1 : loops); }
    // Delay plus all loops; infinite for endless ones.
    double TotalLength() const;
    double ActiveLength() const;
    float Elapsed() const;
    int CompletedLoops() const { return static_cast<int>(completedLoops_); }
    bool Alive() const { return (!keyLife || detail::Alive(keyLife)) && TargetAlive(); }

    // Options, set through the handle.
    Ease ease = Ease::Unset;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float timeScale = 1;
    bool relative = false;
    bool paused = false;
    const Object* key = nullptr;
    LifeKey keyLife;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;

    // Bookkeeping of the registry.
    uint32_t slot = 0;
    TweenBase* parent = nullptr;  // the sequence driving this one

protected:
    TweenBase() = default;

    virtual bool TargetAlive() const { return true; }
    // Reads start values when the tween first starts; false kills it silently.
    virtual bool Capture() { return true; }
    virtual void Play(const Segment& seg) = 0;
    // Sequences must see every loop a big step crosses; value tweens only the last one.
    virtual bool WantsEveryPass() const { return false; }
    // Sequences take their children down with them.
    virtual void OnDeath() {}

    // Helpers for value tweens: progress of a segment's end, Yoyo reversal and ease applied.
    float EasedAt(const Segment& seg) const;
    // How many whole changes an Incremental loop is offset by.
    int64_t Increment(const Segment& seg) const { return loopType == LoopType::Incremental ? seg.loop : 0; }

private:
    void Die();
    void Run(double time, bool silent);
    void Finish();
    // Positions of an active time as (loop, pos); `atEndOfLoop` picks the end of the previous
    // loop at an exact boundary instead of the start of the next one.
    void Locate(double active, bool atEndOfLoop, int64_t& loop, float& pos, bool* onBoundary = nullptr) const;
    bool Fire(std::function<void()>& fn);

    double time_ = 0;
    int64_t completedLoops_ = 0;
    int lastDirection_ = 0;
    bool dead_ = false;
    bool started_ = false;
    bool touched_ = false;
    bool atEnd_ = false;
    bool busy_ = false;
    bool finishing_ = false;
    bool finishRequested_ = false;
};

// The slot table. Slots are recycled only outside any tween code, so a pointer taken during an
// update stays valid until the update returns.
struct TweenRegistry {
    static TweenHandle Add(std::unique_ptr<TweenBase> tween);
    static TweenBase* Resolve(const TweenHandle& handle);
    // Live and not yet claimed by a sequence or started: may be placed in a sequence.
    static TweenBase* ResolveFree(const TweenHandle& handle);
    static uint32_t SlotOf(const TweenHandle& handle) { return handle.slot_; }
    // A driven tween died or was claimed by a sequence: the running list needs a compaction.
    static void NoteStale();
};

}  // namespace platform::detail
