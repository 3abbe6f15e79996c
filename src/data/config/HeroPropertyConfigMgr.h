#pragma once
// The hero's level table, loaded at start-up.
#include <memory>
#include <vector>

#include "data/config/HeroPropertyConfig.h"

namespace game {

class HeroPropertyConfigMgr {
public:
    static HeroPropertyConfigMgr& instance();

    std::vector<std::shared_ptr<HeroPropertyConfig>> heroPropertyConfigList;

    void Init();
    // Row level-1; the last row, with an error, above the end. Null only when the table did not load.
    std::shared_ptr<HeroPropertyConfig> GetHeroPropertyConfigByLevel(int level);
};

}  // namespace game
