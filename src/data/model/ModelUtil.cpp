/*
 * Turns reward text into a list of items, one per well-formed entry in the text's order, without
 * merging entries that share an id.
 */
#include "data/model/ModelUtil.h"

#include "data/config/ConfigUtil.h"
#include "foundation/DebugLogUtil.h"

namespace game {

std::vector<ItemData> ModelUtil::ParseCommonRewardStr(std::string_view rewardStr) {
    DebugLogUtil::Log(rewardStr);
    std::vector<ItemData> list;
    for (const auto& entry : ConfigUtil::Split(rewardStr, '|')) {
        auto fields = ConfigUtil::Split(entry, ',');
        // With "7,5,0|8,2" the list holds just item 7 with count 5, since the second entry has two
        // fields.
        if (fields.size() < 3) {
            DebugLogUtil::LogError("propertyStrList length is less than 2");
            continue;
        }
        // The third field has no effect.
        list.push_back(ItemData::InsItemData(ConfigUtil::ParseInt(fields[0]), ConfigUtil::ParseInt(fields[1]), 1));
    }
    return list;
}

}  // namespace game
