// Drawing through SDL's software renderer, the render stand-ins, and the host's helpers.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/core/Log.h"
#include "platform/host/HostHooks.h"
#include "platform/host/ScriptDriver.h"
#include "platform/host/TestHost.h"
#include "platform/render/Fonts.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayer.h"
#include "platform/resources/ResourceSource.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiFactory.h"

using namespace platform;

namespace {

uint32_t Argb(Color c) {
    auto b = [](float v) { return static_cast<uint32_t>(v * 255 + 0.5f); };
    return 0xFF000000u | (b(c.r) << 16) | (b(c.g) << 8) | b(c.b);
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto src = std::make_shared<MemoryResourceSource>();
        src->Add("Texture/test/placeholders.json", R"({"block": {"size": [100, 100], "color": "#00ff00", "label": "方块"},
                                                        "white": {"size": [100, 100], "color": "#ffffff"}})");
        Resources::SetSource(src);
        cam = Camera::CreateMain();
        // The orthographic size is half the view's height in world units. Dividing 7.5 by the
        // aspect and halving it makes the view 7.5 units wide, so on a 750-pixel frame one unit is
        // 100 pixels, which the pixel positions below rely on.
        cam->SetOrthographicSize(7.5f / cam->Aspect() * 0.5f);
        cam->SetBackgroundColor(Color::Black());
        rs = RenderSystem::CreateOffscreen();
        // An ASSERT in SetUp keeps the test body from running, so no test has to check rs for
        // null.
        ASSERT_NE(rs, nullptr);
    }
    void TearDown() override {
        // The source is shared state that outlives the fixture, so it is taken out again before
        // the next test.
        Resources::SetSource(nullptr);
        Fonts::Shutdown();  // later tests measure text with the estimate
    }
    // The pixel at a design point (origin lower left).
    uint32_t At(int x, int y) {
        // Every call draws a new frame without stepping the host, so a property changed just
        // before the call shows up in the pixel read.
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        rs->Draw(host.GetEngine());
        EXPECT_TRUE(rs->ReadPixels(px, w, h));
        // Rows are stored top first while design points count from the bottom, hence h - 1 - y.
        // With h = 1334, y = 667 reads row 666. Alpha is forced to FF so that comparisons depend
        // on red, green and blue alone. The point must lie inside the frame, as the index is not
        // checked.
        return px[static_cast<size_t>(h - 1 - y) * w + x] | 0xFF000000u;
    }
    // Makes a new object, named after its layer, and leaves it at its starting position. Its
    // 100-pixel picture then covers x 325 to 425 and y 617 to 717 of the frame, so sprites from
    // several calls overlap fully. The default picture is white, which lets the tint come out as
    // the exact colour.
    SpriteRenderer* Sprite(const char* layer, int order, Color c, const char* sprite = "Texture/test/white") {
        auto* sr = GameObject::Create(layer)->AddComponent<SpriteRenderer>();
        sr->sprite = Resources::LoadSprite(sprite);
        sr->sortingLayerName = layer;
        sr->sortingOrder = order;
        sr->color = c;
        return sr;
    }

    // Members are destroyed in reverse order, so rs goes before the host whose engine it draws.
    // Keep the host declared first.
    TestHost host;
    LogCapture log;
    Camera* cam = nullptr;
    std::unique_ptr<RenderSystem> rs;
};

}  // namespace

