/*
 * Holds process-wide channels that let battle and scene code announce changes without knowing who
 * listens. Event keeps raw owner pointers, so a listener has to be removed before its owner is
 * destroyed.
 */
#pragma once
// The channels of battle and scene events.
#include "foundation/SceneEnum.h"
#include "foundation/TypedEvents.h"

namespace game {

struct GameEvent {
    static inline FloatEvent HeroHpChange;
    static inline RolePropertyEvent HeroPropertyChange;
    static inline Event<> HeroDie;
    static inline MonsterEvent MonsterDie;
    static inline RoleEvent RoleHpShieldChange;
    static inline SceneEvent SceneSwitch;
    static inline Event<> GameWin;
    static inline MonsterEvent BossFoundHero;
    static inline MonsterEvent monsterFoundHeroEvent;
    static inline IntEvent HeroUserSkill;
};

}  // namespace game
