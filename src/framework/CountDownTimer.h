#pragma once
// A pooled timer with a completion and a once-per-second tick, advanced by the time manager.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "foundation/Event.h"
#include "platform/core/Object.h"

namespace game {

class RoleBase;
class TimeMgr;

class CountDownTimer {
public:
    using Action = std::function<void()>;

    float curRestTime = 0;
    float totalRestTime = 0;
    bool isRunning = false;
    float accumulationPerSec = 0;
    bool isPerSecCallBack = false;
    Event<> perSecEvent;
    Action perSecCallBack;
    Action completeCallBack;
    platform::Ref<RoleBase> bindRole;
    bool isBindRole = false;

    void Init(float seconds, Action callBack, Action perSecCallBack1);
    float getCurRestTime() const { return curRestTime; }
    float getTotalRestTime() const { return totalRestTime; }
    void ResetTime() { curRestTime = totalRestTime; }
    void BindRole(RoleBase* role);
    void ReduceTime(float dt);
    void DoCompleteCallBack();
    void Stop();
    void FinishImmediately();
    void RemoveFromTimeMgr();
    void Free();

    // Bumped every time the timer stops, so handles from an earlier use go stale.
    uint32_t Generation() const { return generation_; }

private:
    friend class TimeMgr;
    uint32_t generation_ = 0;
    uint32_t inits_ = 0;            // bumped by every Init
    TimeMgr* listOwner_ = nullptr;  // the time manager whose list holds this timer, if any
    size_t listIndex_ = 0;          // its slot there
    int listKind_ = 0;              // 1 scaled, 2 unscaled
};

// What DelayDoByTimer hands out: reads as null once that use of the timer has ended,
// so a holder can never stop the next user of the pooled object.
class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(CountDownTimer* t) : timer_(t), generation_(t ? t->Generation() : 0) {}

    CountDownTimer* Get() const { return timer_ && timer_->isRunning && timer_->Generation() == generation_ ? timer_ : nullptr; }
    CountDownTimer* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsRunning() const { return Get() != nullptr; }
    void Stop() const {
        if (auto* t = Get()) t->Stop();
    }
    void FinishImmediately() const {
        if (auto* t = Get()) t->FinishImmediately();
    }
    void Reset() { timer_ = nullptr; }

private:
    CountDownTimer* timer_ = nullptr;
    uint32_t generation_ = 0;
};

}  // namespace game