TEST_F(RenderTest, HeadlessScreenshotIsTheDesignSizeAndShowsTheScene) {
    GameObject* canvasGo = GameObject::CreateUi("Canvas");
    canvasGo->AddComponent<Canvas>();
    // Node positions are offsets from the canvas centre at (375, 667), so this image is centred on
    // (375, 967), where the red pixel is checked below.
    UiFactory::AddImage(UiFactory::Node(canvasGo, "red", {0, 300}, {300, 200}), "", {1, 0, 0, 1});
    UiFactory::AddText(UiFactory::Node(canvasGo, "title", {0, -300}, {600, 100}), "你好，世界", 60);
    Sprite("Game", 0, Color::White(), "Texture/test/block");
    host.Step();
    // The process id keeps test processes that run side by side from writing the same file.
    std::string file = (std::filesystem::temp_directory_path() / ("roadhero-shot-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(rs->SaveScreenshot(host.GetEngine(), file));
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(LoadPngPixels(file, px, w, h));
    EXPECT_EQ(w, 750);
    EXPECT_EQ(h, 1334);
    std::set<uint32_t> colours(px.begin(), px.end());
    // Black background, red image and green sprite already make three, so a fourth colour has to
    // come from somewhere else in the picture.
    EXPECT_GT(colours.size(), 3u) << "not a single colour";
    auto at = [&](int x, int y) { return px[static_cast<size_t>(h - 1 - y) * w + x] | 0xFF000000u; };
    EXPECT_EQ(at(375, 667 + 300), 0xFFFF0000u) << "the red image";
    // The sprite starts at (325, 617), so (335, 627) is just inside its corner and clear of the
    // label in the middle.
    EXPECT_EQ(at(375 - 40, 667 - 40), 0xFF00FF00u) << "the green placeholder sprite, 100 pixels at the centre";
    EXPECT_EQ(at(20, 20), 0xFF000000u) << "the camera's background";
    if (Fonts::Ready()) {
        // The Chinese title: lit pixels inside its line, none beside it.
        int lit = 0, outside = 0;
        // The title's node is centred at y 367 and is 100 high, so rows 327 to 406 lie within it.
        // It spans x 75 to 675, which is why columns 0 to 59 below must stay dark.
        for (int y = 667 - 340; y < 667 - 260; ++y)
            for (int x = 100; x < 650; ++x) lit += (at(x, y) & 0xFFFFFF) != 0;
        for (int y = 667 - 340; y < 667 - 260; ++y)
            for (int x = 0; x < 60; ++x) outside += (at(x, y) & 0xFFFFFF) != 0;
        EXPECT_GT(lit, 500) << Fonts::Path();
        EXPECT_EQ(outside, 0);
    }
    std::filesystem::remove(file);
}

TEST_F(RenderTest, SortingLayersAndOrdersDecideWhatIsOnTop) {
    struct Case {
        const char* lowLayer;
        int lowOrder;
        const char* highLayer;
        int highOrder;
    } cases[] = {{"Default", 5, "Game", 0}, {"Game", 0, "Game", 1}, {"Game", 9, "UI", -3}, {"Window", 0, "WindowEffect", 0}};
    for (auto& c : cases) {
        // The sprite meant to be on top is made first, so drawing in order of creation would leave
        // the red one showing and fail the check.
        auto* high = Sprite(c.highLayer, c.highOrder, {0, 0, 1, 1});
        auto* low = Sprite(c.lowLayer, c.lowOrder, {1, 0, 0, 1});
        EXPECT_EQ(At(340, 630), Argb({0, 0, 1, 1})) << c.highLayer << c.highOrder << " over " << c.lowLayer << c.lowOrder;
        Destroy(high->GetGameObject());
        Destroy(low->GetGameObject());
        // The step clears away the destroyed pair before the next case puts its sprites on the
        // same spot.
        host.Step();
    }
    EXPECT_LT(SortingLayer::IndexOf("Game"), SortingLayer::IndexOf("Window"));
    // An unknown layer name gets index 0 instead of an error.
    EXPECT_EQ(SortingLayer::IndexOf("NoSuchLayer"), 0);

    // A camera canvas on "Window" covers game sprites (away from the placeholder's label).
    auto* sprite = Sprite("Game", 100, {0, 1, 0, 1});
    // Mirroring moves x 340 to x 410, which is still on the evenly coloured picture, so the
    // expected pixel stays the same.
    sprite->flipX = true;
    GameObject* canvasGo = GameObject::CreateUi("Canvas");
    auto* canvas = canvasGo->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->sortingLayerName = "Window";
    // An offset of (-35, -37) from (375, 667) centres the small panel exactly on the sampled point
    // (340, 630).
    UiFactory::AddImage(UiFactory::Node(canvasGo, "panel", {-35, -37}, {20, 20}), "", {1, 1, 1, 0.5f});
    host.Step();
    uint32_t mixed = At(340, 630);
    // Half white over pure green gives red 0.5 * 255, about 128, while green stays at 255 because
    // both layers have it full. The tolerances absorb blending rounding.
    EXPECT_NEAR((mixed >> 16) & 0xFF, 128, 2) << "half-transparent white over green";
    EXPECT_NEAR((mixed >> 8) & 0xFF, 255, 3);
    canvas->sortingLayerName = "Default";
    // The mask drops the lowest byte, so blue is left out and only alpha, red and green are
    // compared.
    EXPECT_EQ(At(340, 630) & 0xFFFFFF00u, Argb({0, 1, 0, 1}) & 0xFFFFFF00u) << "below the sprite now";
}

// A later camera's canvas covers what earlier cameras draw, whatever their layers, unless a
// renderer sorts across cameras: then its layer and order place it among the later items too.
TEST_F(RenderTest, ARendererSortedAcrossCamerasShowsAboveALaterCamerasCanvasByItsLayer) {
    auto* top = GameObject::Create("Top")->AddComponent<Camera>();
    // The higher depth makes this camera draw after the main one. Its empty culling mask below
    // keeps it from drawing the sprites a second time, so any brightness seen comes from where the
    // main camera's sprite was placed.
    top->SetDepth(5);
    top->SetCullingMask(0);
    top->SetOrthographicSize(cam->OrthographicSize());
    GameObject* canvasGo = GameObject::CreateUi("Mask");
    auto* canvas = canvasGo->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = top;
    canvas->sortingLayerName = "Window";
    canvas->sortingOrder = 100;
    // A half-black sheet over the whole frame works as the gauge: a white sprite under it reads
    // 128 and one above it reads 255.
    UiFactory::AddImage(UiFactory::Node(canvasGo, "dim", {0, 0}, {750, 1334}), "", {0, 0, 0, 0.5f});
    // One sprite set-up and its outcome; bright means the sprite ends up above the dimming sheet.
    // The canvas sits at "Window" 100, so order 99 on that layer falls under it and order 100
    // lands above.
    struct Row {
        const char* layer;
        int order;
        bool across;
        bool bright;
    } rows[] = {
        {"WindowEffect", 10, false, false},  // as ever: under the later camera's canvas
        {"WindowEffect", 10, true, true},
        {"Window", 100, true, true},  // an equal layer and order: after the canvas
        {"Window", 99, true, false},
        {"Game", 10, true, false},
    };
    for (const Row& r : rows) {
        auto* sr = Sprite(r.layer, r.order, Color::White());
        sr->sortAcrossCameras = r.across;
        host.Step();
        const uint32_t px = At(340, 630);
        EXPECT_NEAR((px >> 16) & 0xFF, r.bright ? 255 : 128, 2) << r.layer << " " << r.order << (r.across ? " across" : "");
        Destroy(sr->GetGameObject());
        host.Step();
    }

    // Within its own camera it still sorts by layer and order: a higher sprite there covers it.
    auto* lifted = Sprite("Default", 0, Color::White());
    lifted->sortAcrossCameras = true;
    auto* over = Sprite("Game", 0, {0, 0, 1, 1});
    host.Step();
    EXPECT_NEAR(At(340, 630) & 0xFF, 128, 2) << "the blue sprite over it, both under the canvas";
    EXPECT_NEAR((At(340, 630) >> 16) & 0xFF, 0, 2);
    Destroy(over->GetGameObject());
    // Moving to a layer above "Window" takes the same sprite over the sheet, so it shows as
    // undimmed white.
    lifted->sortingLayerName = "WindowEffect";
    host.Step();
    EXPECT_EQ(At(340, 630), 0xFFFFFFFFu);
}

TEST_F(RenderTest, FilledImagesAndMasksDrawOnlyTheirPart) {
    GameObject* canvasGo = GameObject::CreateUi("Canvas");
    canvasGo->AddComponent<Canvas>();
    auto* bar = UiFactory::AddImage(UiFactory::Node(canvasGo, "bar", {0, 0}, {400, 100}), "", {1, 0, 0, 1});
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    // The bar spans x 175 to 575, so half a horizontal fill ends at 375. The samples at 275 and
    // 475 fall on either side of that edge.
    bar->fillAmount = 0.5f;
    host.Step();
    EXPECT_EQ(At(375 - 100, 667), 0xFFFF0000u) << "the left half";
    EXPECT_EQ(At(375 + 100, 667), 0xFF000000u) << "not the right";
    GameObject* maskGo = UiFactory::Node(canvasGo, "mask", {0, 300}, {100, 100});
    // The mask's own image is fully clear yet still sets the clipping area, so the shape matters
    // here and not its colour.
    UiFactory::AddImage(maskGo, "", Color::Clear());
    maskGo->AddComponent<Mask>();
    // The child spans x 175 to 575 but the mask only 325 to 425. The sample at x 495 is inside the
    // child and outside the mask, so black there proves the clipping.
    UiFactory::AddImage(UiFactory::Node(maskGo, "big", {}, {400, 400}), "", {0, 0, 1, 1});
    EXPECT_EQ(At(375, 667 + 300), 0xFF0000FFu);
    EXPECT_EQ(At(375 + 120, 667 + 300), 0xFF000000u) << "clipped to the mask";
}

// A button turned about the vertical axis draws narrower by the cosine and takes presses only
// where it is drawn; edge-on it takes none.
TEST_F(RenderTest, ATurnAboutTheVerticalAxisDrawsAndCatchesOnlyTheSquashedPicture) {
    GameObject* canvasGo = GameObject::CreateUi("Canvas");
    canvasGo->AddComponent<Canvas>();
    int clicks = 0;
    Button* card = UiFactory::MakeButton(canvasGo->GetTransform(), "card", "", {0, 0}, {400, 200}, "", {1, 0, 0, 1});
    card->GetComponent<Image>()->color = {1, 0, 0, 1};
    card->onClick.AddListener([&] { ++clicks; });
    // The cosine of 60 degrees is 0.5, so the 400-pixel card covers x 275 to 475. The samples at
    // 465 and 485 straddle its right edge.
    card->GetTransform()->SetLocalEulerY(60);
    host.Step();
    EXPECT_EQ(At(375 + 90, 667), 0xFFFF0000u) << "inside half the width";
    EXPECT_EQ(At(375 + 110, 667), 0xFF000000u) << "200 wide, not 400";
    EXPECT_TRUE(host.Click("Canvas/card"));
    EXPECT_EQ(clicks, 1);
    // The cosine of 90 degrees is 0, which leaves no width to draw or hit. Click then reports
    // false and the count stays at 1.
    card->GetTransform()->SetLocalEulerY(90);
    EXPECT_EQ(At(375, 667 + 50), 0xFF000000u) << "edge-on draws nothing";
    EXPECT_FALSE(host.Click("Canvas/card"));
    EXPECT_EQ(clicks, 1);
}

namespace {

// Returns the whole picture for comparing two frames. Taking the renderer as a parameter lets a
// test set the fixture's renderer, with what it has kept, against a new one.
std::vector<uint32_t> Frame(RenderSystem& r, Engine& e) {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    r.Draw(e);
    EXPECT_TRUE(r.ReadPixels(px, w, h));
    return px;
}

// Flattens a layout into one string, so a single comparison covers the overall size, the line
// widths and each run's text, colour and position. A failed check then prints both layouts in
// readable form. Colours go through Argb, so a difference in alpha alone would not show.
std::string Describe(const TextLayout& l) {
    std::string out = std::to_string(l.width) + "x" + std::to_string(l.height);
    for (auto& line : l.lines) {
        out += "\n" + std::to_string(line.width) + ":";
        for (auto& run : line.runs) out += " [" + run.text + " " + std::to_string(Argb(run.color)) + " " + std::to_string(run.x) + "]";
    }
    return out;
}

}  // namespace

// Drawing keeps text layouts between frames; a change to any input must show at once, exactly as
// a text made with the new settings would look.
TEST_F(RenderTest, ChangedTextsDrawWithTheirNewLayout) {
    // The settings of one text. The defaults let a case name just the fields it is about, so
    // before and after differ in a single input. A TextMesh takes text, size, colour and rich text
    // from it and ignores the rest.
    struct Look {
        std::string text = "你好";
        int size = 30;
        float width = 400;
        Color color = Color::White();
        float spacing = 1;
        bool wrap = true;
        bool rich = true;
    };
    struct Case {
        const char* name;
        bool world;  // a TextMesh instead of a UI text
        Look before, after;
    } cases[] = {
        {"content", false, {}, {.text = "你好世界再见"}},
        {"size", false, {}, {.size = 50}},
        {"width", false, {.text = "一二三四五六"}, {.text = "一二三四五六", .width = 100}},
        {"colour", false, {}, {.color = {1, 0, 0, 1}}},
        {"line spacing", false, {.text = "一\n二"}, {.text = "一\n二", .spacing = 2}},
        {"wrapping", false, {.text = "一二三四五六", .width = 100}, {.text = "一二三四五六", .width = 100, .wrap = false}},
        {"rich text", false, {.text = "<color=red>红</color>"}, {.text = "<color=red>红</color>", .rich = false}},
        {"world content", true, {.text = "123"}, {.text = "45678"}},
        {"world size", true, {.text = "123"}, {.text = "123", .size = 60}},
        {"world colour", true, {.text = "123"}, {.text = "123", .color = {0, 1, 0, 1}}},
    };
    GameObject* canvasGo = GameObject::CreateUi("Canvas");
    canvasGo->AddComponent<Canvas>();
    // Writes the settings to whichever text component the object has. It does not step the host,
    // so the next draw has to notice the change by itself.
    auto apply = [](GameObject* go, const Look& l) {
        if (auto* tm = go->GetComponent<TextMesh>()) {
            tm->text = l.text, tm->fontSize = l.size, tm->color = l.color, tm->richText = l.rich;
            return;
        }
        auto* t = go->GetComponent<Text>();
        t->text = l.text, t->fontSize = l.size, t->color = l.color, t->lineSpacing = l.spacing, t->richText = l.rich;
        t->horizontalOverflow = l.wrap ? Text::Overflow::Wrap : Text::Overflow::Overflow;
        go->GetRectTransform()->SetSizeDelta({l.width, 300});
    };
    auto make = [&](bool world, const Look& l) {
        GameObject* go = world ? GameObject::Create("label") : UiFactory::Node(canvasGo, "label", {}, {l.width, 300});
        if (world) go->AddComponent<TextMesh>();
        else UiFactory::AddText(go, l.text);
        apply(go, l);
        host.Step();
        return go;
    };
    // Asks for DrawLayout, the layout used for drawing, so a stale kept one would show up in the
    // comparisons.
    auto layoutOf = [](GameObject* go) {
        if (auto* tm = go->GetComponent<TextMesh>()) return Describe(tm->DrawLayout());
        return Describe(go->GetComponent<Text>()->DrawLayout());
    };
    Engine& e = host.GetEngine();
    for (auto& c : cases) {
        GameObject* go = make(c.world, c.before);
        std::string before = layoutOf(go);
        std::vector<uint32_t> shown = Frame(*rs, e);
        Frame(*rs, e);  // kept from one frame to the next
        // The change comes after two draws with the old settings, when a layout has had the chance
        // to be kept. No step runs before the next frame.
        apply(go, c.after);
        std::vector<uint32_t> changed = Frame(*rs, e);
        std::string after = layoutOf(go);
        // The old text is removed before its twin is made, so both frames show the same scene with
        // one label in it.
        Destroy(go);
        host.Step();

        GameObject* fresh = make(c.world, c.after);
        EXPECT_EQ(after, layoutOf(fresh)) << c.name;
        // Guards against a case that proves nothing: if the change did not affect the layout, a
        // stale one would also match the fresh text.
        EXPECT_NE(after, before) << c.name;
        if (Fonts::Ready()) {
            // A new renderer has nothing kept from earlier frames, so its picture is the reference
            // for the changed text.
            auto freshRs = RenderSystem::CreateOffscreen();
            EXPECT_TRUE(changed != shown) << c.name << ": the change shows";
            EXPECT_TRUE(changed == Frame(*freshRs, e)) << c.name << ": as a text made that way";
        }
        Destroy(fresh);
        host.Step();
    }

    // Other metrics (another font) lay a kept text out again.
    GameObject* go = make(false, {.text = "一二三四五六", .width = 100});
    std::string kept = layoutOf(go);
    // At size 30 every character now advances 60, so two would need 120 and a width of 100 holds
    // one per line. The text's own fields stay untouched; the layout has to follow the metrics
    // alone.
    TextMeasure::SetAdvance([](char32_t, int size) { return size * 2.0f; });
    EXPECT_NE(layoutOf(go), kept);
    EXPECT_EQ(layoutOf(go), Describe(go->GetComponent<Text>()->Layout()));
    // The advance function is shared by all texts, so it is reset for the tests that follow.
    TextMeasure::SetAdvance(nullptr);
}

// Cameras are found without a walk of the tree; enabling, disabling, deactivating and destroying
// one must still decide at once whether it draws, and which camera is the main one.
TEST_F(RenderTest, CamerasDrawOnlyWhileLive) {
    Sprite("Default", 0, {0, 1, 0, 1});
    auto* second = GameObject::Create("Second")->AddComponent<Camera>();
    second->SetDepth(-1);  // first, so its background fills the frame
    second->SetBackgroundColor({1, 0, 0, 1});
    second->SetCullingMask(0);  // draws no sprite of its own
    GameObject* mainGo = cam->GetGameObject();
    // The last colour is what the frame shows when no camera draws; it works out to 0xFF1F1F24.
    const uint32_t red = 0xFFFF0000u, black = 0xFF000000u, green = 0xFF00FF00u, none = Argb({0.12f, 0.12f, 0.14f, 1});
    // One change and what must hold straight after it. The steps build on one another, so their
    // order matters. The corner shows which camera's background filled the frame, the centre
    // whether the main camera drew its sprite. mainIsCam tells whether a main camera is found at
    // all.
    struct Step {
        const char* what;
        std::function<void()> act;
        uint32_t corner, centre;
        bool mainIsCam;
    } steps[] = {
        {"two cameras", [] {}, red, green, true},
        {"second disabled", [&] { second->SetEnabled(false); }, black, green, true},
        {"second enabled", [&] { second->SetEnabled(true); }, red, green, true},
        {"second's object inactive", [&] { second->GetGameObject()->SetActive(false); }, black, green, true},
        {"second's object active", [&] { second->GetGameObject()->SetActive(true); }, red, green, true},
        {"main disabled", [&] { cam->SetEnabled(false); }, red, red, false},
        {"main enabled", [&] { cam->SetEnabled(true); }, red, green, true},
        {"second destroyed, same frame", [&] { Destroy(second); }, black, green, true},
        {"second gone", [&] { host.Step(); }, black, green, true},
        {"main's object destroyed", [&] { Destroy(mainGo), host.Step(); }, none, none, false},
    };
    for (auto& s : steps) {
        s.act();
        EXPECT_EQ(At(10, 10), s.corner) << s.what;
        EXPECT_EQ(At(340, 630), s.centre) << s.what;  // on the sprite, off its label
        EXPECT_EQ(Camera::Main() != nullptr, s.mainIsCam) << s.what;
    }

    // With several tagged cameras the main one is the first in the tree, whatever order they were made in.
    Camera* tagged[3];
    GameObject* roots[3] = {GameObject::Create("A"), GameObject::Create("B"), GameObject::Create("C")};
    // The cameras are added in the order B, A, C, so picking the first one created would give B
    // where the tree order gives A.
    for (int i : {1, 0, 2}) {
        roots[i]->SetTag("MainCamera");
        tagged[i] = roots[i]->AddComponent<Camera>();
    }
    EXPECT_EQ(Camera::Main(), tagged[0]);
    // Disabling A passes the role to the next live one in tree order, B.
    tagged[0]->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), tagged[1]);
}

