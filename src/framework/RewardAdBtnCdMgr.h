#pragma once
// Per-button cooldowns between two rewarded adverts, in memory only: every run starts without.
#include <cstdint>
#include <map>

#include "foundation/CoreEnums.h"

namespace game {

class RewardAdBtnCdMgr {
public:
    static RewardAdBtnCdMgr* instance;

    // UTC unix seconds at which each button's cooldown ends.
    std::map<AdBtnPosEnum, int64_t> dict;

    void WatchRewardAd(AdBtnPosEnum adBtnPos, int cdSec);
    // Never below 0.
    int GetAdBtnCdRemainSec(AdBtnPosEnum adBtnPos) const;
    bool CheckAdBtnIsInCd(AdBtnPosEnum adBtnPos) const;
};

struct RewardAdCdTime {
    static constexpr int SHOP_GOLD_CHEST_AD_CD = 300;
    // ShopCat and ShopSelectionsRefresh have no entry.
    static inline const std::map<AdBtnPosEnum, int> posAdCdTimeDict{
        {AdBtnPosEnum::EntrustWindow, 30},
        {AdBtnPosEnum::ShopGoldChest, 300},
        {AdBtnPosEnum::QuickOfflineEarn, 30},
    };
};

}  // namespace game
