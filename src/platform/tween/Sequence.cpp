/*
 * Plays child tweens and callbacks along one shared timeline. The Sequence methods resolve their
 * handle to a SequenceTween, which accepts changes only until it starts or joins another sequence.
 * Items are kept sorted by start time, so Play can sweep them in either direction, turning its own
 * time into each child's local time. Children and callbacks may kill the sequence while it plays,
 * so Play checks for that after each call and stops.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/VectorRoom.h"
#include "platform/tween/TweenCore.h"

namespace platform {

namespace detail {

// Keeps two lists with different orders: items_ is sorted by start and includes callbacks, while
// childSlots_ holds only tweens in the order they were added. An index into one is not valid for
// the other.
class SequenceTween final : public TweenBase {
public:
    struct Item {
        float start = 0;
        float span = 0;
        TweenBase* child = nullptr;  // null for a callback
        std::function<void()> callback;
    };

    // The lists come from sequences that ended: a kill's drops start several at once.
    SequenceTween() : items_(VectorRoom<Item>::Take()), childSlots_(VectorRoom<uint32_t>::Take()) {}
    ~SequenceTween() override {
        VectorRoom<Item>::Give(items_);
        VectorRoom<uint32_t>::Give(childSlots_);
    }

    float Duration() const override { return length_; }
    SequenceTween* AsSequence() override { return this; }
    int ChildCount() const override { return static_cast<int>(childSlots_.size()); }
    uint32_t ChildSlot(int i) const override { return childSlots_[static_cast<size_t>(i)]; }

    // A nested sequence is locked because its parent copied its length when adding it and would
    // not see later growth.
    bool Editable(const char* what) const {
        if (!Touched() && !parent) return true;
        Log::Warning(std::string("Sequence: ") + what +
                     " ignored, the sequence has already started or is inside another");
        return false;
    }

    enum class Place { Append, Join, Insert, Prepend };

    void AddTween(TweenBase* child, Place place, float time) {
        // Only Insert uses the time.
        if (!std::isfinite(time)) time = 0;
        child->parent = this;
        TweenRegistry::NoteStale();
        // Inside a timeline an endless child would never let the items after it start.
        if (child->loops < 0) child->loops = 1;
        // Taken after the loop count is settled, and copied once: later changes to the child do
        // not move the items around it.
        const float span = static_cast<float>(child->TotalLength());
        Item item;
        item.child = child;
        item.span = span;
        switch (place) {
            case Place::Append:
                item.start = length_;
                break;
            case Place::Join:
                // Starts together with whatever was placed last. After appending 1 s and 2 s
                // tweens the starts are 0 and 1, so a joined tween starts at 1.
                item.start = lastStart_;
                break;
            case Place::Insert:
                // May lie past the current end; Put then stretches the sequence and leaves a gap.
                item.start = std::max(0.0f, time);
                break;
            case Place::Prepend:
                // Makes room first. A 2 s sequence given a 1 s tween in front becomes 3 s long
                // here, and Put then leaves that length alone.
                ShiftAll(span);
                item.start = 0;
                break;
        }
        childSlots_.push_back(child->slot);
        // The front flag matters for a zero-length child: nothing was shifted, and sorting by
        // start alone would put it behind other items at 0.
        Put(std::move(item), place == Place::Prepend);
    }

    // A callback has no span but still counts as the last item placed, so a following Join starts
    // at its time.
    void AddCallback(std::function<void()> fn, float time) {
        Item item;
        item.start = std::isfinite(time) ? std::max(0.0f, time) : 0.0f;
        item.callback = std::move(fn);
        Put(std::move(item), false);
    }

    void AppendInterval(float seconds) {
        // Set before the length grows, so a Join after the gap starts where the gap begins: at
        // length 2, a 1 s interval gives start 2 and length 3.
        lastStart_ = length_;
        length_ += Positive(seconds);
    }

    void PrependInterval(float seconds) {
        ShiftAll(Positive(seconds));
        lastStart_ = 0;
    }

protected:
    bool WantsEveryPass() const override { return true; }

    void OnDeath() override {
        for (Item& it : items_)
            if (it.child) it.child->Kill(false);
    }

    void Play(const Segment& seg) override {
        const float d = length_;
        // Odd yoyo passes are mirrored: with a length of 3, a segment from 0.5 to 1 becomes 2.5 to
        // 2, and the children run backwards.
        const bool reversed = loopType == LoopType::Yoyo && (seg.loop & 1);
        const float from = reversed ? d - seg.from : seg.from;
        const float to = reversed ? d - seg.to : seg.to;

        // Restart: a new pass replays from the start, so children go back (or, when time runs
        // backwards into an earlier pass, forward to their ends) before the pass is played.
        if (seg.enteredLoop && loopType != LoopType::Yoyo) {
            const bool forwardTime = seg.to >= seg.from;
            const size_t n = items_.size();
            for (size_t j = 0; j < n; ++j) {
                // Rewinding goes from the last item to the first, so where two children write the
                // same value the earliest one's start value is left standing. Jumping to the ends
                // uses the opposite order for the same reason.
                Item& it = items_[forwardTime ? n - 1 - j : j];
                // A child that has not started has nothing to put back.
                if (!it.child || it.child->Dead() || !it.child->Started()) continue;
                it.child->Goto(forwardTime ? 0 : kEnd, true);
                if (Dead()) return;
            }
        }

        // Direction within the pass, which on a mirrored pass is the opposite of the direction of
        // time.
        const bool ahead = to >= from;
        const float lo = std::min(from, to);
        const float hi = std::max(from, to);
        const size_t n = items_.size();
        for (size_t j = 0; j < n; ++j) {
            Item& it = items_[ahead ? j : n - 1 - j];
            if (!it.child) {
                // A silent move passes over callbacks without calling them.
                if (!seg.silent && it.callback && Crossed(it.start, from, to, seg.inclusive)) {
                    it.callback();
                    if (Dead()) return;
                }
                continue;
            }
            if (it.child->Dead()) continue;
            const float end = it.start + it.span;
            // Items merely touched by the segment are still visited, so one that starts exactly
            // where the segment ends is put at its local 0.
            if (hi < it.start || lo > end) continue;
            // Ends are passed as "all the way" so float rounding never leaves a child short.
            const double local = to >= end ? kEnd : (to <= it.start ? 0.0 : static_cast<double>(to) - it.start);
            // For a child at 1 lasting 2, reaching 2.5 gives local time 1.5, reaching 3 gives
            // kEnd, and going back to 0.5 gives 0.
            it.child->Goto(local, seg.silent);
            if (Dead()) return;
        }
    }

private:
    static constexpr double kEnd = std::numeric_limits<double>::max();

    static float Positive(float s) { return std::isfinite(s) && s > 0 ? s : 0.0f; }

    // The point a segment starts from is left out unless inclusive, so a callback on a boundary
    // fires once: with 0 to 1 and then 1 to 2, one at 1 belongs to the first. Inclusive lets a
    // callback at the very start fire.
    static bool Crossed(float t, float from, float to, bool inclusive) {
        if (to >= from) return (inclusive ? t >= from : t > from) && t <= to;
        return (inclusive ? t <= from : t < from) && t >= to;
    }

    // Leaves lastStart_ unshifted; both callers set it afterwards, directly or through Put.
    void ShiftAll(float by) {
        for (Item& it : items_) it.start += by;
        length_ += by;
    }

    // Keeps items ordered by start; equal starts keep the order they were added in.
    void Put(Item item, bool front) {
        // Start and span must be read before the item is moved into the list below.
        lastStart_ = item.start;
        length_ = std::max(length_, item.start + item.span);
        auto at = front ? items_.begin()
                        : std::upper_bound(items_.begin(), items_.end(), item.start,
                                           [](float t, const Item& it) { return t < it.start; });
        items_.insert(at, std::move(item));
    }

    std::vector<Item> items_;
    std::vector<uint32_t> childSlots_;
    float length_ = 0;
    float lastStart_ = 0;
};

}  // namespace detail

using detail::SequenceTween;
using detail::TweenRegistry;

namespace {

// A dead handle, or one that is not a sequence, gives null without a warning; only a locked
// sequence logs.
SequenceTween* Editable(const Sequence& s, const char* what) {
    detail::TweenBase* tw = TweenRegistry::Resolve(s);
    SequenceTween* seq = tw ? tw->AsSequence() : nullptr;
    return (seq && seq->Editable(what)) ? seq : nullptr;
}

Sequence Place(const Sequence& s, TweenHandle tween, SequenceTween::Place place, float time, const char* what) {
    SequenceTween* seq = Editable(s, what);
    if (!seq) return s;
    detail::TweenBase* child = TweenRegistry::ResolveFree(tween);
    // A fresh sequence is itself a free tween, so adding it to itself has to be refused
    // separately.
    if (!child || child == seq) {
        Log::Warning(std::string("Sequence: ") + what +
                     " needs a live tween that has not started and is in no other sequence");
        return s;
    }
    seq->AddTween(child, place, time);
    return s;
}

}  // namespace

Sequence Sequence::Append(TweenHandle tween) const {
    return Place(*this, tween, SequenceTween::Place::Append, 0, "Append");
}

Sequence Sequence::Join(TweenHandle tween) const { return Place(*this, tween, SequenceTween::Place::Join, 0, "Join"); }

Sequence Sequence::Insert(float time, TweenHandle tween) const {
    return Place(*this, tween, SequenceTween::Place::Insert, time, "Insert");
}

Sequence Sequence::Prepend(TweenHandle tween) const {
    return Place(*this, tween, SequenceTween::Place::Prepend, 0, "Prepend");
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (SequenceTween* seq = Editable(*this, "AppendInterval")) seq->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (SequenceTween* seq = Editable(*this, "PrependInterval")) seq->PrependInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> fn) const {
    // Placed at the current end without lengthening the sequence, and after earlier items with the
    // same start.
    if (SequenceTween* seq = Editable(*this, "AppendCallback")) seq->AddCallback(std::move(fn), seq->Duration());
    return *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> fn) const {
    // A time past the end lengthens the sequence up to the callback.
    if (SequenceTween* seq = Editable(*this, "InsertCallback")) seq->AddCallback(std::move(fn), time);
    return *this;
}

int Sequence::ChildCount() const {
    detail::TweenBase* tw = TweenRegistry::Resolve(*this);
    return tw ? tw->ChildCount() : 0;
}

// The registry takes ownership of the tween; the returned Sequence is only a handle to it.
Sequence MakeSequence() { return Sequence(TweenRegistry::Add(std::make_unique<SequenceTween>())); }

}  // namespace platform
