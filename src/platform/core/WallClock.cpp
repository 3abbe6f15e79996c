#include "platform/core/WallClock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace platform {

namespace {

std::mutex& NowMutex() {
    static std::mutex m;
    return m;
}
WallClock::NowFn& NowSlot() {
    static WallClock::NowFn fn;
    return fn;
}

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// UTC time since the unix epoch in 100-ns ticks; the system clock keeps its sub-millisecond part.
int64_t UtcTicks() {
    WallClock::NowFn fn = WallClock::GetNow();
    if (fn) return fn() * 10000;
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

struct LocalNow {
    std::tm tm{};
    int64_t utcTicks = 0;
};

LocalNow ReadLocal() {
    LocalNow out;
    out.utcTicks = UtcTicks();
    std::time_t secs = static_cast<std::time_t>(FloorDiv(out.utcTicks, 10000000));
    localtime_r(&secs, &out.tm);
    return out;
}

}  // namespace

int64_t WallClock::UnixSeconds() { return FloorDiv(UtcTicks(), 10000000); }

int64_t WallClock::UnixMillis() { return FloorDiv(UtcTicks(), 10000); }

int WallClock::DayOfYear() { return ReadLocal().tm.tm_yday + 1; }

int WallClock::Hour() { return ReadLocal().tm.tm_hour; }

int64_t WallClock::LocalTicks() {
    LocalNow now = ReadLocal();
    return now.utcTicks + static_cast<int64_t>(now.tm.tm_gmtoff) * 10000000 + kUnixEpochTicks;
}

void WallClock::SetNow(NowFn now) {
    std::lock_guard<std::mutex> lock(NowMutex());
    NowSlot() = std::move(now);
}

WallClock::NowFn WallClock::GetNow() {
    std::lock_guard<std::mutex> lock(NowMutex());
    return NowSlot();
}

WallClockOverride::WallClockOverride(int64_t fixedUnixMillis)
    : WallClockOverride(WallClock::NowFn([fixedUnixMillis] { return fixedUnixMillis; })) {}

WallClockOverride::WallClockOverride(WallClock::NowFn now) : previous_(WallClock::GetNow()) {
    WallClock::SetNow(std::move(now));
}

WallClockOverride::~WallClockOverride() { WallClock::SetNow(std::move(previous_)); }

}  // namespace platform
