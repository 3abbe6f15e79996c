#pragma once
// Fixed numbers of battles: daily revives.

namespace game {

struct BattleModuleConfig {
    static constexpr int everyDayCanReviveTimes = 5;
    static constexpr int refreshOClock = 7;  // hour the daily revives come back
};

}  // namespace game
