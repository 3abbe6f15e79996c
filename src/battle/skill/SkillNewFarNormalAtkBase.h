#pragma once
// The ranged normal attack shared by the hero and the monsters: one animation, a bullet shot at
// "Evt1" whose first touch deals the hit. Subclasses change the numbers through the getters.
#include "battle/skill/SkillCtrlBase.h"
#include "data/model/HitData.h"

namespace game {

class BulletBase;

class SkillNewFarNormalAtkBase : public SkillCtrlNormalAtkBase {
public:
    void DoNormalAtk(bool isCrit1, Action complete1) override;
    virtual void OnBulletTouchEnemy(BulletBase* bulletBase, RoleBase* touchRole);
    virtual HitData GetHitData();
    virtual DamageType GetDamageType();
    virtual float GetDamage() { return 100; }
    virtual float GetFlySpeed() { return 2; }
    virtual float GetMaxAtkDistance() { return 3; }

private:
    void OnEvt1();
};

}  // namespace game
