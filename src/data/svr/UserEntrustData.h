#pragma once
// The entrust board: "svr/user_entrust_data.json".
#include <cstdint>
#include <memory>
#include <vector>

#include "data/svr/EntrustTaskData.h"
#include "data/svr/SaveBounds.h"
#include "foundation/JsonCodec.h"

namespace game {

struct UserEntrustData {
    int64_t lastRefreshEntrustTaskTimeStamp = 0;
    int todayRemainFreeRefreshEntrustTaskNum = 2;
    int todayRemainAdRefreshEntrustTaskNum = 3;
    int lastResetRefreshEntrustTaskNumDay = 0;  // day of the year of the last daily reset
    // Older files may hold null here; it reads as an empty board.
    std::vector<std::shared_ptr<EntrustTaskData>> curEntrustTaskList;
    std::vector<std::shared_ptr<EntrustTaskData>> receivedEntrustTaskList;

    JSON_FIELDS(UserEntrustData, lastRefreshEntrustTaskTimeStamp, todayRemainFreeRefreshEntrustTaskNum,
                todayRemainAdRefreshEntrustTaskNum, lastResetRefreshEntrustTaskNumDay, curEntrustTaskList,
                receivedEntrustTaskList)
    JSON_MIN((lastRefreshEntrustTaskTimeStamp, 0), (todayRemainFreeRefreshEntrustTaskNum, 0),
             (todayRemainAdRefreshEntrustTaskNum, 0), (lastResetRefreshEntrustTaskNumDay, 0))
    JSON_MAX((lastRefreshEntrustTaskTimeStamp, SaveBounds::kTimestamp), (todayRemainFreeRefreshEntrustTaskNum, SaveBounds::kCount),
             (todayRemainAdRefreshEntrustTaskNum, SaveBounds::kCount), (lastResetRefreshEntrustTaskNumDay, SaveBounds::kDayOfYear))
};

}  // namespace game
