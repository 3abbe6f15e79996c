#pragma once
// One held main task, as kept in the main-task save file.
#include "data/svr/SaveBounds.h"
#include "foundation/ItemEnums.h"
#include "foundation/JsonCodec.h"

namespace game {

struct TaskData {
    int id = 0;
    int curProgress = 0;
    int totalProgress = 0;
    MainTaskType mainTaskType = MainTaskType::None;
    TaskState state = TaskState::NotReceive;

    JSON_FIELDS(TaskData, id, curProgress, totalProgress, mainTaskType, state)
    JSON_MIN((curProgress, 0), (totalProgress, 0))
    JSON_MAX((curProgress, SaveBounds::kCount), (totalProgress, SaveBounds::kCount))
};

}  // namespace game
