#pragma once
// The monsters' normal attacks: melee, ranged (a bullet per attack) and the plain physical one.
// Each attack hits on "Evt1" and reports its end to the Atk state; the controller stays bound.
#include "battle/skill/SkillCtrlBase.h"
#include "data/model/HitData.h"

namespace game {

class BulletBase;

class SkillMonsterCloseNormalAtk : public SkillCtrlNormalAtkBase {
public:
    void DoNormalAtk(bool isCrit1, Action complete1) override;

private:
    void OnEvt1();
};

class SkillMonsterFarNormalAtk : public SkillCtrlNormalAtkBase {
public:
    void DoNormalAtk(bool isCrit1, Action complete1) override;
    virtual void OnBulletTouchEnemy(BulletBase* bulletBase, RoleBase* touchRole);
    virtual HitData GetHitData();
    virtual DamageType GetDamageType();
    virtual float GetDamage();
    virtual float GetFlySpeed();
    virtual float GetMaxAtkDistance();

private:
    void OnEvt1();
};

class MonsterNormalAtk : public SkillCtrlNormalAtkBase {
public:
    void DoNormalAtk(bool isCrit1, Action complete1) override;

private:
    void OnEvt1();
};

}  // namespace game
