// Canvases keep their layout and their order between frames: whatever a change touches, the
// next frame must show what laying everything out again from scratch shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/host/TestHost.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiSystem.h"

using namespace platform;

namespace {

// A canvas with a column of rows, a row of controlled labels and an icon, a self-sizing tag,
// a wrapped paragraph and a stretched grid: every kind of layout input in one tree.
struct Tree {
    GameObject* canvasGo;
    // Plain pointers to scene objects; the tree frees nothing itself. The cases reach into these
    // nodes and components to make one kind of change each.
    GameObject *column, *row0, *row1, *hidden, *ignored, *loose, *tag, *para, *box, *grid, *icon;
    VerticalLayoutGroup* columnGroup;
    GridLayoutGroup* gridGroup;
    Text *rowLabel, *tagText, *paraText;
    Image* iconImage;
    // Two different sizes, so swapping the icon's sprite has to alter the row. The tree keeps its
    // own pointer to small, which lets a case change the width in place, from 50 to 75, without
    // touching the image component.
    std::shared_ptr<Sprite> small = MakeSprite(50, 40), big = MakeSprite(90, 70);

    // Fills in width and height alone, the two values these tests vary. It is static so that the
    // member initialisers above can call it before the constructor body runs.
    static std::shared_ptr<Sprite> MakeSprite(int w, int h) {
        auto s = std::make_shared<Sprite>();
        s->width = w;
        s->height = h;
        return s;
    }

