// The UI model: rect transforms, rays and pointer events, controls, layout, fill and text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/host/TestHost.h"
#include "platform/input/Input.h"
#include "platform/input/PointerDriver.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

using namespace platform;

namespace {

// Fixture for tests that need a live canvas. GoogleTest builds a fresh one for each test, so
// canvases, sorting orders and click counts never carry over between tests. Tests change the scene
// through the canvas, then step the host so that frames run, and read results from components,
// click counters or the captured log.
class UiTest : public ::testing::Test {
protected:
    // An overlay canvas "Canvas" (750 x 1334 units over the design screen).
    void SetUp() override {
        // The name matters: host.Click finds nodes by a path from the canvas, such as
        // "Canvas/btn".
        canvasGo = GameObject::CreateUi("Canvas");
        canvas = canvasGo->AddComponent<Canvas>();
        // One frame runs before any test body, so every test starts from a canvas that has already
        // been through a step.
        host.Step();
    }
    // Adds a labelless button straight under the canvas. The listener keeps the raw pointer, so
    // the counter must outlive every click on the button; the tests pass a local that lives as
    // long as their body.
    Button* AddButton(const std::string& name, Vec2 pos, Vec2 size, int* clicks) {
        Button* b = UiFactory::MakeButton(canvasGo->GetTransform(), name, "", pos, size);
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }

    // Members are destroyed in reverse order, so the log capture ends before the host goes. The
    // two canvas pointers are filled in by SetUp, once the host exists.
    TestHost host;
    GameObject* canvasGo = nullptr;
    Canvas* canvas = nullptr;
    LogCapture log;
};

}  // namespace

// ---- rect transforms ------------------------------------------------------------

TEST_F(UiTest, AnchoredPositionIsMeasuredFromTheAnchorsAndSurvivesParentResize) {
    // The expected local position is the anchor's point in the parent plus the anchored offset.
    // For anchor (0, 1) the point is the top-left corner (-200, 100), and adding (10, -20) gives
    // (-190, 80).
    struct Case {
        Vec2 anchor;
        Vec2 anchored;
        Vec3 local;  // in a 400 x 200 parent with a centred pivot
    } cases[] = {
        {{0.5f, 0.5f}, {10, 20}, {10, 20, 0}},
        {{0, 1}, {10, -20}, {-190, 80, 0}},
        {{1, 0}, {-10, 5}, {190, -95, 0}},
    };
    for (auto& c : cases) {
        GameObject* parent = UiFactory::Node(canvasGo, "parent", {}, {400, 200});
        GameObject* child = UiFactory::Node(parent, "child", {}, {10, 10});
        auto* rt = child->GetRectTransform();
        rt->SetAnchors(c.anchor, c.anchor);
        rt->SetAnchoredPosition(c.anchored);
        EXPECT_TRUE(NearlyEqual(rt->LocalPosition(), c.local)) << c.anchor.x << "," << c.anchor.y;
        // Doubling the parent moves the corner anchors outwards, so a corner child's local
        // position must change while its anchored position stays as it was set. The check is
        // therefore on the anchored value only.
        parent->GetRectTransform()->SetSizeDelta({800, 400});
        EXPECT_EQ(rt->AnchoredPosition(), c.anchored) << "kept across the resize";
        Destroy(parent);
    }
    // Stretched anchors follow the parent's size.
    GameObject* parent = UiFactory::Node(canvasGo, "p2", {}, {400, 200});
    GameObject* fill = UiFactory::FullScreen(parent, "fill");
    parent->GetRectTransform()->SetSizeDelta({300, 100});
    EXPECT_EQ(fill->GetRectTransform()->Size(), (Vec2{300, 100}));
    // The rect is given relative to the node's own pivot, so a centred 300 x 100 node starts at
    // (-150, -50), not at zero.
    EXPECT_EQ(fill->GetRectTransform()->GetRect(), (Rect{-150, -50, 300, 100}));
}

