#include "framework/CountDownTimer.h"

#include <exception>

#include "battle/role/RoleBase.h"
#include "framework/ObjPoolMgr.h"
#include "framework/TimeMgr.h"
#include "platform/core/Log.h"

namespace game {

void CountDownTimer::Init(float seconds, Action callBack, Action perSecCallBack1) {
    ++inits_;
    isRunning = true;
    completeCallBack = std::move(callBack);
    bindRole.Reset();
    isBindRole = false;
    curRestTime = seconds;
    totalRestTime = seconds;
    perSecCallBack = std::move(perSecCallBack1);
    accumulationPerSec = 0;
    isPerSecCallBack = static_cast<bool>(perSecCallBack);
}

void CountDownTimer::BindRole(RoleBase* role) {
    bindRole = platform::Ref<RoleBase>(role);
    isBindRole = true;
}

void CountDownTimer::ReduceTime(float dt) {
    const uint32_t gen = generation_;
    curRestTime -= dt;
    if (curRestTime <= 0) {
        if (completeCallBack) DoCompleteCallBack();
        // The completion may have stopped this timer, and a new user may already hold it.
        if (generation_ == gen) Stop();
        return;  // an ended timer does not tick
    }
    accumulationPerSec += dt;
    if (accumulationPerSec > 1) {
        accumulationPerSec = 0;
        if (perSecCallBack) {
            // Held aside while it runs, since it may stop and re-use this timer; put back after
            // when the timer is still this use's, with no copy.
            const uint32_t inits = inits_;
            Action tick = std::move(perSecCallBack);
            perSecCallBack = nullptr;
            tick();
            if (generation_ == gen && inits_ == inits && !perSecCallBack) perSecCallBack = std::move(tick);
        }
        if (generation_ == gen && isRunning) perSecEvent.Invoke();
    }
}

void CountDownTimer::DoCompleteCallBack() {
    if (!completeCallBack) return;
    // Taken out, not copied: the completion runs once, and may re-initialise this timer.
    Action complete = std::move(completeCallBack);
    completeCallBack = nullptr;
    RoleBase* role = bindRole.Get();
    if (isBindRole && role && !role->IsDie()) {
        complete();
        return;
    }
    // Left behind by a destroyed or dead battle object: never let it break the frame.
    try {
        complete();
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("CountDownTimer completion failed: ") + e.what());
    } catch (...) {
        platform::Log::Error("CountDownTimer completion failed");
    }
}

void CountDownTimer::Stop() {
    if (!isRunning) return;
    isRunning = false;
    ++generation_;
    Free();
    perSecEvent.RemoveAllListeners();
}

void CountDownTimer::FinishImmediately() {
    DoCompleteCallBack();
    Stop();
}

void CountDownTimer::RemoveFromTimeMgr() {
    if (listOwner_) listOwner_->RemoveCountDownTimer(this);
}

void CountDownTimer::Free() {
    RemoveFromTimeMgr();
    ObjPoolMgr::countDownTimerObjPool.Free(this);
}

}  // namespace game