TEST(ParticleStandIn, PlaysBurstsAndStopsEmitting) {
    TestHost host;
    auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    // Without this the step below could start the system, and the check that it is not playing
    // would fail.
    ps->playOnAwake = false;
    ps->emissionRate = 0;
    ps->burstCount = 5;
    ps->startLifetime = 0.5f;
    host.Step();
    EXPECT_FALSE(ps->IsPlaying());
    ps->Play();
    // The burst comes out within Play itself, since no time has passed yet.
    EXPECT_EQ(ps->ParticleCount(), 5);
    ps->Stop();
    EXPECT_TRUE(ps->IsAlive()) << "live particles finish";
    // Slightly longer than the 0.5 second lifetime, so all particles from the burst have expired.
    host.RunSeconds(0.6);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    ps->emissionRate = 60;
    ps->Play();
    // At 60 a second, a quarter of a second emits about 15 particles, and none is old enough to
    // expire. Asking for more than 10 leaves room for frame timing.
    host.RunSeconds(0.25);
    EXPECT_GT(ps->ParticleCount(), 10);
    ps->Emit(3);
    // Clear removes live particles at once, whereas Stop above let them finish.
    ps->Clear();
    EXPECT_EQ(ps->ParticleCount(), 0);

    auto* anim = GameObject::Create("a")->AddComponent<Animator>();
    anim->Play("Idle");
    anim->Evaluate();
    anim->SetEnabled(false);
    // The count stays at 1 from the evaluation made while enabled, and the state name survives the
    // disabling.
    anim->Evaluate(0.5f);
    EXPECT_EQ(anim->Evaluations(), 1) << "a disabled animator evaluates nothing";
    EXPECT_EQ(anim->CurrentState(), "Idle");
}

