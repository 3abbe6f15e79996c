/*
 * Times how long a role must wait between attacks or skills. StartCd asks the subclass for the
 * length, raises isInCd and starts a timer; when that ends, the flag drops and the caller's
 * completion runs. Stop gives up a cooldown without running the completion.
 */
#include "battle/role/RoleCdMgr.h"

#include "battle/role/RoleBase.h"
#include "data/config/SkillConfig.h"
#include "data/model/RoleStateValueMgr.h"
#include "framework/TimeMgr.h"

namespace game {

// The timer's callback holds a bare pointer to this object, so the timer may not outlive it.
RoleCdMgrBase::~RoleCdMgrBase() { timer.Stop(); }

void RoleCdMgrBase::StartCd(bool isCrit, Action complete) {
    timer.Stop();
    isInCd = true;
    totalTime_ = GetCdTime(isCrit);
    if (!TimeMgr::instance) return;
    // The completion waits here, so the timer's callback holds only `this` and allocates nothing.
    complete_ = std::move(complete);
    timer = TimeMgr::instance->DelayDoByTimer(totalTime_, [this] {
        // Taken out first because Stop clears complete_. By the time it runs, isInCd is false, so
        // it may call StartCd again.
        Action done = std::move(complete_);
        complete_ = nullptr;
        Stop();
        if (done) done();
    });
    if (CountDownTimer* t = timer.Get()) t->BindRole(role);
}

void RoleCdMgrBase::Stop() {
    isInCd = false;
    timer.Stop();
    complete_ = nullptr;
}

float RoleCdMgrBase::GetCdRestTime() const {
    CountDownTimer* t = timer.Get();
    return t ? t->getCurRestTime() : 0;
}

float RoleCdMgrBase::GetCdTotalTime() const {
    CountDownTimer* t = timer.Get();
    return t ? t->getTotalRestTime() : totalTime_;
}

void RoleCdMgrBase::ResetTime() {
    if (CountDownTimer* t = timer.Get()) t->ResetTime();
}

void RoleCdMgrBase::FinishImmediately() { timer.FinishImmediately(); }

float RoleNormalAtkCdMgr::GetCdTime(bool isCrit) const {
    if (!role) return 0;
    return isCrit ? role->GetCritAtkAniTime() : role->GetNormalAtkAniTime();
}

float RoleSkillCdMgr::GetCdTime(bool /*isCrit*/) const {
    if (!skillData || !skillData->skillConfig || !role) return 0;
    // A base of 10 with a reduction of 30 gives 10 * 70 / 100 = 7. StartCd reads it once, so later
    // rate changes leave a running cooldown alone.
    return skillData->cdTime() * (100 - role->roleStateValueMgr->curCdTimeReductionRate) / 100;
}

}  // namespace game