TEST_F(UiTest, ScreenCanvasesAre750UnitsWideAtTheScreensAspect) {
    host.Step();
    EXPECT_EQ(canvasGo->GetRectTransform()->Size(), (Vec2{750, 1334}));
    // A camera canvas sits on its camera at 100 units per world unit.
    Camera* cam = Camera::CreateMain();
    // The orthographic size is half the view's height, so this makes the view 2 * size * aspect =
    // 7.5 world units wide. 750 canvas units over 7.5 world units gives the scale of 0.01 checked
    // below.
    cam->SetOrthographicSize(7.5f / cam->Aspect() * 0.5f);
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    host.Step();
    EXPECT_NEAR(canvasGo->GetTransform()->LossyScale().x, 0.01f, 1e-5f);
    GameObject* n = UiFactory::Node(canvasGo, "n", {100, 0}, {10, 10});
    EXPECT_NEAR(n->GetTransform()->Position().x, 1.0f, 1e-4f);
    Vec2 p;
    // This maps the node back through the camera: 100 units right of centre is 1 world unit, which
    // lands 100 pixels right of the screen's centre at (375, 667). It is an ASSERT because p means
    // nothing if the lookup fails.
    ASSERT_TRUE(PointerDriver::ScreenPointOf(n, p));
    EXPECT_NEAR(p.x, 375 + 100, 1e-2f);
    EXPECT_NEAR(p.y, 667, 1e-2f);
}

// ---- rays and clicks ----------------------------------------------------------------

TEST_F(UiTest, FullScreenCatcherBlocksTheButtonBelow) {
    int clicks = 0;
    AddButton("btn", {0, 0}, {200, 100}, &clicks);
    EXPECT_TRUE(host.Click("Canvas/btn"));
    EXPECT_EQ(clicks, 1);

    // Added after the button under the same parent, so it lies above it and meets the ray first.
    GameObject* catcher = UiFactory::FullScreen(canvasGo, "catcher");
    UiFactory::AddImage(catcher, "", Color::Clear());  // invisible, still takes rays
    // A click on a covered node reports failure and logs the path of whatever covers it, which is
    // how the log check below can name the catcher.
    EXPECT_FALSE(host.Click("Canvas/btn"));
    EXPECT_EQ(clicks, 1) << "the catcher took the press";
    EXPECT_TRUE(log.Contains("covered by Canvas/catcher"));

    // Each case opens one way through the catcher and then undoes it. All cases share the one
    // catcher, so a close that restored too little would spoil the cases after it.
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<void()> close;
    } passes[] = {
        {"no raycast target", [&] { catcher->GetComponent<Image>()->raycastTarget = false; }, [&] { catcher->GetComponent<Image>()->raycastTarget = true; }},
        {"group not blocking", [&] { catcher->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         [&] { Destroy(catcher->GetComponent<CanvasGroup>()); }},
        {"inactive", [&] { catcher->SetActive(false); }, [&] { catcher->SetActive(true); }},
        {"image disabled", [&] { catcher->GetComponent<Image>()->SetEnabled(false); }, [&] { catcher->GetComponent<Image>()->SetEnabled(true); }},
    };
    for (auto& c : passes) {
        c.open();
        // Clicks add up over the cases, so each one is judged by the change and not by the total.
        int before = clicks;
        EXPECT_TRUE(host.Click("Canvas/btn")) << c.name;
        EXPECT_EQ(clicks, before + 1) << c.name;
        c.close();
        host.Step();
        // Blocking again shows that the click got through because of this case's change, and that
        // the catcher is whole for the next case.
        EXPECT_FALSE(host.Click("Canvas/btn")) << c.name << " restored";
    }
}

TEST_F(UiTest, RaysReachTheTopmostCanvas) {
    int lower = 0;
    AddButton("btn", {0, 0}, {200, 100}, &lower);
    GameObject* upperGo = GameObject::CreateUi("Upper");
    auto* upper = upperGo->AddComponent<Canvas>();
    GameObject* cover = UiFactory::FullScreen(upperGo, "cover");
    UiFactory::AddImage(cover);
    // The lower canvas keeps its initial sorting order throughout; only the upper one moves above,
    // below and level with it.
    struct Case {
        int upperOrder;
        bool reaches;
    } cases[] = {{1, false}, {-1, true}, {0, false} /* equal order: the later canvas */};
    for (auto& c : cases) {
        upper->sortingOrder = c.upperOrder;
        int before = lower;
        // The click's result and the counter are checked together: a ray that stops at the cover
        // must neither report success nor reach the button's listener.
        EXPECT_EQ(host.Click("Canvas/btn"), c.reaches) << c.upperOrder;
        EXPECT_EQ(lower - before, c.reaches ? 1 : 0) << c.upperOrder;
    }
    // An overlay draws (and takes rays) above a camera canvas whatever its order.
    Camera* cam = Camera::CreateMain();
    // An order of 100 would put this canvas on top if orders were compared across render modes.
    // The click still lands, so the mode is decided before the order.
    upper->sortingOrder = 100;
    upper->renderMode = RenderMode::ScreenSpaceCamera;
    upper->worldCamera = cam;
    EXPECT_TRUE(host.Click("Canvas/btn"));
}

