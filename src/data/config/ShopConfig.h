#pragma once
// Shop records: the daily selections (element of their list) and the gold and silver chests
// (one object in its file).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/ChestConfigReward.h"
#include "data/model/ItemData.h"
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

    // Run time: the four contents decoded on first use.
    mutable std::optional<std::vector<ChestConfigReward>> goldWeaponChestRewardList;
    mutable std::optional<std::vector<ChestConfigReward>> goldArmorChestRewardList;
    mutable std::optional<std::vector<ChestConfigReward>> goldSubWeaponChestRewardList;
    mutable std::optional<std::vector<ChestConfigReward>> silverChestRewardList;

    const std::vector<ChestConfigReward>& GetGoldChestWeaponReward() const;
    const std::vector<ChestConfigReward>& GetGoldChestArmorReward() const;
    const std::vector<ChestConfigReward>& GetGoldChestSubWeaponReward() const;
    const std::vector<ChestConfigReward>& GetSilverChestReward() const;

    // One drawn item of the list; nothing for empty contents.
    std::optional<ItemData> OpenWeaponGoldChest() const;
    std::optional<ItemData> OpenArmorGoldChest() const;
    std::optional<ItemData> OpenSubWeaponGoldChest() const;
    std::optional<ItemData> OpenSilverChest() const;

    // `list` receives a new list; entries of fewer than three fields are skipped with an error.
    static void PastChestContent(std::string_view text, std::vector<ChestConfigReward>& list);
    // r is drawn from 0..total-1 and the first entry whose running weight reaches r wins, so
    // r = 0 always gives the first entry, even one of weight 0.
    static std::optional<ItemData> ComputedWeightToOpenChest(const std::vector<ChestConfigReward>& list);

    JSON_FIELDS(ShopTwoChestConfig, goldChestWeaponContent, goldChestArmorContent, goldChestSubWeaponContent,
                silverChestContent)
};

}  // namespace game
