/*
 * Works out preferred sizes and writes child rectangles for rows, columns and grids. A round runs
 * FitSizes from the leaves up, asking Preferred what fitted nodes want, then PlaceChildren from
 * the top down, where each enabled group's SetLayout positions its children through PlaceChild.
 * RebuildRoot points the shared g_inputs at the caller's LayoutInputs for its second round, so the
 * reading helpers record the components they consult. LayoutInputs can later compare those
 * recorded values with the live components.
 */
#include "platform/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {

// Set while a root canvas's last round runs.
LayoutInputs* g_inputs = nullptr;

// Does nothing outside a recorded round, so a size query made at another time leaves no entries. A
// missing component leaves none either.
void Note(const Component* c, uint32_t kind) {
    if (g_inputs && c) g_inputs->Record(c, kind);
}

// Each axis is settled on its own: an element with width 120 and height -1 fixes the width, and
// the height still comes from the group, text or sprite. Groups may measure their children through
// this function, so a call can descend the whole subtree.
Vec2 Preferred(RectTransform* rt) {
    GameObject* go = rt->GetGameObject();
    Vec2 out{0, 0};
    bool haveW = false, haveH = false;
    // All four candidates are noted, even disabled ones or those not chosen, since enabling one or
    // giving an image a sprite could change the answer.
    if (g_inputs) {
        Note(go->GetComponent<LayoutElement>(), kind::kLayoutElement);
        Note(go->GetComponent<LayoutGroup>(), kind::kLayoutGroup);
        Note(go->GetComponent<Text>(), kind::kText);
        Note(go->GetComponent<Image>(), kind::kImage);
    }
    if (auto* le = go->GetComponent<LayoutElement>(); le && le->Enabled()) {
        if (le->preferredWidth >= 0) out.x = le->preferredWidth, haveW = true;
        if (le->preferredHeight >= 0) out.y = le->preferredHeight, haveH = true;
    }
    if (haveW && haveH) return out;
    Vec2 p{0, 0};
    // The first enabled source supplies both axes, even when its size is 0.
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
        auto* c = t->GetChild(i)->AsRect();
        if (!c || !c->GetGameObject()->ActiveSelf() || c->GetGameObject()->IsDestroying()) continue;
        auto* le = c->GetGameObject()->GetComponent<LayoutElement>();
        // Noted before the test, so that a change of ignoreLayout or of the enabled flag is seen
        // even for a child left out now.
        Note(le, kind::kLayoutElement);
        if (le && le->Enabled() && le->ignoreLayout) continue;
        out.push_back(c);
    }
    return out;
}

void LayoutGroup::PlaceChild(RectTransform* rect, RectTransform* child, float x, float y, float w, float h) {
    (void)rect;
    // With both anchors on the parent's top-left corner the size delta is the size itself, and the
    // anchored position runs from that corner to the pivot, y up. A 100 x 40 child with a centred
    // pivot placed at (10, 20) gets (60, -40).
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta({w, h});
    Vec2 pv = child->Pivot();
    child->SetAnchoredPosition({x + w * pv.x, -(y + h * (1 - pv.y))});
}

// Subclasses append after these five values. A setting that affects layout has to be listed here
// or in an override, or LayoutInputs misses its change, and the total must stay within
// kMaxSettings.
int LayoutGroup::Settings(float* out) const {
    out[0] = padding.left, out[1] = padding.right, out[2] = padding.top, out[3] = padding.bottom;
    out[4] = static_cast<float>(childAlignment);
    return 5;
}

// ---- rows and columns -----------------------------------------------------------

int HorizontalOrVerticalLayoutGroup::Settings(float* out) const {
    int n = LayoutGroup::Settings(out);
    out[n++] = spacing;
    out[n++] = childControlWidth;
    out[n++] = childControlHeight;
    out[n++] = childForceExpandWidth;
    out[n++] = childForceExpandHeight;
    return n;
}

