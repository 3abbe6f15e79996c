#pragma once
// What an entrust task reads from its configuration and its stage: the stage bound to the task,
// its monster's name and head icon, the monster count, and the description with its
// placeholders filled. The task record itself is the entrust save file's.
#include <memory>
#include <string>

#include "data/config/EntrustTaskConfig.h"
#include "data/config/LevelConfig.h"
#include "data/svr/EntrustTaskData.h"
#include "platform/resources/Resources.h"

namespace game {

struct EntrustTaskDataExpond {
    // Null, with the manager's warning, for an unknown configuration id.
    static std::shared_ptr<EntrustTaskConfig> GetConfig(const EntrustTaskData& task);
    // A fresh copy of the task's entrust stage bound to `task`, so its monsters are scaled to it;
    // null without configuration or stage.
    static std::shared_ptr<LevelConfig> GetLevelConfig(const std::shared_ptr<EntrustTaskData>& task);
    // The model's head icon of the stage's first shown monster; null when missing.
    static std::shared_ptr<const platform::Sprite> getEntrustTaskHeadIcon(const std::shared_ptr<EntrustTaskData>& task);
    // The model's name of the stage's first shown monster; empty without a stage.
    static std::string GetEntrustTaskMonsterName(const std::shared_ptr<EntrustTaskData>& task);
    // How many monsters the stage spawns; 0 without a stage.
    static int GetMonsterNum(const std::shared_ptr<EntrustTaskData>& task);

    static std::string AfterReplaceDesc(const std::shared_ptr<EntrustTaskData>& task);
    // Fills "{0}" (monster name), "{1}" (an animal, drawn anew each call) and "{2}" (monster count).
    static std::string ReplaceDataHolder(const std::shared_ptr<EntrustTaskData>& task, std::string text);
    static std::string GetDesReplaceData(const std::shared_ptr<EntrustTaskData>& task, std::string text, int dataType);
};

}  // namespace game
