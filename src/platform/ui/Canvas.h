#pragma once
// The root of a UI tree. A screen-space canvas is 750 units wide and as tall as the screen's
// aspect makes it; it places and sizes its own node every frame:
//   overlay     drawn over everything, one canvas unit per design pixel at 750 wide
//   camera      drawn by its camera on its sorting layer, 100 canvas units per world unit
//               (a camera canvas without a camera draws as an overlay)
//   world space its node's transform places it in the world like any object
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Component.h"
#include "platform/ui/Layout.h"

namespace platform {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 750;
    static constexpr float kUnitsPerWorldUnit = 100;

    Canvas() {
        SetWantsUpdate(false);
        AddKind(kind::kCanvas);
    }

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // The camera that draws this canvas; null for overlays.
    Camera* RenderCamera() const;
    bool DrawsAsOverlay() const { return RenderCamera() == nullptr; }
    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;

    // Sizes and places a screen-space root canvas for the current screen and camera.
    void Refresh();
    // Lays a root canvas's tree out again when something its layout reads changed since.
    void UpdateLayout();

    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;
    // Screen pixels per canvas unit.
    float ScreenScale() const;

    // Order among canvases: higher draws later (on top). Registration breaks ties.
    struct SortKey {
        int overlay, cameraDepth, layer, order;
        uint64_t serial;
        auto operator<=>(const SortKey&) const = default;
    };
    SortKey GetSortKey() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t serial_ = 0;
    // The sorting layer's rank, looked up again only when the name or the layer list changes.
    mutable std::string rankedLayer_;
    mutable size_t rankedLayerCount_ = 0;
    mutable int layerRank_ = 0;
    // What the last layout saw.
    LayoutInputs layoutInputs_;
    bool laidOut_ = false;
    Vec2 laidOutSize_{};
    uint64_t laidOutMeasure_ = 0;
};

// Alpha, interactability and raycast blocking for a whole subtree.
class CanvasGroup : public Component {
public:
    CanvasGroup() {
        SetWantsUpdate(false);
        AddKind(kind::kCanvasGroup);
    }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace platform
