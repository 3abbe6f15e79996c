/*
 * Defines the enumerations from list macros, each of which GAME_ENUM expands twice: into an
 * int-based enum class and into a table of names. One list feeds both, so a new member gets its
 * number and its name together. Since the numbers are stored, an existing member has to keep its
 * number and a new one needs an unused number. Renaming a member changes the text that EnumName
 * gives and ParseEnum accepts. ChestType has no member for 0, so a zero-initialised value is not a
 * member there and EnumName gives "0".
 */
#pragma once
// Item, equipment, task and shop enumerations. The numbers are written to the tables and the
// save files. LastGameResult lives in SceneEnum.h.
#include "foundation/EnumNames.h"

namespace game {

// X(Eq, 4) turns into the member Eq = 4 and the table entry {EnumT::Eq, "Eq"}.
// EnumName(ItemType::Eq) therefore gives "Eq", and ParseEnum accepts both "Eq" and "4".
#define ITEM_TYPE(X) X(None, 0) X(Res, 1) X(Chest, 2) X(Material, 3) X(Eq, 4) X(Other, 5)
GAME_ENUM(ItemType, ITEM_TYPE)

// What one break-through step adds to a piece.
#define BREAK_THROUGH_PROPERTY_TYPE(X) \
    X(None, 0)                         \
    X(AdAtk, 1)                        \
    X(ApAtk, 2)                        \
    X(AdDefence, 3)                    \
    X(ApDefence, 4)                    \
    X(MaxHp, 5)                        \
    X(DodgeRate, 6)                    \
    X(CritRate, 7)                     \
    X(CritEffect, 8)                   \
    X(Toughness, 9)                    \
    X(DamageReduceRate, 10)            \
    X(AtkSpeedRate, 11)                \
    X(AdAtkRate, 12)                   \
    X(ApAtkRate, 13)                   \
    X(AdDefenceRate, 14)               \
    X(ApDefenceRate, 15)               \
    X(MaxHpRate, 16)
GAME_ENUM(BreakThroughPropertyType, BREAK_THROUGH_PROPERTY_TYPE)

#define CAN_NOT_QUALITY_UP_REASON_ENUM(X) X(None, 0) X(QualityMin, 1) X(QualityMax, 2)
GAME_ENUM(CanNotQualityUpReasonEnum, CAN_NOT_QUALITY_UP_REASON_ENUM)

// How a chest draws its contents.
#define CHEST_TYPE(X) X(WeightNotComputedAlone, 1) X(WeightComputedAlone, 2) X(OfflinEarnChest, 3)
GAME_ENUM(ChestType, CHEST_TYPE)

#define SHOP_GOODS_STATE(X) X(NotBuy, 0) X(HasBuy, 1)
GAME_ENUM(ShopGoodsState, SHOP_GOODS_STATE)

// Shared by main and entrust tasks.
#define TASK_STATE(X) X(NotReceive, 0) X(Received, 1) X(FinishAndNotReceiveReward, 2) X(FinishAndClose, 3)
GAME_ENUM(TaskState, TASK_STATE)

#define MAIN_TASK_TYPE(X) \
    X(None, 0)            \
    X(Stage, 1)           \
    X(Chapter, 2)         \
    X(Enhance, 3)         \
    X(QualityUp, 4)       \
    X(ResonatePosNum, 5)  \
    X(ResonateLevel, 6)   \
    X(ResolveTime, 7)     \
    X(RecastTime, 8)      \
    X(OfflinGetCoin, 9)
GAME_ENUM(MainTaskType, MAIN_TASK_TYPE)

#define ENTRUST_TASK_TYPE(X) X(None, 0) X(OneMonster, 1) X(TargetNumMonster, 2) X(TargetDuration, 3)
GAME_ENUM(EntrustTaskType, ENTRUST_TASK_TYPE)

#define ENTRUST_TASK_DIFFCULTY(X) X(None, 0) X(Easy, 1) X(Normal, 2) X(Hard, 3)
GAME_ENUM(EntrustTaskDiffculty, ENTRUST_TASK_DIFFCULTY)

#define ENTRUST_TASK_REWARD_TYPE(X) X(None, 0) X(Coin, 1) X(Diamond, 2) X(EnhanceRes, 3) X(EqPiece, 4) X(Letter, 5)
GAME_ENUM(EntrustTaskRewardType, ENTRUST_TASK_REWARD_TYPE)

}  // namespace game
