/*
 * Looks up item records by id, keeping loaded ones in dict, and answers icon and name questions
 * from them. An id without a record gets a substitute, so callers can read the result without a
 * null check.
 */
#include "data/config/ItemConfigMgr.h"

#include "data/config/ConfigPathConfig.h"
#include "data/config/ConfigUtil.h"
#include "data/config/EqConfigMgr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/ItemIdEnum.h"

namespace game {

ItemConfigMgr& ItemConfigMgr::instance() {
    static ItemConfigMgr mgr;
    return mgr;
}

std::shared_ptr<ItemConfig> ItemConfigMgr::GetItemConfigById(int id) {
    if (auto config = ConfigUtil::GetOrLoad(dict, ConfigPathConfig::COMMON_ITEM_CONFIG_PATH, id)) return config;
    DebugLogUtil::LogWarning("GetItemConfigById error unknow item, id = " + std::to_string(id));
    return GetDefaultItemConfig();
}

std::shared_ptr<ItemConfig> ItemConfigMgr::GetDefaultItemConfig() {
    // Built anew each time, so a caller changing its copy affects nobody else.
    return std::make_shared<ItemConfig>(ItemConfig::Ins(ItemIdEnum::Coin, "", QualityEnum::N, "", ""));
}

std::string ItemConfigMgr::GetItemIconById(int id) {
    // Equipment has its own table, so this test must come before the item lookup, which would only
    // warn and give an empty icon.
    if (ItemIdEnum::IsEq(id)) {
        // The equipment manager has warned already when the record is missing.
        auto eqConfig = EqConfigMgr::instance().GetEqConfigById(id);
        return eqConfig ? eqConfig->icon : "";
    }
    return GetItemConfigById(id)->icon;
}

std::string ItemConfigMgr::GetNameByItemId(int itemId) { return GetItemConfigById(itemId)->name; }

}  // namespace game
