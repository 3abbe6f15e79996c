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

}  // namespace game