    // The tests create their TestHost before the tree. The nodes are built here in sibling order,
    // which decides both the placement inside the groups and the order in which Collect later
    // lists them.
    Tree() {
        canvasGo = GameObject::CreateUi("Canvas");
        canvasGo->AddComponent<Canvas>();
        column = UiFactory::Node(canvasGo, "column", {-100, 200}, {400, 500});
        columnGroup = column->AddComponent<VerticalLayoutGroup>();
        columnGroup->childControlWidth = columnGroup->childControlHeight = true;
        // With expansion off, spare height in the column is not shared out among the rows. The
        // "expand flag" case turns it on and relies on that spare height to see a difference.
        columnGroup->childForceExpandHeight = false;
        columnGroup->spacing = 10;
        columnGroup->padding = {5, 5, 8, 8};
        row0 = UiFactory::Node(column, "row0");
        row0->AddComponent<LayoutElement>()->preferredHeight = 60;
        row1 = UiFactory::Node(column, "row1");
        auto* rowGroup = row1->AddComponent<HorizontalLayoutGroup>();
        rowGroup->childControlWidth = rowGroup->childControlHeight = true;
        rowGroup->childForceExpandWidth = false;
        rowLabel = UiFactory::AddText(UiFactory::Node(row1, "label"), "名字", 24);
        icon = UiFactory::Node(row1, "icon");
        iconImage = UiFactory::AddImage(icon);
        iconImage->sprite = small;
        hidden = UiFactory::Node(column, "hidden");
        // The height is set while the node starts out inactive, so activating it later must open a
        // gap in a column that was already laid out without it.
        hidden->AddComponent<LayoutElement>()->preferredHeight = 45;
        hidden->SetActive(false);
        ignored = UiFactory::Node(column, "ignored", {0, 0}, {30, 30});
        // The column skips this node, which keeps its own 30 by 30 size. Clearing the flag and
        // disabling the element are separate cases, since either one must bring the node into the
        // column.
        ignored->AddComponent<LayoutElement>()->ignoreLayout = true;
        // Starts outside the column so that a case can move it in and make the group take in a
        // child it has never placed.
        loose = UiFactory::Node(canvasGo, "loose", {200, -300}, {70, 35});
        tag = UiFactory::Node(canvasGo, "tag", {150, 300});
        tagText = UiFactory::AddText(tag, "标签", 28);
        auto* tagFit = tag->AddComponent<ContentSizeFitter>();
        // Both axes follow the preferred size of the text, so new text, a new font size or
        // disabling the text component must resize the node itself.
        tagFit->horizontalFit = tagFit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        para = UiFactory::Node(canvasGo, "para", {150, 0}, {120, 10});
        // The width stays at 120 and the text wraps inside it, so the height depends on where the
        // lines break. With the advance of 0.9 times the font size that one case installs, a
        // character takes 18, so the seven characters of "one two" need 126 and no longer fit on
        // one line.
        paraText = UiFactory::AddText(para, "one two three four five six", 20);
        // The starting height of 10 is a placeholder that the fitter replaces. The width is left
        // alone until the "fit mode" case.
        para->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        box = UiFactory::FullScreen(canvasGo, "box");
        // The grid takes its size from the box, and the box from the canvas. Narrowing the box's
        // anchors must therefore reach the grid's cells although nothing on the grid has changed.
        grid = UiFactory::FullScreen(box, "grid");
        gridGroup = grid->AddComponent<GridLayoutGroup>();
        gridGroup->cellSize = {200, 100};
        for (int i = 0; i < 5; ++i) UiFactory::Node(grid, "cell" + std::to_string(i));
    }
    RectTransform* Rect(GameObject* go) const { return go->GetRectTransform(); }
};

struct NodeState {
    std::string path;
    Vec3 local;
    Vec2 sizeDelta, anchorMin, anchorMax, size;
    // Compares floats exactly, with no tolerance, so the kept layout has to arrive at the same
    // numbers as the rebuild. The path takes part too, which makes a change of parent count as a
    // difference.
    bool operator==(const NodeState&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NodeState. It keeps failure lists short; Describe supplies the numbers.
void PrintTo(const NodeState& n, std::ostream* os) { *os << n.path; }

// Walks parents before children and siblings in order, so two snapshots of an unchanged hierarchy
// line up index by index. An object without a rect adds no entry, but its children are still
// visited. Active state is not tested, so inactive nodes are recorded as well.
void Collect(GameObject* go, std::vector<NodeState>& out) {
    if (auto* rt = go->GetRectTransform())
        out.push_back({go->Path(), rt->LocalPosition(), rt->SizeDelta(), rt->AnchorMin(), rt->AnchorMax(), rt->Size()});
    for (int i = 0; i < go->GetTransform()->ChildCount(); ++i) Collect(go->GetTransform()->GetChild(i)->GetGameObject(), out);
}

std::vector<NodeState> StateOf(GameObject* root) {
    std::vector<NodeState> out;
    Collect(root, out);
    return out;
}

// Reports the first node that differs, or the two counts when a node was added or removed. The
// numbers shown are local position and size; anchors and sizeDelta are compared but not printed.
std::string Describe(const std::vector<NodeState>& a, const std::vector<NodeState>& b) {
    // Returning here also keeps the loop below from reading past the end of the shorter list.
    if (a.size() != b.size()) return "node count " + std::to_string(a.size()) + " vs " + std::to_string(b.size());
    for (size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i]))
            return a[i].path + ": local " + std::to_string(a[i].local.x) + "," + std::to_string(a[i].local.y) + " vs " +
                   std::to_string(b[i].local.x) + "," + std::to_string(b[i].local.y) + "; size " +
                   std::to_string(a[i].size.x) + "," + std::to_string(a[i].size.y) + " vs " + std::to_string(b[i].size.x) +
                   "," + std::to_string(b[i].size.y);
    return "same";
}

}  // namespace

