#pragma once
// One skill of the skill table ("Config/skill_config/<id>"), its monster cast condition and
// the skill a role holds.
#include <memory>
#include <string>
#include <vector>

#include "foundation/BattleEnums.h"
#include "foundation/JsonCodec.h"

namespace game {

// When a monster casts a skill. Distance: the hero within value1, after a random delay up to
// value2 seconds. Hp: own HP fraction below value1 and the hero within value2 (0 = attack
// distance). canRepeat false: the skill is dropped after its first cast.
struct MonsterSkillCondition {
    MonsterSkillConditionsType type = MonsterSkillConditionsType::None;
    float value1 = 0;
    float value2 = 0;
    bool canRepeat = false;
    JSON_FIELDS(MonsterSkillCondition, type, value1, value2, canRepeat)
};

struct SkillConfig {
    int skillId = 30001;
    std::string skillName = "冲锋";
    std::string key = "charge";  // the controller template is "Skill_" + key
    int level = 1;
    std::string tag;
    std::vector<std::string> valueList;  // tagged parameters: F, P, A, D, T or E and the value
    std::string desc;
    float cdTime = 3;
    std::vector<std::string> heroAnim;
    std::vector<std::string> monsterAnim;
    std::string decsForUserDetail;
    std::string descForUserSimple;
    std::string skillEffect;           // "name" or "name|name"; only the first is read
    std::string monsterEmitCondition;  // "type,value1,value2,canRepeat" or "-1"
    std::string icon;
    float mp = 2;
    float singTime = 0;
    bool singNoBreak = false;
    std::string singWord;
    std::string skillHitEffect;  // "name" or "name|name"

    // Decoded on first use and shared by every holder of the record (SkillConfigExpond).
    mutable std::shared_ptr<MonsterSkillCondition> monsterCondition;
    mutable std::vector<std::string> skillEffectArr;
    mutable std::vector<std::string> skillBtHitEffectArr;

    // Entry `index` of valueList; beyond the list "F1" after an error log.
    std::string GetValue(int index) const;

    JSON_FIELDS(SkillConfig, skillId, skillName, key, level, tag, valueList, desc, cdTime, heroAnim, monsterAnim,
                decsForUserDetail, descForUserSimple, skillEffect, monsterEmitCondition, icon, mp, singTime,
                singNoBreak, singWord, skillHitEffect)
};

// The skill a role holds.
struct NewSkillData {
    int level = 1;
    std::shared_ptr<SkillConfig> skillConfig;

    int id() const { return skillConfig->skillId; }
    float cdTime() const { return skillConfig->cdTime; }

    JSON_FIELDS(NewSkillData, level, skillConfig)
};

}  // namespace game