TEST_F(UiTest, ButtonsTakeClicksOnlyWhileTheyCan) {
    int clicks = 0;
    Button* b = AddButton("btn", {0, 0}, {200, 100}, &clicks);
    GameObject* group = b->GetGameObject();
    // Each setter switches one condition both ways, so the same button is shown to refuse a click
    // and then to take one again.
    struct Case {
        const char* name;
        std::function<void(bool)> set;  // false: the state that refuses clicks
    } cases[] = {
        {"interactable", [&](bool on) { b->interactable = on; }},
        {"enabled", [&](bool on) { b->SetEnabled(on); }},
        {"canvas group", [&](bool on) {
             auto* g = group->GetComponent<CanvasGroup>();
             // The group is added on the first call only. The later call with true must find that
             // same component, or the refusing one would stay in place.
             if (!g) g = group->AddComponent<CanvasGroup>();
             g->interactable = on;
         }},
    };
    for (auto& c : cases) {
        c.set(false);
        // The click's return value is left unchecked here, as only the listener's count decides
        // whether the button accepted it.
        host.Click("Canvas/btn");
        EXPECT_EQ(clicks, 0) << c.name;
        c.set(true);
        host.Click("Canvas/btn");
        EXPECT_EQ(clicks, 1) << c.name;
        // Starting again from zero lets each case expect exactly 0 and then 1.
        clicks = 0;
    }
}

TEST_F(UiTest, PointerEventsReachAnyNodeInOrder) {
    GameObject* node = UiFactory::Node(canvasGo, "node", {0, 0}, {100, 100});
    UiFactory::AddImage(node);
    auto* trig = node->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    // Each handler records the frame number with its event, so one comparison covers both the
    // order of events and the frames they fall in.
    trig->onPointerDown.AddListener([&](PointerEventData&) { seen.push_back("down@" + std::to_string(Time::FrameCount())); });
    trig->onPointerUp.AddListener([&](PointerEventData&) { seen.push_back("up@" + std::to_string(Time::FrameCount())); });
    trig->onPointerClick.AddListener([&](PointerEventData&) { seen.push_back("click@" + std::to_string(Time::FrameCount())); });
    // Read before the click, which runs its own frames: the press falls in the next one, f + 1,
    // and the release in f + 2. The click comes in the release's frame, after the up event.
    int64_t f = Time::FrameCount();
    ASSERT_TRUE(host.Click("Canvas/node"));
    std::vector<std::string> expected = {"down@" + std::to_string(f + 1), "up@" + std::to_string(f + 2), "click@" + std::to_string(f + 2)};
    EXPECT_EQ(seen, expected);

    // A release off the node is no click.
    seen.clear();
    auto& in = Input::State();
    // The node is 100 x 100 about the screen's centre, so (375, 667) hits its middle and (10, 10)
    // is far outside it.
    in.QueuePointer(PointerAction::Down, {375, 667});
    in.QueuePointer(PointerAction::Up, {10, 10});
    host.Step(2);
    // The pressed node still gets the up event even though the pointer has left it; only the click
    // is missing, which leaves two entries.
    EXPECT_EQ(seen.size(), 2u);
    // Only the start of the entry is compared, because the frame number follows it.
    EXPECT_EQ(seen.back().substr(0, 2), "up");
}

