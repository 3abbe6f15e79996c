#pragma once
// How entrust stages scale their monsters by task type and difficulty: nine rows built in
// code on first use.
#include <memory>
#include <vector>

#include "data/config/EntrustTaskConfig.h"

namespace game {

class EntrustMosnterPropertyComputedCoefficientConfigMgr {
public:
    static EntrustMosnterPropertyComputedCoefficientConfigMgr& instance();

    std::vector<std::shared_ptr<EntrustMonsterPropertyComputedCoefficientConfig>> configList;  // empty until first use

    // The row of that type and difficulty; row 0, with an information line, when none matches.
    std::shared_ptr<EntrustMonsterPropertyComputedCoefficientConfig> GetConfig(EntrustTaskType taskType,
                                                                               EntrustTaskDiffculty diffculty);
};

}  // namespace game
