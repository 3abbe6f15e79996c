/*
 * Loads the task and chest tables in Init and answers lookups from memory, tasks by their id field
 * and chests by position. Before Init both lists are empty. Task rows are handed out as the loaded
 * objects, not copies, so a change made by one caller is seen by the others.
 */
#include "data/config/MainTaskConfigMgr.h"

#include "data/config/ConfigPathConfig.h"
#include "data/config/ConfigUtil.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"

namespace game {

MainTaskConfigMgr& MainTaskConfigMgr::instance() {
    static MainTaskConfigMgr mgr;
    return mgr;
}

void MainTaskConfigMgr::Init() {
    auto tasks = ConfigUtil::LoadList<MainTaskConfig>(ConfigPathConfig::MAIN_TASK_CONFIG_PATH);
    // A table that did not load is logged and then read as an empty list, so later lookups by id
    // end in their usual warning.
    if (!tasks) ConfigUtil::LogTableNotLoaded("MainTaskConfigMgr", ConfigPathConfig::MAIN_TASK_CONFIG_PATH);
    mainTaskConfigList = tasks.value_or(decltype(mainTaskConfigList){});

    auto chests = ConfigUtil::LoadList<MainTaskChestRewardConfig>(ConfigPathConfig::MAIN_TASK_CHEST_REWARD_CONFIG_PATH);
    if (!chests)
        ConfigUtil::LogTableNotLoaded("MainTaskConfigMgr", ConfigPathConfig::MAIN_TASK_CHEST_REWARD_CONFIG_PATH);
    mainTaskChestRewardConfigList = chests.value_or(decltype(mainTaskChestRewardConfigList){});
}

std::shared_ptr<MainTaskConfig> MainTaskConfigMgr::GetMainTaskConfigById(int id) {
    // Table order need not follow the ids; with duplicate ids the first row wins.
    for (const auto& task : mainTaskConfigList)
        if (task->id == id) return task;
    DebugLogUtil::LogWarning(Format("GetMainTaskConfigById error, id: {0} is not exist", {std::to_string(id)}));
    return nullptr;
}

std::shared_ptr<MainTaskChestRewardConfig> MainTaskConfigMgr::GetChestRewardConfigByOpenChestTime(int openChestTime) {
    return ConfigUtil::RowByIndex(mainTaskChestRewardConfigList, openChestTime, "GetChestRewardConfigByOpenChestTime");
}

std::vector<std::shared_ptr<MainTaskConfig>> MainTaskConfigMgr::GetFirstTaskInEveryTypeMainTask() {
    std::vector<std::shared_ptr<MainTaskConfig>> firsts;
    // Both conditions must hold: a task with unlockLevel 5 and unlockChapter 0 is left out.
    for (const auto& task : mainTaskConfigList)
        if (task->unlockLevel > 0 && task->unlockChapter > 0) firsts.push_back(task);
    return firsts;
}

}  // namespace game
