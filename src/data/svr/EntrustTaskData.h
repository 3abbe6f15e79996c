#pragma once
// One entrust task, offered on the board or accepted, as kept in the entrust save file.
#include "data/model/ItemData.h"
#include "data/svr/SaveBounds.h"
#include "foundation/CoreEnums.h"
#include "foundation/ItemEnums.h"
#include "foundation/JsonCodec.h"

namespace game {

struct EntrustTaskData {
    int id = 0;
    EntrustTaskDiffculty diffculty = EntrustTaskDiffculty::Easy;
    TaskState taskState = TaskState::NotReceive;
    ItemData rewardItem;
    EntrustTaskType type = EntrustTaskType::None;
    int entrustTaskConfigId = 0;
    bool isNew = true;
    int heroLevel = 0;
    // Fixed when the task is drawn; the task's monsters are scaled with them.
    int monsterEqLevel = 1;
    QualityEnum monsterEqQuality = QualityEnum::N;
    int levelId = 0;

    JSON_FIELDS(EntrustTaskData, id, diffculty, taskState, rewardItem, type, entrustTaskConfigId, isNew, heroLevel,
                monsterEqLevel, monsterEqQuality, levelId)
    JSON_MIN((heroLevel, 0), (monsterEqLevel, 1))
    JSON_MAX((heroLevel, SaveBounds::kCount), (monsterEqLevel, SaveBounds::kCount))
};

}  // namespace game
