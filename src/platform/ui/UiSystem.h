#pragma once
// The per-engine list of canvases, the per-frame refresh (screen canvases placed, layout run)
// and the walk that both drawing and pointer rays use: every graphic of a canvas in drawing
// order, with its canvas-group alpha and its mask clip.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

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
    // Active root canvases, bottom first.
    std::vector<Canvas*> RootCanvases() const;
    // The same into `out` (cleared first), for callers that reuse a buffer every frame.
    void RootCanvases(std::vector<Canvas*>& out) const;
    // Places screen canvases and runs layout; cheap enough to run twice a frame.
    void Refresh();
    static void Collect(Canvas* root, std::vector<UiDrawItem>& out);
    // The screen rectangle around a node's rectangle.
    static Rect ScreenRect(const Canvas* canvas, const class RectTransform* rt);

private:
    std::vector<Ref<Canvas>> canvases_;
    uint64_t nextSerial_ = 1;
};

}  // namespace platform
