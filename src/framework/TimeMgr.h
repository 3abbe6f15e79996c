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

    std::vector<CountDownTimer*> normalCountDownTimerlist;
    std::vector<CountDownTimer*> noPauseCountDownTimerList;

    platform::WaitHandle DelayDo(float seconds, Action action);
    platform::WaitHandle NextFrameDo(Action action);
    void StopDelayCor(platform::WaitHandle& handle);
    // Every wait started here (DelayDo, NextFrameDo); timers go on.
    void StopAllDelay() { StopAllWaits(); }

    TimerHandle DelayDoByTimer(float seconds, Action complete, Action perSecCallBack = nullptr);
    TimerHandle DelayDoByTimerNoPause(float seconds, Action complete, Action perSecCallBack = nullptr);
    void NextFrameDoNoPause(Action action);
    void RemoveCountDownTimer(CountDownTimer* timer);
    void Init() {}
    void DriveTween();

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    TimerHandle StartTimer(std::vector<CountDownTimer*>& list, int kind, float seconds, Action complete, Action perSec);
    void Walk(std::vector<CountDownTimer*>& list, int kind, float dt);

    struct WalkItem {
        CountDownTimer* timer;
        uint64_t serial;
    };
    std::vector<WalkItem> walkScratch_;
    uint64_t nextSerial_ = 1;
};

}  // namespace game
