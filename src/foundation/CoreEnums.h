/*
 * Defines the vocabulary for equipment, role properties, camps, levels and page entrances, again
 * as name and number lists expanded by GAME_ENUM. Some code compares the numbers instead of naming
 * the values: EnumExpond::IsPercent treats the properties from DamageReductionPercent, 12, to
 * CdReduceRate, 17, as percentages. A property added at 22 would therefore print as a plain number
 * unless that check is widened too. Lists that have a None give it 0, so a zeroed field of such a
 * type reads as unset and not as a real kind.
 */
#pragma once
// Enumerations shared by every layer. Their numbers are stored in configuration tables and
// save files, so a value never changes once released.
#include "foundation/EnumNames.h"

namespace game {

// The numbers rise with rank from N to SSP, and None ranks below them all. None is not a usable
// quality: EnumExpond finds no level cap or label for it and logs a warning. A new quality needs a
// case in each of the quality switches there, or it takes their fallbacks.
#define QUALITY_ENUM(X) X(None, 0) X(N, 1) X(R, 2) X(SR, 3) X(SSR, 4) X(SP, 5) X(SSP, 6)
GAME_ENUM(QualityEnum, QUALITY_ENUM)

#define EQ_TYPE(X) X(None, 0) X(Weapon, 1) X(Armor, 2) X(SubWeapon, 3)
GAME_ENUM(EqType, EQ_TYPE)

#define WEAPON_TYPE(X) X(None, 0) X(Heavy, 1) X(Light, 2) X(Ap, 3) X(Far, 4)
GAME_ENUM(WeaponType, WEAPON_TYPE)

#define ARMOR_TYPE(X) X(None, 0) X(Heavy, 1) X(Light, 2) X(Cloth, 3)
GAME_ENUM(ArmorType, ARMOR_TYPE)

#define PROPERTY_TYPE_ENUM(X)     \
    X(None, 0)                    \
    X(CurHp, 1)                   \
    X(CurMp, 2)                   \
    X(MaxHp, 3)                   \
    X(MaxMp, 4)                   \
    X(AdAtkValue, 5)              \
    X(ApAtkValue, 6)              \
    X(AdDefenceValue, 7)          \
    X(ApDefenceValue, 8)          \
    X(AtkSpeed, 9)                \
    X(AtkInterval, 10)            \
    X(AtkDistance, 11)            \
    X(DamageReductionPercent, 12) \
    X(Dodge, 13)                  \
    X(CritRate, 14)               \
    X(CritDamageRate, 15)         \
    X(Toughness, 16)              \
    X(CdReduceRate, 17)           \
    X(MpRecoverSpeed, 18)         \
    X(InitMp, 19)                 \
    X(DamageDeepenedRate, 20)     \
    X(MoveSpeed, 21)
GAME_ENUM(PropertyTypeEnum, PROPERTY_TYPE_ENUM)

// Ad is physical, Ap magic, Real ignores armour.
#define DAMAGE_TYPE(X) X(None, 0) X(Ad, 1) X(Ap, 2) X(Real, 3)
GAME_ENUM(DamageType, DAMAGE_TYPE)

// Evil is the monsters' side, Justice the hero's.
#define CAMP_ENUM(X) X(Evil, 0) X(Justice, 1)
GAME_ENUM(CampEnum, CAMP_ENUM)

#define LEVEL_TYPE(X) X(Normal, 1) X(Elite, 2) X(Boss, 3) X(Entrust, 4)
GAME_ENUM(LevelType, LEVEL_TYPE)

#define FUNCTION_ENTRANCE_ENUM(X) \
    X(Setting, 0)                 \
    X(Enhance, 1)                 \
    X(Resolve, 2)                 \
    X(RoleDetail, 3)              \
    X(ShopPage, 4)                \
    X(Package, 5)                 \
    X(Recast, 6)                  \
    X(MainTask, 7)                \
    X(QualityUp, 8)               \
    X(Entrust, 9)                 \
    X(QuickOffline, 10)
GAME_ENUM(FunctionEntranceEnum, FUNCTION_ENTRANCE_ENUM)

#define ENHANCE_RESULT(X) X(NoEnoughMoney, 0) X(ThisLevelBreakThough, 1) X(MaxLevel, 2) X(Success, 3)
GAME_ENUM(EnhanceResult, ENHANCE_RESULT)

// Where a notification dot sits.
#define RED_POINT_POS(X)   \
    X(EntrustEnter, 0)     \
    X(MainTask, 1)         \
    X(QuickOfflineEarn, 2) \
    X(Shop, 3)             \
    X(EqPage, 4)           \
    X(Recast, 5)           \
    X(QualityUp, 6)
GAME_ENUM(RedPointPos, RED_POINT_POS)

// The rewarded-advert buttons that keep a cooldown.
#define AD_BTN_POS_ENUM(X) \
    X(QuickOfflineEarn, 0) \
    X(EntrustWindow, 1)    \
    X(ShopCat, 2)          \
    X(ShopGoldChest, 3)    \
    X(ShopSelectionsRefresh, 4)
GAME_ENUM(AdBtnPosEnum, AD_BTN_POS_ENUM)

}  // namespace game