// Each case is compared in three snapshots: first before the change, cached after one ordinary
// frame, and rebuilt after a forced layout. Cached must equal rebuilt, and first shows whether the
// change had any effect.
TEST(UiLayoutCache, EveryChangeAfterAFrameShowsWhatAFullRebuildGives) {
    struct Case {
        const char* name;
        std::function<void(Tree&)> change;
        // Set for the case that moves row0 by hand while its group is enabled: the group must
        // overwrite {33, 44}, so the final state equals the first one.
        bool undone = false;  // the layout puts things back where they were
    } cases[] = {
        {"text of a self-sizing node", [](Tree& t) { t.tagText->text = "更长一些的标签"; }},
        {"font size", [](Tree& t) { t.tagText->fontSize = 40; }},
        {"text of a controlled child", [](Tree& t) { t.rowLabel->text = "一个很长的名字"; }},
        {"wrapping turned off", [](Tree& t) { t.paraText->horizontalOverflow = Text::Overflow::Overflow; }},
        {"line spacing", [](Tree& t) { t.paraText->lineSpacing = 2; }},
        {"text disabled", [](Tree& t) { t.tagText->SetEnabled(false); }},
        {"text metrics", [](Tree&) { TextMeasure::SetAdvance([](char32_t, int size) { return size * 0.9f; }); }},
        {"size of a group", [](Tree& t) { t.Rect(t.column)->SetSizeDelta({300, 600}); }},
        {"anchors of a stretched parent", [](Tree& t) { t.Rect(t.box)->SetAnchors({0, 0}, {0.4f, 1}); }},
        {"pivot of a group", [](Tree& t) { t.Rect(t.column)->SetPivot({0, 1}); }},
        {"child activated", [](Tree& t) { t.hidden->SetActive(true); }},
        {"child deactivated", [](Tree& t) { t.row0->SetActive(false); }},
        {"child destroyed", [](Tree& t) { Destroy(t.row0); }},
        {"node added to a group", [](Tree& t) { UiFactory::Node(t.column, "late"); }},
        {"node moved into a group", [](Tree& t) { t.Rect(t.loose)->SetParent(t.Rect(t.column), false); }},
        {"node moved out of a group", [](Tree& t) { t.Rect(t.row0)->SetParent(t.Rect(t.canvasGo), false); }},
        {"sibling order", [](Tree& t) { t.Rect(t.row0)->SetAsLastSibling(); }},
        {"placed child moved by hand", [](Tree& t) { t.Rect(t.row0)->SetAnchoredPosition({33, 44}); }, true},
        {"preferred height", [](Tree& t) { t.row0->GetComponent<LayoutElement>()->preferredHeight = 90; }},
        {"ignoreLayout off", [](Tree& t) { t.ignored->GetComponent<LayoutElement>()->ignoreLayout = false; }},
        {"ignoring element disabled", [](Tree& t) { t.ignored->GetComponent<LayoutElement>()->SetEnabled(false); }},
        {"layout element added", [](Tree& t) { t.row1->AddComponent<LayoutElement>()->preferredHeight = 120; }},
        {"layout element destroyed", [](Tree& t) { Destroy(t.row0->GetComponent<LayoutElement>()); }},
        {"spacing", [](Tree& t) { t.columnGroup->spacing = 30; }},
        {"padding", [](Tree& t) { t.columnGroup->padding.top = 40; }},
        {"alignment", [](Tree& t) { t.columnGroup->childAlignment = TextAnchor::LowerRight; }},
        {"expand flag", [](Tree& t) { t.columnGroup->childForceExpandHeight = true; }},
        {"group disabled, child moved", [](Tree& t) {
             // Disabling comes before the move. With no group to place the rows again, {33, 44}
             // has to survive, the opposite of the case where the group stays enabled.
             t.columnGroup->SetEnabled(false);
             t.Rect(t.row0)->SetAnchoredPosition({33, 44});
         }},
        {"grid cell size", [](Tree& t) { t.gridGroup->cellSize = {120, 80}; }},
        {"grid constraint", [](Tree& t) {
             t.gridGroup->constraint = GridLayoutGroup::Constraint::FixedRowCount;
             // One fixed row puts all five cells side by side, whatever the width of the grid.
             t.gridGroup->constraintCount = 1;
         }},
        {"fit mode", [](Tree& t) { t.para->GetComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize; }},
        {"sprite swapped", [](Tree& t) { t.iconImage->sprite = t.big; }},
        {"sprite resized", [](Tree& t) { t.small->width = 75; }},
        {"screen size", [](Tree&) { Screen::SetSize(1080, 1920); }},
    };
    for (auto& c : cases) {
        // A new host and tree for each case keep one change from leaking into the next.
        TestHost host;
        Tree t;
        // Lets the layout settle and be remembered before the change. Without these frames the
        // next one would be a first layout and would show nothing about noticing changes.
        host.Step(2);
        auto first = StateOf(t.canvasGo);
        c.change(t);
        // A single frame, so a change that shows up one frame late fails the comparison.
        host.Step();
        auto cached = StateOf(t.canvasGo);
        // No frame runs between the two snapshots, so any difference comes from the layout and not
        // from the passing of time.
        LayoutRebuilder::ForceRebuildLayoutImmediate(t.Rect(t.canvasGo));
        auto rebuilt = StateOf(t.canvasGo);
        EXPECT_EQ(cached, rebuilt) << c.name << ": " << Describe(cached, rebuilt);
        // A case that moves nothing would prove nothing.
        if (c.undone) EXPECT_EQ(first, rebuilt) << c.name << ": " << Describe(first, rebuilt);
        else EXPECT_NE(first, rebuilt) << c.name << " changes the layout";
        // The measuring function is static and outlives the host and the tree. Clearing it keeps
        // the advance set by the "text metrics" case out of the cases that follow.
        TextMeasure::SetAdvance(nullptr);
    }
}

