#pragma once
// Tracks of animations over a skeleton's data. Each track plays one entry and may queue more
// (AddAnimation); Update advances the tracks in index order and fires each track's callbacks in
// time order, even when one long step passes several events, loops or queued starts.
//
// A TrackEntry* stays valid until that entry ends (End fired: replaced, cleared or finished)
// or, for a queued entry that never started, until it is dropped from the queue. Do not keep it
// longer. Callbacks may set or clear animations on any track (their own included) and destroy
// the owning object; the entry they replaced fires nothing afterwards.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/SkeletonData.h"

namespace platform {

class Component;
class AnimationState;

class TrackEntry {
public:
    using Callback = std::function<void(TrackEntry*)>;
    using EventCallback = std::function<void(TrackEntry*, const EventData&)>;

    float timeScale = 1;
    bool loop = false;
    // Each time a loop completes, or once at the end of a non-looping animation.
    Callback Complete;
    // When the entry is replaced, cleared or finishes (a non-looping one with nothing queued).
    Callback End;
    // Named timed events as the track passes them, on every loop.
    EventCallback Event;

    const AnimationData* Animation() const { return animation_; }
    const std::string& AnimationName() const { return animation_->name; }
    int TrackIndex() const { return track_; }
    // Seconds of play since the entry started (times its own time scale); not wrapped by loops.
    float TrackTime() const { return trackTime_; }
    // The time inside the animation: wrapped for loops, held at the end otherwise.
    float AnimationTime() const;
    // Seconds still waited before it plays (an entry added to an empty track with a delay).
    float Delay() const { return delay_; }
    TrackEntry* Next() const { return next_; }

private:
    friend class AnimationState;
    const AnimationData* animation_ = nullptr;
    int track_ = 0;
    float trackTime_ = 0;
    float delay_ = 0;
    float startAt_ = 0;  // queued: the previous entry's track time at which this one starts
    bool fresh_ = true;  // events at time 0 fire on the first step
    bool completed_ = false;
    uint64_t serial_ = 0;  // changes when the entry is recycled
    TrackEntry* next_ = nullptr;
};

class AnimationState {
public:
    float timeScale = 1;
    // Listeners for every entry, called after the entry's own callback.
    TrackEntry::Callback Complete;
    TrackEntry::Callback End;
    TrackEntry::EventCallback Event;

    AnimationState() = default;
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;
    ~AnimationState();

    void SetData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& Data() const { return data_; }
    // Callbacks stop once this component (or its object) is being destroyed.
    void SetOwner(const Component* owner) { owner_ = owner; }

    // Replaces what the track plays (End fires for the old entry; queued ones are dropped).
    // Unknown names: warning, null, the track unchanged. Also null when the old entry's End
    // listener replaced the new entry at once.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    // Queues after the track's last entry. delay > 0: seconds after that entry starts;
    // delay <= 0: when it ends (a looping one: at the end of the loop it is in), plus delay.
    // On an empty track it starts now, after `delay` seconds when positive.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
    TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    // Advances every track by dt seconds (times timeScale and each entry's timeScale).
    void Update(float dt);

    // Drops every entry without callbacks (the owner is going away).
    void Dispose();

    // Track 0's entry that ended last: its animation (null after SetData or Dispose) and its
    // animation time when it ended. A skeleton holds that pose while the track is empty.
    const AnimationData* EndedAnimation() const { return endedAnimation_; }
    float EndedTime() const { return endedTime_; }

private:
    const AnimationData* Find(std::string_view name, int track) const;
    TrackEntry* NewEntry(int track, const AnimationData* a, bool loop);
    void Free(TrackEntry* e);
    void FreeQueue(TrackEntry* e);
    void EndEntry(TrackEntry* e);
    void AdvanceTrack(int track, float dt);
    // Fires the events and completions of e in [from, to]; false when a callback stopped it.
    bool FireRange(int track, TrackEntry* e, float from, float to);
    bool Halted() const;
    bool StillCurrent(int track, TrackEntry* e, uint64_t serial) const;
    void FireComplete(TrackEntry* e);
    void FireEvent(TrackEntry* e, const EventData& ev);
    void FireEnd(TrackEntry* e);
    void FlushFreed();

    std::shared_ptr<const SkeletonData> data_;
    const Component* owner_ = nullptr;
    std::vector<TrackEntry*> tracks_;
    std::vector<std::unique_ptr<TrackEntry>> all_;
    std::vector<TrackEntry*> free_;
    std::vector<TrackEntry*> retired_;  // ended while a callback ran; recycled once none runs
    int depth_ = 0;                     // callbacks (or updates) running
    const AnimationData* endedAnimation_ = nullptr;
    float endedTime_ = 0;
    uint64_t nextSerial_ = 1;
};

}  // namespace platform
