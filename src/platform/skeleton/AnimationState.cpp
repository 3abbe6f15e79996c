/*
 * Plays named animations on numbered tracks and reports events, completions and ends through
 * callbacks that may themselves change the tracks. SetAnimation and AddAnimation take an entry
 * from a pool; Update walks the tracks, AdvanceTrack cuts the step at queued starts, and FireRange
 * fires what each piece passes. Since a callback can replace the entry being advanced, its serial
 * is compared afterwards. Ended entries wait in retired_ while depth_ is above zero, so a running
 * callback is not destroyed under itself.
 */
#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace platform {

// Zero length returns early, as fmod by zero gives NaN. With a duration of 2 and a track time of
// 5, a loop reads 1 and a single play reads 2.
float TrackEntry::AnimationTime() const {
    float dur = animation_ ? animation_->duration : 0;
    if (dur <= 0) return 0;
    return loop ? std::fmod(trackTime_, dur) : std::min(trackTime_, dur);
}

AnimationState::~AnimationState() = default;

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    // Entries and endedAnimation_ point into the old data without owning it, so they are dropped
    // before data_ releases it.
    Dispose();
    data_ = std::move(data);
}

const AnimationData* AnimationState::Find(std::string_view name, int track) const {
    // Checked here because NewEntry casts the track to size_t, where -1 would become a huge index.
    if (track < 0) {
        Log::Warning("skeleton: track " + std::to_string(track) + " is not a track");
        return nullptr;
    }
    const AnimationData* a = data_ ? data_->FindAnimation(name) : nullptr;
    if (!a) Log::Warning("skeleton " + (data_ ? data_->Path() : std::string("(no data)")) + ": no animation \"" + std::string(name) + "\"");
    return a;
}

TrackEntry* AnimationState::NewEntry(int track, const AnimationData* a, bool loop) {
    TrackEntry* e;
    // all_ owns the entries and free_ lends them out again, so the fields are reset below or the
    // last use would show through.
    if (!free_.empty()) {
        e = free_.back();
        free_.pop_back();
    } else {
        all_.push_back(std::make_unique<TrackEntry>());
        e = all_.back().get();
    }
    e->timeScale = 1;
    e->loop = loop;
    e->Complete = nullptr;
    e->End = nullptr;
    e->Event = nullptr;
    e->animation_ = a;
    e->track_ = track;
    e->trackTime_ = 0;
    e->delay_ = 0;
    e->startAt_ = 0;
    e->fresh_ = true;
    e->completed_ = false;
    e->serial_ = nextSerial_++;
    e->next_ = nullptr;
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1, nullptr);
    return e;
}

void AnimationState::Free(TrackEntry* e) {
    e->serial_ = nextSerial_++;  // whoever still compares it sees a different entry
    e->next_ = nullptr;
    retired_.push_back(e);
    if (depth_ == 0) FlushFreed();
}

void AnimationState::FlushFreed() {
    // Callbacks are dropped only here, never while one of them may be running.
    for (TrackEntry* e : retired_) {
        e->Complete = nullptr;
        e->End = nullptr;
        e->Event = nullptr;
        free_.push_back(e);
    }
    retired_.clear();
}

void AnimationState::FreeQueue(TrackEntry* e) {
    while (e) {
        TrackEntry* n = e->next_;
        Free(e);
        e = n;
    }
}

// Ancestors count too, as destroying a parent takes this object with it. Without an owner nothing
// halts.
bool AnimationState::Halted() const {
    if (!owner_) return false;
    if (owner_->IsDestroying()) return true;
    for (Transform* t = owner_->GetTransform(); t; t = t->Parent())
        if (t->GetGameObject()->IsDestroying()) return true;
    return false;
}

// The pointer alone is not enough, since a recycled entry can return to the same track; the serial
// tells the two uses apart.
bool AnimationState::StillCurrent(int track, TrackEntry* e, uint64_t serial) const {
    return static_cast<size_t>(track) < tracks_.size() && tracks_[track] == e && e->serial_ == serial;
}

