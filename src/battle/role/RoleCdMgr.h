#pragma once
// Cooldowns on scaled-time count-down timers bound to their role.
#include <functional>
#include <memory>

#include "framework/CountDownTimer.h"

namespace game {

class RoleBase;
struct NewSkillData;

class RoleCdMgrBase {
public:
    using Action = std::function<void()>;
    explicit RoleCdMgrBase(RoleBase* role1) : role(role1) {}
    virtual ~RoleCdMgrBase();

    bool isInCd = false;
    TimerHandle timer;  // the last StartCd's timer; reads as none once it has ended
    RoleBase* role;

    // A running cooldown is stopped first, so its timer can never end the new one.
    virtual void StartCd(bool isCrit, Action complete);
    virtual void Stop();
    virtual float GetCdTime(bool /*isCrit*/) const { return 1; }
    float GetCdRestTime() const;
    float GetCdTotalTime() const;
    void ResetTime();
    void FinishImmediately();

private:
    float totalTime_ = 0;
    Action complete_;  // the last StartCd's completion, until its timer ends
};

class RoleNormalAtkCdMgr : public RoleCdMgrBase {
public:
    using RoleCdMgrBase::RoleCdMgrBase;
    std::shared_ptr<NewSkillData> normalAtkData;
    void UpdateData(std::shared_ptr<NewSkillData> data) { normalAtkData = std::move(data); }
    float GetCdTime(bool isCrit) const override;
};

class RoleSkillCdMgr : public RoleCdMgrBase {
public:
    using RoleCdMgrBase::RoleCdMgrBase;
    std::shared_ptr<NewSkillData> skillData;
    void UpdateData(std::shared_ptr<NewSkillData> data) { skillData = std::move(data); }
    float GetCdTime(bool isCrit) const override;
};

}  // namespace game
