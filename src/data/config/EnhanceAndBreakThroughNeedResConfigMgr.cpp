/*
 * Fills configList with the enhance and break-through cost table, then answers lookups by level
 * from it. Init has to run before the first lookup, because nothing else here loads the table.
 */
#include "data/config/EnhanceAndBreakThroughNeedResConfigMgr.h"

#include "data/config/ConfigPathConfig.h"
#include "data/config/ConfigUtil.h"

namespace game {

EnhanceAndBreakThroughNeedResConfigMgr& EnhanceAndBreakThroughNeedResConfigMgr::instance() {
    static EnhanceAndBreakThroughNeedResConfigMgr mgr;
    return mgr;
}

void EnhanceAndBreakThroughNeedResConfigMgr::Init() {
    auto list = ConfigUtil::LoadList<EnhanceAndBreakThroughNeedResConfig>(
        ConfigPathConfig::ENHANCE_AND_BREAK_THROUGH_CONFIG_PATH);
    if (!list)
        ConfigUtil::LogTableNotLoaded("EnhanceAndBreakThroughNeedResConfigMgr",
                                      ConfigPathConfig::ENHANCE_AND_BREAK_THROUGH_CONFIG_PATH);
    // A failed load is logged and leaves an empty list in place, so start-up goes on and later
    // lookups have no row to give.
    configList = list.value_or(decltype(configList){});
}

std::shared_ptr<EnhanceAndBreakThroughNeedResConfig> EnhanceAndBreakThroughNeedResConfigMgr::GetEnhanceNeedResByLevel(
    int level) {
    return ConfigUtil::RowByLevel(configList, level, "GetEnhanceNeedResByLevel", ConfigUtil::LogKind::Warning,
                                  "GetEnhanceNeedResByLevel error, level is more than configList.COunt");
}

}  // namespace game
