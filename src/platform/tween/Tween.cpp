/*
 * Stores tweens in one process-wide slot table and resolves handles by comparing slot and
 * generation. A new tween joins the end of the running list, and updates and bulk kills walk that
 * list by index. Handle options resolve first, then write straight into the tween. Work that can
 * run user callbacks raises a depth counter, and dead tweens are recycled only once it is back at
 * zero, so a callback may create or kill tweens while a walk is under way.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace platform {

using detail::TweenBase;
using detail::TweenRegistry;

namespace {

// The pointer is null while the slot is free. The generation moves on at each free, so older
// handles stop matching; it starts at 1 because a default handle carries 0.
struct Slot {
    std::unique_ptr<TweenBase> tween;
    uint32_t generation = 1;
};

struct Tables {
    // May grow while tween code runs, so hold a TweenBase pointer across a callback, not a Slot
    // reference.
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    // Slots the manager drives, in creation order. Entries go stale (dead, or claimed by a
    // sequence) and are compacted away; the order of the rest is kept.
    std::vector<uint32_t> running;
    // Set when an entry of `running` went stale; compaction is skipped until then.
    bool stale = false;
    // Above zero while tween code (and so user callbacks) runs: nothing may be freed then.
    int depth = 0;
    bool updating = false;
};

Tables& T() {
    static Tables tables;
    return tables;
}

// Checks no generation: the running list holds bare slots, and callers filter what comes back.
TweenBase* At(uint32_t slot) {
    Tables& t = T();
    return slot < t.slots.size() ? t.slots[slot].tween.get() : nullptr;
}

// Drives the manager's own tweens only.
bool IsDriven(const TweenBase* tw) { return tw && !tw->Dead() && !tw->parent; }

// Empties the slot, then frees a sequence's children, then makes the slot reusable. The tween
// itself is destroyed last, on return, so callback destructors that register new tweens find the
// tables consistent.
void Free(uint32_t slot) {
    Tables& t = T();
    std::unique_ptr<TweenBase> gone = std::move(t.slots[slot].tween);
    if (!gone) return;
    for (int i = 0; i < gone->ChildCount(); ++i) Free(gone->ChildSlot(i));
    uint32_t& gen = t.slots[slot].generation;
    // Skips 0 on wrap-around: 0xFFFFFFFF is followed by 1.
    gen = gen + 1 == 0 ? 1 : gen + 1;
    t.freeSlots.push_back(slot);
}

// Packs the list in place: with slots 4, 7, 9 and 7 dead, 9 moves to index 1 and the size becomes
// 2. The size is read on each turn because destructors may append new tweens, which must be
// carried along too.
void Compact() {
    Tables& t = T();
    if (t.depth > 0 || !t.stale) return;
    t.stale = false;  // deaths from the destructors below mark it again
    ++t.depth;        // destructors of callbacks may touch the manager
    size_t keep = 0;
    for (size_t i = 0; i < t.running.size(); ++i) {
        const uint32_t slot = t.running[i];
        TweenBase* tw = At(slot);
        if (!tw) continue;
        // Tested before Dead(): a dead child must stay in its slot until its sequence is freed.
        if (tw->parent) continue;  // the sequence owns it now
        if (tw->Dead()) {
            Free(slot);
            continue;
        }
        t.running[keep++] = slot;
    }
    t.running.resize(keep);
    --t.depth;
}

// Runs tween code with recycling held off, then recycles.
template <class Fn>
void Guarded(Fn&& fn) {
    // Calls nest: a kill inside an update takes the depth to 2, and its Compact returns early at
    // 1. The outermost call recycles.
    ++T().depth;
    fn();
    --T().depth;
    Compact();
}

// The size is taken once, so tweens created by completion callbacks survive this kill. A tween
// that is inside its own callback counts now, even if its completion is deferred.
template <class Fn>
int KillWhere(bool complete, Fn&& matches) {
    int count = 0;
    Guarded([&] {
        Tables& t = T();
        const size_t n = t.running.size();
        for (size_t i = 0; i < n; ++i) {
            TweenBase* tw = At(t.running[i]);
            if (!IsDriven(tw) || !matches(*tw)) continue;
            tw->Kill(complete);
            ++count;
        }
    });
    return count;
}

}  // namespace

namespace detail {

TweenHandle TweenRegistry::Add(std::unique_ptr<TweenBase> tween) {
    Tables& t = T();
    uint32_t slot;
    if (!t.freeSlots.empty()) {
        slot = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    tween->slot = slot;
    t.slots[slot].tween = std::move(tween);
    t.running.push_back(slot);
    TweenHandle h;
    h.slot_ = slot;
    h.generation_ = t.slots[slot].generation;
    return h;
}

void TweenRegistry::NoteStale() { T().stale = true; }

TweenBase* TweenRegistry::Resolve(const TweenHandle& handle) {
    Tables& t = T();
    if (handle.generation_ == 0 || handle.slot_ >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[handle.slot_];
    // The generation rejects handles to a recycled slot; Dead() rejects a tween that ended but
    // still awaits recycling, as during its own OnComplete.
    if (s.generation != handle.generation_ || !s.tween || s.tween->Dead()) return nullptr;
    return s.tween.get();
}

TweenBase* TweenRegistry::ResolveFree(const TweenHandle& handle) {
    TweenBase* tw = Resolve(handle);
    // Touched() turns true on the first advance, even inside the delay.
    return (tw && !tw->parent && !tw->Touched()) ? tw : nullptr;
}

}  // namespace detail

// --- TweenHandle -----------------------------------------------------------------------------

namespace {
template <class Fn>
TweenHandle With(const TweenHandle& h, Fn&& fn) {
    if (TweenBase* tw = TweenRegistry::Resolve(h)) fn(*tw);
    return h;
}
}  // namespace

TweenHandle TweenHandle::SetEase(Ease ease) const {
    return With(*this, [&](TweenBase& tw) { tw.ease = ease; });
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    return With(*this, [&](TweenBase& tw) {
        // A sequence has already placed its children by their length.
        if (tw.Started() || tw.parent) return;
        // -2, NaN and infinity all become 0.
        tw.delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    });
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
    return With(*this, [&](TweenBase& tw) {
        if (tw.parent) return;
        tw.loops = count < 0 ? -1 : std::max(1, count);
        tw.loopType = type;
    });
}

TweenHandle TweenHandle::SetTimeScale(float scale) const {
    // NaN fails the comparison and becomes 0, which stops the clock while IsPlaying still reads
    // true.
    return With(*this, [&](TweenBase& tw) { tw.timeScale = scale > 0 && std::isfinite(scale) ? scale : 0.0f; });
}

TweenHandle TweenHandle::SetTarget(const Object* target) const {
    return With(*this, [&](TweenBase& tw) {
        tw.key = target;
        tw.keyLife = target ? target->Life() : detail::LifeKey{};
    });
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
    return With(*this, [&](TweenBase& tw) {
        if (!tw.Started()) tw.relative = relative;
    });
}

TweenHandle TweenHandle::OnComplete(std::function<void()> fn) const {
    return With(*this, [&](TweenBase& tw) { tw.onComplete = std::move(fn); });
}

// Set from inside the running update callback, a new function stays: Fire restores the old one
// only if the field is still empty.
TweenHandle TweenHandle::OnUpdate(std::function<void()> fn) const {
    return With(*this, [&](TweenBase& tw) { tw.onUpdate = std::move(fn); });
}

TweenHandle TweenHandle::OnStepComplete(std::function<void()> fn) const {
    return With(*this, [&](TweenBase& tw) { tw.onStepComplete = std::move(fn); });
}

TweenHandle TweenHandle::Pause() const {
    return With(*this, [](TweenBase& tw) { tw.paused = true; });
}

TweenHandle TweenHandle::Play() const {
    return With(*this, [](TweenBase& tw) { tw.paused = false; });
}

bool TweenHandle::IsActive() const { return TweenRegistry::Resolve(*this) != nullptr; }

bool TweenHandle::IsPlaying() const {
    const TweenBase* tw = TweenRegistry::Resolve(*this);
    return tw && !tw->paused;
}

float TweenHandle::Elapsed() const {
    const TweenBase* tw = TweenRegistry::Resolve(*this);
    return tw ? tw->Elapsed() : 0.0f;
}

float TweenHandle::Duration() const {
    const TweenBase* tw = TweenRegistry::Resolve(*this);
    return tw ? tw->Duration() : 0.0f;
}

int TweenHandle::CompletedLoops() const {
    const TweenBase* tw = TweenRegistry::Resolve(*this);
    return tw ? tw->CompletedLoops() : 0;
}

const Object* TweenHandle::Target() const {
    const TweenBase* tw = TweenRegistry::Resolve(*this);
    return tw ? tw->key : nullptr;
}

void TweenHandle::Kill(bool complete) const {
    TweenBase* tw = TweenRegistry::Resolve(*this);
    if (!tw) return;
    Guarded([&] { tw->Kill(complete); });
}

// --- TweenManager ----------------------------------------------------------------------------

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    (void)unscaledDeltaTime;
    Tables& t = T();
    if (t.updating) return;  // called again from a callback
    // Catches NaN as well as negatives. A zero step still starts new tweens that have no delay.
    if (!(deltaTime > 0)) deltaTime = 0;
    t.updating = true;
    Guarded([&] {
        // Only what existed when the update began moves now.
        const size_t n = t.running.size();
        for (size_t i = 0; i < n; ++i) {
            TweenBase* tw = At(t.running[i]);
            // Asked at each turn, since an earlier callback in this pass may have killed, claimed
            // or paused this one.
            if (!IsDriven(tw) || tw->paused) continue;
            tw->Advance(deltaTime);
        }
    });
    t.updating = false;
}

int TweenManager::KillAll(bool complete) {
    return KillWhere(complete, [](const TweenBase&) { return true; });
}

int TweenManager::Kill(const Object* target, bool complete) {
    // A null key would otherwise match the tweens that have no target.
    if (!target) return 0;
    return KillWhere(complete, [target](const TweenBase& tw) { return tw.key == target; });
}

int TweenManager::ActiveCount() {
    int count = 0;
    for (uint32_t slot : T().running)
        if (IsDriven(At(slot))) ++count;
    return count;
}

}  // namespace platform
