#pragma once
// Host-bound waits: what a component can wait for before running an action.
#include <cstdint>
#include <functional>

namespace platform {

enum class WaitKind {
    Seconds,          // seconds of scaled time; halts while the time scale is 0
    SecondsRealtime,  // seconds of unscaled time
    NextFrame,        // the wait phase of the next frame
    EndOfFrame,       // after rendering of this frame
    Until,            // the first wait phase (from the next frame on) where the predicate holds
};

struct Wait {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    std::function<bool()> until;

    static Wait ForSeconds(double s) { return {WaitKind::Seconds, s, {}}; }
    static Wait ForSecondsRealtime(double s) { return {WaitKind::SecondsRealtime, s, {}}; }
    static Wait NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
    static Wait EndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
    static Wait Until(std::function<bool()> pred) { return {WaitKind::Until, 0, std::move(pred)}; }
};

// Identifies one started wait. Stale handles (finished or stopped waits) are harmless.
class WaitHandle {
public:
    WaitHandle() = default;
    explicit WaitHandle(uint64_t id) : id_(id) {}
    uint64_t Id() const { return id_; }
    bool IsNull() const { return id_ == 0; }
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const WaitHandle&) const = default;

private:
    uint64_t id_ = 0;
};

}  // namespace platform
