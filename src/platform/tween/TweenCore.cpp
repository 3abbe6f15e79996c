#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>
#include <climits>
#include <cmath>
#include <limits>

namespace platform::detail {

namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();

double Clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Freed tween blocks by size class (multiples of kGrain); larger ones go straight to the heap.
constexpr std::size_t kGrain = 32;
constexpr std::size_t kClasses = 32;

struct FreeBlock {
    FreeBlock* next;
};

struct TweenStorage {
    std::array<FreeBlock*, kClasses> free{};
};

// Tweens live on the main thread only. Never destroyed: tweens still registered at exit are
// freed after every static destructor could have run.
TweenStorage& Storage() {
    static TweenStorage* storage = new TweenStorage;
    return *storage;
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }
}  // namespace

void* TweenBase::operator new(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    FreeBlock*& head = Storage().free[c];
    if (head) return std::exchange(head, head->next);
    return ::operator new(c * kGrain);
}

void TweenBase::operator delete(void* p, std::size_t size) noexcept {
    if (!p) return;
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(p);
        return;
    }
    FreeBlock*& head = Storage().free[c];
    head = new (p) FreeBlock{head};
}

double TweenBase::ActiveLength() const {
    const float d = Duration();
    if (!(d > 0)) return 0;
    const int n = LoopCount();
    return n < 0 ? kInfinity : static_cast<double>(d) * n;
}

double TweenBase::TotalLength() const { return std::max(0.0f, delay) + ActiveLength(); }

float TweenBase::Elapsed() const { return static_cast<float>(Clamp(time_ - std::max(0.0f, delay), 0, ActiveLength())); }

float TweenBase::EasedAt(const Segment& seg) const {
    const float d = Duration();
    float p = d > 0 ? seg.to / d : 1;
    p = std::clamp(p, 0.0f, 1.0f);
    if (loopType == LoopType::Yoyo && (seg.loop & 1)) p = 1 - p;
    return Evaluate(ease, p);
}

void TweenBase::Locate(double active, bool atEndOfLoop, int64_t& loop, float& pos, bool* onBoundary) const {
    const float d = Duration();
    if (onBoundary) *onBoundary = false;
    const int n = LoopCount();
    if (!(d > 0)) {
        loop = n < 0 ? 0 : n - 1;
        pos = 0;
        return;
    }
    if (n >= 0 && active >= ActiveLength()) {
        loop = n - 1;
        pos = d;
        return;
    }
    const double q = std::floor(active / d);
    int64_t k = static_cast<int64_t>(q);
    double r = active - q * d;
    if (r <= 0 && k > 0) {
        if (onBoundary) *onBoundary = true;
        if (atEndOfLoop) {
            --k;
            r = d;
        }
    }
    loop = k;
    pos = static_cast<float>(Clamp(r, 0, d));
}

bool TweenBase::Fire(std::function<void()>& fn) {
    if (!fn) return !dead_;
    // Run a moved-out copy: the callback may replace itself through the handle.
    std::function<void()> running = std::move(fn);
    fn = nullptr;
    running();
    if (!fn) fn = std::move(running);
    return !dead_;
}

void TweenBase::Die() {
    if (dead_) return;
    dead_ = true;
    TweenRegistry::NoteStale();
    OnDeath();
}

void TweenBase::Goto(double time, bool silent) {
    // A tween is never moved again from inside its own callbacks; a Kill asked for there runs
    // once they return.
    if (dead_ || busy_) return;
    busy_ = true;
    Run(time, silent);
    busy_ = false;
    if (finishRequested_ && !dead_) {
        finishRequested_ = false;
        Finish();
        Die();
    }
}

