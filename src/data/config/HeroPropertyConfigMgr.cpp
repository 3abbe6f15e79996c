/*
 * Loads the hero's level table and serves rows from it by level. Init must come before the first
 * lookup, because a lookup only reads the list already in memory.
 */
#include "data/config/HeroPropertyConfigMgr.h"

#include "data/config/ConfigPathConfig.h"
#include "data/config/ConfigUtil.h"

namespace game {

HeroPropertyConfigMgr& HeroPropertyConfigMgr::instance() {
    static HeroPropertyConfigMgr mgr;
    return mgr;
}

void HeroPropertyConfigMgr::Init() {
    auto list = ConfigUtil::LoadList<HeroPropertyConfig>(ConfigPathConfig::HERO_PROPERTY_CONFIG_PATH);
    if (!list) ConfigUtil::LogTableNotLoaded("HeroPropertyConfigMgr", ConfigPathConfig::HERO_PROPERTY_CONFIG_PATH);
    heroPropertyConfigList = list.value_or(decltype(heroPropertyConfigList){});
}

std::shared_ptr<HeroPropertyConfig> HeroPropertyConfigMgr::GetHeroPropertyConfigByLevel(int level) {
    // With three rows loaded, level 2 gives index 1, while level 9 gives index 2 and logs the
    // error.
    return ConfigUtil::RowByLevel(
        heroPropertyConfigList, level, "GetHeroPropertyConfigByLevel", ConfigUtil::LogKind::Error,
        "GetHeroPropertyConfigByLevel error, level is more than hero proeprty config list length");
}

}  // namespace game
