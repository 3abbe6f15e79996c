#include "data/config/LevelConfig.h"

#include "data/config/ChestConfigMgr.h"

namespace game {

std::shared_ptr<ChestConfig> LevelConfig::GetChest() const {
    if (chestId == -1) return nullptr;
    return ChestConfigMgr::instance().GetChestConfigById(chestId);
}

}  // namespace game
