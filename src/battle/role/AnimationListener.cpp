#include "battle/role/AnimationListener.h"

#include "platform/skeleton/SkeletonAnimation.h"

namespace game {

void AnimationListener::ClearAllListener() {
    callBack1.RemoveAllListeners();
    callBack2.RemoveAllListeners();
    callBack3.RemoveAllListeners();
    earlyComplete.RemoveAllListeners();
    completeCallBack.RemoveAllListeners();
    platform::SkeletonAnimation* ske = skeAnim.Get();
    if (!ske || !hooked_) return;
    ske->State().Event = nullptr;
    ske->State().Complete = nullptr;
    hooked_ = false;
}

void AnimationListener::HookSkeleton() {
    platform::SkeletonAnimation* ske = skeAnim.Get();
    if (!ske) return;
    platform::Ref<AnimationListener> self(this);
    ske->State().Event = [self](platform::TrackEntry* entry, const platform::EventData& e) {
        if (AnimationListener* l = self.Get()) l->SkeDoCallBack(entry, e);
    };
    ske->State().Complete = [self](platform::TrackEntry* entry) {
        if (AnimationListener* l = self.Get()) l->SkeDoCompleteCallBack(entry);
    };
    hooked_ = true;
}

void AnimationListener::SkeDoCallBack(platform::TrackEntry* /*entry*/, const platform::EventData& e) {
    if (e.name == "EarlyEnd")
        DoCallBackEarlyComplete();
    else if (e.name == "Evt1")
        DoCallBack1();
    else if (e.name == "Evt2")
        DoCallBack2();
    else if (e.name == "Evt3")
        DoCallBack3();
}

}  // namespace game
