/*
 * Lists the nodes a press could reach at this moment and finds one of them by path or by screen
 * point. Capture walks the scene from its roots and keeps a node only if it takes presses,
 * PointerDriver can reach it, and its path leads back to it. Nodes are kept as paths, texts and
 * rectangles, while At, Reaches and ScreenPointOf look paths up again in the current scene, so
 * their answers can differ from an older capture.
 */
#include "platform/host/ScriptAutoplayer.h"

#include <algorithm>
#include <cmath>

#include "platform/input/PointerDriver.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// Not owned: whoever registers a player keeps it alive until another, or null, is registered in
// its place.
ScriptAutoplayer* g_player = nullptr;

// Looks only at the node's own switch; Walk also asks whether its parents are active.
bool Live(const GameObject* g) { return g->ActiveSelf() && !g->IsDestroying(); }

// Whether a press landing on this node would do something here: a click or down handler that
// takes input, or a collider (a world object's OnMouseDown).
// The kind bits answer without a cast; most nodes have none of them.
bool TakesPresses(const GameObject* go) {
    constexpr uint32_t kPressKinds = kind::kSelectable | kind::kPointerClickHandler | kind::kPointerDownHandler | kind::kCollider2D;
    if (!(go->ComponentKinds() & kPressKinds)) return false;
    for (const auto& c : go->Components()) {
        const uint32_t k = c->Kinds();
        if (!(k & kPressKinds) || c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
        // A selectable that is not interactable is skipped even if it is a click handler as well,
        // but another component on the same node can still make it pressable.
        if (k & kind::kSelectable) {
            if (static_cast<const Selectable*>(c.get())->IsInteractable()) return true;
            continue;
        }
        if (k & (kind::kPointerClickHandler | kind::kPointerDownHandler)) return true;
        if ((k & kind::kCollider2D) && !go->GetRectTransform()) return true;
    }
    return false;
}

// The segment that finds this node among its siblings: its name, with "[k]" when an earlier
// live sibling has the same name.
std::string Segment(const GameObject* go) {
    // Three live siblings called Row become "Row", "Row[1]" and "Row[2]"; an inactive one is not
    // counted. The count has to agree with the way PointerDriver::Find reads it, or Walk drops the
    // node. Roots get no number, so of two roots with one name only the one that Find returns
    // keeps its path.
    const GameObject* parent = go->ParentObject();
    if (!parent) return go->Name();
    Transform* pt = parent->GetTransform();
    int k = 0;
    for (int i = 0, n = pt->ChildCount(); i < n; ++i) {
        const GameObject* s = pt->GetChild(i)->GetGameObject();
        if (s == go) break;
        if (Live(s) && s->Name() == go->Name()) ++k;
    }
    return k == 0 ? go->Name() : go->Name() + "[" + std::to_string(k) + "]";
}

// Collects segments from the node up to its root, then joins them in reverse, giving for example
// "Canvas/Panel/okBtn".
std::string PathOf(const GameObject* go) {
    std::vector<std::string> parts;
    for (const GameObject* g = go; g; g = g->ParentObject()) parts.push_back(Segment(g));
    std::string out;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) out += (out.empty() ? "" : "/") + *it;
    return out;
}

std::string Labels(const GameObject* go) {
    std::string out;
    for (const Text* t : go->GetComponentsInChildren<Text>())
        if (!t->text.empty()) out += (out.empty() ? "" : " | ") + t->text;
    return out;
}

std::string Pictures(const GameObject* go) {
    std::string out;
    for (const Image* img : go->GetComponentsInChildren<Image>())
        if (img->sprite && !img->sprite->path.empty()) out += (out.empty() ? "" : " | ") + img->sprite->path;
    return out;
}

