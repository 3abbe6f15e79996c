/*
 * Keeps the registered canvases and derives from them the active roots, sorted bottom first.
 * Registering, unregistering or a new hierarchy epoch makes RootCanvases choose the roots afresh,
 * while sort keys are compared on every call. Refresh goes through that list to place and lay out,
 * and Collect flattens one root's tree into draw items, handing alpha, ray blocking and clip down
 * from parent to child.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"

namespace platform {

UiSystem::UiSystem(Engine&) {}

// A canvas already in the list is not added twice but still gets a new serial. Serials only grow,
// so no two calls return the same one.
uint64_t UiSystem::Register(Canvas* c) {
    rootsKnown_ = false;
    for (auto& r : canvases_)
        if (r.Get() == c) return nextSerial_++;
    canvases_.emplace_back(c);
    return nextSerial_++;
}

void UiSystem::Unregister(Canvas* c) {
    rootsKnown_ = false;
    GameObject::UiChanged();
    std::erase_if(canvases_, [c](const Ref<Canvas>& r) { return !r || r.Get() == c; });
}

// The span looks into roots_, which a later call may rebuild, so callers should not keep it.
std::span<Canvas* const> UiSystem::RootCanvases() const {
    bool resort = false;
    if (!rootsKnown_ || rootsEpoch_ != GameObject::HierarchyEpoch()) {
        // Which canvases are roots changes only with the tree (or a canvas coming or going).
        sorted_.clear();
        for (auto& r : canvases_) {
            Canvas* c = r.Get();
            // The empty key is a placeholder; the loop below reads the real one before anything is
            // sorted.
            if (c && c->IsActiveAndEnabled() && !c->IsDestroying() && c->IsRootCanvas()) sorted_.push_back({{}, c});
        }
        rootsKnown_ = true;
        rootsEpoch_ = GameObject::HierarchyEpoch();
        resort = true;
    }
    // Keys follow plain fields and cameras, so they are read every time; they are cheap.
    for (size_t i = 0; i < sorted_.size(); ++i) {
        Canvas::SortKey k = sorted_[i].second->GetSortKey();
        if (!(k == sorted_[i].first)) sorted_[i].first = k, resort = true;
    }
    if (resort) {
        GameObject::UiChanged();  // which canvas lies on top may have changed
        // Keys are unique (serials), so a plain sort is stable enough.
        std::sort(sorted_.begin(), sorted_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        roots_.clear();
        for (auto& s : sorted_) roots_.push_back(s.second);
    }
    return roots_;
}

void UiSystem::Refresh() {
    for (Canvas* c : RootCanvases()) {
        c->Refresh();
        c->UpdateLayout();
    }
}

// The box starts inside out, so the first corner sets both ends. Screen corners from (10, 20) to
// (110, 60) give {10, 20, 100, 40}; a rotated node gets the upright box around it.
Rect UiSystem::ScreenRect(const Canvas* canvas, const RectTransform* rt) {
    Vec3 w[4];
    rt->GetWorldCorners(w);
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (auto& p : w) {
        Vec2 s = canvas->WorldToScreen(p);
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

namespace {

// {0, 0, 100, 50} with {80, 10, 60, 60} gives {80, 10, 20, 40}. Rectangles that don't meet give a
// zero size, never a negative one.
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// A node's own graphics come before its children's, and children follow in sibling order, so later
// items lie on top. The state is passed by value, so a group or mask affects its own subtree and
// not its siblings.
void Walk(GameObject* go, Canvas* root, float alpha, bool blocks, bool clipped, Rect clip, std::vector<UiDrawItem>& out) {
    if (!go->ActiveInHierarchy() || go->IsDestroying()) return;
    if (auto* g = go->GetComponent<CanvasGroup>(); g && g->Enabled()) {
        // A group at 0.5 under another at 0.5 gives 0.25, or 0.5 when it ignores its parents.
        alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
        blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
    }
    auto* mask = go->GetComponent<Mask>();
    bool masking = mask && mask->Enabled() && go->GetRectTransform();
    for (auto& comp : go->Components()) {
        auto* gr = GameObject::As<Graphic>(comp.get());
        if (!gr || gr->IsDestroying() || !gr->Enabled()) continue;
        if (masking && !mask->showMaskGraphic) {
            // Still catches rays inside the clip; drawn with no alpha.
            out.push_back({gr, root, 0, blocks, clipped, clip});
            continue;
        }
        out.push_back({gr, root, alpha, blocks, clipped, clip});
    }
    // Set after the node's own graphics were added, so a mask clips its children but not itself.
    // Nested masks narrow the clip further.
    if (masking) {
        Rect r = UiSystem::ScreenRect(root, go->GetRectTransform());
        clip = clipped ? Intersect(clip, r) : r;
        clipped = true;
    }
    Transform* t = go->GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        GameObject* child = t->GetChild(i)->GetGameObject();
        // A nested canvas draws with its root.
        Walk(child, root, alpha, blocks, clipped, clip, out);
    }
}

}  // namespace

// Items are appended; clearing `out` is up to the caller.
void UiSystem::Collect(Canvas* root, std::vector<UiDrawItem>& out) {
    Walk(root->GetGameObject(), root, 1, true, false, {}, out);
}

}  // namespace platform
