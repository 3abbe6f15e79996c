/*
 * Connects a component to its object and the engine: switching it on and off, and running its
 * timed calls. Waits and invokes are held by the engine under this component, and a component
 * without an object counts as inactive.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace platform {

Component::~Component() {
    if (Engine* e = Engine::TryCurrent()) e->OnComponentFreed(this);
}

Transform* Component::GetTransform() const { return go_ ? go_->GetTransform() : nullptr; }

const std::string& Component::Name() const {
    static const std::string empty;
    return go_ ? go_->Name() : empty;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // The flag changes before the engine is told, so hooks run by that call see the new state. On
    // an inactive object only the flag changes.
    enabled_ = enabled;
    GameObject::ComponentSwitched();
    if (!go_ || !go_->ActiveInHierarchy()) return;
    Engine& e = Engine::Current();
    if (enabled) e.ActivateComponent(this);
    else e.DeactivateComponent(this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && go_ && go_->ActiveInHierarchy(); }

WaitHandle Component::StartWait(Wait wait, std::function<void()> then) {
    if (!go_ || !go_->ActiveInHierarchy()) {
        Log::Warning("wait not started: its host object '" + Name() + "' is inactive");
        return {};
    }
    return Engine::Current().AddWait(this, std::move(wait), std::move(then), {}, false);
}

void Component::StopWait(WaitHandle& handle) {
    if (handle) Engine::Current().CancelWait(handle.Id());
    // Emptied so that the caller's handle no longer names the cancelled wait.
    handle = {};
}

void Component::StopAllWaits() { Engine::Current().CancelWaitsOf(this, false); }

// Unlike StartWait, this does not refuse an inactive object, and it passes a name by which the
// call can be found and cancelled.
void Component::Invoke(std::string name, float seconds, std::function<void()> fn) {
    Engine::Current().AddWait(this, Wait::ForSeconds(seconds), std::move(fn), std::move(name), true);
}

void Component::CancelInvoke(std::string_view name) { Engine::Current().CancelInvokesOf(this, name); }

// The empty name stands for all of this component's invokes.
void Component::CancelAllInvokes() { Engine::Current().CancelInvokesOf(this, {}); }

bool Component::IsInvoking(std::string_view name) const { return Engine::Current().HasInvoke(this, name); }

}  // namespace platform
