#pragma once
// The enhance ratios by equipment level, loaded at start-up.
#include <memory>
#include <vector>

#include "data/config/EqEnhanceConfig.h"
#include "foundation/CoreEnums.h"

namespace game {

class EqEnhanceConfigMgr {
public:
    static EqEnhanceConfigMgr& instance();

    std::vector<std::shared_ptr<EqEnhanceConfig>> eqGrowUpRatioConfigList;

    void Init();
    // Row level-1; the last row above the end, silently. Null only when the table did not load.
    std::shared_ptr<EqEnhanceConfig> GetEqEnhanceConfig(int level);
    // 0 below level 2.
    float GetEnhanceRatioByPropertyType(PropertyTypeEnum propertyType, int level);
    // The row's ratio of one of the five enhanced properties, 0 for the others (and for no row).
    float GetRatioByProperty(PropertyTypeEnum propertyType, const std::shared_ptr<EqEnhanceConfig>& row);
};

}  // namespace game
