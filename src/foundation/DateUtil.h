#pragma once
// Clock readings from the platform's wall clock, and the count-down texts.
#include <cstdint>
#include <string>

namespace game {

struct DateUtil {
    static int64_t GetTimestamp();        // UTC unix seconds
    static int64_t GetTimestampMillis();  // UTC unix milliseconds
    static int GetDayOfYear();            // local, 1..366
    static int GetHour();                 // local, 0..23

    // "mm:ss"; minutes keep growing past 99. A negative total shows as 0.
    static std::string SecToFormatMinStr(int totalSec);
    // "hh:mm:ss"; hours keep growing past 99. A negative total shows as 0.
    static std::string SecToFormatHourStr(int totalSec);
};

}  // namespace game
