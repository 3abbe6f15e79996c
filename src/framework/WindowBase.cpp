/*
 * Runs a window from its opening animation to its destruction. Awake starts the scale-in and then
 * subscribes the subclass; Close locks the controls, plays a sound and starts the scale-out, whose
 * end calls Remove. Tween callbacks hold the window through a Ref, because it may be destroyed
 * before they fire. PageBase replaces the animated steps with immediate ones.
 */
#include "framework/WindowBase.h"

#include "foundation/WindowEventHolder.h"
#include "framework/AudioMgr.h"
#include "framework/WindowMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"

namespace game {

using platform::Ref;

void WindowBase::Awake() {
    if (!body) body = GetTransform();
    Ref<WindowBase> self(this);
    TransIn([self] {
        if (self) WindowEventHolder::WINDOW_OPEN.Invoke(self.Get());
    });
    // Runs while the opening tween is still under way, so handlers added here can fire before
    // TransInCallBack.
    AddEvent();
}

void WindowBase::TransIn(Action complete) {
    platform::Transform* b = body.Get();
    if (!b) return;
    // Read before the scale is zeroed, so a body designed at scale 0.8 grows back to 0.8 and not
    // to 1.
    platform::Vec3 target = b->LocalScale();
    b->SetLocalScale({0, 0, 0});
    Ref<WindowBase> self(this);
    platform::Tweens::Scale(b, target, kTransInSeconds)
        .SetEase(platform::Ease::OutBack)
        .OnComplete([self, complete = std::move(complete)] {
            if (!self) return;
            // The window's own opening work comes first, so listeners of WINDOW_OPEN find it done.
            self->TransInCallBack();
            if (complete) complete();
        });
}

void WindowBase::TransOut(Action complete) {
    platform::Transform* b = body.Get();
    if (!b) {
        // With no body to animate the completion still has to run, since Close relies on it to
        // reach Remove.
        if (complete) complete();
        return;
    }
    platform::Tweens::Scale(b, platform::Vec3{0, 0, 0}, kTransOutSeconds).SetEase(platform::Ease::InBack).OnComplete(std::move(complete));
}

void WindowBase::Close() {
    // A second tap during the closing transition would raise the close events twice.
    if (closing_) return;
    closing_ = true;
    // Its buttons stop acting: a confirm pressed again during the transition would grant twice.
    auto* group = GetGameObject()->GetComponent<platform::CanvasGroup>();
    // An existing group is reused, and one is added only when the window has none.
    if (!group) group = GetGameObject()->AddComponent<platform::CanvasGroup>();
    group->interactable = false;
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(EffectSoundEnum::WindowClose, 1);
    Ref<WindowBase> self(this);
    TransOut([self] {
        if (self) self->Remove();
    });
}

void WindowBase::Remove() {
    // Listeners are told before RemoveEvent and Destroy, so they receive a window that still
    // exists, and the subclass's own subscriptions are still in place.
    onWindowRemove.Invoke(this);
    WindowEventHolder::WINDOW_CLOSE.Invoke(this);
    RemoveEvent();
    platform::Destroy(GetGameObject());
}

void WindowBase::SetWindowToLayer2() {
    // Without a WindowMgr or its layer2 the window keeps its present parent.
    if (WindowMgr::instance && WindowMgr::instance->layer2) GetTransform()->SetParent(WindowMgr::instance->layer2.Get());
}

// ---- PageBase -----------------------------------------------------------------

void PageBase::Awake() { AddEvent(); }

void PageBase::TransIn(Action complete) {
    TransInCallBack();
    if (complete) complete();
}

void PageBase::TransOut(Action complete) {
    if (complete) complete();
}

void PageBase::Close() { platform::Destroy(GetGameObject()); }

}  // namespace game
