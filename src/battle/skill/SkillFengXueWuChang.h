#pragma once
// The two-variant strike: one draw per cast picks variant A (chance P[2]) or B, each the sum of
// two active values, dealt on the skill path to the targets of area type T[0].
#include <string>

#include "battle/skill/SkillCtrlBase.h"
#include "data/model/HitData.h"

namespace game {

class SkillFengXueWuChang : public SkillCtrlActiveSkillBase {
public:
    void StartSkill(Action complete1) override;

    SkillAreaType GetAreaType() const;
    DamageType GetDamageType() const;
    float GetChanceOfA() const;
    // Variant A reads positions 3-6, variant B 7-10.
    float GetDamage(bool variantA);
    HitData GetHitData(bool variantA);

private:
    void OnEvt1();
};

}  // namespace game
