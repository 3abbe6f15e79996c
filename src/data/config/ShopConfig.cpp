/*
 * Decodes the chest content texts into weighted reward lists and draws one item from them. Each
 * chest kind has its own text and cache, while parsing and drawing are shared. A text is parsed on
 * first use, so changing it afterwards does not alter the draws.
 */
#include "data/config/ShopConfig.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "data/config/ConfigUtil.h"
#include "foundation/DebugLogUtil.h"
#include "platform/core/Random.h"

namespace game {

namespace {

// The returned reference points into the cache passed in, so it is valid only as long as the
// config object that owns it.
const std::vector<ChestConfigReward>& Parsed(std::optional<std::vector<ChestConfigReward>>& cache,
                                             const std::string& text) {
    if (!cache) {
        std::vector<ChestConfigReward> list;
        ShopTwoChestConfig::PastChestContent(text, list);
        // Set even when the text yields no entries, so such a text is not parsed again.
        cache = std::move(list);
    }
    return *cache;
}

}  // namespace

const std::vector<ChestConfigReward>& ShopTwoChestConfig::GetGoldChestWeaponReward() const {
    return Parsed(goldWeaponChestRewardList, goldChestWeaponContent);
}

const std::vector<ChestConfigReward>& ShopTwoChestConfig::GetGoldChestArmorReward() const {
    return Parsed(goldArmorChestRewardList, goldChestArmorContent);
}

const std::vector<ChestConfigReward>& ShopTwoChestConfig::GetGoldChestSubWeaponReward() const {
    return Parsed(goldSubWeaponChestRewardList, goldChestSubWeaponContent);
}

const std::vector<ChestConfigReward>& ShopTwoChestConfig::GetSilverChestReward() const {
    return Parsed(silverChestRewardList, silverChestContent);
}

std::optional<ItemData> ShopTwoChestConfig::OpenWeaponGoldChest() const {
    return ComputedWeightToOpenChest(GetGoldChestWeaponReward());
}

std::optional<ItemData> ShopTwoChestConfig::OpenArmorGoldChest() const {
    return ComputedWeightToOpenChest(GetGoldChestArmorReward());
}

std::optional<ItemData> ShopTwoChestConfig::OpenSubWeaponGoldChest() const {
    return ComputedWeightToOpenChest(GetGoldChestSubWeaponReward());
}

std::optional<ItemData> ShopTwoChestConfig::OpenSilverChest() const {
    return ComputedWeightToOpenChest(GetSilverChestReward());
}

void ShopTwoChestConfig::PastChestContent(std::string_view text, std::vector<ChestConfigReward>& list) {
    list = ChestConfigReward::ParseList(text, 3);
}

std::optional<ItemData> ShopTwoChestConfig::ComputedWeightToOpenChest(const std::vector<ChestConfigReward>& list) {
    // No entries means no item, and no random number is drawn.
    if (list.empty()) return std::nullopt;
    // Summed wide: two weights near the int limit must not overflow; the draw stops at INT_MAX.
    int64_t total = 0;
    for (const auto& entry : list) total += entry.weight;
    // Clamped before the cast: a total of 3000000000 becomes 2147483647 and does not turn
    // negative.
    int r = platform::Random::Range(0, static_cast<int>(std::clamp<int64_t>(total, INT_MIN, INT_MAX)));
    int64_t sum = 0;
    // The first entry whose running sum reaches r wins. With weights 10, 30 and 60 and r = 35, the
    // sums are 10 and then 40, so the second entry is returned.
    for (const auto& entry : list) {
        sum += entry.weight;
        if (sum >= r) return entry.itemData;
    }
    return std::nullopt;
}

}  // namespace game
