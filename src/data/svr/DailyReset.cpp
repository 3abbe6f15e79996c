#include "data/svr/DailyReset.h"

#include <ctime>

#include "foundation/DateUtil.h"

namespace game {

bool DailyReset::IsDue(int lastDay, int fromHour) {
    return IsDue(lastDay, fromHour, DateUtil::GetDayOfYear(), DateUtil::GetHour(), DaysInLastYear());
}

bool DailyReset::IsDue(int lastDay, int fromHour, int today, int hour, int daysInLastYear) {
    // Comparing bare days of the year would stop every reset after one made on 31 December.
    // Wide arithmetic: the saved day is bounded on loading, but this must not overflow anyway.
    long long now = today;
    const long long last = lastDay;
    if (now < last) now += daysInLastYear;
    return (now == last + 1 && hour >= fromHour) || now > last + 1;
}

int DailyReset::DaysInLastYear() {
    std::time_t secs = static_cast<std::time_t>(DateUtil::GetTimestamp());
    std::tm tm{};
    localtime_r(&secs, &tm);
    int y = tm.tm_year + 1900 - 1;
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return leap ? 366 : 365;
}

}  // namespace game
