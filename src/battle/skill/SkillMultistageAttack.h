#pragma once
// The multi-stage attack: every animation of the skill's list in turn, as normal attacks, each
// hitting the closest enemy in reach at its "Evt1". SkillTripleAttack1 is the same skill under
// another key.
#include "battle/skill/SkillCtrlBase.h"
#include "data/model/HitData.h"

namespace game {

class SkillMultistageAttack : public SkillCtrlActiveSkillBase {
public:
    int curAniIndex = -1;

    void StartSkill(Action complete1) override;
    virtual HitData GetHitData();
    virtual float GetFinalDamage();
    virtual DamageType GetDamageType();
    virtual float GetChangeValuePercent();
    virtual PropertyTypeEnum GetPropertyType();

    // The stages a cast plays: the hero's list sets the count, but a monster plays its own list,
    // so the shorter of the two.
    int StageCount() const;

private:
    void NextStage();
    void OnEvt1();
};

class SkillTripleAttack1 : public SkillMultistageAttack {};

}  // namespace game
