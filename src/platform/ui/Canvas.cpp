/*
 * Fits screen-space root canvases to the screen or their camera, lays their trees out when an
 * input changed, and converts points between world and screen. RenderCamera decides the mode in
 * effect: when it gives null, the canvas is an overlay whose world units are screen pixels. The
 * conversions and the scale go through the outermost canvas, so nested canvases share its camera.
 * OnEnable registers the canvas and keeps the serial that breaks ties in GetSortKey.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/SortingLayer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiSystem.h"

namespace platform {

// A disabled camera counts as none. Only a world-space canvas then falls back to the main camera;
// a camera canvas gets null and so becomes an overlay.
Camera* Canvas::RenderCamera() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    Camera* cam = worldCamera.Get();
    if (cam && !cam->IsActiveAndEnabled()) cam = nullptr;
    if (!cam && renderMode == RenderMode::WorldSpace) cam = Camera::Main();
    return cam;
}

bool Canvas::IsRootCanvas() const {
    Transform* p = GetTransform()->Parent();
    return !p || !p->GetGameObject()->GetComponentInParent<Canvas>();
}

void Canvas::UpdateLayout() {
    GameObject* go = GetGameObject();
    RectTransform* rt = go->GetRectTransform();
    if (!rt) return;
    // The root's size also follows a parent rectangle outside this tree.
    if (laidOut_ && !go->LayoutDirty() && rt->Size() == laidOutSize_ && laidOutMeasure_ == TextMeasure::Generation() &&
        !layoutInputs_.Changed())
        return;
    LayoutRebuilder::RebuildRoot(rt, layoutInputs_);
    laidOut_ = true;
    // Read after the rebuild, so that a size the rebuild itself gave the root does not look like a
    // change at the next call.
    laidOutSize_ = rt->Size();
    laidOutMeasure_ = TextMeasure::Generation();
}

// The climb does not stop at the first canvas found: the last one met wins, which is the
// outermost, or this canvas when no ancestor has one.
Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* p = GetTransform()->Parent(); p; p = p->Parent())
        if (auto* c = p->GetGameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

void Canvas::Refresh() {
    if (renderMode == RenderMode::WorldSpace || !IsRootCanvas()) return;
    auto* rt = GetGameObject()->GetRectTransform();
    if (!rt) return;
    float sw = static_cast<float>(Screen::Width()), sh = static_cast<float>(Screen::Height());
    Camera* cam = RenderCamera();
    float aspect = cam ? cam->Aspect() : sw / sh;
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    // The width is fixed and the height follows: a 1080 by 1920 overlay has aspect 0.5625 and
    // becomes 750 by 1333.3 units.
    rt->SetSizeDelta({kReferenceWidth, kReferenceWidth / aspect});
    float scale;
    Vec3 pos;
    if (cam) {
        Vec3 c = cam->GetTransform()->Position();
        pos = {c.x, c.y, 0};
        // World width of the camera's view over canvas width: size 5 at aspect 0.5625 gives 5.625
        // / 750 = 0.0075.
        scale = 2 * cam->OrthographicSize() * aspect / kReferenceWidth;
    } else {
        pos = {sw * 0.5f, sh * 0.5f, 0};
        scale = sw / kReferenceWidth;
    }
    Transform* parent = rt->Parent();
    Vec3 ps = parent ? parent->LossyScale() : Vec3::One();
    rt->SetPosition(pos);
    rt->SetLocalEulerZ(0);
    // Dividing by the parent's scale cancels it, so a wanted 1.44 under a parent scaled by 2 is
    // stored as 0.72. A zero parent axis skips the division.
    rt->SetLocalScale({ps.x ? scale / ps.x : scale, ps.y ? scale / ps.y : scale, 1});
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    const Canvas* root = RootCanvas();
    if (Camera* cam = root->RenderCamera()) return cam->WorldToScreenPoint(world);
    return {world.x, world.y};
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
    const Canvas* root = RootCanvas();
    if (Camera* cam = root->RenderCamera()) return cam->ScreenToWorldPoint(screen);
    return {screen.x, screen.y, 0};
}

float Canvas::ScreenScale() const {
    const Canvas* root = RootCanvas();
    float s = root->GetTransform()->LossyScale().x;
    if (Camera* cam = root->RenderCamera()) s *= cam->PixelsPerUnit();
    return s;
}

Canvas::SortKey Canvas::GetSortKey() const {
    Camera* cam = RenderCamera();
    // The leading 1 puts overlays after all camera-drawn canvases, which lead with 0, whatever
    // their depth, layer or order.
    if (!cam) return {1, 0, 0, sortingOrder, serial_};
    size_t layers = SortingLayer::Names().size();
    if (layers != rankedLayerCount_ || sortingLayerName != rankedLayer_) {
        rankedLayer_ = sortingLayerName;
        rankedLayerCount_ = layers;
        layerRank_ = SortingLayer::IndexOf(sortingLayerName);
    }
    return {0, cam->Depth(), layerRank_, sortingOrder, serial_};
}

void Canvas::OnEnable() {
    Engine& e = Engine::Current();
    e.Service<EventSystem>();  // pointer events follow wherever a canvas exists
    serial_ = e.Service<UiSystem>().Register(this);
    laidOut_ = false;  // the tree may have changed while this canvas was off
}

void Canvas::OnDisable() {
    if (Engine* e = Engine::TryCurrent()) e->Service<UiSystem>().Unregister(this);
}

}  // namespace platform
