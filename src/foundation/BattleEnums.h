/*
 * Defines the battle vocabulary as lists of name and number pairs, each turned into an enum by
 * GAME_ENUM. The numbers carry meaning across lists: a skill effect that applies a buff has the
 * same number as its BuffType, for example 101 for ReduceSpeed, and a control effect is its
 * ControlType plus 50, so PushBack is 1 in one list and 51 in the other. A new buff or control has
 * to keep these pairs in step. Equal names do not imply equal numbers, though: Atk is 3 for a
 * hero, 5 for a monster and 4 on the home page, so states must not be cast between those enums.
 */
#pragma once
// Battle enumerations. Skill and buff records and the monster tables store these numbers.
#include "foundation/EnumNames.h"

namespace game {

// A list macro takes another macro, X, and applies it to every name and number pair, so names and
// values are written once and cannot drift apart. To add an entry, append a pair with an unused
// number; reordering pairs changes no value, because each number is explicit. In a list spread
// over several lines every line but the last needs its trailing backslash, or the macro ends
// early.
#define ROLE_TYPE_ENUM(X) X(Hero, 0) X(Monster, 1) X(CallRole, 2)
GAME_ENUM(RoleTypeEnum, ROLE_TYPE_ENUM)

#define HERO_STATE_ENUM(X) X(Idle, 0) X(GoAhead, 1) X(BeHit, 2) X(Atk, 3) X(ReleaseSkill, 4) X(StrikeFly, 5) X(Die, 6)
GAME_ENUM(HeroStateEnum, HERO_STATE_ENUM)

// There is no 8; the numbers are stored, so the gap stays.
#define MONSTER_STATE_ENUM(X) \
    X(Idle, 1)                \
    X(Patrol, 2)              \
    X(Vigilance, 3)           \
    X(AtkWaiting, 4)          \
    X(Atk, 5)                 \
    X(Skill, 6)               \
    X(BeHit, 7)               \
    X(Sing, 9)                \
    X(BeControl, 10)          \
    X(BeStrikeFly, 11)        \
    X(Die, 12)
GAME_ENUM(MonsterStateEnum, MONSTER_STATE_ENUM)

// Roles of the idle battle on the home page.
#define MAIN_PAGE_ROLE_STATE_ENUM(X) X(None, 0) X(Idle, 1) X(Move, 2) X(BeHit, 3) X(Atk, 4) X(Skill, 5) X(Dead, 6)
GAME_ENUM(MainPageRoleStateEnum, MAIN_PAGE_ROLE_STATE_ENUM)

#define MONSTER_LEVEL_TYPE(X) X(Normal, 1) X(Elite, 2) X(Boss, 3)
GAME_ENUM(MonsterLevelType, MONSTER_LEVEL_TYPE)

#define MONSTER_SKILL_CONDITIONS_TYPE(X) X(None, 0) X(Distance, 1) X(Hp, 2)
GAME_ENUM(MonsterSkillConditionsType, MONSTER_SKILL_CONDITIONS_TYPE)

#define WIN_RULE(X) X(AppointTimeAndAppointMonster, 1) X(SurvivalInAppointTime, 2)
GAME_ENUM(WinRule, WIN_RULE)

#define DAMAGE_METHOD(X) X(NormalAtk, 0) X(Crit, 1) X(Skill, 2) X(Buff, 3)
GAME_ENUM(DamageMethod, DAMAGE_METHOD)

#define CONTROL_TYPE(X) X(Dizzy, 0) X(PushBack, 1) X(StrikeFlyBySpeed, 2) X(StrikeFlyByDistance, 3)
GAME_ENUM(ControlType, CONTROL_TYPE)

#define SKILL_AREA_TYPE(X) X(None, 0) X(Single, 1) X(Group, 2) X(GroupAverage, 3)
GAME_ENUM(SkillAreaType, SKILL_AREA_TYPE)

#define BUFF_TYPE(X)               \
    X(None, 0)                     \
    X(AddSpeed, 100)               \
    X(ReduceSpeed, 101)            \
    X(AddReduceDamagePercent, 102) \
    X(AtkValue, 103)               \
    X(ContinuedDamage, 120)
GAME_ENUM(BuffType, BUFF_TYPE)

#define BUFF_EFFECT_TYPE(X)    \
    X(None, 0)                 \
    X(PerSecWork, 1)           \
    X(Property, 2)             \
    X(HpShield, 3)             \
    X(Silent, 4)               \
    X(Purify, 5)               \
    X(NormalAtkAfterFilter, 6) \
    X(DamageFilter, 7)
GAME_ENUM(BuffEffectType, BUFF_EFFECT_TYPE)

#define PER_SEC_WORK_BUFF_SUB_TYPE(X) X(None, 0) X(Blood, 1) X(Treat, 2) X(Poisoning, 3)
GAME_ENUM(PerSecWorkBuffSubType, PER_SEC_WORK_BUFF_SUB_TYPE)

#define NORMAL_ATK_FILTER_BUFF_SUB_TYPE(X) X(None, 0) X(SuckBlood, 1)
GAME_ENUM(NormalAtkFilterBuffSubType, NORMAL_ATK_FILTER_BUFF_SUB_TYPE)

#define DAMAGE_FILTER_BUFF_SUB_TYPE(X) X(None, 0) X(BeatBack, 1) X(ShockBack, 2)
GAME_ENUM(DamageFilterBuffSubType, DAMAGE_FILTER_BUFF_SUB_TYPE)

// Physics layer numbers; they must match the engine's layer setup.
#define LAYER_ENUM(X) X(Default, 0) X(Monster, 8) X(Hero, 9) X(Top, 10)
GAME_ENUM(LayerEnum, LAYER_ENUM)

// What a skill hit does. 50-53 are controls, 100 and above are buffs (numbered like BuffType).
#define SKILL_EFFECT_TYPE(X)           \
    X(Damage, 1)                       \
    X(Treat, 2)                        \
    X(Dizzy, 50)                       \
    X(PushBack, 51)                    \
    X(StikeFlyBySpeed, 52)             \
    X(StrikeFlyByDistance, 53)         \
    X(BuffAddSpeed, 100)               \
    X(BuffReduceSpeed, 101)            \
    X(BuffAddReduceDamagePercent, 102) \
    X(BuffAddAtkValue, 103)            \
    X(BuffContinuedDamage, 120)
GAME_ENUM(SkillEffectType, SKILL_EFFECT_TYPE)

}  // namespace game