TEST_F(UiTest, ScrollViewDragsItsContentAndADragIsNoClick) {
    GameObject* view = UiFactory::Node(canvasGo, "view", {0, 0}, {400, 400});
    UiFactory::AddImage(view);
    view->AddComponent<Mask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // Clamping without inertia leaves the content exactly where the drag puts it, with no
    // overshoot or glide, so the offsets below can be stated as plain numbers.
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    GameObject* content = UiFactory::Node(view, "content", {}, {400, 1000});
    // Anchors and pivot both sit at the top centre, so an anchored y of 0 shows the top of the
    // content. Scrolling down raises y, up to 1000 - 400 = 600 at the bottom.
    content->GetRectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->GetRectTransform()->SetPivot({0.5f, 1});
    content->GetRectTransform()->SetAnchoredPosition({0, 0});
    scroll->content = content->GetRectTransform();
    int clicks = 0;
    Button* item = UiFactory::MakeButton(content->GetTransform(), "item", "", {0, 300}, {300, 100});
    item->onClick.AddListener([&] { ++clicks; });
    host.Step();
    // The normalized position runs the other way from the anchored y: 1 is the top and 0 the
    // bottom.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);

    // The drag is played out by the frames stepped after it, so the content is read only once
    // those have run. An upward drag of 200 pixels moves it 200 units, as the canvas maps one to
    // one to the screen.
    PointerDriver::Drag({375, 600}, {0, 200}, 4);
    host.Step(7);
    EXPECT_NEAR(content->GetRectTransform()->AnchoredPosition().y, 200, 0.5f);
    EXPECT_EQ(clicks, 0);

    // Clamped at the bottom end.
    PointerDriver::Drag({375, 600}, {0, 1000}, 4);
    host.Step(7);
    EXPECT_NEAR(content->GetRectTransform()->AnchoredPosition().y, 600, 0.5f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4f);

    // Outside the mask the content takes no rays.
    scroll->SetVerticalNormalizedPosition(1);
    host.Step();
    content->GetRectTransform()->SetSizeDelta({400, 1000});
    item->GetGameObject()->GetRectTransform()->SetAnchoredPosition({0, 650});  // above the view
    // The item is still active and has its own raycast target; it is the mask on the view that
    // keeps the ray from it.
    EXPECT_FALSE(host.Click("Canvas/view/content/item"));
}

TEST_F(UiTest, TogglesOfAGroupKeepOneOn) {
    GameObject* groupGo = UiFactory::Node(canvasGo, "group", {}, {600, 100});
    auto* group = groupGo->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        GameObject* t = UiFactory::Node(groupGo, "t" + std::to_string(i), {-200.0f + 200 * i, 0}, {100, 100});
        UiFactory::AddImage(t);
        auto* tg = t->AddComponent<Toggle>();
        tg->group = group;
        // The starting state is set without events, with only the first toggle on, so the group
        // begins with exactly one chosen.
        tg->SetIsOnWithoutNotify(i == 0);
        toggles.push_back(tg);
    }
    host.Step();
    std::vector<std::pair<int, bool>> changes;
    // Listeners go on after the setup, so the list holds only what the clicks cause. The index is
    // captured by value because the loop variable is gone by the time they run.
    for (int i = 0; i < 3; ++i) toggles[i]->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back({i, on}); });
    host.Click("Canvas/group/t2");
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    // Clicking the toggle that is already on must neither switch it off nor raise an event, which
    // is why the list below still has two entries.
    host.Click("Canvas/group/t2");
    EXPECT_TRUE(toggles[2]->IsOn()) << "the last one on stays on";
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {2, true}})) << "the others switch off first";
}

TEST_F(UiTest, InputFieldTakesTypedTextWhileFocused) {
    GameObject* go = UiFactory::Node(canvasGo, "inputField", {}, {400, 80});
    UiFactory::AddImage(go);
    GameObject* textGo = UiFactory::FullScreen(go, "Text");
    auto* text = UiFactory::AddText(textGo, "");
    auto* field = go->AddComponent<InputField>();
    field->textComponent = text;
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    // Text typed while nothing has focus is dropped, not kept for later: it is missing here and
    // also from the text read after the field is focused.
    Input::State().QueueText("ignored");
    host.Step();
    EXPECT_EQ(field->GetText(), "");
    host.Click("Canvas/inputField");
    EXPECT_TRUE(field->IsFocused());
    // Text and keys are queued in separate frames, so the backspace acts on text the field already
    // holds and removes just the last character, "b".
    Input::State().QueueText("反馈ab");
    host.Step();
    Input::State().QueueKey(Key::Backspace);
    host.Step();
    EXPECT_EQ(field->GetText(), "反馈a");
    // Return ends the edit: the field gives up focus and passes its final text to onEndEdit.
    Input::State().QueueKey(Key::Return);
    host.Step();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, "反馈a");
    EXPECT_EQ(text->text, "反馈a");
}

// ---- layout -----------------------------------------------------------------------------

