#pragma once
// Small pieces the scripted tutorials' steps share: showing a panel, laying a copy over a real
// control, and the waits that must not outlive the tutorial.
#include <functional>
#include <utility>

#include "framework/DelayUtil.h"
#include "framework/TimeMgr.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"

namespace game::TutorialStep {

template <class T>
void Show(const platform::Ref<T>& ref, bool shown) {
    if constexpr (std::is_same_v<T, platform::GameObject>) {
        if (T* go = ref.Get()) go->SetActive(shown);
    } else {
        if (T* c = ref.Get()) c->GetGameObject()->SetActive(shown);
    }
}

// A screen canvas follows its camera when the frame is drawn; the copy and the control must both
// stand where their cameras are now before one takes the other's place.
inline void FollowCamera(const platform::Transform* t) {
    auto* canvas = t->GetGameObject()->GetComponentInParent<platform::Canvas>();
    if (canvas) canvas->RootCanvas()->Refresh();
}

// The copy lands on the control as it is now; both may be gone.
inline void MoveTo(platform::Transform* copy, const platform::Transform* real) {
    if (!copy || !real) return;
    FollowCamera(copy);
    FollowCamera(real);
    copy->SetPosition(real->Position());
}
inline void MoveTo(platform::Transform* copy, const platform::Component* real) {
    if (real) MoveTo(copy, real->GetTransform());
}
inline void MoveTo(platform::Transform* copy, const platform::GameObject* real) {
    if (real) MoveTo(copy, real->GetTransform());
}

// `fn` after `seconds` of game time, bound to the tutorial's object: it survives scene loads and
// ends with the tutorial.
inline void Later(platform::Component* owner, float seconds, std::function<void()> fn) {
    DelayUtil::DelayToDo(owner, seconds, std::move(fn));
}

// `fn` after `seconds` of unscaled time (it runs while the battle is paused), only while the
// tutorial still exists.
template <class T>
void LaterNoPause(T* owner, float seconds, std::function<void(T&)> fn) {
    platform::Ref<T> self(owner);
    auto run = [self, fn = std::move(fn)] {
        if (T* t = self.Get()) fn(*t);
    };
    if (TimeMgr::instance) TimeMgr::instance->DelayDoByTimerNoPause(seconds, std::move(run));
    else run();
}

}  // namespace game::TutorialStep
