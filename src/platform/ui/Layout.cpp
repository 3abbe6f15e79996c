#include "platform/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {

Vec2 Preferred(RectTransform* rt) {
    GameObject* go = rt->GetGameObject();
    Vec2 out{0, 0};
    bool haveW = false, haveH = false;
    if (auto* le = go->GetComponent<LayoutElement>(); le && le->Enabled()) {
        if (le->preferredWidth >= 0) out.x = le->preferredWidth, haveW = true;
        if (le->preferredHeight >= 0) out.y = le->preferredHeight, haveH = true;
    }
    if (haveW && haveH) return out;
    Vec2 p{0, 0};
    if (auto* g = go->GetComponent<LayoutGroup>(); g && g->Enabled()) p = g->PreferredSize();
    else if (auto* t = go->GetComponent<Text>(); t && t->Enabled()) p = {t->PreferredWidth(), t->PreferredHeight()};
    else if (auto* img = go->GetComponent<Image>(); img && img->Enabled() && img->sprite)
        p = {static_cast<float>(img->sprite->width), static_cast<float>(img->sprite->height)};
    if (!haveW) out.x = p.x;
    if (!haveH) out.y = p.y;
    return out;
}

}  // namespace

float LayoutUtility::GetPreferredWidth(RectTransform* rect) { return rect ? Preferred(rect).x : 0; }
float LayoutUtility::GetPreferredHeight(RectTransform* rect) { return rect ? Preferred(rect).y : 0; }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    Transform* t = GetTransform();
    for (int i = 0, n = t->ChildCount(); i < n; ++i) {
        auto* c = dynamic_cast<RectTransform*>(t->GetChild(i));
        if (!c || !c->GetGameObject()->ActiveSelf() || c->GetGameObject()->IsDestroying()) continue;
        if (auto* le = c->GetGameObject()->GetComponent<LayoutElement>(); le && le->Enabled() && le->ignoreLayout) continue;
        out.push_back(c);
    }
    return out;
}

void LayoutGroup::PlaceChild(RectTransform* rect, RectTransform* child, float x, float y, float w, float h) {
    (void)rect;
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta({w, h});
    Vec2 pv = child->Pivot();
    child->SetAnchoredPosition({x + w * pv.x, -(y + h * (1 - pv.y))});
}

// ---- rows and columns -----------------------------------------------------------

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    auto kids = LayoutChildren();
    float main = 0, cross = 0;
    bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    for (auto* c : kids) {
        Vec2 pref = Preferred(c), cur = c->Size();
        float m = vertical_ ? (controlMain ? pref.y : cur.y) : (controlMain ? pref.x : cur.x);
        float x = vertical_ ? (controlCross ? pref.x : cur.x) : (controlCross ? pref.y : cur.y);
        main += m;
        cross = std::max(cross, x);
    }
    if (kids.size() > 1) main += spacing * (kids.size() - 1);
    if (vertical_) return {cross + padding.left + padding.right, main + padding.top + padding.bottom};
    return {main + padding.left + padding.right, cross + padding.top + padding.bottom};
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    auto* self = GetGameObject()->GetRectTransform();
    if (!self) return;
    auto kids = LayoutChildren();
    if (kids.empty()) return;
    Vec2 size = self->Size();
    bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
    float availMain = vertical_ ? size.y - padding.top - padding.bottom : size.x - padding.left - padding.right;
    float availCross = vertical_ ? size.x - padding.left - padding.right : size.y - padding.top - padding.bottom;
    Vec2 align = AnchorFactors(childAlignment);
    float alignMain = vertical_ ? align.y : align.x;
    float alignCross = vertical_ ? align.x : align.y;

    std::vector<float> mains, crosses;
    float total = spacing * (kids.size() - 1);
    for (auto* c : kids) {
        Vec2 pref = Preferred(c), cur = c->Size();
        float m = vertical_ ? (controlMain ? pref.y : cur.y) : (controlMain ? pref.x : cur.x);
        float x = vertical_ ? (controlCross ? pref.x : cur.x) : (controlCross ? pref.y : cur.y);
        if (controlCross && expandCross) x = availCross;
        mains.push_back(m);
        crosses.push_back(x);
        total += m;
    }
    float extra = 0, pos = 0;
    if (expandMain && total < availMain) extra = (availMain - total) / kids.size();
    else pos = (availMain - total) * alignMain;
    for (size_t i = 0; i < kids.size(); ++i) {
        float slot = mains[i] + extra;
        float m = controlMain ? slot : mains[i];
        float inSlot = (slot - m) * alignMain;
        float crossOff = (availCross - crosses[i]) * alignCross;
        float mainStart = (vertical_ ? padding.top : padding.left) + pos + inSlot;
        float crossStart = (vertical_ ? padding.left : padding.top) + crossOff;
        if (vertical_) PlaceChild(self, kids[i], crossStart, mainStart, crosses[i], m);
        else PlaceChild(self, kids[i], mainStart, crossStart, m, crosses[i]);
        pos += slot + spacing;
    }
}