TEST_F(UiTest, LayoutGroupsPlaceTheirActiveChildren) {
    // Children of 100 x 50 (and one 60 wide) in a 500 x 300 node, read back as top-left corners
    // from the group's top-left corner.
    auto corners = [](GameObject* group) {
        std::vector<Vec2> out;
        Rect pr = group->GetRectTransform()->GetRect();
        for (int i = 0; i < group->GetTransform()->ChildCount(); ++i) {
            auto* c = group->GetTransform()->GetChild(i)->GetGameObject()->GetRectTransform();
            // Inactive children are left out of the result, so a list of three corners also shows
            // that the hidden fourth child was skipped.
            if (!c->GetGameObject()->ActiveSelf()) continue;
            Rect r = c->GetRect();
            Vec3 lp = c->LocalPosition();
            // Converts from y-up pivot coordinates to an offset right and down from the group's
            // corner. With centred pivots, a 100 x 50 child at local (0, 125) in the 500 x 300
            // group gives x = 0 - 50 + 250 = 200 and y = 150 - (125 - 25 + 50) = 0.
            out.push_back({lp.x + r.x - pr.x, (pr.y + pr.height) - (lp.y + r.y + r.height)});
        }
        return out;
    };
    auto make = [&](const char* name) {
        GameObject* g = UiFactory::Node(canvasGo, name, {}, {500, 300});
        // The second child is narrower, so a layout that assumed equal widths would misplace the
        // third one or centre the second wrongly.
        for (int i = 0; i < 4; ++i) UiFactory::Node(g, "c" + std::to_string(i), {}, {i == 1 ? 60.0f : 100.0f, 50});
        g->GetTransform()->GetChild(3)->GetGameObject()->SetActive(false);
        return g;
    };
    GameObject* h = make("h");
    auto* hl = h->AddComponent<HorizontalLayoutGroup>();
    // The first value is the left inset and the third the top one, as the expected corners show:
    // the row starts at (10, 5).
    hl->padding = {10, 0, 5, 0};
    hl->spacing = 20;
    hl->childForceExpandWidth = false;
    GameObject* v = make("v");
    auto* vl = v->AddComponent<VerticalLayoutGroup>();
    vl->spacing = 10;
    vl->childAlignment = TextAnchor::UpperCenter;
    vl->childForceExpandHeight = false;
    vl->childForceExpandWidth = false;
    GameObject* g = make("g");
    auto* gl = g->AddComponent<GridLayoutGroup>();
    gl->cellSize = {100, 100};
    gl->spacing = {10, 20};
    gl->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    gl->constraintCount = 2;
    host.Step();

    // Each left edge is the previous one plus that child's width and the spacing: 10, then 10 +
    // 100 + 20 = 130, then 130 + 60 + 20 = 210.
    EXPECT_EQ(corners(h), (std::vector<Vec2>{{10, 5}, {130, 5}, {210, 5}}));
    // Each child is centred by its own width, (500 - 100) / 2 = 200 and (500 - 60) / 2 = 220, and
    // the rows step by 50 + 10.
    EXPECT_EQ(corners(v), (std::vector<Vec2>{{200, 0}, {220, 60}, {200, 120}}));
    // Two columns put the third cell on a second row, at 100 + 20 = 120 down; the second column
    // starts at 100 + 10 = 110.
    EXPECT_EQ(corners(g), (std::vector<Vec2>{{0, 0}, {110, 0}, {0, 120}}));
    EXPECT_EQ(g->GetTransform()->GetChild(1)->GetGameObject()->GetRectTransform()->Size(), (Vec2{100, 100})) << "cells are sized";

    // A fitter sizes the node to what its group prefers.
    auto* fit = g->AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    host.Step();
    // Three active cells in two columns make two rows: 2 * 100 + 10 wide and 2 * 100 + 20 high.
    // The hidden fourth cell would not change this size.
    EXPECT_EQ(g->GetRectTransform()->Size(), (Vec2{210, 220}));
    // With the fourth child active, the preferred width has to take in one more child and one more
    // gap.
    h->GetTransform()->GetChild(3)->GetGameObject()->SetActive(true);
    auto* hfit = h->AddComponent<ContentSizeFitter>();
    hfit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    host.Step();
    EXPECT_EQ(h->GetRectTransform()->Size().x, 10 + 100 + 20 + 60 + 20 + 100 + 20 + 100);
}

