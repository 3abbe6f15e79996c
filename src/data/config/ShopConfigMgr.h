#pragma once
// The shop's chest contents and daily selections, both loaded at start-up.
#include <memory>
#include <vector>

#include "data/config/ShopConfig.h"

namespace game {

class ShopConfigMgr {
public:
    static ShopConfigMgr& instance();

    std::shared_ptr<ShopTwoChestConfig> shopTwoChestConfig;
    std::vector<std::shared_ptr<ShopEveryDaySelectionConfig>> everyDaySelectionConfigs;

    void Init();
    std::shared_ptr<ShopTwoChestConfig> GetTwoChestConfig() { return shopTwoChestConfig; }
    // A new list holding the same rows.
    std::vector<std::shared_ptr<ShopEveryDaySelectionConfig>> GetEveryDaySelectionConfigCloneList();
};

}  // namespace game
