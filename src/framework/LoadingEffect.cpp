/*
 * Slides two panels over the screen and apart again, in units of a canvas 750 wide. Close and Open
 * share one path: fix the half height, raise the blocker, snap both panels to their start, then
 * tween them to their end. The caller's callback runs two deferred steps after the lower panel
 * arrives, and MainMgr waits for it before loading a scene.
 */
#include "framework/LoadingEffect.h"

#include "framework/TimeMgr.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tweens.h"

namespace game {

using platform::Vec3;

void LoadingEffect::TryInitScreenHalfHeight() {
    // Negative means not measured yet; the first result is then kept.
    if (screenHalfHeight >= 0) return;
    platform::Camera* cam = platform::Camera::Main();
    float aspect = cam ? cam->Aspect() : static_cast<float>(platform::Screen::Width()) / platform::Screen::Height();
    // Canvas height is width over aspect, and one panel covers half of it: at aspect 0.5, 750 /
    // 0.5 * 0.5 = 750 units.
    screenHalfHeight = kCoverWidth / aspect * 0.5f;
    platform::Log::Info("screen height:" + platform::ToShortestString(screenHalfHeight));
}

void LoadingEffect::PlacePanels(float upY, float downY) {
    float h = screenHalfHeight;
    if (auto* u = up.Get()) {
        u->SetLocalPosition({0, upY, 0});
        u->SetSizeDelta({kCoverWidth, h});
    }
    if (auto* d = down.Get()) {
        d->SetLocalPosition({0, downY, 0});
        d->SetSizeDelta({kCoverWidth, h});
    }
}

void LoadingEffect::MovePanels(float upY, float downY, Action totalComplete) {
    auto finish = [totalComplete = std::move(totalComplete)] {
        // Two short steps let the scene under the cover settle before anyone is told.
        TimeMgr::instance->NextFrameDoNoPause([totalComplete] {
            TimeMgr::instance->NextFrameDoNoPause([totalComplete] {
                if (totalComplete) totalComplete();
            });
        });
    };
    if (auto* u = up.Get()) platform::Tweens::LocalMove(u, Vec3{0, upY, 0}, kMoveSeconds).SetEase(platform::Ease::InQuint);
    if (auto* d = down.Get()) {
        // Both tweens last kMoveSeconds, so the lower one alone carries the callback and it runs
        // once.
        platform::Tweens::LocalMove(d, Vec3{0, downY, 0}, kMoveSeconds).SetEase(platform::Ease::InQuint).OnComplete(std::move(finish));
    } else {
        // With no lower panel to animate, finishing at once keeps a waiting scene switch from
        // hanging.
        finish();
    }
}

void LoadingEffect::SetCovering(bool covering) {
    covering_ = covering;
    if (platform::GameObject* b = blocker.Get()) b->SetActive(covering);
}

void LoadingEffect::Close(Action totalComplete) {
    TryInitScreenHalfHeight();
    float h = screenHalfHeight;
    platform::Log::Info("loading cover closing");
    SetCovering(true);
    PlacePanels(h, -h);
    MovePanels(0, 0, std::move(totalComplete));
}

void LoadingEffect::Open(Action totalComplete) {
    TryInitScreenHalfHeight();
    float h = screenHalfHeight;
    platform::Log::Info("loading cover opening");
    SetCovering(true);
    PlacePanels(0, 0);
    // The component may be gone when the tween ends, hence the weak reference; totalComplete does
    // not depend on it.
    platform::Ref<LoadingEffect> self(this);
    // Presses reach the screen again once the panels are off it, before anyone is told.
    MovePanels(h, -h, [self, totalComplete = std::move(totalComplete)] {
        if (LoadingEffect* cover = self.Get()) cover->SetCovering(false);
        if (totalComplete) totalComplete();
    });
}

}  // namespace game
