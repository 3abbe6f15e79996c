#pragma once
// The per-engine list of canvases, the per-frame refresh (screen canvases placed, layout run)
// and the walk that both drawing and pointer rays use: every graphic of a canvas in drawing
// order, with its canvas-group alpha and its mask clip.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"

namespace platform {

class Canvas;
class Engine;
class Graphic;

struct UiDrawItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the root canvas
    float alpha = 1;           // product of the canvas groups above
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;  // screen rectangle, when clipped
};

class UiSystem {
public:
    explicit UiSystem(Engine& engine);

    uint64_t Register(Canvas* c);
    void Unregister(Canvas* c);
    // Active root canvases, bottom first. Kept between calls: the set is found again only after
    // the tree or the registered canvases changed, and sorted again only when a key moved.
    // The view stays valid until the next call.
    std::span<Canvas* const> RootCanvases() const;
    // Places screen canvases and lays out those whose trees changed; costs next to nothing when
    // nothing did, so it can run several times a frame.
    void Refresh();
    static void Collect(Canvas* root, std::vector<UiDrawItem>& out);
    // The screen rectangle around a node's rectangle.
    static Rect ScreenRect(const Canvas* canvas, const class RectTransform* rt);

private:
    std::vector<Ref<Canvas>> canvases_;
    uint64_t nextSerial_ = 1;
    mutable std::vector<std::pair<Canvas::SortKey, Canvas*>> sorted_;
    mutable std::vector<Canvas*> roots_;
    mutable uint64_t rootsEpoch_ = 0;
    mutable bool rootsKnown_ = false;
};

}  // namespace platform