// A four-column grid of 100-wide cells, 10 apart, in a 500-wide node: a middle-centred grid
// centres a short last row, an upper-centred one (the package, the board, the refund list)
// keeps every cell on the block's columns.
TEST_F(UiTest, AMiddleCentredGridCentresItsShortRow) {
    struct Case {
        TextAnchor alignment;
        int cells;
        std::vector<float> lefts;  // each cell's left edge from the node's left edge
    };
    // Four columns take 4 * 100 + 3 * 10 = 430, so the block starts at (500 - 430) / 2 = 35 and
    // steps by 110. A lone middle-centred cell sits at (500 - 100) / 2 = 200, and a pair, 210
    // wide, at 145. Upper-centred rows start at 35 even when only one column is used.
    const std::vector<Case> cases = {
        {TextAnchor::MiddleCenter, 1, {200}},
        {TextAnchor::MiddleCenter, 2, {145, 255}},
        {TextAnchor::MiddleCenter, 4, {35, 145, 255, 365}},
        {TextAnchor::MiddleCenter, 5, {35, 145, 255, 365, 200}},
        {TextAnchor::UpperCenter, 1, {35}},
        {TextAnchor::UpperCenter, 2, {35, 145}},
        {TextAnchor::UpperCenter, 5, {35, 145, 255, 365, 35}},
        {TextAnchor::UpperLeft, 2, {0, 110}},
    };
    for (const Case& c : cases) {
        GameObject* g = UiFactory::Node(canvasGo, "grid", {}, {500, 300});
        auto* grid = g->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 100};
        grid->spacing = {10, 10};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 4;
        grid->childAlignment = c.alignment;
        // The cells start at 10 x 10, so the expected edges come out only if the grid sizes them
        // to 100 as well as placing them.
        for (int i = 0; i < c.cells; ++i) UiFactory::Node(g, "cell", {}, {10, 10});
        host.Step();
        std::vector<float> lefts;
        const Rect pr = g->GetRectTransform()->GetRect();
        for (int i = 0; i < c.cells; ++i) {
            auto* cell = g->GetTransform()->GetChild(i)->GetGameObject()->GetRectTransform();
            lefts.push_back(cell->LocalPosition().x + cell->GetRect().x - pr.x);
        }
        EXPECT_EQ(lefts, c.lefts) << static_cast<int>(c.alignment) << " with " << c.cells;
        platform::Destroy(g);
        host.Step();
    }
}

TEST_F(UiTest, ControlledChildrenShareTheRowByTheirPreferredSizes) {
    GameObject* row = UiFactory::Node(canvasGo, "row", {}, {400, 100});
    auto* hl = row->AddComponent<HorizontalLayoutGroup>();
    hl->childControlWidth = true;
    hl->childControlHeight = true;
    hl->childForceExpandWidth = false;
    // The nodes are 1 x 1, so any larger size must come from the layout: the width from the
    // element's preference and the height from the row.
    for (float w : {50.0f, 150.0f}) UiFactory::Node(row, "c", {}, {1, 1})->AddComponent<LayoutElement>()->preferredWidth = w;
    host.Step();
    auto size = [&](int i) { return row->GetTransform()->GetChild(i)->GetGameObject()->GetRectTransform()->Size(); };
    EXPECT_EQ(size(0), (Vec2{50, 100}));
    EXPECT_EQ(size(1), (Vec2{150, 100}));
    // The preferred widths use 50 + 150 of the 400. The rest is split evenly and not in
    // proportion, giving 150 and 250.
    hl->childForceExpandWidth = true;  // 200 more, 100 each
    host.Step();
    EXPECT_EQ(size(0).x, 150);
    EXPECT_EQ(size(1).x, 250);
}

// ---- images and texts -------------------------------------------------------------------