namespace {

// A PNG whose left half is opaque white and right half clear.
std::string HalfWhitePng() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0x00000000u);
    SDL_Rect left{0, 0, 4, 8};
    SDL_FillRect(s, &left, 0xFFFFFFFFu);
    // A memory stream from SDL_RWFromMem cannot grow, so the buffer must be big enough beforehand.
    // 4096 bytes are ample for an 8 by 8 picture; a failed save gives an empty string, which the
    // caller checks for.
    std::string bytes(4096, '\0');
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // The final 0 tells SDL_image to leave the stream open, because its position is still needed
    // below.
    const bool ok = IMG_SavePNG_RW(s, rw, 0) == 0;
    // The stream's position after saving is the PNG's length, so it has to be read before the
    // stream is closed.
    bytes.resize(ok ? static_cast<size_t>(SDL_RWtell(rw)) : 0);
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return bytes;
}

}  // namespace

// Each particle is its picture at the particle's size, tinted by the start colour and fading over
// its life; without a picture it stays a flat square.
TEST_F(RenderTest, ParticlesDrawTheirSpriteTintedAndFading) {
    auto src = std::make_shared<MemoryResourceSource>();
    const std::string png = HalfWhitePng();
    ASSERT_FALSE(png.empty());
    src->Add("Texture/test/half.png", png);
    // This replaces the fixture's source, so the placeholder pictures are not available in this
    // test.
    Resources::SetSource(src);
    const uint32_t red = 0xFFFF0000u, black = 0xFF000000u;
    struct Case {
        const char* what;
        const char* sprite;
        uint32_t left, right;
    } cases[] = {
        {"flat square", nullptr, red, red},
        {"picture: its clear half shows the background", "Texture/test/half", red, black},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("fx");
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->loop = false;
        ps->emissionRate = 0;
        ps->burstCount = 1;
        // With no speed the particle stays at the centre, where the samples expect it.
        ps->startSpeed = 0;
        ps->startSize = 2;  // 200 pixels about the centre
        ps->startLifetime = 1;
        ps->startColor = {1, 0, 0, 1};
        ps->sortingLayerName = "Game";
        if (c.sprite) {
            ps->sprite = Resources::LoadSprite(c.sprite);
            ASSERT_NE(ps->sprite, nullptr);
            // The placeholder flag has to be off, or the clear half being tested would not come
            // from the PNG.
            ASSERT_FALSE(ps->sprite->placeholder);
        }
        ps->Play();
        ASSERT_EQ(ps->ParticleCount(), 1) << c.what;
        // Two units are 200 pixels, so the particle covers x 275 to 475. The samples at 325 and
        // 425 sit in the middle of its left and right halves.
        EXPECT_EQ(At(375 - 50, 667), c.left) << c.what;
        EXPECT_EQ(At(375 + 50, 667), c.right) << c.what;
        // Half of the one-second life leaves about half the opacity, so red over black reads near
        // 128. Green and blue must stay 0, which shows that the tint survives the fade.
        ps->Simulate(0.5f);
        const uint32_t faded = At(375 - 50, 667);
        EXPECT_NEAR(static_cast<int>((faded >> 16) & 0xFF), 128, 16) << c.what << ": half way through its life";
        EXPECT_EQ(faded & 0xFFFF, 0u) << c.what;
        Destroy(go);
        host.Step();
    }
}

