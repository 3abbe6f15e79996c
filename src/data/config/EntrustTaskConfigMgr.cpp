/*
 * Loads the entrust tasks and serves them by id or as random draws per difficulty. Init fills
 * taskConfigList and then dict, whose groups point to the same task objects. Id lookups read the
 * list and draws read the groups, so Init must come before both.
 */
#include "data/config/EntrustTaskConfigMgr.h"

#include "data/config/ConfigPathConfig.h"
#include "data/config/ConfigUtil.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/RandomUtil.h"

namespace game {

EntrustTaskConfigMgr& EntrustTaskConfigMgr::instance() {
    static EntrustTaskConfigMgr mgr;
    return mgr;
}

void EntrustTaskConfigMgr::Init() {
    auto list = ConfigUtil::LoadList<EntrustTaskConfig>(ConfigPathConfig::ENTRUST_TASK_CONFIG_PATH);
    if (!list) ConfigUtil::LogTableNotLoaded("EntrustTaskConfigMgr", ConfigPathConfig::ENTRUST_TASK_CONFIG_PATH);
    taskConfigList = list.value_or(decltype(taskConfigList){});
    // This appends to the groups, so Init counts on running once, against an empty dict.
    for (const auto& task : taskConfigList) dict[task->difficulty].push_back(task);
}

std::shared_ptr<EntrustTaskConfig> EntrustTaskConfigMgr::GetEntrustTaskConfigById(int id) {
    // With duplicate ids the task that comes first in the table wins.
    for (const auto& task : taskConfigList)
        if (task->id == id) return task;
    DebugLogUtil::LogWarning("GetEntrustTaskConfigById error, id is not exist");
    return nullptr;
}

std::vector<std::shared_ptr<EntrustTaskConfig>> EntrustTaskConfigMgr::GetEntrustTaskConfgByDiffcultList(
    const std::vector<EntrustTaskDiffculty>& difficultyList) {
    static const std::vector<std::shared_ptr<EntrustTaskConfig>> none;
    std::vector<std::shared_ptr<EntrustTaskConfig>> drawn;
    for (EntrustTaskDiffculty difficulty : difficultyList) {
        // A difficulty without tasks draws from an empty list: null with the draw's warning.
        auto it = dict.find(difficulty);
        // An entry is pushed even when nothing could be drawn, so result i always belongs to
        // difficultyList[i]. Callers must expect null entries.
        drawn.push_back(RandomUtil::RandomInList(it != dict.end() ? it->second : none));
    }
    return drawn;
}

}  // namespace game
