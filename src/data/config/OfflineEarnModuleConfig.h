#pragma once
// Fixed numbers of offline earnings.

namespace game {

struct OfflineEarnModuleConfig {
    static constexpr int everyMaxQuickOfflineEarnTime = 3;  // quick earnings a day
    static constexpr int everyDayRecoverQuickOfflineEarnOclock = 7;
};

}  // namespace game
