/*
 * Describes one non-equipment item as it is decoded from its resource, and builds such records in
 * code for use as fallbacks when no resource supplies one.
 */
#pragma once
// One item that is not equipment ("Config/common_item_config/<id>").
#include <string>

#include "foundation/CoreEnums.h"
#include "foundation/ItemEnums.h"
#include "foundation/JsonCodec.h"

namespace game {

struct ItemConfig {
    int itemId = 0;
    std::string name;
    QualityEnum quality = QualityEnum::None;
    std::string icon;
    std::string desc;
    ItemType type = ItemType::None;
    int subType = 0;
    std::string tag;

    // Sets only the descriptive fields: type stays None, subType 0 and tag empty. The strings are
    // taken by value and moved in, so the caller's own copies are untouched.
    static ItemConfig Ins(int itemId, std::string name, QualityEnum quality, std::string icon, std::string desc) {
        ItemConfig config;
        config.itemId = itemId;
        config.name = std::move(name);
        config.quality = quality;
        config.icon = std::move(icon);
        config.desc = std::move(desc);
        return config;
    }
    // Item 1; the manager's own default is 50001 (ItemConfigMgr::GetDefaultItemConfig).
    static ItemConfig GetDefault() { return Ins(1, "", QualityEnum::N, "", ""); }

    JSON_FIELDS(ItemConfig, itemId, name, quality, icon, desc, type, subType, tag)
};

}  // namespace game
