#pragma once
// Turns the pointer into UI events. Each frame (pointer-event step) it refreshes the canvases,
// casts a ray at the pointer and sends down, up, click, drag and scroll events. A ray stops at
// the topmost graphic that takes rays: canvases by their order (overlays on top, then camera
// depth, sorting layer and order), and within a canvas the later node in the tree. A
// full-screen graphic therefore catches every press meant for what lies below it.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiSystem.h"

namespace platform {

class Canvas;
class Engine;
class GameObject;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

class EventSystem {
public:
    explicit EventSystem(Engine& engine);
    static EventSystem& Current();

    float dragThreshold = 10;  // design pixels

    // Topmost first.
    std::vector<RaycastResult> RaycastAll(Vec2 screen) const;
    GameObject* Raycast(Vec2 screen) const;
    // True when the pointer is over a graphic that takes rays.
    bool IsPointerOverGameObject() const { return static_cast<bool>(over_); }
    GameObject* CurrentSelected() const { return selected_.Get(); }
    void SetSelected(GameObject* go);
    const PointerEventData& Pointer() const { return data_; }

    // The object, from `start` up through its parents, that handles events of interface I.
    template <class I>
    static GameObject* FindHandler(GameObject* start);

private:
    // Calls onHit for each graphic under the point, topmost first, until it returns true.
    template <class F>
    void Cast(Vec2 screen, F&& onHit) const;
    void Process();
    void Press();
    void Release();
    void Drag();

    Engine& engine_;
    PointerEventData data_;
    Ref<GameObject> over_;
    // The last hover ray (over_): where, and the UI epoch it saw.
    bool hoverKnown_ = false;
    Vec2 hoverAt_;
    uint64_t hoverEpoch_ = 0;
    Ref<GameObject> selected_;
    // The graphics of each root canvas, bottom first, as the UI epoch last seen had them.
    struct CanvasItems {
        Canvas* canvas = nullptr;  // null: not gathered yet
        std::vector<UiDrawItem> items;
    };
    mutable std::vector<CanvasItems> items_;
    mutable uint64_t itemsEpoch_ = ~uint64_t{0};
};

}  // namespace platform
