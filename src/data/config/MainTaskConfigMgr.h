#pragma once
// Main tasks and the star chests, both lists loaded at start-up.
#include <memory>
#include <vector>

#include "data/config/MainTaskConfig.h"

namespace game {

class MainTaskConfigMgr {
public:
    static MainTaskConfigMgr& instance();

    std::vector<std::shared_ptr<MainTaskConfig>> mainTaskConfigList;
    std::vector<std::shared_ptr<MainTaskChestRewardConfig>> mainTaskChestRewardConfigList;

    void Init();
    // Null, with a warning, for an unknown id.
    std::shared_ptr<MainTaskConfig> GetMainTaskConfigById(int id);
    // Row openChestTime, from 0; the last row at or above the end.
    std::shared_ptr<MainTaskChestRewardConfig> GetChestRewardConfigByOpenChestTime(int openChestTime);
    // The first task of every chain (unlockLevel and unlockChapter both above 0), in table order.
    std::vector<std::shared_ptr<MainTaskConfig>> GetFirstTaskInEveryTypeMainTask();
};

}  // namespace game
