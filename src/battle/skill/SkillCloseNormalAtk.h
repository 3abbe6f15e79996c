#pragma once
// The melee normal attack shared by the hero and the monsters: one animation, a hit at "Evt1"
// on the closest enemy (Single) or every enemy in reach.
#include "battle/skill/SkillCtrlBase.h"

namespace game {

class SkillCloseNormalAtk : public SkillCtrlNormalAtkBase {
public:
    void DoNormalAtk(bool isCrit1, Action complete1) override;
    void OnEvt1();
    PropertyTypeEnum GetPropertyType() const;
    float GetChangeValuePercent() const;
    DamageType GetDamageType() const;
    SkillAreaType GetAreaType() const;
};

}  // namespace game
