#pragma once
// The hero's sword combo: one stage per hero animation of the skill, going on while a monster
// stays in reach; each stage hits the closest enemy at "Evt1", stiffens it and shakes every
// enemy in reach. Every stage keeps the crit flag drawn for the attack.
#include "battle/skill/SkillCtrlBase.h"

namespace game {

class SkillSwordNormalAtk : public SkillCtrlNormalAtkBase {
public:
    int curAniIndex = -1;

    void DoNormalAtk(bool isCrit1, Action complete1) override;
    void DoNextAni();
    void OnStageEnd();
    void OnHit();
};

}  // namespace game