TEST(HostHooksTest, TheQuitHookRunsOnce) {
    int runs = 0;
    HostHooks::SetOnQuit([&] { ++runs; });
    HostHooks::RunOnQuit();
    HostHooks::RunOnQuit();
    EXPECT_EQ(runs, 1);
    // A null hook is accepted, and running it does nothing. It also makes sure that no callback
    // holding a reference to the local counter is left behind.
    HostHooks::SetOnQuit(nullptr);
    HostHooks::RunOnQuit();
}

// A press-and-hold control: "down" holds the press on the node until "up" lets go.
namespace {
// Sits on the button's own object and records pointer events with their frame number, so the test
// can measure how long the press lasted. The button still gets the same events and counts its
// click.
class HoldProbe : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    std::vector<std::pair<std::string, int>> seen;  // event and frame
    void OnPointerDown(PointerEventData&) override { seen.emplace_back("down", Time::FrameCount()); }
    void OnPointerUp(PointerEventData&) override { seen.emplace_back("up", Time::FrameCount()); }
};
}  // namespace

TEST(ScriptDriverTest, DownAndUpHoldAPressBetweenTheirTimes) {
    std::string error;
    for (const char* bad : {"at 1 down", "at 1 up"}) {
        EXPECT_FALSE(ScriptDriver::Parse(bad, error)) << bad;
        EXPECT_NE(error.find("needs an argument"), std::string::npos) << bad;
    }
    TestHost host;
    GameObject* canvasGo = GameObject::CreateUi("Canvas");
    canvasGo->AddComponent<Canvas>();
    Button* btn = UiFactory::MakeButton(canvasGo->GetTransform(), "holdBtn", "按住", {}, {200, 80});
    auto* probe = btn->GetGameObject()->AddComponent<HoldProbe>();
    int clicks = 0;
    btn->onClick.AddListener([&] { ++clicks; });
    auto script = ScriptDriver::Parse("at 0.5 down Canvas/holdBtn\nat 1.5 up Canvas/holdBtn\nat 2 down Canvas/nothing\nat 2.1 up Canvas/nothing\n", error);
    ASSERT_TRUE(script) << error;
    int downFrame = -1;
    // At 60 frames a second, 150 steps cover 2.5 seconds, past the last action at 2.1.
    for (int i = 0; i < 150; ++i) {
        script->Tick(Time::UnscaledTime(), nullptr);
        host.Step();
        // Step 80 is about 1.3 seconds in, between the press at 0.5 and the release at 1.5.
        if (i == 80) {
            // Held: pressed once, not yet let go.
            ASSERT_EQ(probe->seen.size(), 1u);
            EXPECT_EQ(probe->seen[0].first, "down");
            downFrame = probe->seen[0].second;
        }
    }
    ASSERT_EQ(probe->seen.size(), 2u) << "a missing node neither presses nor lets go of anything";
    EXPECT_EQ(probe->seen[1].first, "up");
    // About a second apart at 60 frames a second.
    EXPECT_NEAR(probe->seen[1].second - downFrame, 60, 2);
    EXPECT_EQ(clicks, 1) << "a held press released on the node is a click";
    // Actions aimed at a missing node count as done too, so they do not hold up the script.
    EXPECT_TRUE(script->Done());
}

