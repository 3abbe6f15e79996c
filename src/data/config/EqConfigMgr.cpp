#include "data/config/EqConfigMgr.h"

#include "data/config/ConfigPathConfig.h"
#include "data/config/ConfigUtil.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/ItemIdEnum.h"

namespace game {

EqConfigMgr& EqConfigMgr::instance() {
    static EqConfigMgr mgr;
    return mgr;
}

std::shared_ptr<EqConfig> EqConfigMgr::GetEqConfigById(int itemId) {
    auto config = ConfigUtil::GetOrLoad(eqConfigDict, ConfigPathConfig::EQ_PATH, itemId);
    if (!config) DebugLogUtil::LogWarning("eqConfig is null, itemid: " + std::to_string(itemId));
    return config;
}

bool EqConfigMgr::CheckIsHasEqConfigById(int itemId) {
    if (!ItemIdEnum::IsEq(itemId)) return false;
    return ResourceUtil::Load<platform::TextAsset>(std::string(ConfigPathConfig::EQ_PATH) + std::to_string(itemId)) !=
           nullptr;
}

QualityEnum EqConfigMgr::GetEqOriginQuality(int itemId) {
    auto config = GetEqConfigById(itemId);
    return config ? config->originQuality : QualityEnum::N;
}

}  // namespace game
