#pragma once
// The older skill model. A role's current control effect is still held as a
// SkillEffectHitEffect; SkillData (data/model) carries a list of SkillActualEffect.
#include <vector>

#include "foundation/BattleEnums.h"
#include "foundation/CoreEnums.h"
#include "foundation/EnumNames.h"
#include "foundation/JsonCodec.h"

namespace game {

#define SKILL_EFFECT_TARGET_TYPE(X) X(Enemy, 0) X(Own, 1)
GAME_ENUM(SkillEffectTargetType, SKILL_EFFECT_TARGET_TYPE)

#define SKILL_EFFECT_AREA_TYPE(X) X(Single, 0) X(Group, 1)
GAME_ENUM(SkillEffectAreaType, SKILL_EFFECT_AREA_TYPE)

struct SkillEffectHitEffect {
    SkillEffectTargetType targetType = SkillEffectTargetType::Enemy;
    SkillEffectAreaType areaType = SkillEffectAreaType::Single;
    SkillEffectType effectType{};
    float baseValue = 0;
    PropertyTypeEnum changeValueProperty = PropertyTypeEnum::None;
    float changeValueRatio = 0;
    float value1 = 0;
    float finalValue = 0;
    JSON_FIELDS(SkillEffectHitEffect, targetType, areaType, effectType, baseValue, changeValueProperty,
                changeValueRatio, value1, finalValue)
};

struct SkillActualEffect {
    float minDistance = 0;
    float maxDistance = 0;
    std::vector<SkillEffectHitEffect> HitEffect;
    JSON_FIELDS(SkillActualEffect, minDistance, maxDistance, HitEffect)
};

}  // namespace game
