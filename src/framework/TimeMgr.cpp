#include "framework/TimeMgr.h"

#include <algorithm>

#include "foundation/ClassExpond.h"
#include "framework/DelayUtil.h"
#include "framework/ObjPoolMgr.h"
#include "platform/core/Log.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"

namespace game {

using platform::Time;

void TimeMgr::Awake() { instance = this; }

void TimeMgr::OnDestroy() {
    // Hand every running timer back so the shared pool stays whole.
    std::vector<CountDownTimer*> running = normalCountDownTimerlist;
    running.insert(running.end(), noPauseCountDownTimerList.begin(), noPauseCountDownTimerList.end());
    normalCountDownTimerlist.clear();
    noPauseCountDownTimerList.clear();
    for (CountDownTimer* t : running) t->Stop();
    if (instance == this) instance = nullptr;
}

platform::WaitHandle TimeMgr::DelayDo(float seconds, Action action) {
    if (ClassExpond::IsEqual0(Time::TimeScale())) platform::Log::Warning("game is pause! should not invoke delay do by TimeMgr");
    return DelayUtil::DelayDo(this, seconds, std::move(action));
}

platform::WaitHandle TimeMgr::NextFrameDo(Action action) { return DelayDo(0.1f, std::move(action)); }

void TimeMgr::StopDelayCor(platform::WaitHandle& handle) {
    if (handle) StopWait(handle);
}

TimerHandle TimeMgr::StartTimer(std::vector<CountDownTimer*>& list, int kind, float seconds, Action complete, Action perSec) {
    CountDownTimer* t = ObjPoolMgr::countDownTimerObjPool.Get();
    list.push_back(t);
    t->listSerial_ = nextSerial_++;
    t->listKind_ = kind;
    t->Init(seconds, std::move(complete), std::move(perSec));
    return TimerHandle(t);
}

TimerHandle TimeMgr::DelayDoByTimer(float seconds, Action complete, Action perSecCallBack) {
    return StartTimer(normalCountDownTimerlist, 1, seconds, std::move(complete), std::move(perSecCallBack));
}

TimerHandle TimeMgr::DelayDoByTimerNoPause(float seconds, Action complete, Action perSecCallBack) {
    return StartTimer(noPauseCountDownTimerList, 2, seconds, std::move(complete), std::move(perSecCallBack));
}

void TimeMgr::NextFrameDoNoPause(Action action) { DelayDoByTimerNoPause(0.032f, std::move(action), nullptr); }

void TimeMgr::RemoveCountDownTimer(CountDownTimer* timer) {
    if (!timer) return;
    std::erase(normalCountDownTimerlist, timer);
    std::erase(noPauseCountDownTimerList, timer);
    timer->listSerial_ = 0;
    timer->listKind_ = 0;
}

void TimeMgr::Walk(std::vector<CountDownTimer*>& list, int kind, float dt) {
    // Snapshot with the insertion serial: a timer is advanced only while it is still the
    // same insertion it was when the walk began, so removals and re-uses during the walk
    // are never advanced, and timers added during it wait for the next walk.
    walkScratch_.clear();
    for (CountDownTimer* t : list) walkScratch_.push_back({t, t->listSerial_});
    for (size_t i = walkScratch_.size(); i-- > 0;) {
        const WalkItem item = walkScratch_[i];
        if (item.timer->listSerial_ != item.serial || item.timer->listKind_ != kind) continue;
        item.timer->ReduceTime(dt);
    }
}

void TimeMgr::LateUpdate() {
    Walk(normalCountDownTimerlist, 1, Time::DeltaTime());
    Walk(noPauseCountDownTimerList, 2, Time::UnscaledDeltaTime());
    DriveTween();
}

void TimeMgr::DriveTween() {
    float dt = Time::UnscaledDeltaTime();
    platform::TweenManager::Update(dt, dt);
}

}  // namespace game
