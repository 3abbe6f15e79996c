#pragma once
// Relays a role's skeletal animation events to events that skills and states subscribe to.
// "Evt1".."Evt3" subscriptions fire once; starting a new animation clears them all.
#include "foundation/Event.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace platform {
class SkeletonAnimation;
class TrackEntry;
struct EventData;
}  // namespace platform

namespace game {

class AnimationListener : public platform::Component {
public:
    platform::Ref<platform::SkeletonAnimation> skeAnim;
    Event<> callBack1, callBack2, callBack3, earlyComplete, completeCallBack;

    void DoCallBack1() { FireOnce(callBack1); }
    void DoCallBack2() { FireOnce(callBack2); }
    void DoCallBack3() { FireOnce(callBack3); }
    void DoCallBackEarlyComplete() { earlyComplete.Invoke(); }
    void DoCompleteCallBack() { completeCallBack.Invoke(); }
    void ClearAllListener();
    // Hooks the two handlers below to the skeleton's event and animation-end notifications.
    void HookSkeleton();
    void SkeDoCallBack(platform::TrackEntry* entry, const platform::EventData& e);
    void SkeDoCompleteCallBack(platform::TrackEntry* /*entry*/) { DoCompleteCallBack(); }

    AnimationListener() { SetWantsUpdate(false); }
    ~AnimationListener() override;

private:
    static void FireOnce(Event<>& e) {
        e.Invoke();
        e.RemoveAllListeners();
    }
    void Unhook();
    platform::Ref<platform::SkeletonAnimation> hooked_;  // the skeleton whose notifications reach this listener
};

}  // namespace game
