#pragma once
// Offline earnings. The earning and quick-offline rules join here; for now the record and the
// daily reset of the quick-offline allowance.
#include "data/config/ChestConfig.h"
#include "data/svr/ISvr.h"
#include "data/svr/UserOfflineEarnSvrData.h"

namespace game {

class OfflineEarnSvr : public ISvr {
public:
    static OfflineEarnSvr& instance();
    static void ResetInstance();

    UserOfflineEarnSvrData userOfflineEarnSvrData;

    void Init() override;
    void LoadLocalData() override;
    void SaveLocalData() override;

    // The daily reset: the free quick-offline grant and the advert count, from 7:00.
    void TryResetOfflineTime();
    // Stub: coin and enhance material per minute at the hero's level join here with the earning
    // rules; until then offline-earnings chests opened elsewhere give nothing.
    OfflineEarnRate GetOfflineEarnRate() const { return {}; }
};

}  // namespace game