TEST(ScriptDriverTest, TimesThatAreNoNumberOfSecondsAreRejected) {
    // NaN once slipped through and broke the time order; infinity never came.
    for (const char* bad : {"at nan quit", "at -nan quit", "at inf quit", "at infinity click x", "at 1e999 quit"}) {
        std::string error;
        EXPECT_FALSE(ScriptDriver::Parse(std::string("at 1 quit\n") + bad, error)) << bad;
        EXPECT_NE(error.find("script line 2"), std::string::npos) << bad;
    }
}

TEST(ScriptDriverTest, ReadsTimedLinesAndRejectsBadOnes) {
    std::string error;
    auto s = ScriptDriver::Parse("# a flow\nat 4.5 screenshot out.png\n\nat 2.0 click Canvas/Layer1/ConfirmWindow/AgreeBtn\nat 6 quit\n", error);
    ASSERT_TRUE(s) << error;
    // The comment and the blank line yield no actions, which leaves three, ordered 2.0, 4.5 and 6
    // whatever their order in the text.
    ASSERT_EQ(s->Actions().size(), 3u);
    EXPECT_EQ(s->Actions()[0].verb, "click") << "sorted by time";
    EXPECT_EQ(s->Actions()[0].arg, "Canvas/Layer1/ConfirmWindow/AgreeBtn");
    EXPECT_TRUE(s->WantsScreenshots());
    // One fault per entry: no leading "at", a time that is not a number, an unknown verb, a
    // missing argument and a negative time.
    for (const char* bad : {"click x", "at soon click x", "at 1 jump", "at 1 click", "at -1 quit"}) {
        // Emptied so that a message left from the previous entry cannot satisfy the check.
        error.clear();
        EXPECT_FALSE(ScriptDriver::Parse(bad, error)) << bad;
        EXPECT_NE(error.find("script line 1"), std::string::npos) << bad;
    }

    // Actions run when their time comes; a scripted click presses through the pointer path.
    TestHost host;
    GameObject* canvasGo = GameObject::CreateUi("Canvas");
    canvasGo->AddComponent<Canvas>();
    int clicks = 0;
    UiFactory::MakeButton(canvasGo->GetTransform(), "okBtn", "确定", {}, {200, 80})->onClick.AddListener([&] { ++clicks; });
    auto script = ScriptDriver::Parse("at 0.5 click Canvas/okBtn\nat 1 screenshot a.png\n", error);
    std::vector<std::string> shots;
    for (int i = 0; i < 90; ++i) {
        // The callback just notes the file name, so the test sees when a screenshot is asked for
        // without drawing or writing one.
        script->Tick(Time::UnscaledTime(), [&](const std::string& f) { shots.push_back(f); });
        host.Step();
        // Step 20 is about a third of a second in, before the click is due at 0.5.
        if (i == 20) {
            EXPECT_EQ(clicks, 0);
        }
    }
    EXPECT_EQ(clicks, 1);
    // Comparing the whole list also proves that the action ran once, though the script went on
    // ticking after its time.
    EXPECT_EQ(shots, std::vector<std::string>{"a.png"});
    EXPECT_TRUE(script->Done());
}
