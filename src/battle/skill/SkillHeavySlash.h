#pragma once
// The heavy slash: at "Evt1" skill-path damage to the targets of area type T[4], each of which is
// then stunned for F[3] seconds.
#include "battle/skill/SkillCtrlBase.h"
#include "data/model/HitData.h"

namespace game {

class SkillHeavySlash : public SkillCtrlActiveSkillBase {
public:
    void StartSkill(Action complete1) override;

    DamageType GetDamageType() const;
    PropertyTypeEnum GetPropertyType() const;
    float GetChangeValuePercent() const;
    float GetDizzyTime() const;
    SkillAreaType GetAreaType() const;
    HitData GetHitData();

private:
    void OnEvt1();
};

}  // namespace game
