/*
 * Looks buffs up by id or by type over one cache, which also keeps misses as null. Lookups by id
 * fall back to a default record, while the search by type reads the cache directly and can end
 * with null.
 */
#include "data/config/BuffConfigMgr.h"

#include "data/config/ConfigPathConfig.h"
#include "data/config/ConfigUtil.h"

namespace game {

namespace {
constexpr int kDefaultBuffId = 80001;
}

BuffConfigMgr& BuffConfigMgr::instance() {
    static BuffConfigMgr mgr;
    return mgr;
}

std::shared_ptr<BuffConfig> BuffConfigMgr::GetBuffConfigById(int id) {
    // A null here may be a miss cached by an earlier call, so the fallback is chosen again on each
    // call.
    if (auto config = ConfigUtil::GetOrLoad(dict, ConfigPathConfig::BUFF_CONFIG_PATH, id)) return config;
    // The default is tried once: asking for it again would never end without its record.
    auto fallback = id == kDefaultBuffId
                        ? nullptr
                        : ConfigUtil::GetOrLoad(dict, ConfigPathConfig::BUFF_CONFIG_PATH, kDefaultBuffId);
    if (!fallback) ConfigUtil::LogDefaultMissing("GetBuffConfigById", kDefaultBuffId);
    return fallback;
}

std::shared_ptr<BuffConfig> BuffConfigMgr::GetDefault() { return GetBuffConfigById(kDefaultBuffId); }
std::shared_ptr<BuffConfig> BuffConfigMgr::GetOneHpShieldBuffConfig() { return GetBuffConfigById(81001); }
std::shared_ptr<BuffConfig> BuffConfigMgr::GetOnePropertyBuffConfig() { return GetBuffConfigById(80101); }

std::shared_ptr<BuffConfig> BuffConfigMgr::GetBuffConfigByType(int type, int subType) {
    int first = 0;
    switch (type) {
        case 1: first = 82001; break;
        case 2: first = 80101; break;
        case 3: first = 81001; break;
        case 6: first = 83001; break;
        case 7: first = 84001; break;
        default: return nullptr;
    }
    // GetBuffConfigById would put the default record in place of a gap, and the search could not
    // end there.
    for (int id = first; id < first + 1000; ++id) {
        auto config = ConfigUtil::GetOrLoad(dict, ConfigPathConfig::BUFF_CONFIG_PATH, id);
        if (!config) break;
        // The type is tested as well because blocks can overlap: 1000 ids from 80101 run to 81100,
        // past 81001.
        if (static_cast<int>(config->type) == type && config->subType == subType) return config;
    }
    return nullptr;
}

}  // namespace game
