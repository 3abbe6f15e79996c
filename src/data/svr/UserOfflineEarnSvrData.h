#pragma once
// Offline earnings: "svr/user_off_line_earn_data.json".
#include <cstdint>

#include "data/svr/SaveBounds.h"
#include "foundation/DateUtil.h"
#include "foundation/JsonCodec.h"

namespace game {

struct UserOfflineEarnSvrData {
    // The offline clock starts when the record is made, so a new game has nothing to collect.
    int64_t lastSaveTimeStamp = DateUtil::GetTimestamp();
    bool todayHasFreeQuickOfflineEarnTime = true;
    int todayQuickOfflineEarnTime = 0;
    int lastQuickOfflineEarnDate = 0;  // day of the year of the last daily reset
    int totalReceiveOfflineEarnTime = 0;

    JSON_FIELDS(UserOfflineEarnSvrData, lastSaveTimeStamp, todayHasFreeQuickOfflineEarnTime, todayQuickOfflineEarnTime,
                lastQuickOfflineEarnDate, totalReceiveOfflineEarnTime)
    JSON_MIN((lastSaveTimeStamp, 0), (todayQuickOfflineEarnTime, 0), (lastQuickOfflineEarnDate, 0),
             (totalReceiveOfflineEarnTime, 0))
    JSON_MAX((lastSaveTimeStamp, SaveBounds::kTimestamp), (todayQuickOfflineEarnTime, SaveBounds::kCount),
             (lastQuickOfflineEarnDate, SaveBounds::kDayOfYear), (totalReceiveOfflineEarnTime, SaveBounds::kCount))
};

}  // namespace game
