#pragma once
#include <memory>
// Rules on the shared enumerations: display texts, level caps, battle factors.
#include <string>

#include "foundation/BattleEnums.h"
#include "foundation/CoreEnums.h"
#include "foundation/ItemEnums.h"

namespace platform {
struct Sprite;
}

namespace game {

struct EqQualityUpRuleConfig;

struct EnumExpond {
    // Skill effects and buffs.
    static bool IsBuff(SkillEffectType type);
    static bool IsControlEffectType(SkillEffectType type);
    static PropertyTypeEnum GetPropertyTypeByBuffType(BuffType type);

    // Qualities.
    static int GetEqMaxLevel(QualityEnum quality);
    static std::string ToDisplayName(QualityEnum quality);
    static QualityEnum GetMaxQuality(QualityEnum quality);
    static bool IsQualityHighest(QualityEnum quality);
    static bool IsQualityCanResolve(QualityEnum quality);
    // The rule record of R, SR, SSR, SP or SSP; N's for any other value.
    static const EqQualityUpRuleConfig& GetEqQualityUpRuleConfig(QualityEnum quality);
    static int GetQualityUpNeedMaterialNum(QualityEnum quality);

    // Role properties.
    static std::string ToSimpleName(PropertyTypeEnum type);
    static std::string GetDisplayStr(PropertyTypeEnum type, float value);
    static bool IsPercent(PropertyTypeEnum type);
    static bool IsPropertyCanEnhance(PropertyTypeEnum type);

    // Break-through properties.
    static std::string ToName(BreakThroughPropertyType type);
    static PropertyTypeEnum ToPropertyType(BreakThroughPropertyType type);
    static bool IsPercent(BreakThroughPropertyType type);

    // Battle factors.
    static float GetSuppressValue(WeaponType weaponType, ArmorType targetArmorType);
    static float GetAtkSpeedRate(WeaponType weaponType);
    static CampEnum GetEnemyRoleType(CampEnum camp);

    // Entrust tasks.
    static std::string ToDisplayStr(EntrustTaskDiffculty difficulty);
    static std::string GetStr(EntrustTaskRewardType rewardType);
    static std::shared_ptr<const platform::Sprite> GetIconSprite(EntrustTaskRewardType rewardType);

    static std::string ToName(DamageType type);
    static std::string ToName(SkillAreaType type);
};

}  // namespace game
