#pragma once
// A timeline of tweens, intervals and callbacks, itself driven like one tween.
//
// Fill it before it first updates (later edits are refused with a warning). A tween placed in it
// leaves the manager's own list and moves only with the sequence; set the tween's delay and loops
// before placing it, since its length decides where later items go (an endless tween counts as
// one loop). A child's own time scale and pause do nothing there. Children start one after
// another, so a tween placed after another on the same target starts from where that one ended.
// Callbacks fire once per pass when the playhead crosses their time, in time order, however large
// the step (completing the sequence early also crosses them).
//
// Sequences take loops (Yoyo plays the timeline backwards; Incremental acts as Restart), delay,
// time scale, target, OnComplete/OnUpdate/OnStepComplete, pause and kill. Ease and relative have
// no effect on a sequence. Killing a sequence kills its children; completing it first plays it to
// the end. Kill by target does not reach tweens inside a sequence.
#include <functional>

#include "platform/tween/Tween.h"

namespace platform {

class Sequence : public TweenHandle {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence Append(TweenHandle tween) const;
    // At the start of the item added last.
    Sequence Join(TweenHandle tween) const;
    // At `time` seconds, however long the timeline is so far.
    Sequence Insert(float time, TweenHandle tween) const;
    // At 0; everything already there moves later by the tween's length.
    Sequence Prepend(TweenHandle tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> fn) const;
    Sequence InsertCallback(float time, std::function<void()> fn) const;

    // The tweens placed so far (not callbacks).
    int ChildCount() const;

private:
    friend Sequence MakeSequence();
    explicit Sequence(TweenHandle h) : TweenHandle(h) {}
};

// Creates an empty sequence (also reachable as Tweens::Sequence()).
Sequence MakeSequence();

}  // namespace platform
