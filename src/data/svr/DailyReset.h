#pragma once
// When a service's daily allowances come back. The records keep only the day of the year of
// the last reset; a day smaller than the stored one belongs to a later year.
namespace game {

struct DailyReset {
    // Due on the day after `lastDay` from `fromHour` on, or on any later day.
    static bool IsDue(int lastDay, int fromHour);
    // The same for given local readings; `daysInLastYear` is 365 or 366.
    static bool IsDue(int lastDay, int fromHour, int today, int hour, int daysInLastYear);
    // Days of the local year before the current one.
    static int DaysInLastYear();
};

}  // namespace game
