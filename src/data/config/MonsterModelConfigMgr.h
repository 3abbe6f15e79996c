#pragma once
// Monster models, one resource per id, loaded on first lookup. A missing model reads as model 18001.
#include <map>
#include <memory>

#include "data/config/MonsterModelConfig.h"

namespace game {

class MonsterModelConfigMgr {
public:
    static MonsterModelConfigMgr& instance();

    std::map<int, std::shared_ptr<MonsterModelConfig>> dict;

    void Init() {}
    // Model 18001 after a warning when the id has no record; null when 18001 is missing too.
    std::shared_ptr<MonsterModelConfig> GetMonsterModelConfigById(int id);
    std::shared_ptr<MonsterModelConfig> GetDefaultMonsterModelConfig();
};

}  // namespace game