// Takes the bounds of all four corners, since under rotation or a negative scale any of them can
// be the outermost. A node without a RectTransform or a canvas gets an empty rectangle at the
// centre, and At tells world objects by that zero size.
Rect ScreenRect(const GameObject* go, Vec2 centre) {
    const RectTransform* rt = go->GetRectTransform();
    const Canvas* canvas = rt ? go->GetComponentInParent<Canvas>() : nullptr;
    if (!rt || !canvas) return {centre.x, centre.y, 0, 0};
    const Rect r = rt->GetRect();
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (Vec2 corner : {r.Min(), r.Max(), Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y}}) {
        const Vec2 s = canvas->WorldToScreen(rt->TransformPoint({corner.x, corner.y, 0}));
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// An inactive node ends the walk for its whole subtree, while one that takes no presses still has
// its children visited. Parents come before children, and the searches below return the first
// match in that order.
void Walk(GameObject* go, std::vector<PressableNode>& out) {
    if (!Live(go) || !go->ActiveInHierarchy()) return;
    if (TakesPresses(go)) {
        Vec2 at;
        std::string why;
        if (PointerDriver::Reaches(go, at, why)) {
            PressableNode n{PathOf(go), go->Name(), Labels(go), Pictures(go), ScreenRect(go, at)};
            // A path that finds another node first would press that one: leave it out.
            if (PointerDriver::Find(n.path) == go) out.push_back(std::move(n));
        }
    }
    Transform* t = go->GetTransform();
    for (int i = 0, n = t->ChildCount(); i < n; ++i) Walk(t->GetChild(i)->GetGameObject(), out);
}

}  // namespace

PressableView PressableView::Capture() {
    PressableView v;
    for (GameObject* root : Engine::Current().AllRoots()) Walk(root, v.nodes_);
    return v;
}

// Matches whole segments from the end: "okBtn" finds "Canvas/okBtn" but not "Canvas/bookBtn",
// where the letter before the match is not a slash.
const PressableNode* PressableView::FindEnding(const std::string& suffix) const {
    for (const PressableNode& n : nodes_) {
        if (n.path.size() < suffix.size() || n.path.compare(n.path.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        const size_t at = n.path.size() - suffix.size();
        if (at == 0 || n.path[at - 1] == '/' || suffix.front() == '/') return &n;
    }
    return nullptr;
}

// Unlike FindEnding, this does not stop at segment borders: "Canvas/Shop" also matches
// "Canvas/ShopOld/buyBtn". An empty prefix gives the first node.
const PressableNode* PressableView::FindStarting(const std::string& prefix) const {
    for (const PressableNode& n : nodes_)
        if (n.path.compare(0, prefix.size(), prefix) == 0) return &n;
    return nullptr;
}

const PressableNode* PressableView::At(Vec2 screen) const {
    GameObject* hit = EventSystem::Current().Raycast(screen);
    // The innermost pressable node that holds the hit, as the press bubbles up to it.
    for (GameObject* g = hit; g; g = g->ParentObject()) {
        // Compares the objects that the paths find now, so a node that has gone since the capture
        // does not match.
        for (const PressableNode& n : nodes_)
            if (PointerDriver::Find(n.path) == g) return &n;
    }
    if (!hit) {
        // No UI there: a world object's collider.
        const PressableNode* best = nullptr;
        for (const PressableNode& n : nodes_)
            if (n.screen.width == 0 && n.screen.height == 0) {
                Vec2 c;
                // Takes the first node in list order that lies less than 60 away on both axes: for
                // a collider at (300, 400), a press at (350, 400) counts and one at (360, 400)
                // does not.
                if (!best && ScreenPointOf(n.path, c) && std::abs(c.x - screen.x) < 60 && std::abs(c.y - screen.y) < 60) best = &n;
            }
        return best;
    }
    // UI was hit but nothing around it is pressable. It covers the world behind it, so colliders
    // are not tried.
    return nullptr;
}

bool PressableView::Reaches(const std::string& path) {
    Vec2 at;
    std::string why;
    return PointerDriver::Reaches(PointerDriver::Find(path), at, why);
}

// False when the path finds nothing or the node is inactive in the hierarchy.
bool PressableView::ScreenPointOf(const std::string& path, Vec2& out) {
    GameObject* go = PointerDriver::Find(path);
    return go && go->ActiveInHierarchy() && PointerDriver::ScreenPointOf(go, out);
}

void ScriptAutoplayer::Register(ScriptAutoplayer* player) { g_player = player; }
ScriptAutoplayer* ScriptAutoplayer::Registered() { return g_player; }

}  // namespace platform