// Sizes add up along the main axis, and the largest counts across it. Children 50 and 70 wide with
// spacing 10 and side paddings of 5 make a row of 140.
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
    // Guarded because the unsigned count minus 1 would wrap around for an empty group.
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
        // Stretching across needs control of that size; otherwise the child keeps its size and
        // alignment places it.
        if (controlCross && expandCross) x = availCross;
        mains.push_back(m);
        crosses.push_back(x);
        total += m;
    }
    float extra = 0, pos = 0;
    // Spare space is split evenly: with 300 available, children of 50 and 70 and spacing 10, extra
    // is 85 and the slots are 135 and 155. Without expansion, or when the children overflow, pos
    // shifts the whole run by the alignment factor instead, and an overflow can make it negative.
    if (expandMain && total < availMain) extra = (availMain - total) / kids.size();
    else pos = (availMain - total) * alignMain;
    for (size_t i = 0; i < kids.size(); ++i) {
        float slot = mains[i] + extra;
        // A controlled child fills its slot; any other keeps its size and is aligned inside the
        // slot.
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

int GridLayoutGroup::Settings(float* out) const {
    int n = LayoutGroup::Settings(out);
    out[n++] = cellSize.x;
    out[n++] = cellSize.y;
    out[n++] = spacing.x;
    out[n++] = spacing.y;
    out[n++] = static_cast<float>(startAxis);
    out[n++] = static_cast<float>(constraint);
    out[n++] = static_cast<float>(constraintCount);
    return n;
}

// Division rounds up, so 7 children in 3 columns take 3 rows. A fixed count is not capped at n: 2
// children in 5 fixed columns still reserve the width of 5.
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
        // A row has one gap fewer than cells, hence the added spacing: 300 available, cells of 90
        // and spacing 15 give 315 / 105 = 3. The small term absorbs rounding when the cells fit
        // exactly, and a grid that is too narrow still gets one column.
        cols = std::max(1, static_cast<int>(std::floor((avail + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        cols = std::min(cols, n);
        rows = (n + cols - 1) / cols;
    }
}

Vec2 GridLayoutGroup::PreferredSize() const {
    int n = static_cast<int>(LayoutChildren().size());
    auto* self = GetGameObject()->GetRectTransform();
    int cols, rows;
    // A flexible grid's preferred height depends on its current width, so a width set later in the
    // round shows only in the next one.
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
    // A middle-centred grid (a few rewards shown together) centres its short last row as well;
    // other alignments keep every row on the block's columns, as lists that grow do.
    const bool centreShortRow = childAlignment == TextAnchor::MiddleCenter && startAxis == Axis::Horizontal;
    const int lastRowStart = (rows - 1) * cols;
    // Five children in 3 columns leave one cell empty, so cells of 100 with spacing 10 shift the
    // last row by 55. A full last row shifts by 0.
    const float shortRowShift = centreShortRow ? (cols - (n - lastRowStart)) * (cellSize.x + spacing.x) * 0.5f : 0;
    for (int i = 0; i < n; ++i) {
        int col = startAxis == Axis::Horizontal ? i % cols : i / rows;
        int row = startAxis == Axis::Horizontal ? i / cols : i % rows;
        const float shift = i >= lastRowStart ? shortRowShift : 0;
        PlaceChild(self, kids[i], x0 + shift + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y), cellSize.x,
                   cellSize.y);
    }
}

// ---- the pass ----------------------------------------------------------------------

namespace {

// Children go first because a node's preferred size may use their current sizes. Inactive nodes
// are skipped with everything below them.
void FitSizes(RectTransform* rt) {
    GameObject* go = rt->GetGameObject();
    if (!go->ActiveInHierarchy()) return;
    for (int i = 0, n = rt->ChildCount(); i < n; ++i)
        if (auto* c = rt->GetChild(i)->AsRect()) FitSizes(c);
    auto* fit = go->GetComponent<ContentSizeFitter>();
    Note(fit, kind::kContentSizeFitter);
    if (!fit || !fit->Enabled()) return;
    if (fit->horizontalFit != ContentSizeFitter::FitMode::Unconstrained)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                      fit->horizontalFit == ContentSizeFitter::FitMode::PreferredSize ? Preferred(rt).x : 0);
    // Preferred is called afresh so that the height is measured at the width just set.
    if (fit->verticalFit != ContentSizeFitter::FitMode::Unconstrained)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                      fit->verticalFit == ContentSizeFitter::FitMode::PreferredSize ? Preferred(rt).y : 0);
}

// The node's own group goes before its children, since a nested group lays out inside the
// rectangle it has just been given.
void PlaceChildren(RectTransform* rt) {
    GameObject* go = rt->GetGameObject();
    if (!go->ActiveInHierarchy()) return;
    auto* g = go->GetComponent<LayoutGroup>();
    Note(g, kind::kLayoutGroup);
    if (g && g->Enabled()) g->SetLayout();
    for (int i = 0, n = rt->ChildCount(); i < n; ++i)
        if (auto* c = rt->GetChild(i)->AsRect()) PlaceChildren(c);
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

// The root must not be null here.
void LayoutRebuilder::RebuildRoot(RectTransform* root, LayoutInputs& inputs) {
    FitSizes(root);
    PlaceChildren(root);
    root->GetGameObject()->ClearLayoutDirty();
    inputs.Clear();
    g_inputs = &inputs;
    FitSizes(root);
    PlaceChildren(root);
    // Reset before returning, or later size queries would keep writing into this canvas's inputs.
    g_inputs = nullptr;
    inputs.Finish();
}

// ---- inputs ------------------------------------------------------------------------

int LayoutInputs::Snapshot(const Component* c, uint32_t kind, float* out) {
    // The enabled flag comes first for each kind. A field that layout begins to read needs a place
    // here, or changes to it go unnoticed.
    out[0] = c->Enabled();
    switch (kind) {
        case kind::kText: {
            auto* t = static_cast<const Text*>(c);
            out[1] = static_cast<float>(t->fontSize);
            out[2] = t->richText;
            out[3] = t->lineSpacing;
            out[4] = static_cast<float>(t->horizontalOverflow);
            return 5;
        }
        case kind::kImage: {
            auto* img = static_cast<const Image*>(c);
            const Sprite* s = img->sprite.get();
            static_assert(sizeof s <= 2 * sizeof(float));
            // Both slots are zeroed first, as a pointer of 4 bytes fills only one and the other
            // would keep a leftover from an earlier pass.
            out[1] = out[2] = 0;
            std::memcpy(out + 1, &s, sizeof s);  // compared bitwise, never as numbers
            out[3] = s ? static_cast<float>(s->width) : 0;
            out[4] = s ? static_cast<float>(s->height) : 0;
            return 5;
        }
        case kind::kLayoutElement: {
            auto* le = static_cast<const LayoutElement*>(c);
            out[1] = le->ignoreLayout;
            out[2] = le->preferredWidth;
            out[3] = le->preferredHeight;
            return 4;
        }
        case kind::kLayoutGroup: return 1 + static_cast<const LayoutGroup*>(c)->Settings(out + 1);
        case kind::kContentSizeFitter: {
            auto* f = static_cast<const ContentSizeFitter*>(c);
            out[1] = static_cast<float>(f->horizontalFit);
            out[2] = static_cast<float>(f->verticalFit);
            return 3;
        }
        default: return 1;
    }
}

// Slots are reused from pass to pass, so the vector grows only when a pass needs more than it
// already holds. The string is copied for text alone, the one kind for which Changed reads it.
void LayoutInputs::Record(const Component* c, uint32_t kind) {
    if (used_ == entries_.size()) entries_.emplace_back();
    Entry& e = entries_[used_++];
    e.ref = const_cast<Component*>(c);
    e.raw = c;
    e.kind = kind;
    e.count = Snapshot(c, kind, e.values.data());
    if (kind == kind::kText) e.text = static_cast<const Text*>(c)->text;
}

// One round can record a component several times, as through its fitter and its parent group, but
// comparing it once is enough.
void LayoutInputs::Finish() {
    auto end = entries_.begin() + static_cast<std::ptrdiff_t>(used_);
    auto key = [](const Entry& e) { return std::pair{e.raw, e.kind}; };
    std::sort(entries_.begin(), end, [&](const Entry& a, const Entry& b) { return key(a) < key(b); });
    // Move the repeats past the end, keeping their storage for the next pass.
    size_t kept = 0;
    for (size_t i = 0; i < used_; ++i)
        if (kept == 0 || key(entries_[i]) != key(entries_[kept - 1])) {
            // For A A B C the swaps give A B A C, then A B C A with kept at 3.
            if (i != kept) std::swap(entries_[i], entries_[kept]);
            ++kept;
        }
    used_ = kept;
}

// The identity test has to come before Snapshot, which reads through the pointer.
bool LayoutInputs::Changed() const {
    float now[LayoutGroup::kMaxSettings + 2];
    for (size_t i = 0; i < used_; ++i) {
        const Entry& e = entries_[i];
        const Component* c = e.ref.Get();
        if (c != e.raw) return true;  // gone
        int n = Snapshot(c, e.kind, now);
        // Bitwise, so that a NaN setting does not look changed every frame.
        if (n != e.count || std::memcmp(now, e.values.data(), sizeof(float) * n) != 0) return true;
        if (e.kind == kind::kText && static_cast<const Text*>(c)->text != e.text) return true;
    }
    return false;
}

}  // namespace platform
