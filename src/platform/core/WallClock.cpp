/*
 * Reads the time as 100-ns UTC ticks, from the system clock or from a replacement function, and
 * derives unix times, local hour, day of year and local ticks from that. A mutex guards the
 * replacement, which WallClockOverride installs for a scope. The ISO parser uses no clock: it eats
 * its text from the left through Digits and Take, and then turns the date into days since 1970.
 */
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

// Rounds down where plain division rounds towards zero, so times before 1970 fall in the right
// unit: -1 / 10000 gives -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// UTC time since the unix epoch in 100-ns ticks; the system clock keeps its sub-millisecond part.
int64_t UtcTicks() {
    WallClock::NowFn fn = WallClock::GetNow();
    // The replacement counts milliseconds, each 10000 ticks. It runs on a copy, outside the lock,
    // so it may call GetNow itself.
    if (fn) return fn() * 10000;
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Both fields come from one clock reading, so the offset in tm belongs to utcTicks.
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

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as the last months of the year before, which puts the leap day at
    // the end of the counted year.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    // Day within a year that starts on 1 March: 1 March gives 0, 1 April gives 155 / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days. For 1970-01-01, era 4 gives 584388 and doe is 135080; their sum
    // less 719468 is 0.
    return era * 146097 + doe - 719468;
}

bool LeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Exactly `n` digits at the front of `s`, consumed.
bool Digits(std::string_view& s, size_t n, int& out) {
    if (s.size() < n) return false;
    out = 0;
    for (size_t i = 0; i < n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    // Runs only on success, so a failed call leaves the text as it was.
    s.remove_prefix(n);
    return true;
}
bool Take(std::string_view& s, char c) {
    if (s.empty() || s.front() != c) return false;
    s.remove_prefix(1);
    return true;
}

}  // namespace

std::optional<int64_t> WallClock::ParseIsoUtcMillis(std::string_view s) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, ms = 0;
    if (!Digits(s, 4, y) || !Take(s, '-') || !Digits(s, 2, mo) || !Take(s, '-') || !Digits(s, 2, d)) return std::nullopt;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1] + (mo == 2 && LeapYear(y) ? 1 : 0)) return std::nullopt;
    if (Take(s, 'T')) {
        if (!Digits(s, 2, h) || !Take(s, ':') || !Digits(s, 2, mi)) return std::nullopt;
        if (Take(s, ':')) {
            if (!Digits(s, 2, sec)) return std::nullopt;
            if (Take(s, '.')) {
                // Milliseconds; finer digits are dropped.
                size_t n = 0;
                while (n < s.size() && s[n] >= '0' && s[n] <= '9') ++n;
                if (n == 0) return std::nullopt;
                // Missing digits count as zero: ".5" gives 500, ".1239" gives 123.
                for (size_t i = 0; i < 3; ++i) ms = ms * 10 + (i < n ? s[i] - '0' : 0);
                s.remove_prefix(n);
            }
        }
        if (h > 23 || mi > 59 || sec > 59) return std::nullopt;
    }
    int offsetMinutes = 0;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        const int sign = s.front() == '-' ? -1 : 1;
        s.remove_prefix(1);
        int oh = 0, om = 0;
        if (!Digits(s, 2, oh)) return std::nullopt;
        // The colon is optional: "+02:00" and "+0200" read the same.
        Take(s, ':');
        if (!Digits(s, 2, om) || oh > 23 || om > 59) return std::nullopt;
        offsetMinutes = sign * (oh * 60 + om);
    } else {
        // Z is optional too, so a text without a zone is taken as UTC.
        Take(s, 'Z');
    }
    if (!s.empty()) return std::nullopt;
    // The offset is subtracted: 12:00+02:00 is 10:00 UTC.
    const int64_t seconds = DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + sec - offsetMinutes * 60;
    return seconds * 1000 + ms;
}

int64_t WallClock::UnixSeconds() { return FloorDiv(UtcTicks(), 10000000); }

int64_t WallClock::UnixMillis() { return FloorDiv(UtcTicks(), 10000); }

// tm_yday starts at 0, so 1 January gives 1.
int WallClock::DayOfYear() { return ReadLocal().tm.tm_yday + 1; }

int WallClock::Hour() { return ReadLocal().tm.tm_hour; }

int64_t WallClock::LocalTicks() {
    LocalNow now = ReadLocal();
    // tm_gmtoff is in seconds east of UTC, daylight saving included.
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

// Saves the earlier clock before replacing it; nested overrides must end in reverse order to
// restore properly.
WallClockOverride::WallClockOverride(WallClock::NowFn now) : previous_(WallClock::GetNow()) {
    WallClock::SetNow(std::move(now));
}

WallClockOverride::~WallClockOverride() { WallClock::SetNow(std::move(previous_)); }

}  // namespace platform
