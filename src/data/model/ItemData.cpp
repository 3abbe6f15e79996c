/*
 * Builds item stacks and derives from the item id what a stack does not store. The named factories
 * all go through InsItemData with a fixed id and level 1.
 */
#include "data/model/ItemData.h"

#include "data/config/ItemConfigMgr.h"
#include "foundation/ItemIdEnum.h"

namespace game {

QualityEnum ItemData::quality() const { return ItemIdEnum::GetItemQuality(itemId); }

std::shared_ptr<const ItemConfig> ItemData::GetConfig() const { return ItemConfigMgr::instance().GetItemConfigById(itemId); }

ItemData ItemData::InsItemData(int itemId, int num, int level, QualityEnum) {
    ItemData d;
    d.itemId = itemId;
    d.num = num;
    d.level = level;
    // Name and icon stay empty; a caller that needs them has to fill them or read GetConfig.
    return d;
}

ItemData ItemData::InsCoinItemData(int num) { return InsItemData(ItemIdEnum::Coin, num); }
ItemData ItemData::InsDiamondItemData(int num) { return InsItemData(ItemIdEnum::Diamond, num); }
ItemData ItemData::InsExpItemData(int num) { return InsItemData(ItemIdEnum::Exp, num); }
ItemData ItemData::InsEnhanceResItemData(int num) { return InsItemData(ItemIdEnum::EnhanceRes, num); }
ItemData ItemData::InsBreawkThroughResItemData(int num) { return InsItemData(ItemIdEnum::BreakThroughRes, num); }
ItemData ItemData::GetDefault(int) { return InsItemData(ItemIdEnum::Coin, 1); }

// Quality is a method, not a listed JSON field, so it has to be written separately.
void ItemData::JsonWriteComputed(json::Json& j) const { json::Write(j["quality"], quality()); }

}  // namespace game