void TweenBase::Run(double time, bool silent) {
    if (!Alive()) {
        Die();
        return;
    }
    const double total = TotalLength();
    time = Clamp(time, 0, total);
    const bool first = !touched_;
    if (!first && time == time_ && !finishing_) return;
    touched_ = true;
    const double old = time_;
    time_ = time;

    const double wait = std::max(0.0f, delay);
    bool justStarted = false;
    if (!started_) {
        if (time < wait) return;
        if (!Capture()) {
            Die();
            return;
        }
        started_ = true;
        justStarted = true;
    }

    const double active = ActiveLength();
    const double a0 = justStarted ? 0 : Clamp(old - wait, 0, active);
    const double a1 = Clamp(time - wait, 0, active);
    if (a0 == a1 && !justStarted && !finishing_) return;

    const float d = Duration();
    const int direction = a1 >= a0 ? 1 : -1;
    bool alive = true;

    if (!(d > 0)) {
        // Nothing to play: land on the end at once, one step per loop.
        if (justStarted || finishing_) {
            Segment seg;
            seg.loop = LoopCount() < 0 ? 0 : LoopCount() - 1;
            seg.inclusive = true;
            seg.silent = silent;
            Play(seg);
            alive = !dead_;
            const int steps = std::max(1, LoopCount());
            for (int i = 0; alive && i < steps && completedLoops_ < steps; ++i) {
                completedLoops_ = i + 1;
                if (!silent) alive = Fire(onStepComplete);
            }
        }
    } else if (direction > 0) {
        int64_t k0, k1;
        float p0, p1;
        bool boundary = false;
        Locate(a0, false, k0, p0, &boundary);
        Locate(a1, true, k1, p1);
        // Resting on a boundary reached going forwards: this step opens the next loop.
        const bool enteredFirst = boundary && lastDirection_ == 1;
        for (int64_t k = k0; alive && k <= k1; ++k) {
            // Value tweens without step callbacks can skip the loops they would only overwrite.
            if (k < k1 && !WantsEveryPass() && !onStepComplete) {
                k = k1 - 1;
                completedLoops_ = k1;
                continue;
            }
            Segment seg;
            seg.loop = k;
            seg.from = k == k0 ? p0 : 0;
            seg.to = k == k1 ? p1 : d;
            seg.enteredLoop = k != k0 || enteredFirst;
            seg.inclusive = seg.enteredLoop || justStarted || lastDirection_ != 1;
            seg.silent = silent;
            if (WantsEveryPass() || k == k1) {
                Play(seg);
                alive = !dead_;
            }
            if (alive && seg.to >= d && completedLoops_ < k + 1) {
                completedLoops_ = k + 1;
                if (!silent) alive = Fire(onStepComplete);
            }
        }
    } else {
        int64_t k0, k1;
        float p0, p1;
        bool boundary = false;
        Locate(a0, true, k0, p0, &boundary);
        Locate(a1, false, k1, p1);
        const bool enteredFirst = boundary && lastDirection_ == -1;
        for (int64_t k = k0; alive && k >= k1; --k) {
            if (k > k1 && !WantsEveryPass()) {
                k = k1 + 1;
                continue;
            }
            Segment seg;
            seg.loop = k;
            seg.from = k == k0 ? p0 : d;
            seg.to = k == k1 ? p1 : 0;
            seg.enteredLoop = k != k0 || enteredFirst;
            seg.inclusive = seg.enteredLoop || lastDirection_ != -1;
            seg.silent = silent;
            if (WantsEveryPass() || k == k1) {
                Play(seg);
                alive = !dead_;
            }
        }
        completedLoops_ = k1 + (p1 >= d ? 1 : 0);
    }

    lastDirection_ = direction;
    if (alive && !silent) alive = Fire(onUpdate);

    if (alive) {
        // Endless loops of nothing would never end, so zero length ends whatever the loops.
        const bool reachedEnd = (LoopCount() >= 0 || !(d > 0)) && a1 >= active;
        if (!reachedEnd) {
            atEnd_ = false;
        } else if (!atEnd_) {
            atEnd_ = true;
            // A tween the manager drives is over the moment it ends: dead before its callback,
            // so the callback can start a new tween on the same target without a clash.
            if (!parent) Die();
            if (!silent) Fire(onComplete);
        }
    }
}

void TweenBase::Finish() {
    if (dead_ || atEnd_) return;
    if (LoopCount() < 0) {
        // An endless tween ends with the loop it is in.
        const float d = Duration();
        double loopsDone = 0;
        if (started_ && d > 0) loopsDone = std::floor(Clamp(time_ - std::max(0.0f, delay), 0, kInfinity) / d);
        loops = static_cast<int>(std::min<double>(INT_MAX - 1, loopsDone) + 1);
    }
    finishing_ = true;
    Goto(TotalLength(), false);
    finishing_ = false;
}

void TweenBase::Kill(bool complete) {
    if (dead_) return;
    if (busy_) {
        if (complete)
            finishRequested_ = true;
        else
            Die();
        return;
    }
    if (complete && Alive()) Finish();
    Die();
}

}  // namespace platform::detail
