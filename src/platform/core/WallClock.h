#pragma once
// The one wall clock: UTC unix time and the device's local calendar fields.
// Tests replace "now" with a fixed or scripted value through WallClockOverride.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace platform {

class WallClock {
public:
    // Returns "now" as UTC unix milliseconds.
    using NowFn = std::function<int64_t()>;

    static int64_t UnixSeconds();
    static int64_t UnixMillis();
    // Local day of the year, 1..366.
    static int DayOfYear();
    // Local hour, 0..23.
    static int Hour();
    // Local time in 100-ns ticks since 0001-01-01 00:00.
    static int64_t LocalTicks();
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr int64_t kUnixEpochTicks = 621355968000000000LL;

    // "2027-01-05T08:30:00Z" as UTC unix milliseconds: a date, optionally "T" and hh:mm[:ss[.fff]],
    // optionally "Z" or an offset "+08:00" (no suffix reads as UTC). Null for anything else,
    // also for a day the calendar does not have.
    static std::optional<int64_t> ParseIsoUtcMillis(std::string_view text);

    // An empty function restores the system clock.
    static void SetNow(NowFn now);
    static NowFn GetNow();
};

// Replaces "now" while it lives and restores whatever was there before.
class WallClockOverride {
public:
    explicit WallClockOverride(int64_t fixedUnixMillis);
    explicit WallClockOverride(WallClock::NowFn now);
    ~WallClockOverride();
    WallClockOverride(const WallClockOverride&) = delete;
    WallClockOverride& operator=(const WallClockOverride&) = delete;

private:
    WallClock::NowFn previous_;
};

}  // namespace platform
