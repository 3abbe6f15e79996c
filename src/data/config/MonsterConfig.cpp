#include "data/config/MonsterConfig.h"

#include "data/config/MonsterModelConfigMgr.h"

namespace game {

std::shared_ptr<MonsterModelConfig> MonsterConfig::GetModelConfig() const {
    return MonsterModelConfigMgr::instance().GetMonsterModelConfigById(modelId);
}

std::shared_ptr<MonsterConfig> MonsterConfig::Clone() const {
    auto copy = std::make_shared<MonsterConfig>(*this);
    copy->monsterReward.clear();
    copy->monsterIcon.clear();
    copy->monsterName.clear();
    copy->monsterDes.clear();
    return copy;
}

}  // namespace game