TEST(UiLayoutCache, AQuietFrameMovesNothingAndAFreshTreeLaysOutOnItsFirstFrame) {
    TestHost host;
    Tree t;
    // One frame instead of two: a new tree must be fully laid out at once, including parents whose
    // size depends on their children.
    host.Step();
    auto first = StateOf(t.canvasGo);
    LayoutRebuilder::ForceRebuildLayoutImmediate(t.Rect(t.canvasGo));
    EXPECT_EQ(first, StateOf(t.canvasGo)) << Describe(first, StateOf(t.canvasGo));
    // Nothing changes during these three frames, so any drift from laying out again on top of
    // earlier results would show up here.
    host.Step(3);
    EXPECT_EQ(first, StateOf(t.canvasGo));
}

TEST(UiCanvasOrder, RootCanvasesAndRaysFollowEveryChangeOfOrder) {
    // Added ahead of the loop because one case refers to the layer by name. It must rank above the
    // layer the canvases start on for that case to end with coverA.
    SortingLayer::Add("UiOrderTop");
    struct Case {
        const char* name;
        std::function<void(GameObject* a, GameObject* b, Camera* cam)> change;
        // Both covers fill the screen, so the centre point lies inside each of them and the hit
        // tells which one is in front.
        const char* top;  // the cover a ray at the screen's centre hits
    } cases[] = {
        {"unchanged: the later canvas", [](GameObject*, GameObject*, Camera*) {}, "coverB"},
        {"lower order", [](GameObject*, GameObject* b, Camera*) { b->GetComponent<Canvas>()->sortingOrder = -1; }, "coverA"},
        {"higher order", [](GameObject* a, GameObject*, Camera*) { a->GetComponent<Canvas>()->sortingOrder = 1; }, "coverA"},
        {"canvas disabled", [](GameObject*, GameObject* b, Camera*) { b->GetComponent<Canvas>()->SetEnabled(false); }, "coverA"},
        {"object deactivated", [](GameObject*, GameObject* b, Camera*) { b->SetActive(false); }, "coverA"},
        {"canvas destroyed", [](GameObject*, GameObject* b, Camera*) { Destroy(b->GetComponent<Canvas>()); }, "coverA"},
        {"nested under the other", [](GameObject* a, GameObject* b, Camera*) {
             b->GetTransform()->SetParent(a->GetTransform(), false);
             // If this order counted, B would fall behind. As a nested canvas it is placed by
             // sibling order, after coverA, so coverB stays on top, and A is the one root left.
             b->GetComponent<Canvas>()->sortingOrder = -5;  // a nested canvas draws with its root
         }, "coverB"},
        {"nested first child", [](GameObject* a, GameObject* b, Camera*) {
             b->GetTransform()->SetParent(a->GetTransform(), false);
             // As first child B is drawn before coverA, which then covers it.
             b->GetTransform()->SetAsFirstSibling();
         }, "coverA"},
        {"to camera mode", [](GameObject*, GameObject* b, Camera* cam) {
             auto* c = b->GetComponent<Canvas>();
             // A remains an overlay, and overlays come after camera canvases, so B drops behind
             // although it was created later.
             c->renderMode = RenderMode::ScreenSpaceCamera;
             c->worldCamera = cam;
         }, "coverA"},
        {"sorting layer", [](GameObject* a, GameObject* b, Camera* cam) {
             // Both canvases go to the same camera so that overlay state and camera depth tie and
             // the sorting layer decides.
             for (GameObject* g : {a, b}) {
                 auto* c = g->GetComponent<Canvas>();
                 c->renderMode = RenderMode::ScreenSpaceCamera;
                 c->worldCamera = cam;
             }
             a->GetComponent<Canvas>()->sortingLayerName = "UiOrderTop";
         }, "coverA"},
        {"camera depth", [](GameObject* a, GameObject* b, Camera* cam) {
             Camera* other = Camera::CreateMain();
             // The canvas of the deeper camera is drawn later. A is created first and would lose a
             // tie, so its win here comes from the camera's depth.
             other->SetDepth(cam->Depth() + 1);
             a->GetComponent<Canvas>()->renderMode = b->GetComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceCamera;
             a->GetComponent<Canvas>()->worldCamera = other;
             b->GetComponent<Canvas>()->worldCamera = cam;
         }, "coverA"},
        {"camera disabled", [](GameObject* a, GameObject*, Camera* cam) {
             auto* c = a->GetComponent<Canvas>();
             c->renderMode = RenderMode::ScreenSpaceCamera;
             c->worldCamera = cam;
             c->sortingOrder = 10;
             // If A were still treated as a camera canvas, the overlay B would cover it and the
             // ray would hit coverB.
             cam->SetEnabled(false);  // draws as an overlay again, so the order counts
         }, "coverA"},
    };
    for (auto& c : cases) {
        TestHost host;
        Camera* cam = Camera::CreateMain();
        // A is created before B with the same settings, so the unchanged case is settled by the
        // serial and B ends up on top.
        GameObject* a = GameObject::CreateUi("A");
        a->AddComponent<Canvas>();
        UiFactory::AddImage(UiFactory::FullScreen(a, "coverA"));
        GameObject* b = GameObject::CreateUi("B");
        b->AddComponent<Canvas>();
        UiFactory::AddImage(UiFactory::FullScreen(b, "coverB"));
        // Establishes an order before the change, so the next frame has to notice that it is out
        // of date.
        host.Step();
        auto& ui = host.GetEngine().Service<UiSystem>();
        ASSERT_EQ(ui.RootCanvases().size(), 2u);
        c.change(a, b, cam);
        host.Step();
        // What a fresh look at every canvas gives.
        std::vector<Canvas*> expected;
        // The cases destroy at most the canvas component, never A or B themselves, so both
        // pointers are still good. A canvas that is destroyed, disabled, inactive or nested drops
        // out of the list.
        for (GameObject* g : {a, b})
            if (auto* cv = g->GetComponent<Canvas>(); cv && cv->IsActiveAndEnabled() && cv->IsRootCanvas()) expected.push_back(cv);
        // Tuples compare from left to right: overlay state, then camera depth, layer, order and
        // finally serial. In the "sorting layer" case the first two tie and the layer decides
        // before the serial is looked at.
        auto key = [](Canvas* cv) {
            auto k = cv->GetSortKey();
            // Overlays all get layer 0, so a layer name set on one has no influence on its place.
            int layer = cv->DrawsAsOverlay() ? 0 : SortingLayer::IndexOf(cv->sortingLayerName);
            return std::tuple{k.overlay, k.cameraDepth, layer, k.order, k.serial};
        };
        // Ascending order runs from back to front, so the last entry is the canvas on top.
        std::sort(expected.begin(), expected.end(), [&](Canvas* x, Canvas* y) { return key(x) < key(y); });
        auto roots = ui.RootCanvases();
        EXPECT_EQ(std::vector<Canvas*>(roots.begin(), roots.end()), expected) << c.name;
        GameObject* hit = EventSystem::Current().Raycast({Screen::Width() * 0.5f, Screen::Height() * 0.5f});
        // Stops the test here, because the next line reads the name through this pointer.
        ASSERT_NE(hit, nullptr) << c.name;
        EXPECT_EQ(hit->Name(), c.top) << c.name;
    }
}

