#pragma once
// The charge: the role dashes a set distance with its front box open. The hero's charge hits every
// monster it overlaps (a hard-bodied one also ends it); a monster's charge ends at the hero. From
// level 3 the charger also carries an HP shield. A shut-down role ends the charge without telling
// the caller.
#include <memory>

#include "battle/skill/SkillCtrlBase.h"
#include "data/model/HitData.h"

namespace game {

class GameEffectActiveLongEffectBase;
class RoleChargeMoveCtrl;
class RoleStateValueMgr;
class SkillVisualEffectBase;

class SkillCharge : public SkillCtrlActiveSkillBase {
public:
    static constexpr int kShieldLevel = 3;
    static constexpr float kEffectSeconds = 100;

    platform::Ref<SkillVisualEffectBase> effectCtrl;

    void StartSkill(Action complete1) override;
    void Clear() override;
    virtual void DoChage();
    virtual void PlayEffect();
    virtual void StopEffect();
    virtual HitData GetHitData();
    virtual float GetChargeSpeed();
    virtual float GetDistance();
    virtual float GetBaseValue();
    virtual float GetChangeValuePercent();
    virtual PropertyTypeEnum GetChangeValueProperty();
    virtual DamageType GetDamageType();
    virtual float GetStrikeFlyDistance();
    virtual float GetDamage();
    virtual float GetShieldHp();
    virtual float GetDuration();

protected:
    // SkillComplete(0) once per cast, however many contacts and ends come in the same step.
    void CompleteCharge();
    void OnHeroTouchMonster(RoleBase* monster);
    void OnMonsterTouchHero(RoleBase* hero);

private:
    void GiveShield();
    std::shared_ptr<RoleChargeMoveCtrl> chargeMove_;
    std::weak_ptr<RoleStateValueMgr> watchedStore_;
    bool completed_ = false;
};

class SkillMonsterCharge : public SkillCharge {
public:
    static constexpr float kEffectAhead = 0.7f;

    platform::Ref<GameEffectActiveLongEffectBase> longEffect;

    void StartSkill(Action complete1) override;
    void Clear() override;
    void PlayEffect() override;
    void StopEffect() override;
};

}  // namespace game
