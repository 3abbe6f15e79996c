#include "framework/CountDownTimer.h"

#include <exception>

#include "battle/role/RoleBase.h"
#include "framework/ObjPoolMgr.h"
#include "framework/TimeMgr.h"
#include "platform/core/Log.h"

namespace game {

void CountDownTimer::Init(float seconds, Action callBack, Action perSecCallBack1) {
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
            Action tick = perSecCallBack;  // the tick may stop and re-use this timer
            tick();
        }
        if (generation_ == gen && isRunning) perSecEvent.Invoke();
    }
}

void CountDownTimer::DoCompleteCallBack() {
    if (!completeCallBack) return;
    Action complete = completeCallBack;  // the completion may re-initialise this timer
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
