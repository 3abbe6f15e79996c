/*
 * Holds the shop state that has to outlast a session: the goods on offer, the time marks, the
 * adverts left and the chest totals. ShopSvr keeps one such record and answers several of its
 * questions straight from these fields.
 */
#pragma once
// The shop: "svr/user_shop_data.json".
#include <cstdint>
#include <memory>
#include <vector>

#include "data/svr/SaveBounds.h"
#include "data/svr/ShopSelectionData.h"
#include "foundation/JsonCodec.h"

namespace game {

struct UserShopData {
    int lastRefreshDataDay = 0;  // day of the year of the last daily reset
    // Shared pointers let a screen hold the same object as the record, which buying by identity
    // depends on.
    std::vector<std::shared_ptr<ShopSelectionData>> everyDaySelectionGoods;  // null in older files reads as empty
    int64_t lastGetFreeGoldChestTimeStamp = 0;
    // Read it as "already taken": GetIsCatFree returns the opposite, so the default false leaves
    // the gift open.
    bool isTodayHasFreeReceiveDiamondFromCat = false;
    int64_t catCdUnitlTime = 0;
    bool isGetLevelTwoDiamond = false;
    int todayRemainWatchAdToGetDiamondItem = 3;
    int todayRemainWatchAdToOpenGoldChestTime = 3;
    int todayRemainWatchAdToRefreshSelectionTime = 3;
    // A stamp of 1 lies in 1970, so for a new record the 7200 s of a selection are long over.
    int64_t lastRefreshEveryDaySelectionTimestamp = 1;
    int totalOpenGoldChestTime = 0;
    int totalOpenSilverChestTime = 0;

    // The upper bounds below come in three kinds, for day numbers, time stamps and counts; a new
    // field needs the one that fits its unit.
    JSON_FIELDS(UserShopData, lastRefreshDataDay, everyDaySelectionGoods, lastGetFreeGoldChestTimeStamp,
                isTodayHasFreeReceiveDiamondFromCat, catCdUnitlTime, isGetLevelTwoDiamond,
                todayRemainWatchAdToGetDiamondItem, todayRemainWatchAdToOpenGoldChestTime,
                todayRemainWatchAdToRefreshSelectionTime, lastRefreshEveryDaySelectionTimestamp,
                totalOpenGoldChestTime, totalOpenSilverChestTime)
    JSON_MIN((lastRefreshDataDay, 0), (lastGetFreeGoldChestTimeStamp, 0), (catCdUnitlTime, 0),
             (todayRemainWatchAdToGetDiamondItem, 0), (todayRemainWatchAdToOpenGoldChestTime, 0),
             (todayRemainWatchAdToRefreshSelectionTime, 0), (lastRefreshEveryDaySelectionTimestamp, 0),
             (totalOpenGoldChestTime, 0), (totalOpenSilverChestTime, 0))
    JSON_MAX((lastRefreshDataDay, SaveBounds::kDayOfYear), (lastGetFreeGoldChestTimeStamp, SaveBounds::kTimestamp),
             (catCdUnitlTime, SaveBounds::kTimestamp), (todayRemainWatchAdToGetDiamondItem, SaveBounds::kCount),
             (todayRemainWatchAdToOpenGoldChestTime, SaveBounds::kCount),
             (todayRemainWatchAdToRefreshSelectionTime, SaveBounds::kCount),
             (lastRefreshEveryDaySelectionTimestamp, SaveBounds::kTimestamp), (totalOpenGoldChestTime, SaveBounds::kCount),
             (totalOpenSilverChestTime, SaveBounds::kCount))
};

}  // namespace game
