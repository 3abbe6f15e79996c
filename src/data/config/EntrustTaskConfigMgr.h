#pragma once
// Entrust tasks, one list loaded at start-up and grouped by difficulty.
#include <map>
#include <memory>
#include <vector>

#include "data/config/EntrustTaskConfig.h"

namespace game {

class EntrustTaskConfigMgr {
public:
    static EntrustTaskConfigMgr& instance();

    std::vector<std::shared_ptr<EntrustTaskConfig>> taskConfigList;
    std::map<EntrustTaskDiffculty, std::vector<std::shared_ptr<EntrustTaskConfig>>> dict;

    void Init();
    // Null, with a warning, for an unknown id.
    std::shared_ptr<EntrustTaskConfig> GetEntrustTaskConfigById(int id);
    // One task drawn for each difficulty asked, in order; the same task may come twice.
    std::vector<std::shared_ptr<EntrustTaskConfig>> GetEntrustTaskConfgByDiffcultList(
        const std::vector<EntrustTaskDiffculty>& difficultyList);
};

}  // namespace game
