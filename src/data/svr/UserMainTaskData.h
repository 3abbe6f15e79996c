/*
 * Keeps the counters behind the main tasks together with the tasks themselves, so that one file
 * carries both. The bounds here cover the numbers of this record; those of a single task stand in
 * TaskData.
 */
#pragma once
// Main tasks: "svr/user_main_task_data.json".
#include <map>
#include <memory>
#include <vector>

#include "data/svr/SaveBounds.h"
#include "data/svr/TaskData.h"
#include "foundation/CoreEnums.h"
#include "foundation/JsonCodec.h"

namespace game {

struct UserMainTaskData {
    int ownMainTaskStar = 0;
    int receiveMainTaskChestTime = 0;
    // Starts at 1, the same as its lower bound below, unlike the plain counters that start at 0.
    int ownHighestEqLevel = 1;
    std::map<QualityEnum, int> eachQualityGetEqNumDict;  // keys written by name ("SR")
    int resolveEqNum = 0;
    int offlineTotalGetCoin = 0;
    int recastNum = 0;
    // Shared pointers, so progress made through a copied pointer changes the very task that is
    // saved.
    std::vector<std::shared_ptr<TaskData>> receivedMainTaskDataList;

    JSON_FIELDS(UserMainTaskData, ownMainTaskStar, receiveMainTaskChestTime, ownHighestEqLevel,
                eachQualityGetEqNumDict, resolveEqNum, offlineTotalGetCoin, recastNum, receivedMainTaskDataList)
    JSON_MIN((ownMainTaskStar, 0), (receiveMainTaskChestTime, 0), (ownHighestEqLevel, 1),
             (eachQualityGetEqNumDict, 0), (resolveEqNum, 0), (offlineTotalGetCoin, 0), (recastNum, 0))
    JSON_MAX((ownMainTaskStar, SaveBounds::kCount), (receiveMainTaskChestTime, SaveBounds::kCount),
             (ownHighestEqLevel, SaveBounds::kCount), (eachQualityGetEqNumDict, SaveBounds::kCount),
             (resolveEqNum, SaveBounds::kCount), (offlineTotalGetCoin, SaveBounds::kCount), (recastNum, SaveBounds::kCount))
};

}  // namespace game