void AnimationState::FireEvent(TrackEntry* e, const EventData& ev) {
    if (Halted()) return;
    uint64_t serial = e->serial_;
    ++depth_;
    if (e->Event) e->Event(e, ev);
    // The entry's own callback may have ended e; Free then gave it a new serial, and the shared
    // listener is skipped.
    if (Event && e->serial_ == serial && !Halted()) Event(e, ev);
    if (--depth_ == 0) FlushFreed();
}

void AnimationState::FireComplete(TrackEntry* e) {
    if (Halted()) return;
    uint64_t serial = e->serial_;
    ++depth_;
    if (e->Complete) e->Complete(e);
    if (Complete && e->serial_ == serial && !Halted()) Complete(e);
    if (--depth_ == 0) FlushFreed();
}

void AnimationState::FireEnd(TrackEntry* e) {
    if (Halted()) return;
    ++depth_;
    if (e->End) e->End(e);
    if (End && !Halted()) End(e);
    if (--depth_ == 0) FlushFreed();
}

// The entry is already off its track; End fires, then it is recycled.
void AnimationState::EndEntry(TrackEntry* e) {
    if (e->track_ == 0) {
        endedAnimation_ = e->animation_;
        endedTime_ = e->AnimationTime();
    }
    ++depth_;
    FireEnd(e);
    Free(e);
    if (--depth_ == 0) FlushFreed();
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const AnimationData* a = Find(name, track);
    if (!a) return nullptr;
    TrackEntry* e = NewEntry(track, a, loop);
    uint64_t serial = e->serial_;
    TrackEntry* old = tracks_[track];
    tracks_[track] = e;
    if (old) {
        // Queued entries have not started, so they go without End. An AddAnimation call from the
        // old entry's End queues behind the new one.
        FreeQueue(old->next_);
        old->next_ = nullptr;
        // The new entry is current before End runs, so End may replace it in turn.
        EndEntry(old);
    }
    return StillCurrent(track, e, serial) ? e : nullptr;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const AnimationData* a = Find(name, track);
    if (!a) return nullptr;
    TrackEntry* e = NewEntry(track, a, loop);
    TrackEntry* last = tracks_[track];
    if (!last) {
        e->delay_ = std::max(0.0f, delay);
        tracks_[track] = e;
        return e;
    }
    while (last->next_) last = last->next_;
    if (delay > 0) {
        e->startAt_ = delay;
    } else {
        float dur = last->animation_->duration;
        float end = last->trackTime_;
        // A 2 second loop at track time 5 ends its current pass at 2 * (1 + 2) = 6, so a delay of
        // -0.5 gives a start at 5.5. A last entry still queued itself counts from its full
        // duration.
        if (dur > 0) end = last->loop ? dur * (1 + std::floor(last->trackTime_ / dur)) : std::max(dur, last->trackTime_);
        e->startAt_ = std::max(0.0f, end + delay);
    }
    last->next_ = e;
    return e;
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    return track >= 0 && static_cast<size_t>(track) < tracks_.size() ? tracks_[track] : nullptr;
}

void AnimationState::ClearTrack(int track) {
    TrackEntry* e = GetCurrent(track);
    if (!e) return;
    // The track is emptied before End fires, so a listener can start a new animation on it and
    // that one stays.
    FreeQueue(e->next_);
    e->next_ = nullptr;
    tracks_[track] = nullptr;
    EndEntry(e);
}

void AnimationState::ClearTracks() {
    ++depth_;
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
    if (--depth_ == 0) FlushFreed();
}

void AnimationState::Dispose() {
    endedAnimation_ = nullptr;
    endedTime_ = 0;
    for (TrackEntry*& e : tracks_) {
        if (!e) continue;
        FreeQueue(e);
        e = nullptr;
    }
}

void AnimationState::Update(float dt) {
    float step = dt * timeScale;
    // Written as a negation so that NaN stops here along with zero and negative steps.
    if (!(step > 0)) return;
    ++depth_;
    for (size_t i = 0; i < tracks_.size() && !Halted(); ++i) AdvanceTrack(static_cast<int>(i), step);
    if (--depth_ == 0) FlushFreed();
}

