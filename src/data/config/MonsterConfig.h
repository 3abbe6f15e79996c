#pragma once
// One monster ("Config/monster_config/<id>"). The manager overwrites the model fields from the
// monster's MonsterModelConfig when it loads the record.
#include <memory>
#include <string>
#include <vector>

#include "foundation/BattleEnums.h"
#include "foundation/CoreEnums.h"
#include "foundation/JsonCodec.h"

namespace game {

struct MonsterModelConfig;
struct MonsterRoleData;

struct MonsterConfig {
    int id = 0;
    MonsterLevelType monsterLevelType{};
    float adAtk = 0;
    float apAtk = 0;
    float adDefence = 0;
    float apDefence = 0;
    float hp = 0;
    float moveSpeed = 0;       // model
    float maxAtkDistance = 0;  // model
    float minAtkDistance = 0;
    float atkSpeed = 0;  // model
    float detectDistance = 0;
    float atkInterval = 1;  // seconds between normal attacks
    float dodgeRate = 0;
    float toughness = 0;
    float critRate = 0;
    float critDamagePercent = 0;
    std::string monsterReward;
    std::string monsterIcon;  // model
    std::string monsterName;  // model
    std::string monsterDes;   // model
    WeaponType weaponType = WeaponType::None;
    ArmorType armorType = ArmorType::None;
    std::string headIcon;  // model
    int modelId = 0;
    float sizeScale = 0;
    int normalAtkSkillId = 0;             // -1: the model's
    int ctrlSkillId = 0;                  // -1: the model's
    std::vector<int> activeSkillIdList;   // empty or first entry -1: the model's
    std::vector<int> passiveSkillIdList;  // empty or first entry -1: the model's

    // Role data of this monster: its own numbers, the model's speeds, distance, look and, where
    // it gives -1 or no list, skills. minAtkDistance is not carried over.
    std::shared_ptr<MonsterRoleData> ToMonsterData() const;

    std::shared_ptr<MonsterModelConfig> GetModelConfig() const;
    // Every field but the four texts monsterReward, monsterIcon, monsterName and monsterDes:
    // readers take names and icons from the model.
    std::shared_ptr<MonsterConfig> Clone() const;

    JSON_FIELDS(MonsterConfig, id, monsterLevelType, adAtk, apAtk, adDefence, apDefence, hp, moveSpeed, maxAtkDistance,
                minAtkDistance, atkSpeed, detectDistance, atkInterval, dodgeRate, toughness, critRate,
                critDamagePercent, monsterReward, monsterIcon, monsterName, monsterDes, weaponType, armorType, headIcon,
                modelId, sizeScale, normalAtkSkillId, ctrlSkillId, activeSkillIdList, passiveSkillIdList)
};

}  // namespace game