// ---- grid ------------------------------------------------------------------------

void GridLayoutGroup::Counts(int n, float width, int& cols, int& rows) const {
    if (n <= 0) {
        cols = rows = 0;
        return;
    }
    if (constraint == Constraint::FixedColumnCount) {
        cols = std::max(1, constraintCount);
        rows = (n + cols - 1) / cols;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        cols = (n + rows - 1) / rows;
    } else {
        float avail = width - padding.left - padding.right;
        cols = std::max(1, static_cast<int>(std::floor((avail + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        cols = std::min(cols, n);
        rows = (n + cols - 1) / cols;
    }
}

Vec2 GridLayoutGroup::PreferredSize() const {
    int n = static_cast<int>(LayoutChildren().size());
    auto* self = GetGameObject()->GetRectTransform();
    int cols, rows;
    Counts(n, self ? self->Size().x : 0, cols, rows);
    float w = cols * cellSize.x + std::max(0, cols - 1) * spacing.x + padding.left + padding.right;
    float h = rows * cellSize.y + std::max(0, rows - 1) * spacing.y + padding.top + padding.bottom;
    return {w, h};
}

void GridLayoutGroup::SetLayout() {
    auto* self = GetGameObject()->GetRectTransform();
    if (!self) return;
    auto kids = LayoutChildren();
    int n = static_cast<int>(kids.size());
    if (n == 0) return;
    Vec2 size = self->Size();
    int cols, rows;
    Counts(n, size.x, cols, rows);
    float blockW = cols * cellSize.x + (cols - 1) * spacing.x;
    float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
    Vec2 align = AnchorFactors(childAlignment);
    float x0 = padding.left + (size.x - padding.left - padding.right - blockW) * align.x;
    float y0 = padding.top + (size.y - padding.top - padding.bottom - blockH) * align.y;
    for (int i = 0; i < n; ++i) {
        int col = startAxis == Axis::Horizontal ? i % cols : i / rows;
        int row = startAxis == Axis::Horizontal ? i / cols : i % rows;
        PlaceChild(self, kids[i], x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

// ---- the pass ----------------------------------------------------------------------

namespace {

void FitSizes(RectTransform* rt) {
    GameObject* go = rt->GetGameObject();
    if (!go->ActiveInHierarchy()) return;
    for (int i = 0, n = rt->ChildCount(); i < n; ++i)
        if (auto* c = dynamic_cast<RectTransform*>(rt->GetChild(i))) FitSizes(c);
    auto* fit = go->GetComponent<ContentSizeFitter>();
    if (!fit || !fit->Enabled()) return;
    if (fit->horizontalFit != ContentSizeFitter::FitMode::Unconstrained)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                      fit->horizontalFit == ContentSizeFitter::FitMode::PreferredSize ? Preferred(rt).x : 0);
    if (fit->verticalFit != ContentSizeFitter::FitMode::Unconstrained)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                      fit->verticalFit == ContentSizeFitter::FitMode::PreferredSize ? Preferred(rt).y : 0);
}

void PlaceChildren(RectTransform* rt) {
    GameObject* go = rt->GetGameObject();
    if (!go->ActiveInHierarchy()) return;
    if (auto* g = go->GetComponent<LayoutGroup>(); g && g->Enabled()) g->SetLayout();
    for (int i = 0, n = rt->ChildCount(); i < n; ++i)
        if (auto* c = dynamic_cast<RectTransform*>(rt->GetChild(i))) PlaceChildren(c);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    // Sizes flow up and placements down; a second round settles sizes that depend on both.
    for (int round = 0; round < 2; ++round) {
        FitSizes(root);
        PlaceChildren(root);
    }
}

}  // namespace platform
