#pragma once
// Readers of a skill record: its tagged parameters, their display texts, the monster cast
// condition and the effect names. The decodings are cached on the shared record.
#include <memory>
#include <string>

#include "data/config/SkillConfig.h"
#include "foundation/BattleEnums.h"
#include "foundation/CoreEnums.h"

namespace game {

struct SkillConfigExpond {
    // An index beyond the list reads the "F1" that GetValue gives; a wrong tag warns and gives
    // the fallback: 0, 0, None, Ad, Single.
    static float GetFloatInValueList(const SkillConfig& skillConfig, int index);
    static float GetPercentFloatInValueList(const SkillConfig& skillConfig, int index);  // 50 means 50 %
    static PropertyTypeEnum GetPropertyInValueList(const SkillConfig& skillConfig, int index);
    static DamageType GetDamageTypeInValueList(const SkillConfig& skillConfig, int index);
    static SkillAreaType GetAreaTypeInValueList(const SkillConfig& skillConfig, int index);

    // A new held skill of level 1.
    static std::shared_ptr<NewSkillData> ToSkillData(std::shared_ptr<SkillConfig> skillConfig);

    // What the skill details show for one parameter.
    static std::string GetTargetIndexParmsString(const SkillConfig& skillConfig, int index);
    static int GetPropertyParmsNum(const SkillConfig& skillConfig);

    // Null for "-1" or a malformed text (with a warning); decoded once, then the same object.
    static std::shared_ptr<MonsterSkillCondition> GetMonsterSkillConditions(const SkillConfig& skillConfig);

    static std::string GetFirstEffect(const SkillConfig& skillConfig);
    static std::string GetFirstBeHitEffect(const SkillConfig& skillConfig);
    // "Def" when skillHitEffect holds one name only.
    static std::string GetSecondBeHitEffect(const SkillConfig& skillConfig);
};

}  // namespace game
