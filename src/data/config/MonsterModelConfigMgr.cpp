/*
 * Finds monster models through ConfigUtil's cached lookup and substitutes the default model for a
 * missing one. Models are returned without cloning, so a caller should only read them.
 */
#include "data/config/MonsterModelConfigMgr.h"

#include "data/config/ConfigPathConfig.h"
#include "data/config/ConfigUtil.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"

namespace game {

namespace {
constexpr int kDefaultModelId = 18001;
}

MonsterModelConfigMgr& MonsterModelConfigMgr::instance() {
    static MonsterModelConfigMgr mgr;
    return mgr;
}

std::shared_ptr<MonsterModelConfig> MonsterModelConfigMgr::GetMonsterModelConfigById(int id) {
    if (auto config = ConfigUtil::GetOrLoad(dict, ConfigPathConfig::MONSTER_MODEL_CONFIG_PATH, id)) return config;
    // The substitute keeps its own modelId, so the model returned may carry another id than the
    // one asked for.
    DebugLogUtil::LogWarning(Format("GetMonsterModelConfigById fail, id = {0}", {std::to_string(id)}));
    // The default is tried once: asking for it again would never end without its record.
    auto fallback = id == kDefaultModelId
                        ? nullptr
                        : ConfigUtil::GetOrLoad(dict, ConfigPathConfig::MONSTER_MODEL_CONFIG_PATH, kDefaultModelId);
    // When the default itself is requested and missing, both the warning above and this message
    // are logged.
    if (!fallback) ConfigUtil::LogDefaultMissing("GetMonsterModelConfigById", kDefaultModelId);
    return fallback;
}

std::shared_ptr<MonsterModelConfig> MonsterModelConfigMgr::GetDefaultMonsterModelConfig() {
    return GetMonsterModelConfigById(kDefaultModelId);
}

}  // namespace game
