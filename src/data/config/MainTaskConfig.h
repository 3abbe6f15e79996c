#pragma once
// Main tasks and the star chests (elements of their lists).
#include <string>

#include "foundation/ItemEnums.h"
#include "foundation/JsonCodec.h"

namespace game {

struct MainTaskConfig {
    int id = 0;
    MainTaskType taskType = MainTaskType::None;
    std::string desc;
    int value1 = 0;  // the task's targets
    int value2 = 0;
    int nextTaskId = 0;
    int star = 0;
    std::string rewards;  // "itemId,count,unused|..."
    // rewardItemDataList and getReward join here with ItemData.
    int unlockLevel = 0;  // both above 0: the first task of a chain
    int unlockChapter = 0;

    JSON_FIELDS(MainTaskConfig, id, taskType, desc, value1, value2, nextTaskId, star, rewards, unlockLevel,
                unlockChapter)
};

// Row n is the n-th star chest, from 0.
struct MainTaskChestRewardConfig {
    int id = 0;
    int needStar = 0;
    std::string reward;  // as MainTaskConfig.rewards
    // rewardList and GetReward join here with ItemData.

    JSON_FIELDS(MainTaskChestRewardConfig, id, needStar, reward)
};

}  // namespace game
