#include "data/config/MainTaskConfig.h"

#include "data/config/ConfigUtil.h"
#include "data/model/ModelUtil.h"
#include "foundation/DebugLogUtil.h"

namespace game {

const std::vector<ItemData>& MainTaskConfig::getReward() const {
    if (rewardItemDataList) return *rewardItemDataList;
    // Made before parsing, so a text without a valid entry still leaves a kept empty list.
    rewardItemDataList.emplace();
    for (const auto& entry : ConfigUtil::Split(rewards, '|')) {
        auto fields = ConfigUtil::Split(entry, ',');
        if (fields.size() < 3) {
            DebugLogUtil::LogError("propertyStrList length is less than 2");
            continue;
        }
        // The third field has no effect.
        rewardItemDataList->push_back(
            ItemData::InsItemData(ConfigUtil::ParseInt(fields[0]), ConfigUtil::ParseInt(fields[1]), 1));
    }
    return *rewardItemDataList;
}

const std::vector<ItemData>& MainTaskChestRewardConfig::GetReward() const {
    if (!rewardList) rewardList = ModelUtil::ParseCommonRewardStr(reward);
    return *rewardList;
}

}  // namespace game
