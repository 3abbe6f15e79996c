#pragma once
// What monsters of one model share ("Config/monster_model_config/<id>"); 18001 is the default.
#include <string>
#include <vector>

#include "foundation/JsonCodec.h"

namespace game {

struct MonsterModelConfig {
    int modelId = 0;
    float moveSpeed = 0;
    float maxAtkDistance = 0;
    std::string monsterIcon;  // the body template name
    std::string monsterName;
    std::string monsterDes;
    float atkSpeed = 0;
    int normalAtkSkillId = 0;
    int ctrlSkillId = 0;
    std::vector<int> activeSkillIdList;
    std::vector<int> passiveSkillIdList;
    std::string headIcon;
    JSON_FIELDS(MonsterModelConfig, modelId, moveSpeed, maxAtkDistance, monsterIcon, monsterName, monsterDes, atkSpeed,
                normalAtkSkillId, ctrlSkillId, activeSkillIdList, passiveSkillIdList, headIcon)
};

}  // namespace game
