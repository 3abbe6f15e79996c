/*
 * Turns each frame's pointer state into handler calls on UI objects. Process runs in the
 * PointerEvents phase, finds the object under the pointer, then handles scroll, press or drag, and
 * release in that order. Press records its targets in data_, Drag and Release act on them, and
 * Release clears them. Hits come from Cast; FindHandler climbs from the hit to the nearest object
 * with a fitting handler, and Send calls every such handler on that one object.
 */
#include "platform/ui/EventSystem.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiSystem.h"

namespace platform {

namespace {

// Tests the same conditions as Send, so an object found through this has a handler for Send to
// call. The dynamic_cast is needed because the list holds plain components, not handler
// interfaces.
template <class I>
bool HasHandler(GameObject* go) {
    for (auto& c : go->Components())
        if (!c->IsDestroying() && c->IsActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    return false;
}

// Sends to every active handler on the object; handlers may change the tree meanwhile.
template <class I, class F>
void Send(GameObject* go, F&& f) {
    // Null is accepted, so callers can pass on a FindHandler result without testing it.
    if (!go) return;
    std::vector<Ref<Component>> targets;
    for (auto& c : go->Components())
        if (!c->IsDestroying() && c->IsActiveAndEnabled() && dynamic_cast<I*>(c.get())) targets.emplace_back(c.get());
    // The targets were copied first because a handler may add or remove components, which would
    // upset a loop over the live list. Each is checked again here, so one destroyed or disabled by
    // an earlier handler is skipped.
    for (auto& t : targets)
        if (Component* c = t.Get(); c && c->IsActiveAndEnabled())
            if (auto* i = dynamic_cast<I*>(c)) f(*i);
}

GameObject* ParentOf(GameObject* go) {
    Transform* p = go->GetTransform()->Parent();
    return p ? p->GetGameObject() : nullptr;
}

}  // namespace

// The start object itself is tried first, then its ancestors, so the nearest handler wins and
// those above it are not asked. A null start gives null.
template <class I>
GameObject* EventSystem::FindHandler(GameObject* start) {
    for (GameObject* g = start; g; g = ParentOf(g))
        if (HasHandler<I>(g)) return g;
    return nullptr;
}

// The template body lives in this file, so other files can link only against the handler types
// instantiated here. A new handler type used elsewhere needs its own line.
template GameObject* EventSystem::FindHandler<IPointerDownHandler>(GameObject*);
template GameObject* EventSystem::FindHandler<IPointerUpHandler>(GameObject*);
template GameObject* EventSystem::FindHandler<IPointerClickHandler>(GameObject*);
template GameObject* EventSystem::FindHandler<IBeginDragHandler>(GameObject*);
template GameObject* EventSystem::FindHandler<IDragHandler>(GameObject*);
template GameObject* EventSystem::FindHandler<IEndDragHandler>(GameObject*);
template GameObject* EventSystem::FindHandler<IScrollHandler>(GameObject*);

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    engine.Service<InputState>();
    engine.AddPhaseHandler(FramePhase::PointerEvents, [this] { Process(); });
}

void EventSystem::SetSelected(GameObject* go) { selected_ = go; }

EventSystem& EventSystem::Current() { return Engine::Current().Service<EventSystem>(); }

// Calls onHit for each graphic under the point, from the last item of the last canvas back to the
// first, until onHit returns true.
template <class F>
void EventSystem::Cast(Vec2 screen, F&& onHit) const {
    auto canvases = engine_.Service<UiSystem>().RootCanvases();
    // Each canvas's graphics are gathered once until the UI changes; the places are read live.
    if (itemsEpoch_ != GameObject::UiEpoch() || items_.size() < canvases.size()) {
        itemsEpoch_ = GameObject::UiEpoch();
        if (items_.size() < canvases.size()) items_.resize(canvases.size());
        // A null canvas marks the slot as stale. The gathering waits until the walk below reaches
        // that slot, so a hit that ends the walk early spares the remaining canvases.
        for (CanvasItems& c : items_) c.canvas = nullptr;
    }
    for (size_t n = canvases.size(); n-- > 0;) {
        CanvasItems& cached = items_[n];
        // Also catches a canvas that now sits at another index, since slots are matched by
        // position in the list.
        if (cached.canvas != canvases[n]) {
            cached.canvas = canvases[n];
            cached.items.clear();
            UiSystem::Collect(canvases[n], cached.items);
        }
        const std::vector<UiDrawItem>& items = cached.items;
        for (auto k = items.rbegin(); k != items.rend(); ++k) {
            const UiDrawItem& d = *k;
            Graphic* g = d.graphic;
            if (!g->raycastTarget || !d.blocksRaycasts) continue;
            // The clip is tested in screen coordinates, while the rectangle below is tested in its
            // own local space, so its rotation and scale are accounted for.
            if (d.clipped && !d.clip.Contains(screen)) continue;
            auto* rt = g->GetRectTransform();
            if (!rt) continue;
            Vec3 local = rt->InverseTransformPoint(d.canvas->ScreenToWorld(screen));
            if (!rt->GetRect().Contains({local.x, local.y})) continue;
            if (onHit(RaycastResult{g->GetGameObject(), g, d.canvas})) return;
        }
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) const {
    std::vector<RaycastResult> out;
    Cast(screen, [&](const RaycastResult& r) {
        out.push_back(r);
        // False keeps the walk going, so the list holds every hit, topmost first.
        return false;
    });
    return out;
}

GameObject* EventSystem::Raycast(Vec2 screen) const {
    GameObject* top = nullptr;
    Cast(screen, [&](const RaycastResult& r) {
        top = r.gameObject;
        return true;
    });
    return top;
}

void EventSystem::Process() {
    engine_.Service<UiSystem>().Refresh();
    InputState& in = engine_.Service<InputState>();
    data_.delta = in.delta;
    data_.position = in.position;
    // The hover ray only when the pointer moved, an event needs it, or the tree changed (an object
    // made, moved in the tree, shown, hidden or destroyed, a component added, removed or switched).
    // A node sliding under a still pointer is seen at its next move; presses always cast afresh.
    const bool wheel = in.wheel.x != 0 || in.wheel.y != 0;
    // True when the last hit can be reused. A press, release or wheel turn rules that out even if
    // the pointer has not moved.
    const bool fresh = hoverKnown_ && in.pointerKnown && hoverAt_ == in.position && hoverEpoch_ == GameObject::HierarchyEpoch() &&
                       !in.pressedThisFrame && !in.releasedThisFrame && !wheel;
    if (!fresh) {
        // With no known pointer the hit is null, and hoverKnown_ goes false so that the first
        // known position casts again.
        GameObject* hit = in.pointerKnown ? Raycast(in.position) : nullptr;
        over_ = hit;
        hoverKnown_ = in.pointerKnown;
        hoverAt_ = in.position;
        hoverEpoch_ = GameObject::HierarchyEpoch();
    }
    GameObject* hit = over_.Get();
    data_.pointerCurrentRaycast = hit;

    if (wheel) {
        data_.scrollDelta = in.wheel;
        Send<IScrollHandler>(FindHandler<IScrollHandler>(hit), [&](IScrollHandler& h) { h.OnScroll(data_); });
        // Cleared so that press, drag and release handlers later in the frame do not see a scroll.
        data_.scrollDelta = {};
    }
    // Press and drag exclude each other within a frame, but release is tested separately: a press
    // and release in the same frame still gives down, up and possibly a click.
    if (in.pressedThisFrame) Press();
    else if (in.pressed) Drag();
    if (in.releasedThisFrame) Release();
}

void EventSystem::Press() {
    GameObject* hit = data_.pointerCurrentRaycast.Get();
    data_.pressPosition = data_.position;
    data_.eligibleForClick = true;
    data_.dragging = false;
    // Pressing outside the selected object's subtree, or on nothing, clears the selection. This
    // runs before OnPointerDown, so a handler that calls SetSelected there keeps its choice.
    if (GameObject* sel = selected_.Get(); sel && (!hit || !hit->GetTransform()->IsChildOf(sel->GetTransform()))) selected_ = nullptr;

    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    GameObject* click = FindHandler<IPointerClickHandler>(hit);
    // The object with a down handler takes the press; a click handler takes it only when there is
    // none. Set after the down calls, so those handlers do not see it yet.
    data_.pointerPress = down ? down : click;
    data_.pointerDrag = FindHandler<IDragHandler>(hit);
}

void EventSystem::Drag() {
    GameObject* drag = data_.pointerDrag.Get();
    if (!drag) return;
    if (!data_.dragging) {
        Vec2 d = data_.position - data_.pressPosition;
        // Measured from the press position, not per frame, so slow movement adds up: an offset of
        // (3, 4) counts as 5. Below the threshold no drag events are sent.
        if (std::sqrt(d.x * d.x + d.y * d.y) < dragThreshold) return;
        data_.dragging = true;
        Send<IBeginDragHandler>(FindHandler<IBeginDragHandler>(drag), [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
        // A drag that another node takes ends the press: no click follows.
        if (GameObject* press = data_.pointerPress.Get(); press && press != drag) {
            Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
            data_.pointerPress = nullptr;
        }
        // Applies to every drag, so an object that takes both press and drag still gets
        // OnPointerUp at release, but no click.
        data_.eligibleForClick = false;
    }
    // The frame that crosses the threshold sends OnBeginDrag and then OnDrag. A pointer held still
    // sends nothing.
    if (data_.delta.x != 0 || data_.delta.y != 0) Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Release() {
    GameObject* hit = data_.pointerCurrentRaycast.Get();
    GameObject* press = data_.pointerPress.Get();
    // Goes to the pressed object even if the pointer has left it. After a drag took the press
    // away, press is null and nothing is sent.
    Send<IPointerUpHandler>(FindHandler<IPointerUpHandler>(press), [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    GameObject* clickHere = FindHandler<IPointerClickHandler>(hit);
    // Compares handler objects, not the graphics hit: pressing a button's label and releasing on
    // its icon is a click if both climb to the same button.
    if (press && data_.eligibleForClick && press == clickHere)
        Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    if (data_.dragging)
        if (GameObject* drag = data_.pointerDrag.Get())
            Send<IEndDragHandler>(FindHandler<IEndDragHandler>(drag), [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    // Cleared last because the handlers above receive data_ and may read these fields.
    data_.pointerPress = nullptr;
    data_.pointerDrag = nullptr;
    data_.dragging = false;
    data_.eligibleForClick = false;
}

}  // namespace platform
