#pragma once
// The hero's bow shot: the shared ranged attack with the bow's own damage and speed, and an
// arrow sized for the hero's current attack distance.
#include "battle/skill/SkillNewFarNormalAtkBase.h"

namespace game {

class SkillBowNormalAtk : public SkillNewFarNormalAtkBase {
public:
    DamageType GetDamageType() override;
    float GetDamage() override;
    float GetFlySpeed() override;
    float GetMaxAtkDistance() override;
};

}  // namespace game
