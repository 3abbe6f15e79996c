#pragma once
// Reader of the common reward text "itemId,count,unused|...".
#include <string_view>
#include <vector>

#include "data/model/ItemData.h"

namespace game {

struct ModelUtil {
    // Logs the whole text first; entries of fewer than three fields are skipped with an error.
    // Not cached: a new list each call.
    static std::vector<ItemData> ParseCommonRewardStr(std::string_view rewardStr);
};

}  // namespace game
