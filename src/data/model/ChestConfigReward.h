#pragma once
// One weighted entry of a chest's or a shop chest's contents.
#include <string_view>
#include <vector>

#include "data/model/ItemData.h"
#include "foundation/JsonCodec.h"

namespace game {

struct ChestConfigReward {
    ItemData itemData;  // item id and count, level 1
    int weight = 0;

    // Entries "id,count,weight[,…]" separated by "|"; an entry with fewer than `minFields`
    // fields is logged and skipped.
    static std::vector<ChestConfigReward> ParseList(std::string_view text, size_t minFields);

    JSON_FIELDS(ChestConfigReward, itemData, weight)
};

}  // namespace game
