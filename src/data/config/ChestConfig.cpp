#include "data/config/ChestConfig.h"

#include <algorithm>
#include <climits>

#include "data/config/ConfigUtil.h"
#include "data/config/ItemConfigMgr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/StringFormat.h"
#include "platform/core/Random.h"

namespace game {

namespace {

ItemData NewItemOf(const ChestConfigReward& entry) {
    return ItemData::InsItemData(entry.itemData.itemId, entry.itemData.num, 1);
}

// Each entry by itself: r is drawn from 0..9999 and the entry comes out when its weight is at
// least r, so weight w gives (w + 1) in 10000 and 10000 always.
std::vector<ItemData> OpenEachAlone(const std::vector<ChestConfigReward>& list) {
    std::vector<ItemData> items;
    for (const auto& entry : list) {
        int r = platform::Random::Range(0, 10000);
        if (entry.weight >= r) items.push_back(NewItemOf(entry));
    }
    return items;
}

// Exactly one entry, by a float draw over the summed weights (both ends included).
std::vector<ItemData> OpenOneByWeight(const std::vector<ChestConfigReward>& list) {
    if (list.empty()) return {};
    float total = 0;
    for (const auto& entry : list) total += static_cast<float>(entry.weight);
    float r = platform::Random::Range(0.0f, total);
    float sum = 0;
    for (const auto& entry : list) {
        sum += static_cast<float>(entry.weight);
        if (sum >= r) return {NewItemOf(entry)};
    }
    return {};
}

// Hours of earnings at a rate per minute. A table's hour count can be anything an int holds, so
// the product is taken wide and kept within an int's range.
int HoursOfEarnings(int hours, int perMinute) {
    const double n = static_cast<double>(hours) * 60.0 * static_cast<double>(perMinute);
    return static_cast<int>(std::clamp(n, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

}  // namespace

std::vector<ChestConfigReward> ChestConfigReward::ParseList(std::string_view text, size_t minFields) {
    std::vector<ChestConfigReward> list;
    for (const auto& entry : ConfigUtil::Split(text, '|')) {
        auto fields = ConfigUtil::Split(entry, ',');
        if (fields.size() < minFields) {
            DebugLogUtil::LogError("propertyStrList length is less than 2");
            continue;
        }
        ChestConfigReward item;
        item.itemData = ItemData::InsItemData(ConfigUtil::ParseInt(fields[0]), ConfigUtil::ParseInt(fields[1]), 1);
        item.weight = ConfigUtil::ParseInt(fields[2]);
        list.push_back(item);
    }
    return list;
}

const std::vector<ChestConfigReward>& ChestConfig::GetRewardList() const {
    // A chest entry carries a fourth field, which has no effect.
    if (!rewardList) rewardList = ChestConfigReward::ParseList(reward, 4);
    return *rewardList;
}

std::vector<ItemData> ChestConfig::OpenChest(const OfflineEarnRate& offlineEarnRate) const {
    switch (chestType) {
        case ChestType::WeightNotComputedAlone:
            return OpenEachAlone(GetRewardList());
        case ChestType::WeightComputedAlone:
            return OpenOneByWeight(GetRewardList());
        case ChestType::OfflinEarnChest:
            return OpenType3Chest(GetRewardList(), offlineEarnRate);
        default:
            return {};
    }
}

std::vector<ItemData> ChestConfig::OpenType3Chest(const std::vector<ChestConfigReward>& rewardList,
                                                  const OfflineEarnRate& offlineEarnRate) {
    if (rewardList.empty()) return {};
    const ItemData& first = rewardList[0].itemData;
    const int hours = first.num;
    if (first.itemId == ItemIdEnum::EnhanceRes)
        return {ItemData::InsItemData(ItemIdEnum::EnhanceRes, HoursOfEarnings(hours, offlineEarnRate.enhanceResPerMinute), 1)};
    if (first.itemId == ItemIdEnum::Coin)
        return {ItemData::InsItemData(ItemIdEnum::Coin, HoursOfEarnings(hours, offlineEarnRate.coinPerMinute), 1)};
    DebugLogUtil::Log(
        Format("OpenType3Chest error, item id {0} is not support offline earn", {std::to_string(first.itemId)}));
    return {ItemData::InsItemData(ItemIdEnum::Coin, 1, 1)};
}

ItemData ChestConfig::ToItemData() const {
    ItemData item = ItemData::InsItemData(id, 1, 1);
    // The manager gives a default record for an id it does not know.
    if (auto config = ItemConfigMgr::instance().GetItemConfigById(id)) {
        item.name = config->name;
        item.icon = config->icon;
    }
    return item;
}

}  // namespace game
