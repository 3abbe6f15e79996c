/*
 * Translates shared enum values into labels, level caps, upgrade rules, property mappings and
 * battle factors. The methods keep no state: each is a lookup by switch, list or number range,
 * with figures drawn from GameConfig and EqQualityUpRuleConfig, and item names and icons from
 * ItemIdEnum and TexMgr. A value without an entry gets a fallback such as None, 0, 1 or an empty
 * text, in many cases with a log line. Because some checks compare numbers, a new enum value may
 * need both a case here and a number in the right range.
 */
#include "foundation/EnumExpond.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "data/config/GameConfig.h"
#include "data/model/EqQualityUpRuleConfig.h"
#include "foundation/ClassExpond.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/StringFormat.h"
#include "framework/TexMgr.h"

namespace game {

namespace {

// GetEqMaxLevel and GetMaxQuality both log this prefix, followed by the name of the quality they
// could not place.
constexpr std::string_view kQualityLookupFail = "通过品质获取最大品质失败，品质位置";

// The whole number below `value` as decimal text, a value within float rounding of a whole
// number counting as that number. Out-of-range values clamp rather than overflow; NaN shows as 0.
std::string FloorText(float value) { return std::to_string(ClassExpond::FloorAsWritten(value)); }

}  // namespace

// Rests on the numbering of SkillEffectType: controls end at 53 and buffs start at 100. An effect
// that is not a buff must be numbered below 100, or it is taken for one.
bool EnumExpond::IsBuff(SkillEffectType type) { return static_cast<int>(type) >= 100; }

bool EnumExpond::IsControlEffectType(SkillEffectType type) {
    // Strike-fly effects are not counted as controls.
    return type == SkillEffectType::Dizzy || type == SkillEffectType::PushBack;
}

// The result names the property but not the direction: AddSpeed and ReduceSpeed both give
// AtkSpeed, so a caller that needs the sign must keep the buff type. ContinuedDamage changes no
// property and ends in the default, which warns and returns None.
PropertyTypeEnum EnumExpond::GetPropertyTypeByBuffType(BuffType type) {
    switch (type) {
        case BuffType::AddSpeed:
        case BuffType::ReduceSpeed:
            return PropertyTypeEnum::AtkSpeed;
        case BuffType::AddReduceDamagePercent:
            return PropertyTypeEnum::DamageReductionPercent;
        case BuffType::AtkValue:
            return PropertyTypeEnum::AdAtkValue;
        default:
            DebugLogUtil::LogWarning(
                Format("GetPropertyTypeByBuffType error, type: {0} has no about buff type", {EnumName(type)}));
            return PropertyTypeEnum::None;
    }
}

// The caps live in GameConfig, one for each quality from N to SSP. None or an unknown number
// yields 0 with a warning, so 0 means that no cap was found, not that levels are unlimited.
int EnumExpond::GetEqMaxLevel(QualityEnum quality) {
    switch (quality) {
        case QualityEnum::N:
            return GameConfig::qualityNMaxLevel;
        case QualityEnum::R:
            return GameConfig::qualityRMaxLevel;
        case QualityEnum::SR:
            return GameConfig::qualitySrMaxLevel;
        case QualityEnum::SSR:
            return GameConfig::qualitySsrMaxLevel;
        case QualityEnum::SP:
            return GameConfig::qualitySpMaxLevel;
        case QualityEnum::SSP:
            return GameConfig::qualitySspMaxLevel;
        default:
            // The string_view has to become a std::string before + can append the name.
            DebugLogUtil::LogWarning(std::string(kQualityLookupFail) + EnumName(quality));
            return 0;
    }
}

// Gives the Chinese label of a quality. SP and SSP share a word and differ only by the plus sign,
// so the label should not be cut short.
std::string EnumExpond::ToDisplayName(QualityEnum quality) {
    switch (quality) {
        case QualityEnum::N:
            return "普通";
        case QualityEnum::R:
            return "稀有";
        case QualityEnum::SR:
            return "精英";
        case QualityEnum::SSR:
            return "史诗";
        case QualityEnum::SP:
            return "传说";
        case QualityEnum::SSP:
            return "传说+";
        default:
            DebugLogUtil::LogWarning("quality to display name error, quality: " + EnumName(quality));
            return "";
    }
}

QualityEnum EnumExpond::GetMaxQuality(QualityEnum quality) {
    switch (quality) {
        // N pieces never rise; every other quality can climb to the top.
        case QualityEnum::N:
            return QualityEnum::N;
        case QualityEnum::R:
        case QualityEnum::SR:
        case QualityEnum::SSR:
        case QualityEnum::SP:
        case QualityEnum::SSP:
            return QualityEnum::SSP;
        default:
            DebugLogUtil::LogWarning(std::string(kQualityLookupFail) + EnumName(quality));
            // An unplaced quality is treated like N, the one that cannot climb, so the caller
            // still receives a real quality.
            return QualityEnum::N;
    }
}

bool EnumExpond::IsQualityHighest(QualityEnum quality) { return quality == QualityEnum::SSP; }

bool EnumExpond::IsQualityCanResolve(QualityEnum quality) { return quality == QualityEnum::N; }

// Returns a reference to a shared static record, so nothing is copied and the caller owns nothing.
// Unlike the neighbouring quality lookups it does not warn on None; it quietly hands out the N
// record.
const EqQualityUpRuleConfig& EnumExpond::GetEqQualityUpRuleConfig(QualityEnum quality) {
    switch (quality) {
        case QualityEnum::R:
            return EqQualityUpRuleConfig::rQualityUpRuleConfig;
        case QualityEnum::SR:
            return EqQualityUpRuleConfig::srQualityUpRuleConfig;
        case QualityEnum::SSR:
            return EqQualityUpRuleConfig::ssrQualityUpRuleConfig;
        case QualityEnum::SP:
            return EqQualityUpRuleConfig::spQualityUpRuleConfig;
        case QualityEnum::SSP:
            return EqQualityUpRuleConfig::sspQualityUpRuleConfig;
        default:
            return EqQualityUpRuleConfig::nQualityUpRuleConfig;
    }
}

// Gives the material count for raising a piece from this quality. The two ends of the ladder need
// 0 because there is no step to pay for: N never rises and SSP is already the top. Hence 0 does
// not mean a free upgrade; compare with GetMaxQuality to see whether a rise exists.
int EnumExpond::GetQualityUpNeedMaterialNum(QualityEnum quality) {
    switch (quality) {
        case QualityEnum::N:
            return 0;
        case QualityEnum::R:
            return 1;
        case QualityEnum::SR:
            return 1;
        case QualityEnum::SSR:
            return 2;
        case QualityEnum::SP:
            return 2;
        case QualityEnum::SSP:
            return 0;
        default:
            DebugLogUtil::LogWarning("GetQualityUpNeedMaterialNum error, quality: " + EnumName(quality));
            return 0;
    }
}

// None, MpRecoverSpeed, InitMp, DamageDeepenedRate and MoveSpeed reach the default and give an
// empty text without a warning, so a caller listing properties has to expect blanks.
std::string EnumExpond::ToSimpleName(PropertyTypeEnum type) {
    switch (type) {
        case PropertyTypeEnum::CurHp:
            return "当前血量";
        case PropertyTypeEnum::CurMp:
            return "当前法力值";
        case PropertyTypeEnum::MaxHp:
            return "最大血量";
        case PropertyTypeEnum::MaxMp:
            return "最大法力值";
        case PropertyTypeEnum::AdAtkValue:
            return "物攻";
        case PropertyTypeEnum::ApAtkValue:
            return "法攻";
        case PropertyTypeEnum::AdDefenceValue:
            return "物防";
        case PropertyTypeEnum::ApDefenceValue:
            return "法防";
        case PropertyTypeEnum::AtkSpeed:
            return "攻速";
        case PropertyTypeEnum::AtkInterval:
            return "攻击间隔";
        case PropertyTypeEnum::AtkDistance:
            return "攻击距离";
        case PropertyTypeEnum::DamageReductionPercent:
            return "伤害减免率";
        case PropertyTypeEnum::Dodge:
            return "闪避率";
        case PropertyTypeEnum::CritRate:
            return "暴击率";
        case PropertyTypeEnum::CritDamageRate:
            return "暴击效果";
        case PropertyTypeEnum::Toughness:
            return "韧性";
        case PropertyTypeEnum::CdReduceRate:
            return "冷却减免";
        default:
            return "";  // the rest are never shown by name
    }
}

// The value is printed in the unit it arrives in, with no scaling by 100: Dodge with 53.7 gives
// 53%, while 0.537 would give 0%. FloorText rounds down, not toward zero, so -3.5 shows as -4, yet
// 52.99999 counts as 53.
std::string EnumExpond::GetDisplayStr(PropertyTypeEnum type, float value) {
    std::string text = FloorText(value);
    if (IsPercent(type)) text += "%";
    return text;
}

// Tests the closed range 12 to 17, that is damage reduction, dodge, crit rate, crit damage,
// toughness and cooldown reduction. It holds only while these stay adjacent in PropertyTypeEnum; a
// plain property numbered in between would gain a percent sign.
bool EnumExpond::IsPercent(PropertyTypeEnum type) {
    const int n = static_cast<int>(type);
    return n >= static_cast<int>(PropertyTypeEnum::DamageReductionPercent) &&
           n <= static_cast<int>(PropertyTypeEnum::CdReduceRate);
}

// Membership in the GameConfig list decides, so making a property enhanceable is a change to that
// list and not to this method.
bool EnumExpond::IsPropertyCanEnhance(PropertyTypeEnum type) {
    const auto& list = GameConfig::canEnhanceProperty;
    return std::find(list.begin(), list.end(), type) != list.end();
}

// A flat bonus and its rate share a label for both attacks and both defences: AdAtk and AdAtkRate
// read the same. The label alone cannot tell them apart, so the caller has to show the difference
// itself.
std::string EnumExpond::ToName(BreakThroughPropertyType type) {
    switch (type) {
        case BreakThroughPropertyType::AdAtk:
        case BreakThroughPropertyType::AdAtkRate:
            return "物攻";
        case BreakThroughPropertyType::ApAtk:
        case BreakThroughPropertyType::ApAtkRate:
            return "法攻";
        case BreakThroughPropertyType::AdDefence:
        case BreakThroughPropertyType::AdDefenceRate:
            return "物防";
        case BreakThroughPropertyType::ApDefence:
        case BreakThroughPropertyType::ApDefenceRate:
            return "法防";
        case BreakThroughPropertyType::MaxHp:
            return "最大生命值";
        // Its own label, not the MaxHp one.
        case BreakThroughPropertyType::MaxHpRate:
            return "能量恢复";
        case BreakThroughPropertyType::DodgeRate:
            return "闪避";
        case BreakThroughPropertyType::CritRate:
            return "暴击率";
        case BreakThroughPropertyType::CritEffect:
            return "暴击效果";
        case BreakThroughPropertyType::Toughness:
            return "韧性";
        case BreakThroughPropertyType::DamageReduceRate:
            return "伤害减免";
        case BreakThroughPropertyType::AtkSpeedRate:
            return "攻击速度";
        default:
            DebugLogUtil::LogWarning("propertyType to name fail: " + EnumName(type));
            return "";
    }
}

// Folds flat and rate bonuses onto the one role property they act on, so AdAtk and AdAtkRate both
// become AdAtkValue. That distinction is lost in the result: decide between flat and rate from the
// original type before converting. An unknown type gives None without a log line.
PropertyTypeEnum EnumExpond::ToPropertyType(BreakThroughPropertyType type) {
    switch (type) {
        case BreakThroughPropertyType::AdAtk:
        case BreakThroughPropertyType::AdAtkRate:
            return PropertyTypeEnum::AdAtkValue;
        case BreakThroughPropertyType::ApAtk:
        case BreakThroughPropertyType::ApAtkRate:
            return PropertyTypeEnum::ApAtkValue;
        case BreakThroughPropertyType::AdDefence:
        case BreakThroughPropertyType::AdDefenceRate:
            return PropertyTypeEnum::AdDefenceValue;
        case BreakThroughPropertyType::ApDefence:
        case BreakThroughPropertyType::ApDefenceRate:
            return PropertyTypeEnum::ApDefenceValue;
        case BreakThroughPropertyType::MaxHp:
        case BreakThroughPropertyType::MaxHpRate:
            return PropertyTypeEnum::MaxHp;
        case BreakThroughPropertyType::DodgeRate:
            return PropertyTypeEnum::Dodge;
        case BreakThroughPropertyType::CritRate:
            return PropertyTypeEnum::CritRate;
        case BreakThroughPropertyType::CritEffect:
            return PropertyTypeEnum::CritDamageRate;
        case BreakThroughPropertyType::Toughness:
            return PropertyTypeEnum::Toughness;
        case BreakThroughPropertyType::DamageReduceRate:
            return PropertyTypeEnum::DamageReductionPercent;
        case BreakThroughPropertyType::AtkSpeedRate:
            return PropertyTypeEnum::AtkSpeed;
        default:
            return PropertyTypeEnum::None;
    }
}

// Plain numbers end at 5; from DodgeRate on every step is a rate, numbers past the table too.
bool EnumExpond::IsPercent(BreakThroughPropertyType type) {
    // Depends on DodgeRate having the lowest number of the rates; a rate numbered below it would
    // be read as a plain amount.
    return static_cast<int>(type) >= static_cast<int>(BreakThroughPropertyType::DodgeRate);
}

float EnumExpond::GetSuppressValue(WeaponType weaponType, ArmorType targetArmorType) {
    const float s = GameConfig::suppressValue;
    const float strong = 1 + s;
    const float weak = 1 - s;
    // Each melee type beats one armour and loses to another; Far is neutral.
    switch (weaponType) {
        case WeaponType::Heavy:
            switch (targetArmorType) {
                case ArmorType::Light:
                    return weak;
                case ArmorType::Cloth:
                    return strong;
                default:
                    return 1;
            }
        case WeaponType::Light:
            switch (targetArmorType) {
                case ArmorType::Heavy:
                    return weak;
                case ArmorType::Light:
                    return strong;
                default:
                    return 1;
            }
        case WeaponType::Ap:
            switch (targetArmorType) {
                case ArmorType::Heavy:
                    return strong;
                case ArmorType::Cloth:
                    return weak;
                default:
                    return 1;
            }
        default:
            return 1;
    }
}

// An unset weapon takes the default silently, so a missing weapon type shows up only as the rate
// 2.5 and not in the log.
float EnumExpond::GetAtkSpeedRate(WeaponType weaponType) {
    switch (weaponType) {
        case WeaponType::Heavy:
            return 1.67f;
        case WeaponType::Light:
            return 5.0f;
        case WeaponType::Ap:
            return 1.0f;
        case WeaponType::Far:
            return 4.0f;
        default:
            return 2.5f;  // None and unknown types; deliberately not 1
    }
}

// With two camps, applying this twice returns the original. The fallback is itself a valid camp,
// so only the warning reveals an unknown input.
CampEnum EnumExpond::GetEnemyRoleType(CampEnum camp) {
    switch (camp) {
        case CampEnum::Evil:
            return CampEnum::Justice;
        case CampEnum::Justice:
            return CampEnum::Evil;
        default:
            DebugLogUtil::LogWarning(Format("GetEnemyRoleType error, unknow role type: {0}", {EnumName(camp)}));
            return CampEnum::Evil;
    }
}

std::string EnumExpond::ToDisplayStr(EntrustTaskDiffculty difficulty) {
    switch (difficulty) {
        case EntrustTaskDiffculty::Easy:
            return "简单";
        case EntrustTaskDiffculty::Normal:
            return "普通";
        case EntrustTaskDiffculty::Hard:
            return "困难";
        default:
            DebugLogUtil::LogWarning("difficult to display str error, difficult unknow:" + EnumName(difficulty));
            return "";
    }
}

namespace {
// The item behind a reward kind, or 0 for the letter and unknown kinds.
int RewardItemId(EntrustTaskRewardType rewardType) {
    // The 0 for "no item" lets both callers fetch and test the id inside one if. It requires that
    // no listed item has the id 0, since such an item would be skipped as if unknown.
    switch (rewardType) {
        case EntrustTaskRewardType::Coin: return ItemIdEnum::Coin;
        case EntrustTaskRewardType::Diamond: return ItemIdEnum::Diamond;
        case EntrustTaskRewardType::EnhanceRes: return ItemIdEnum::EnhanceRes;
        // A piece reward is represented by the EqPieceN item, whose name and icon then stand for
        // the whole reward kind.
        case EntrustTaskRewardType::EqPiece: return ItemIdEnum::EqPieceN;
        default: return 0;
    }
}
}  // namespace

std::string EnumExpond::GetStr(EntrustTaskRewardType rewardType) {
    if (int id = RewardItemId(rewardType)) return ItemIdEnum::GetItemName(id);
    // Letter has no item behind it, so it is answered here, before the warning meant for kinds
    // that are really unknown.
    if (rewardType == EntrustTaskRewardType::Letter) return "信件";
    DebugLogUtil::LogWarning(Format("EntrustTaskRewardType GetStr error rewardType: {0}", {EnumName(rewardType)}));
    return "";
}

std::shared_ptr<const platform::Sprite> EnumExpond::GetIconSprite(EntrustTaskRewardType rewardType) {
    // The manager pointer may still be unset, and then the icon is null even for a known item.
    // Callers must handle null in any case, since a letter has no icon either.
    if (int id = RewardItemId(rewardType)) return TexMgr::instance ? TexMgr::instance->GetItemIconById(id) : nullptr;
    if (rewardType == EntrustTaskRewardType::Letter) return nullptr;
    DebugLogUtil::LogWarning(Format("EntrustTaskRewardType GetIconSprite error rewardType: {0}", {EnumName(rewardType)}));
    return nullptr;
}

// None and unknown types give an empty text without a warning.
std::string EnumExpond::ToName(DamageType type) {
    switch (type) {
        case DamageType::Ad:
            return "物理";
        case DamageType::Ap:
            return "法术";
        case DamageType::Real:
            return "真实";
        default:
            return "";
    }
}

std::string EnumExpond::ToName(SkillAreaType type) {
    switch (type) {
        case SkillAreaType::Single:
            return "单体";
        case SkillAreaType::Group:
            return "群体";
        default:
            // GroupAverage has no label; an info line is enough.
            DebugLogUtil::Log("area to name error");
            return "";
    }
}

}  // namespace game
