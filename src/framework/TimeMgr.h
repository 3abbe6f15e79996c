#pragma once
// The game's clock for delayed work: waits on scaled time (cancelled at every scene switch)
// and pooled count-down timers on scaled or unscaled time (which survive switches).
// Every frame it walks both timer lists and then drives the tweens.
#include <functional>
#include <vector>

#include "framework/CountDownTimer.h"
#include "platform/scene/Component.h"

namespace game {

class TimeMgr : public platform::Component {
public:
    using Action = std::function<void()>;

    static inline TimeMgr* instance = nullptr;

    ~TimeMgr() override;

    platform::WaitHandle DelayDo(float seconds, Action action);
    platform::WaitHandle NextFrameDo(Action action);
    void StopDelayCor(platform::WaitHandle& handle);
    // Every wait started here (DelayDo, NextFrameDo); timers go on.
    void StopAllDelay() { StopAllWaits(); }

    TimerHandle DelayDoByTimer(float seconds, Action complete, Action perSecCallBack = nullptr);
    TimerHandle DelayDoByTimerNoPause(float seconds, Action complete, Action perSecCallBack = nullptr);
    void NextFrameDoNoPause(Action action);
    void RemoveCountDownTimer(CountDownTimer* timer);
    // Timers running on the scaled and on the unscaled list.
    size_t NormalTimerCount() const { return normal_.live; }
    size_t NoPauseTimerCount() const { return noPause_.live; }
    void Init() {}
    void DriveTween();

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    // Timers in start order. A removed timer leaves a null slot, so removal costs the same
    // however many timers end together and the order of the rest stays; the holes are
    // squeezed out once, after the list's walk.
    struct TimerList {
        std::vector<CountDownTimer*> slots;
        size_t live = 0;
        bool walking = false;
    };

    TimerHandle StartTimer(TimerList& list, int kind, float seconds, Action complete, Action perSec);
    void Walk(TimerList& list, float dt);
    static void Compact(TimerList& list);
    void DetachAll(std::vector<CountDownTimer*>* running);

    TimerList normal_;
    TimerList noPause_;

};

}  // namespace game
