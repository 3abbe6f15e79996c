#pragma once
// The object layers the roles stand on and which of them meet in the trigger step.
//   kDefault     fly props and the bullets shot at monsters: they meet every layer and pick
//                their targets by tag
//   kMonster     the monsters' bodies (circles) and the front boxes in front of them
//   kHero        the hero's body (a box) and its front sensor
//   kShotAtHero  the bullets shot at the hero's camp
// A monster's front box looks only for the hero's camp ("Hero" tag, on kHero); the hero's sensor
// looks for monsters (kMonster); a bullet shot at the hero looks only for the hero. So:
//   kMonster against kMonster    ignored (in a crowd those pairs would be most of the step)
//   kMonster against kHero       kept
//   kShotAtHero against kHero    kept, against every other layer ignored
// Every other pair of layers meets.
#include "platform/physics/Physics2D.h"

namespace game::RoleLayers {

inline constexpr int kDefault = 0;
inline constexpr int kMonster = 8;
inline constexpr int kHero = 9;
inline constexpr int kShotAtHero = 11;

inline constexpr int kMonsterMask = 1 << kMonster;
inline constexpr int kHeroMask = 1 << kHero;

// Sets the matrix on the current engine's world; the scenes with roles call it when built.
inline void ApplyCollisionMatrix() {
    platform::Physics2D::IgnoreLayerCollision(kMonster, kMonster, true);
    for (int layer = 0; layer < 32; ++layer)
        if (layer != kHero) platform::Physics2D::IgnoreLayerCollision(kShotAtHero, layer, true);
}

}  // namespace game::RoleLayers
