#pragma once
// The base of every window: its body scales in when the window is created and out when it
// closes, and then the window is destroyed. Opening and closing are announced on
// WindowEventHolder. The transitions are tweens, so they run on real time, paused or not.
#include <functional>

#include "foundation/TypedEvents.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace game {

class WindowBase : public platform::Component {
public:
    using Action = std::function<void()>;
    static constexpr float kTransInSeconds = 0.3f;
    static constexpr float kTransOutSeconds = 0.25f;

    WindowEvent onWindowRemove;
    // Scaled in and out; the window's own node when the template leaves it empty.
    platform::Ref<platform::Transform> body;

    // Subclasses subscribe to events here; it runs at creation, before the opening ends.
    virtual void AddEvent() {}
    // And unsubscribe here, just before the window is destroyed.
    virtual void RemoveEvent() {}
    // Raises onWindowRemove and WINDOW_CLOSE, runs RemoveEvent and destroys the window.
    virtual void Remove();
    virtual void TransIn(Action complete);
    // The window's own opening work, when the opening transition ends.
    virtual void TransInCallBack() {}
    virtual void TransOut(Action complete);

    // Closes with the closing transition; from then on the window's controls take no presses
    // and a second Close is ignored.
    void Close();
    void SetWindowToLayer2();
    bool IsClosing() const { return closing_; }

protected:
    WindowBase() { SetWantsUpdate(false); }
    // The creation hook.
    void Awake() override;

private:
    bool closing_ = false;
};

// A full-screen window without transitions: it opens at once and closes at once, silently.
class PageBase : public WindowBase {
public:
    void TransIn(Action complete) override;
    void TransOut(Action complete) override;
    // Hides WindowBase::Close: destroys the page now, with no sound, Remove or events.
    void Close();

protected:
    // Only AddEvent: no body default, no transition, no WINDOW_OPEN.
    void Awake() override;
};

}  // namespace game
