#pragma once
// The hero's guarding skills: the reflecting stance, the jump back with its raise, the two HP
// shields and the heal. Values are the hero's current properties times the percentages, without
// the active-skill factors.
#include <memory>

#include "battle/skill/SkillCtrlBase.h"

namespace game {

class RoleChargeMoveCtrl;

// For F[2] seconds from the animation's end the hero keeps P[0] % of each hit and sends P[1] %
// of it back to the attacker as a marked skill hit. A marked hit (itself sent back by some
// reflector) is reduced but never answered, so two reflectors cannot trade hits without end.
class SkillShangDiYiQian : public SkillHitDataFilterBase {
public:
    float getDamageRate = 0;
    float returnDamageRate = 0;

    void StartSkill(Action complete1) override;
    void Clear() override;
    HitData* FilterHitData(HitData* hitData) override;

protected:
    void OnDestroy() override;

private:
    void OnAnimEnd();
};

// Jumps back F[0] and raises A[2] by P[3] % for F[1] seconds; completes once per cast, whichever
// of the animation and the movement ends first.
class SkillChuanYunBu : public SkillCtrlBase {
public:
    void StartSkill(Action complete1) override;
    void SkillComplete(float delayRemoveTime) override;
    void Clear() override;
    void JumpBack();

private:
    std::weak_ptr<RoleChargeMoveCtrl> jump_;
    bool completed_ = false;
};

// A shield (the generic shield record) of P[1] % of the hero's A[2] for F[0] seconds, at "Evt1".
class SkillHpShield1 : public SkillCtrlBase {
public:
    void StartSkill(Action complete1) override;

private:
    void OnEvt1();
};

// The same shield from another piece of armour.
class SkillZiShiYingHuDun : public SkillCtrlBase {
public:
    void StartSkill(Action complete1) override;

private:
    void OnEvt1();
};

// Heals the hero by P[1] % of its A[0], at "Evt1".
class SkillTreat1 : public SkillCtrlBase {
public:
    void StartSkill(Action complete1) override;

private:
    void OnEvt1();
};

}  // namespace game
