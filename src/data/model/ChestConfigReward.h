#pragma once
// One weighted entry of a chest's or a shop chest's contents.
#include "data/model/ItemData.h"
#include "foundation/JsonCodec.h"

namespace game {

struct ChestConfigReward {
    ItemData itemData;  // item id and count, level 1
    int weight = 0;
    JSON_FIELDS(ChestConfigReward, itemData, weight)
};

}  // namespace game
