#pragma once
// One chest ("Config/chest_config/<chest item id>").
#include <string>

#include "foundation/ItemEnums.h"
#include "foundation/JsonCodec.h"

namespace game {

struct ChestConfig {
    int id = 0;
    ChestType chestType{};
    int isAuto = 0;      // 1: opens by itself
    std::string reward;  // "itemId,count,weight,unused|..."

    // rewardList (ChestConfigReward) and the opening rules join here with ItemData.

    JSON_FIELDS(ChestConfig, id, chestType, isAuto, reward)
};

}  // namespace game
