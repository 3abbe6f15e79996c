/*
 * Looks up break-through configs by id and falls back to a default design when the id is unknown.
 * Init loads the rows into configList, and Find moves through the id map first and the list
 * second, adding each row it finds to the map. Init has to run before lookups can succeed.
 */
#include "data/config/EqBreakThroughConfigMgr.h"

#include "data/config/ConfigPathConfig.h"
#include "data/config/ConfigUtil.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"

namespace game {

namespace {
constexpr int kDefaultBreakThroughId = 60001;
}

EqBreakThroughConfigMgr& EqBreakThroughConfigMgr::instance() {
    static EqBreakThroughConfigMgr mgr;
    return mgr;
}

void EqBreakThroughConfigMgr::Init() {
    auto list = ConfigUtil::LoadList<EqBreakThroughConfig>(ConfigPathConfig::EQ_BREAK_THROUGH_CONFIG_PATH);
    if (!list) ConfigUtil::LogTableNotLoaded("EqBreakThroughConfigMgr", ConfigPathConfig::EQ_BREAK_THROUGH_CONFIG_PATH);
    configList = list.value_or(decltype(configList){});
}

// The fallback carries its own id: asking for an unknown 60005 returns the row with id 60001, so
// callers should not assume the ids agree.
std::shared_ptr<EqBreakThroughConfig> EqBreakThroughConfigMgr::GetEqBreakThroughConfigById(int id) {
    if (auto config = Find(id)) return config;
    DebugLogUtil::LogWarning(Format("加载装备突破配置失败, id: {0}", {std::to_string(id)}));
    // The default is tried once: asking for it again would never end without its row.
    auto fallback = id == kDefaultBreakThroughId ? nullptr : Find(kDefaultBreakThroughId);
    if (!fallback) ConfigUtil::LogDefaultMissing("GetEqBreakThroughConfigById", kDefaultBreakThroughId);
    return fallback;
}

// Misses are not remembered, so an unknown id scans the whole list on each call. The fallback is
// not stored under the unknown id either, which keeps the warning coming every time.
std::shared_ptr<EqBreakThroughConfig> EqBreakThroughConfigMgr::Find(int id) {
    if (auto it = eqBreakThroughConfigDict.find(id); it != eqBreakThroughConfigDict.end()) return it->second;
    for (const auto& row : configList) {
        if (row->id == id) {
            eqBreakThroughConfigDict.emplace(id, row);
            return row;
        }
    }
    return nullptr;
}

}  // namespace game