// Spends dt across as many queued entries as it reaches. With dt 1, speed 2, track time 1 and the
// next start at 2, the step stops at 2 instead of 3, and (3 - 2) / 2 = 0.5 seconds go to the next
// entry.
void AnimationState::AdvanceTrack(int track, float dt) {
    while (dt > 0) {
        TrackEntry* e = tracks_[track];
        if (!e) return;
        if (e->delay_ > 0) {
            if (dt < e->delay_) {
                e->delay_ -= dt;
                return;
            }
            dt -= e->delay_;
            e->delay_ = 0;
            if (dt <= 0) return;
        }
        float speed = e->timeScale;
        if (!(speed > 0)) return;  // a paused entry holds its queue too
        float from = e->trackTime_, to = from + dt * speed;
        TrackEntry* next = e->next_;
        float stop = to;
        // startAt_ can lie behind the track time, such as a delay of 1 queued at 3; max keeps time
        // from running back and the next entry starts at once.
        if (next && next->startAt_ <= to) stop = std::max(from, next->startAt_);
        if (!FireRange(track, e, from, stop)) return;
        e->trackTime_ = stop;
        e->fresh_ = false;
        // Reads e->next_ again, as a Complete callback may just have queued an entry, which keeps
        // this one on the track until a later Update.
        if (!e->loop && e->completed_ && !e->next_) {
            tracks_[track] = nullptr;
            EndEntry(e);
            return;
        }
        if (!next || e->next_ != next || next->startAt_ > stop) return;
        // The queued entry takes over with the rest of the step.
        float rest = (to - stop) / speed;
        uint64_t nextSerial = next->serial_;
        e->next_ = nullptr;
        tracks_[track] = next;
        EndEntry(e);
        if (Halted() || !StillCurrent(track, next, nextSerial)) return;
        dt = rest;
    }
}

bool AnimationState::FireRange(int track, TrackEntry* e, float from, float to) {
    const AnimationData& a = *e->animation_;
    const float dur = a.duration;
    const uint64_t serial = e->serial_;
    const bool fromStart = e->fresh_;  // events at exactly 0 belong to the first step
    auto alive = [&] { return !Halted() && StillCurrent(track, e, serial); };
    // After the first step the range excludes from and includes to, so an event at 1 fires in the
    // step 0.5 to 1 and not again in 1 to 1.5.
    auto passes = [&](float t) { return t > from || (fromStart && t >= from); };

    if (dur <= 0) {
        // Nothing to wait for: a looping one completes on every step, a single one once.
        if (!fromStart && !e->loop) return true;
        if (to <= from && !fromStart) return true;
        for (const EventData& ev : a.events) {
            FireEvent(e, ev);
            if (!alive()) return false;
        }
        if (e->loop || !e->completed_) {
            e->completed_ = true;
            FireComplete(e);
            if (!alive()) return false;
        }
        return true;
    }

    if (!e->loop) {
        if (e->completed_) return true;
        float end = std::min(to, dur);
        for (const EventData& ev : a.events) {
            // Stopping at the first later event relies on the events being sorted by time.
            if (ev.time > end) break;
            if (!passes(ev.time)) continue;
            e->trackTime_ = ev.time;
            FireEvent(e, ev);
            if (!alive()) return false;
        }
        if (to >= dur) {
            e->completed_ = true;
            e->trackTime_ = dur;
            FireComplete(e);
            if (!alive()) return false;
        }
        return true;
    }

    // With a duration of 2 and a step from 3 to 6.5, k starts at 1: completions fire at 4 and 6,
    // and an event at 0.5 fires at 4.5 and 6.5. Where two loops meet, Complete comes before the
    // events at time 0.
    for (double k = std::floor(from / dur);; k += 1) {
        float base = static_cast<float>(k * dur);
        if (base > to) break;
        for (const EventData& ev : a.events) {
            float t = base + ev.time;
            if (t > to) break;
            if (!passes(t)) continue;
            e->trackTime_ = t;
            FireEvent(e, ev);
            if (!alive()) return false;
        }
        float endAt = static_cast<float>((k + 1) * dur);
        if (endAt > to) break;
        if (endAt > from) {
            e->trackTime_ = endAt;
            FireComplete(e);
            if (!alive()) return false;
        }
    }
    return true;
}

}  // namespace platform