TEST(ImageFill, FilledMeshesCoverTheirShareOfTheRectangle) {
    Rect r{-100, -50, 200, 100};
    using M = Image::FillMethod;
    // Area and bounds are both needed. Three quarters of a radial fill still touches all four
    // sides, so only its area tells it from a full image, while only the bounds tell a left fill
    // from a right one.
    struct Case {
        M method;
        int origin;
        float amount;
        bool clockwise;
        float minX, maxX, minY, maxY;  // bounds of what is covered
    } cases[] = {
        {M::Horizontal, Image::Left, 0.25f, true, -100, -50, -50, 50},
        {M::Horizontal, Image::Right, 0.25f, true, 50, 100, -50, 50},
        {M::Vertical, Image::Bottom, 0.5f, true, -100, 100, -50, 0},
        {M::Vertical, Image::Top, 0.1f, true, -100, 100, 40, 50},
        {M::Radial360, Image::RadialTop, 0.25f, true, 0, 100, 0, 50},     // the upper-right quarter
        {M::Radial360, Image::RadialTop, 0.25f, false, -100, 0, 0, 50},   // the upper-left quarter
        {M::Radial360, Image::RadialBottom, 0.5f, true, -100, 0, -50, 50}, // the left half
        {M::Radial360, Image::RadialRight, 0.125f, true, 0, 100, -50, 0},
        {M::Radial360, Image::RadialLeft, 0.75f, true, -100, 100, -50, 50},
    };
    for (auto& c : cases) {
        ImageMesh m = Image::BuildMesh(r, Image::Type::Filled, c.method, c.origin, c.amount, c.clockwise);
        // The area must match even for the radial eighth. On this 200 x 100 rectangle it is the
        // triangle from the centre to the right edge's middle and the lower-right corner, 100 * 50
        // / 2 = 2500, so the sweep is stretched with the rectangle.
        EXPECT_NEAR(m.Area(), c.amount * 200 * 100, 1) << static_cast<int>(c.method) << " " << c.origin << " " << c.amount;
        // The bounds start inside out, so the first vertex replaces them all and a mesh without
        // vertices fails the checks below.
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (auto& v : m.vertices) {
            x0 = std::min(x0, v.pos.x), x1 = std::max(x1, v.pos.x), y0 = std::min(y0, v.pos.y), y1 = std::max(y1, v.pos.y);
            // Texture coordinates follow the position in the whole rectangle, so a partial fill
            // cuts the sprite off instead of squeezing it in: an edge at x = -50 has u = 0.25.
            EXPECT_NEAR(v.uv.x, (v.pos.x - r.x) / r.width, 1e-4f);
        }
        EXPECT_NEAR(x0, c.minX, 0.01f) << c.origin << " " << c.amount;
        EXPECT_NEAR(x1, c.maxX, 0.01f) << c.origin << " " << c.amount;
        EXPECT_NEAR(y0, c.minY, 0.01f) << c.origin << " " << c.amount;
        EXPECT_NEAR(y1, c.maxY, 0.01f) << c.origin << " " << c.amount;
    }
    EXPECT_TRUE(Image::BuildMesh(r, Image::Type::Filled, M::Radial360, 0, 0, true).indices.empty());
    EXPECT_NEAR(Image::BuildMesh(r, Image::Type::Simple, M::Radial360, 0, 0.3f, true).Area(), 20000, 1e-3f) << "only filled images fill";
}

// A sliced frame keeps its corners at the border's size on a large panel, maps them to the
// sprite's border, and shares a too-small rectangle between the two borders.
TEST(SlicedImage, CornersKeepTheirSizeAndTheMiddleStretches) {
    ImageMesh m;
    // The values are left, bottom, right and top, as the corner checks below show.
    const Image::Border b{20, 10, 30, 40};
    Image::BuildSlicedMesh(m, {0, 0, 400, 300}, b, {100, 100});
    // Nine quads of two triangles each, six indices to a quad.
    ASSERT_EQ(m.indices.size(), 9u * 6);
    EXPECT_NEAR(m.Area(), 400 * 300, 1e-2f) << "the nine parts cover the rectangle once";
    // The bottom-left corner: 20 x 10 units over u 0..0.2, v 0..0.1.
    EXPECT_FLOAT_EQ(m.vertices[2].pos.x, 20);
    EXPECT_FLOAT_EQ(m.vertices[2].pos.y, 10);
    EXPECT_FLOAT_EQ(m.vertices[2].uv.x, 0.2f);
    EXPECT_FLOAT_EQ(m.vertices[2].uv.y, 0.1f);
    // The top-right corner keeps 30 x 40 units at the far end.
    const MeshVertex& farCorner = m.vertices[8 * 4];
    EXPECT_FLOAT_EQ(farCorner.pos.x, 370);
    EXPECT_FLOAT_EQ(farCorner.pos.y, 260);
    EXPECT_FLOAT_EQ(farCorner.uv.x, 0.7f);
    EXPECT_FLOAT_EQ(farCorner.uv.y, 0.6f);

    // The side borders want 20 + 30 = 50 units but only 25 are there. The same mesh is passed
    // again, and the area check also shows that its old contents are replaced, not added to.
    Image::BuildSlicedMesh(m, {0, 0, 25, 300}, b, {100, 100});
    EXPECT_NEAR(m.Area(), 25 * 300, 1e-2f) << "a narrow rectangle: the borders share its width, no middle column";
    for (const MeshVertex& v : m.vertices) EXPECT_LE(v.pos.x, 25.0001f);
}

