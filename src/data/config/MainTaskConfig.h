#pragma once
// Main tasks and the star chests (elements of their lists).
#include <optional>
#include <string>
#include <vector>

#include "data/model/ItemData.h"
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
    // Run time: `rewards` decoded on first use.
    mutable std::optional<std::vector<ItemData>> rewardItemDataList;
    int unlockLevel = 0;  // both above 0: the first task of a chain
    int unlockChapter = 0;

    // Entries of fewer than three fields are skipped with an error; the list is kept even when empty.
    const std::vector<ItemData>& getReward() const;

    JSON_FIELDS(MainTaskConfig, id, taskType, desc, value1, value2, nextTaskId, star, rewards, unlockLevel,
                unlockChapter)
};

// Row n is the n-th star chest, from 0.
struct MainTaskChestRewardConfig {
    int id = 0;
    int needStar = 0;
    std::string reward;  // as MainTaskConfig.rewards
    // Run time: `reward` decoded on first use.
    mutable std::optional<std::vector<ItemData>> rewardList;

    // ModelUtil::ParseCommonRewardStr of `reward`, kept.
    const std::vector<ItemData>& GetReward() const;

    JSON_FIELDS(MainTaskChestRewardConfig, id, needStar, reward)
};

}  // namespace game
