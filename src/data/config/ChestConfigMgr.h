#pragma once
// Chests, one resource per chest item id, loaded on first lookup. A missing chest reads as chest 50001.
#include <map>
#include <memory>

#include "data/config/ChestConfig.h"

namespace game {

class ChestConfigMgr {
public:
    static ChestConfigMgr& instance();

    std::map<int, std::shared_ptr<ChestConfig>> chestConfigDict;

    // Chest 50001 with an error when the id has no record; null when 50001 is missing too.
    std::shared_ptr<ChestConfig> GetChestConfigById(int chestItemId);
    std::shared_ptr<ChestConfig> GetDefaultChestConfig();
    // The chest of offline earnings.
    std::shared_ptr<ChestConfig> GetOfflineEarnSpecifyChest();
};

}  // namespace game
