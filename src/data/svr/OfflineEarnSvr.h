#pragma once
// Offline earnings: coin and enhance material per minute since the last collection (12 hours at
// most) plus one offline chest per full 30 minutes, and the daily quick-offline grants.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/config/ChestConfig.h"
#include "data/model/ItemData.h"
#include "data/svr/ISvr.h"
#include "data/svr/UserOfflineEarnSvrData.h"

namespace game {

class OfflineEarnSvr : public ISvr {
public:
    static OfflineEarnSvr& instance();
    static void ResetInstance();

    UserOfflineEarnSvrData userOfflineEarnSvrData;
    std::vector<int> offlineLineBattleDropItemIdList{50001, 52001};

    void Init() override;
    void LoadLocalData() override;
    void SaveLocalData() override;

    // The daily reset: the free quick-offline grant and the advert count, from 7:00.
    void TryResetOfflineTime();

    // 0 with a warning when the clock went back before the stored time.
    int64_t GetOfflineSec();
    int GetOfflineMinute();
    int GetOfflineMinuteAfterLimit12Hour();
    int GetOfflineEachMinuteGetCoin() const;
    int GetOfflineEachMinuteGetEnhanceRes() const;
    int GetOfflineTotalGetCoin();
    int GetOfflineTotalGetEnhanceRes();
    // Coin and enhance material per minute at the hero's current level.
    OfflineEarnRate GetOfflineEarnRate() const;

    // Empty when not one minute has passed (the clock keeps running). With automatic resolving on,
    // resolveNEqgetItem becomes the refund of the N pieces gained (unset when there were none);
    // otherwise it is left as passed. The result lists the items as gained, before resolving.
    std::vector<ItemData> ReceiveOfflineEarn(std::optional<std::vector<ItemData>>& resolveNEqgetItem);
    int GetTotalReceiveOfflineEarnTime() const { return userOfflineEarnSvrData.totalReceiveOfflineEarnTime; }

    bool GetIsHasFreeQuickOfflineEarn() const { return userOfflineEarnSvrData.todayHasFreeQuickOfflineEarnTime; }
    int GetTodayRemainQuickOfflineEarnTime() const;
    int GetQuickOfflineEarnMinute() const;
    std::vector<ItemData> ReceiveFreeQuickOfflineEarn();
    // The window offers it only while GetTodayRemainQuickOfflineEarnTime is above 0.
    std::vector<ItemData> ReceiveAdQuickOfflineEarn();
    std::vector<ItemData> ReceiveOnceQuickOfflineEarnReward();

private:
    std::vector<ItemData> GrantQuickOfflineEarnReward(int minute);

public:
    std::vector<int> GetOfflineLineBattleDropItemIdList() const { return offlineLineBattleDropItemIdList; }

    static int CoinPerMinuteAtLevel(int level);
};

}  // namespace game
