/*
 * Defines the identifiers for effect sounds and background music as lists of name and number
 * pairs, which GAME_ENUM turns into the types EffectSoundEnum and BgmAudioName.
 */
#pragma once
#include "foundation/EnumNames.h"

namespace game {

// Effect sounds. SwitchTag has no clip of its own.
#define EFFECT_SOUND_ENUM(X) \
    X(Click, 0)              \
    X(WindowClose, 1)        \
    X(SwitchTag, 2)          \
    X(ShopBuySelection, 3)   \
    X(GetFlyRes, 4)          \
    X(GetItemPage, 5)        \
    X(ChangeEq, 6)           \
    X(HitSharp1, 7)          \
    X(HitSharp2, 8)          \
    X(HitSharp3, 9)          \
    X(HitBlunt, 10)          \
    X(Win, 11)               \
    X(Lose, 12)              \
    X(BreakThrough, 13)      \
    X(QualityUp, 14)         \
    X(Enhance, 15)           \
    X(EnhanceFail, 16)       \
    X(MonsterDie, 17)        \
    X(SkillTreat, 18)        \
    X(SkillShield, 19)       \
    X(HeroReleaseSkill, 20)  \
    X(SkillCharge, 21)       \
    X(GetResReward, 22)      \
    X(OfflineEarn, 23)       \
    X(PickCard, 24)
// The numbers run from 0 to 24 without gaps. A new entry needs its own number, and each list line
// except the last must end in a backslash.
GAME_ENUM(EffectSoundEnum, EFFECT_SOUND_ENUM)

#define BGM_AUDIO_NAME(X) X(Home, 0) X(Game, 1)
GAME_ENUM(BgmAudioName, BGM_AUDIO_NAME)

}  // namespace game
