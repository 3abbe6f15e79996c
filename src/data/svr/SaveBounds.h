#pragma once
// The largest values a save may hold (JSON_MAX), chosen so that nothing the game later does with
// a loaded value can overflow.
#include <cstdint>

namespace game {

struct SaveBounds {
    // A day of the year (1..366), or 0 in a new record.
    static constexpr long long kDayOfYear = 366;
    // Unix seconds: past year 9999 plus any run, so every --clock start and its run are kept,
    // and far below where adding a cooldown or subtracting from now could overflow.
    static constexpr long long kTimestamp = 1'000'000'000'000LL;
    // Currencies, counts, levels and uuids: room for any int grant on top is kept by the
    // grants themselves stopping here (UserItem::AddNum).
    static constexpr long long kCount = 1'000'000'000LL;
};

}  // namespace game
