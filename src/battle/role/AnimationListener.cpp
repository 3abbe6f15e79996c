#include "battle/role/AnimationListener.h"

#include "platform/skeleton/SkeletonAnimation.h"

namespace game {

void AnimationListener::ClearAllListener() {
    callBack1.RemoveAllListeners();
    callBack2.RemoveAllListeners();
    callBack3.RemoveAllListeners();
    earlyComplete.RemoveAllListeners();
    completeCallBack.RemoveAllListeners();
    Unhook();
}

void AnimationListener::Unhook() {
    platform::SkeletonAnimation* ske = hooked_.Get();
    hooked_.Reset();
    if (!ske) return;
    ske->State().Event = nullptr;
    ske->State().Complete = nullptr;
}

AnimationListener::~AnimationListener() { Unhook(); }

// The handlers hold the listener by pointer, which fits in the function objects without an
// allocation (every attack hooks again). That is safe because the listener unhooks itself
// before it goes, and destruction is deferred past any notification in progress.
void AnimationListener::HookSkeleton() {
    platform::SkeletonAnimation* ske = skeAnim.Get();
    if (!ske) return;
    if (hooked_.Get() != ske) Unhook();
    ske->State().Event = [this](platform::TrackEntry* entry, const platform::EventData& e) { SkeDoCallBack(entry, e); };
    ske->State().Complete = [this](platform::TrackEntry* entry) { SkeDoCompleteCallBack(entry); };
    hooked_ = platform::Ref<platform::SkeletonAnimation>(ske);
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
