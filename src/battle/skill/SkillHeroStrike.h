#pragma once
// The hero's strikes from its skill buttons: the shield bash (a push forward that pushes back the
// first monster it meets), the chop, the execution, the cleave and the war charge. They start
// with the plain start (no release flash) and reckon their damage from the hero's current
// properties, without the active-skill factors.
#include <memory>

#include "battle/skill/SkillCtrlBase.h"

namespace platform {
class ParticleSystem;
}

namespace game {

class RoleChargeMoveCtrl;
class RoleNormalMoveCtrl;
class RolePushHandler;
class RoleStateValueMgr;

// The hero's charges hold its movement and its front box; a control on the hero (a knock-up, a
// dizziness) ends them at once, without telling the caller, so neither outlives the cast.
class SkillHeroChargeBase : public SkillCtrlBase {
public:
    void Clear() override;

protected:
    void WatchShutDown();

private:
    std::weak_ptr<RoleStateValueMgr> watchedStore_;
};

class SkillCharge1 : public SkillHeroChargeBase {
public:
    // Held weakly: the push ends and destroys itself when its speed runs out.
    platform::Ref<RolePushHandler> rolePushHandler;

    void StartSkill(Action complete1) override;
    void Clear() override;
    float GetDamage();

protected:
    void OnMonsterEnter(RoleBase* monster);

private:
    void DropPushCarrier();
    // The hero in its skill state has no movement of its own; this walk carries it on its push.
    std::shared_ptr<RoleNormalMoveCtrl> pushCarrier_;
    bool touched_ = false;
};

class SkillChop1 : public SkillCtrlBase {
public:
    platform::Ref<platform::ParticleSystem> fx;

    void StartSkill(Action complete1) override;

private:
    void OnEvt1();
};

class SkillSiShenZhanSha : public SkillCtrlBase {
public:
    platform::Ref<platform::ParticleSystem> fx;

    void StartSkill(Action complete1) override;
    bool CheckIsTargetHpLessThanKillLine(RoleBase* target, float killNeedMinHpRate);

private:
    void OnEvt1();
};

class SkillXingJian : public SkillCtrlBase {
public:
    void StartSkill(Action complete1) override;

private:
    void OnEvt1();
};

class SkillZhanGe : public SkillHeroChargeBase {
public:
    // From this level the charge runs through every monster instead of stopping at the first.
    static constexpr int kRunThroughLevel = 3;

    void StartSkill(Action complete1) override;
    void Clear() override;
    virtual float GetChargeSpeed();
    virtual float GetDistance();

protected:
    void OnMonsterEnter(RoleBase* monster);
    void OnMonsterStay(RoleBase* monster);
    // SkillComplete(0) once per cast, however many contacts and ends come in the same step.
    void CompleteCharge();

private:
    std::shared_ptr<RoleChargeMoveCtrl> chargeMove_;
    float damage_ = 0;
    float knockDistance_ = 0;
    bool completed_ = false;
};

}  // namespace game
