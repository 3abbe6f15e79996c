/*
 * Loads the enhance table into memory and turns a level and a property into a growth ratio. Init
 * has to run first, since lookups read the list it fills and do not load anything themselves. A
 * lookup by level finds the row and hands it to the property switch, which callers already holding
 * a row can use directly.
 */
#include "data/config/EqEnhanceConfigMgr.h"

#include "data/config/ConfigPathConfig.h"
#include "data/config/ConfigUtil.h"

namespace game {

EqEnhanceConfigMgr& EqEnhanceConfigMgr::instance() {
    static EqEnhanceConfigMgr mgr;
    return mgr;
}

void EqEnhanceConfigMgr::Init() {
    auto list = ConfigUtil::LoadList<EqEnhanceConfig>(ConfigPathConfig::EQ_ENHANCE_CONFIG_PATH);
    if (!list) ConfigUtil::LogTableNotLoaded("EqEnhanceConfigMgr", ConfigPathConfig::EQ_ENHANCE_CONFIG_PATH);
    // A failed load leaves an empty list, so lookups then find no row and ratios come out as 0.
    eqGrowUpRatioConfigList = list.value_or(decltype(eqGrowUpRatioConfigList){});
}

std::shared_ptr<EqEnhanceConfig> EqEnhanceConfigMgr::GetEqEnhanceConfig(int level) {
    return ConfigUtil::RowByLevel(eqGrowUpRatioConfigList, level, "GetEqEnhanceConfig", ConfigUtil::LogKind::None, {});
}

float EqEnhanceConfigMgr::GetEnhanceRatioByPropertyType(PropertyTypeEnum propertyType, int level) {
    // Level 1 counts as not enhanced, whatever its row holds: level 1 gives 0, level 2 reads index
    // 1.
    if (level < 2) return 0;
    return GetRatioByProperty(propertyType, GetEqEnhanceConfig(level));
}

float EqEnhanceConfigMgr::GetRatioByProperty(PropertyTypeEnum propertyType,
                                             const std::shared_ptr<EqEnhanceConfig>& row) {
    if (!row) return 0;
    switch (propertyType) {
        case PropertyTypeEnum::MaxHp:
            return row->maxHpGrowUpRatios;
        case PropertyTypeEnum::AdAtkValue:
            return row->adAtkValueGrowUpRatios;
        case PropertyTypeEnum::ApAtkValue:
            return row->apAtkValueGrowUpRatios;
        case PropertyTypeEnum::AdDefenceValue:
            return row->adDefenceValueGrowUpRatios;
        case PropertyTypeEnum::ApDefenceValue:
            return row->apDefenceValueGrowUpRatios;
        default:
            return 0;
    }
}

}  // namespace game