TEST(ComponentLookup, KindBitsAnswerAsDynamicCastDoes) {
    TestHost host;
    GameObject* go = GameObject::CreateUi("n");
    // Derived classes first, so that a base lookup must find a subclass.
    Text* text = go->AddComponent<Text>();
    // The second Graphic on the object, the one that base lookups must move on to once the text is
    // marked for destruction.
    Image* image = go->AddComponent<Image>();
    go->AddComponent<VerticalLayoutGroup>();
    go->AddComponent<LayoutElement>();
    go->AddComponent<ContentSizeFitter>();
    go->AddComponent<Canvas>();
    go->AddComponent<CanvasGroup>();
    go->AddComponent<Mask>();
    // The probe is a null pointer that carries nothing but the type to look for, and is never
    // dereferenced. Two null results count as agreement, so a kind missing on both sides passes.
    auto same = [&](auto* kinded, auto probe) {
        using T = std::remove_pointer_t<decltype(probe)>;
        T* byCast = nullptr;
        // Searches in component order and keeps the first match, skipping components that are
        // being destroyed. This is the slow but plain answer that GetComponent has to reproduce.
        for (auto& c : go->Components())
            if (!c->IsDestroying())
                if (auto* t = dynamic_cast<T*>(c.get()); t && !byCast) byCast = t;
        return kinded == byCast;
    };
    // Looks everything up again on each call, so the same check serves before and after the text
    // is destroyed.
    auto all = [&] {
        return same(go->GetComponent<RectTransform>(), (RectTransform*)nullptr) && same(go->GetComponent<Canvas>(), (Canvas*)nullptr) &&
               same(go->GetComponent<CanvasGroup>(), (CanvasGroup*)nullptr) && same(go->GetComponent<Graphic>(), (Graphic*)nullptr) &&
               same(go->GetComponent<Text>(), (Text*)nullptr) && same(go->GetComponent<Image>(), (Image*)nullptr) &&
               same(go->GetComponent<Mask>(), (Mask*)nullptr) && same(go->GetComponent<LayoutGroup>(), (LayoutGroup*)nullptr) &&
               same(go->GetComponent<LayoutElement>(), (LayoutElement*)nullptr) &&
               same(go->GetComponent<ContentSizeFitter>(), (ContentSizeFitter*)nullptr);
    };
    EXPECT_TRUE(all());
    // Text and Image are both Graphics; the one added first must be returned.
    EXPECT_EQ(go->GetComponent<Graphic>(), text);
    // The comparison above would also accept null on both sides, so this makes sure that the base
    // lookup really finds the vertical group.
    EXPECT_NE(go->GetComponent<LayoutGroup>(), nullptr);
    // A component pending destruction is no longer found; the next match is.
    Destroy(text);
    // No frame has run since Destroy, so the lookups must already skip the text while it is merely
    // marked.
    EXPECT_TRUE(all());
    EXPECT_EQ(go->GetComponent<Graphic>(), image);
    // The list lookup has to leave out the marked text as well, so the image is the one entry.
    EXPECT_EQ(go->GetComponents<Graphic>().size(), 1u);
    EXPECT_EQ(go->GetComponent<Text>(), nullptr);
    // A plain object has no rect, and children find their canvas above them.
    EXPECT_EQ(GameObject::Create("plain")->GetRectTransform(), nullptr);
    GameObject* child = UiFactory::Node(go, "child");
    // The child has no canvas of its own, so the search must climb to its parent. The next check
    // shows that a plain GetComponent does not climb.
    EXPECT_EQ(child->GetComponentInParent<Canvas>(), go->GetComponent<Canvas>());
    EXPECT_EQ(child->GetComponent<Canvas>(), nullptr);
}
