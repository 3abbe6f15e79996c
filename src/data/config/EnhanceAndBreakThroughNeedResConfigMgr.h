#pragma once
// What an enhance or break-through costs by equipment level, loaded at start-up.
#include <memory>
#include <vector>

#include "data/config/EqEnhanceConfig.h"

namespace game {

class EnhanceAndBreakThroughNeedResConfigMgr {
public:
    static EnhanceAndBreakThroughNeedResConfigMgr& instance();

    std::vector<std::shared_ptr<EnhanceAndBreakThroughNeedResConfig>> configList;

    void Init();
    // Row level-1; the last row, with a warning, above the end. Null only when the table did not load.
    std::shared_ptr<EnhanceAndBreakThroughNeedResConfig> GetEnhanceNeedResByLevel(int level);
};

}  // namespace game
