#pragma once
// Shop records: the daily selections (element of their list) and the gold and silver chests
// (one object in its file).
#include <string>

#include "foundation/JsonCodec.h"

namespace game {

struct ShopEveryDaySelectionConfig {
    int itemId = 0;
    int weight = 0;  // chance of being offered
    int price = 0;
    int priceItemId = 0;  // the currency
    int num = 0;          // count sold; 0: from the offline earnings
    JSON_FIELDS(ShopEveryDaySelectionConfig, itemId, weight, price, priceItemId, num)
};

// Contents "itemId,count,weight|...".
struct ShopTwoChestConfig {
    std::string goldChestWeaponContent;
    std::string goldChestArmorContent;
    std::string goldChestSubWeaponContent;
    std::string silverChestContent;

    // The four decoded lists (ChestConfigReward) and their draws join here with ItemData.

    JSON_FIELDS(ShopTwoChestConfig, goldChestWeaponContent, goldChestArmorContent, goldChestSubWeaponContent,
                silverChestContent)
};

}  // namespace game
