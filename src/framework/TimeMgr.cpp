#include "framework/TimeMgr.h"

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
    std::vector<CountDownTimer*> running;
    DetachAll(&running);
    for (CountDownTimer* t : running) t->Stop();
    if (instance == this) instance = nullptr;
}

// A manager that never woke has no OnDestroy; its timers must not point back at it.
TimeMgr::~TimeMgr() { DetachAll(nullptr); }

void TimeMgr::DetachAll(std::vector<CountDownTimer*>* running) {
    for (TimerList* list : {&normal_, &noPause_}) {
        for (CountDownTimer* t : list->slots) {
            if (!t) continue;
            t->listOwner_ = nullptr;
            t->listKind_ = 0;
            if (running) running->push_back(t);
        }
        list->slots.clear();
        list->live = 0;
        list->walking = false;  // a walk in progress stops here
    }
}

platform::WaitHandle TimeMgr::DelayDo(float seconds, Action action) {
    if (ClassExpond::IsEqual0(Time::TimeScale())) platform::Log::Warning("game is pause! should not invoke delay do by TimeMgr");
    return DelayUtil::DelayDo(this, seconds, std::move(action));
}

platform::WaitHandle TimeMgr::NextFrameDo(Action action) { return DelayDo(0.1f, std::move(action)); }

void TimeMgr::StopDelayCor(platform::WaitHandle& handle) {
    if (handle) StopWait(handle);
}

TimerHandle TimeMgr::StartTimer(TimerList& list, int kind, float seconds, Action complete, Action perSec) {
    // Holes left by stops between walks are squeezed out here too, so a manager whose walk
    // does not run (inactive) cannot grow without bound.
    if (!list.walking && list.slots.size() > 2 * list.live + 32) Compact(list);
    CountDownTimer* t = ObjPoolMgr::countDownTimerObjPool.Get();
    t->listOwner_ = this;
    t->listKind_ = kind;
    t->listIndex_ = list.slots.size();
    list.slots.push_back(t);
    ++list.live;
    t->Init(seconds, std::move(complete), std::move(perSec));
    return TimerHandle(t);
}

TimerHandle TimeMgr::DelayDoByTimer(float seconds, Action complete, Action perSecCallBack) {
    return StartTimer(normal_, 1, seconds, std::move(complete), std::move(perSecCallBack));
}

TimerHandle TimeMgr::DelayDoByTimerNoPause(float seconds, Action complete, Action perSecCallBack) {
    return StartTimer(noPause_, 2, seconds, std::move(complete), std::move(perSecCallBack));
}

void TimeMgr::NextFrameDoNoPause(Action action) { DelayDoByTimerNoPause(0.032f, std::move(action), nullptr); }

void TimeMgr::RemoveCountDownTimer(CountDownTimer* timer) {
    if (!timer) return;
    if (timer->listOwner_ && timer->listOwner_ != this) {
        timer->listOwner_->RemoveCountDownTimer(timer);
        return;
    }
    if (timer->listOwner_ == this) {
        TimerList& list = timer->listKind_ == 1 ? normal_ : noPause_;
        if (timer->listIndex_ < list.slots.size() && list.slots[timer->listIndex_] == timer) {
            list.slots[timer->listIndex_] = nullptr;
            --list.live;
        }
    }
    timer->listOwner_ = nullptr;
    timer->listKind_ = 0;
}

void TimeMgr::Compact(TimerList& list) {
    size_t keep = 0;
    for (CountDownTimer* t : list.slots) {
        if (!t) continue;
        t->listIndex_ = keep;
        list.slots[keep++] = t;
    }
    list.slots.resize(keep);
}

void TimeMgr::Walk(TimerList& list, float dt) {
    // Newest first, over the slots that existed when the walk began: a timer stopped during
    // the walk has left its slot, one re-used or added sits past the start, so neither moves
    // now. Slots keep their places until the walk is over.
    list.walking = true;
    for (size_t i = list.slots.size(); i-- > 0 && list.walking;) {
        if (CountDownTimer* t = list.slots[i]) t->ReduceTime(dt);
    }
    list.walking = false;
    if (list.slots.size() != list.live) Compact(list);
}

void TimeMgr::LateUpdate() {
    Walk(normal_, Time::DeltaTime());
    Walk(noPause_, Time::UnscaledDeltaTime());
    DriveTween();
}

void TimeMgr::DriveTween() {
    float dt = Time::UnscaledDeltaTime();
    platform::TweenManager::Update(dt, dt);
}

}  // namespace game
