/*
 * Finds a chest by its item id, loading it on first use and falling back to a default chest. The
 * named getters take the same path, so they too can log and return null.
 */
#include "data/config/ChestConfigMgr.h"

#include "data/config/ConfigPathConfig.h"
#include "data/config/ConfigUtil.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"

namespace game {

namespace {
constexpr int kDefaultChestId = 50001;
}

ChestConfigMgr& ChestConfigMgr::instance() {
    static ChestConfigMgr mgr;
    return mgr;
}

std::shared_ptr<ChestConfig> ChestConfigMgr::GetChestConfigById(int chestItemId) {
    if (auto config = ConfigUtil::GetOrLoad(chestConfigDict, ConfigPathConfig::CHEST_CONFIG_PATH, chestItemId))
        return config;
    // The default is tried once: asking for it again would never end without its record.
    auto fallback = chestItemId == kDefaultChestId
                        ? nullptr
                        : ConfigUtil::GetOrLoad(chestConfigDict, ConfigPathConfig::CHEST_CONFIG_PATH, kDefaultChestId);
    // Logged whether or not the fallback was found, and again on every call for a missing id, as
    // the cached miss leads back here.
    DebugLogUtil::LogError(Format("GetChestConfigById error, chest item id is: {0}", {std::to_string(chestItemId)}));
    // When the default itself was asked for and is missing, both errors appear.
    if (!fallback) ConfigUtil::LogDefaultMissing("GetChestConfigById", kDefaultChestId);
    return fallback;
}

std::shared_ptr<ChestConfig> ChestConfigMgr::GetDefaultChestConfig() { return GetChestConfigById(kDefaultChestId); }
std::shared_ptr<ChestConfig> ChestConfigMgr::GetOfflineEarnSpecifyChest() { return GetChestConfigById(51002); }

}  // namespace game