TEST(RichText, ColourTagsMakeRunsAndMalformedTagsStayText) {
    Color base{1, 1, 1, 1};
    auto runs = ParseRichText("获得<color=#ff0000>100</color>金币<b>!</b>", base);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "获得");
    EXPECT_EQ(runs[1].text, "100");
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 1}));
    // The bold tags are dropped without splitting the run: the text on both sides has the same
    // colour, so it joins into one piece.
    EXPECT_EQ(runs[2].text, "金币!");
    EXPECT_EQ(runs[2].color, base);
    auto named = ParseRichText("<color=yellow>a</color><color=#00ff0080>b</color>", base);
    ASSERT_EQ(named.size(), 2u);
    // Eight hex digits carry an alpha: 0x80 is 128 of 255. Six digits, as in the first string,
    // give an opaque colour.
    EXPECT_NEAR(named[1].color.a, 128 / 255.0f, 1e-4f);
    auto bad = ParseRichText("a<color=nope>b</color> <x>", base);
    ASSERT_EQ(bad.size(), 1u);
    // An unknown colour leaves both its opening and closing tags in the text, and an unknown tag
    // is kept as well. Nothing changes colour, so it all stays one run.
    EXPECT_EQ(bad[0].text, "a<color=nope>b</color> <x>");
}

TEST(TextLayout, WrapsChineseAnywhereAndLatinAtSpaces) {
    TestHost host;
    GameObject* go = GameObject::CreateUi("t");
    auto* t = go->AddComponent<Text>();
    t->fontSize = 20;
    // A fixed advance makes the line breaks independent of any font. At size 20 a Chinese
    // character is 20 wide and a Latin one or a space is 11.
    TextMeasure::SetAdvance([](char32_t c, int size) { return c >= 0x2E80 ? size * 1.0f : size * 0.55f; });
    go->GetRectTransform()->SetSizeDelta({100, 100});
    t->text = "一二三四五六七";
    auto l = t->Layout();
    ASSERT_EQ(l.lines.size(), 2u);
    // Five characters fill the 100 units exactly and still fit; the sixth starts the next line.
    EXPECT_EQ(l.lines[0].runs[0].text, "一二三四五");
    t->text = "ab cd efgh";
    l = t->Layout();
    ASSERT_EQ(l.lines.size(), 2u);
    // All ten characters need 110 units, so the line breaks after the last space, which stays at
    // the end of the first line.
    EXPECT_EQ(l.lines[0].runs[0].text, "ab cd ");
    EXPECT_EQ(l.lines[1].runs[0].text, "efgh");
    t->text = "a\nb";
    EXPECT_EQ(t->Layout().lines.size(), 2u);
    EXPECT_NEAR(t->PreferredHeight(), 2 * TextMeasure::LineHeight(20), 1e-4f);
    // The advance function is shared by all texts, so it is put back for the tests that run later.
    TextMeasure::SetAdvance(nullptr);
}

TEST(InputQueue, APressAndItsReleaseFallInDifferentFrames) {
    TestHost host;
    auto& in = Input::State();
    // Both events are queued before any frame runs, as in a very quick tap. If one frame took them
    // both, code that polls for a held button would miss the press.
    in.QueuePointer(PointerAction::Down, {10, 20});
    in.QueuePointer(PointerAction::Up, {10, 20});
    std::vector<std::string> frames;
    GameObject::Create("probe");
    for (int i = 0; i < 3; ++i) {
        host.Step();
        std::string s;
        if (Input::GetMouseButtonDown(0)) s += "down ";
        if (Input::GetMouseButton(0)) s += "held ";
        if (Input::GetMouseButtonUp(0)) s += "up ";
        s += std::to_string(Input::TouchCount());
        frames.push_back(s);
    }
    // The touch still counts in the frame of its release, although the button no longer reads as
    // held, and is gone one frame later.
    EXPECT_EQ(frames, (std::vector<std::string>{"down held 1", "up 1", "0"}));
    // The pointer keeps its last position after the release.
    EXPECT_EQ(Input::MousePosition(), (Vec2{10, 20}));
}
