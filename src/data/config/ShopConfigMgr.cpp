/*
 * Fills one process-wide object with the chest record and the daily selection rows; the getters
 * return what Init left there, so it has to run first.
 */
#include "data/config/ShopConfigMgr.h"

#include "data/config/ConfigPathConfig.h"
#include "data/config/ConfigUtil.h"
#include "foundation/ListUtil.h"

namespace game {

ShopConfigMgr& ShopConfigMgr::instance() {
    static ShopConfigMgr mgr;
    return mgr;
}

void ShopConfigMgr::Init() {
    shopTwoChestConfig = ConfigUtil::LoadRecord<ShopTwoChestConfig>(ConfigPathConfig::SHOP_CHEST_CONFIG_PATH);
    if (!shopTwoChestConfig) ConfigUtil::LogTableNotLoaded("ShopConfigMgr", ConfigPathConfig::SHOP_CHEST_CONFIG_PATH);

    auto list =
        ConfigUtil::LoadList<ShopEveryDaySelectionConfig>(ConfigPathConfig::SHOP_EVERY_DAY_SELECTION_CONFIG_PATH);
    if (!list) ConfigUtil::LogTableNotLoaded("ShopConfigMgr", ConfigPathConfig::SHOP_EVERY_DAY_SELECTION_CONFIG_PATH);
    // A failed load leaves an empty list that callers can still loop over, whereas
    // shopTwoChestConfig stays null in that case.
    everyDaySelectionConfigs = list.value_or(decltype(everyDaySelectionConfigs){});
}

std::vector<std::shared_ptr<ShopEveryDaySelectionConfig>> ShopConfigMgr::GetEveryDaySelectionConfigCloneList() {
    return ListUtil::CloneList(everyDaySelectionConfigs);
}

}  // namespace game
