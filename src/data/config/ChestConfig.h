#pragma once
// One chest ("Config/chest_config/<chest item id>") and how it opens.
#include <optional>
#include <string>
#include <vector>

#include "data/model/ChestConfigReward.h"
#include "data/model/ItemData.h"
#include "foundation/ItemEnums.h"
#include "foundation/JsonCodec.h"

namespace game {

// What offline earnings give per minute at the hero's current level. An offline-earnings chest
// holds hours of it; the offline-earnings service supplies these numbers once it joins.
struct OfflineEarnRate {
    int coinPerMinute = 0;
    int enhanceResPerMinute = 0;
};

struct ChestConfig {
    int id = 0;
    ChestType chestType{};
    int isAuto = 0;      // 1: opens by itself
    std::string reward;  // "itemId,count,weight,unused|..."

    // Run time: `reward` decoded on first use.
    mutable std::optional<std::vector<ChestConfigReward>> rewardList;

    // Entries of fewer than four fields are skipped with an error.
    const std::vector<ChestConfigReward>& GetRewardList() const;
    // The items of one opening, each a new record, so callers may merge counts into them.
    std::vector<ItemData> OpenChest(const OfflineEarnRate& offlineEarnRate) const;
    // n hours of offline earnings, n the count of the first entry (coin or enhance material).
    static std::vector<ItemData> OpenType3Chest(const std::vector<ChestConfigReward>& rewardList,
                                                const OfflineEarnRate& offlineEarnRate);
    // The chest itself as one item, named and drawn as its item configuration says.
    ItemData ToItemData() const;
    bool GetIsAuto() const { return isAuto == 1; }

    JSON_FIELDS(ChestConfig, id, chestType, isAuto, reward)
};

}  // namespace game
