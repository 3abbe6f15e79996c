/*
 * Reads the platform clock and formats second counts as count-down texts. Both formatters clamp
 * negatives first, because division and remainder would otherwise carry the sign into every part.
 */
#include "foundation/DateUtil.h"

#include "foundation/StringFormat.h"
#include "platform/core/WallClock.h"

namespace game {

namespace {
std::string TwoDigits(int v) {
    std::string digits = std::to_string(v);
    return v >= 10 ? digits : Format("0{0}", {digits});
}
}  // namespace

int64_t DateUtil::GetTimestamp() { return platform::WallClock::UnixSeconds(); }

int64_t DateUtil::GetTimestampMillis() { return platform::WallClock::UnixMillis(); }

int DateUtil::GetDayOfYear() { return platform::WallClock::DayOfYear(); }

int DateUtil::GetHour() { return platform::WallClock::Hour(); }

std::string DateUtil::SecToFormatMinStr(int totalSec) {
    // Count-downs can overshoot by a tick; never show a minus sign.
    if (totalSec < 0) totalSec = 0;
    int m = totalSec / 60;
    int s = totalSec % 60;
    // Below 600 seconds the minutes are a single digit and need the zero: 125 gives 02:05, while
    // 6000 gives 100:00.
    std::string minutes = totalSec >= 600 ? std::to_string(m) : Format("0{0}", {std::to_string(m)});
    return minutes + ":" + TwoDigits(s);
}

std::string DateUtil::SecToFormatHourStr(int totalSec) {
    if (totalSec < 0) totalSec = 0;
    int h = totalSec / 3600;
    // Whole minutes less those already counted as hours: 3725 gives 62 - 60 = 2, so the text is
    // 01:02:05.
    int m = totalSec / 60 - 60 * h;
    int s = totalSec % 60;
    std::string hours = totalSec > 35999 ? std::to_string(h) : Format("0{0}", {std::to_string(h)});
    return hours + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

}  // namespace game
