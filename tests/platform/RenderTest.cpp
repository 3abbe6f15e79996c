// Drawing through SDL's software renderer, the render stand-ins, and the host's helpers.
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
        cam->SetOrthographicSize(7.5f / cam->Aspect() * 0.5f);
        cam->SetBackgroundColor(Color::Black());
        rs = RenderSystem::CreateOffscreen();
        ASSERT_NE(rs, nullptr);
    }
    void TearDown() override {
        Resources::SetSource(nullptr);
        Fonts::Shutdown();  // later tests measure text with the estimate
    }
    // The pixel at a design point (origin lower left).
    uint32_t At(int x, int y) {
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        rs->Draw(host.GetEngine());
        EXPECT_TRUE(rs->ReadPixels(px, w, h));
        return px[static_cast<size_t>(h - 1 - y) * w + x] | 0xFF000000u;
    }
    SpriteRenderer* Sprite(const char* layer, int order, Color c, const char* sprite = "Texture/test/white") {
        auto* sr = GameObject::Create(layer)->AddComponent<SpriteRenderer>();
        sr->sprite = Resources::LoadSprite(sprite);
        sr->sortingLayerName = layer;
        sr->sortingOrder = order;
        sr->color = c;
        return sr;
    }

    TestHost host;
    LogCapture log;
    Camera* cam = nullptr;
    std::unique_ptr<RenderSystem> rs;
};

}  // namespace

TEST_F(RenderTest, HeadlessScreenshotIsTheDesignSizeAndShowsTheScene) {
    GameObject* canvasGo = GameObject::CreateUi("Canvas");
    canvasGo->AddComponent<Canvas>();
    UiFactory::AddImage(UiFactory::Node(canvasGo, "red", {0, 300}, {300, 200}), "", {1, 0, 0, 1});
    UiFactory::AddText(UiFactory::Node(canvasGo, "title", {0, -300}, {600, 100}), "你好，世界", 60);
    Sprite("Game", 0, Color::White(), "Texture/test/block");
    host.Step();
    std::string file = (std::filesystem::temp_directory_path() / ("roadhero-shot-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(rs->SaveScreenshot(host.GetEngine(), file));
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(LoadPngPixels(file, px, w, h));
    EXPECT_EQ(w, 750);
    EXPECT_EQ(h, 1334);
    std::set<uint32_t> colours(px.begin(), px.end());
    EXPECT_GT(colours.size(), 3u) << "not a single colour";
    auto at = [&](int x, int y) { return px[static_cast<size_t>(h - 1 - y) * w + x] | 0xFF000000u; };
    EXPECT_EQ(at(375, 667 + 300), 0xFFFF0000u) << "the red image";
    EXPECT_EQ(at(375 - 40, 667 - 40), 0xFF00FF00u) << "the green placeholder sprite, 100 pixels at the centre";
    EXPECT_EQ(at(20, 20), 0xFF000000u) << "the camera's background";
    if (Fonts::Ready()) {
        // The Chinese title: lit pixels inside its line, none beside it.
        int lit = 0, outside = 0;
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
        auto* high = Sprite(c.highLayer, c.highOrder, {0, 0, 1, 1});
        auto* low = Sprite(c.lowLayer, c.lowOrder, {1, 0, 0, 1});
        EXPECT_EQ(At(340, 630), Argb({0, 0, 1, 1})) << c.highLayer << c.highOrder << " over " << c.lowLayer << c.lowOrder;
        Destroy(high->GetGameObject());
        Destroy(low->GetGameObject());
        host.Step();
    }
    EXPECT_LT(SortingLayer::IndexOf("Game"), SortingLayer::IndexOf("Window"));
    EXPECT_EQ(SortingLayer::IndexOf("NoSuchLayer"), 0);

    // A camera canvas on "Window" covers game sprites (away from the placeholder's label).
    auto* sprite = Sprite("Game", 100, {0, 1, 0, 1});
    sprite->flipX = true;
    GameObject* canvasGo = GameObject::CreateUi("Canvas");
    auto* canvas = canvasGo->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->sortingLayerName = "Window";
    UiFactory::AddImage(UiFactory::Node(canvasGo, "panel", {-35, -37}, {20, 20}), "", {1, 1, 1, 0.5f});
    host.Step();
    uint32_t mixed = At(340, 630);
    EXPECT_NEAR((mixed >> 16) & 0xFF, 128, 2) << "half-transparent white over green";
    EXPECT_NEAR((mixed >> 8) & 0xFF, 255, 3);
    canvas->sortingLayerName = "Default";
    EXPECT_EQ(At(340, 630) & 0xFFFFFF00u, Argb({0, 1, 0, 1}) & 0xFFFFFF00u) << "below the sprite now";
}

TEST_F(RenderTest, FilledImagesAndMasksDrawOnlyTheirPart) {
    GameObject* canvasGo = GameObject::CreateUi("Canvas");
    canvasGo->AddComponent<Canvas>();
    auto* bar = UiFactory::AddImage(UiFactory::Node(canvasGo, "bar", {0, 0}, {400, 100}), "", {1, 0, 0, 1});
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0.5f;
    host.Step();
    EXPECT_EQ(At(375 - 100, 667), 0xFFFF0000u) << "the left half";
    EXPECT_EQ(At(375 + 100, 667), 0xFF000000u) << "not the right";
    GameObject* maskGo = UiFactory::Node(canvasGo, "mask", {0, 300}, {100, 100});
    UiFactory::AddImage(maskGo, "", Color::Clear());
    maskGo->AddComponent<Mask>();
    UiFactory::AddImage(UiFactory::Node(maskGo, "big", {}, {400, 400}), "", {0, 0, 1, 1});
    EXPECT_EQ(At(375, 667 + 300), 0xFF0000FFu);
    EXPECT_EQ(At(375 + 120, 667 + 300), 0xFF000000u) << "clipped to the mask";
}

TEST(ParticleStandIn, PlaysBurstsAndStopsEmitting) {
    TestHost host;
    auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->emissionRate = 0;
    ps->burstCount = 5;
    ps->startLifetime = 0.5f;
    host.Step();
    EXPECT_FALSE(ps->IsPlaying());
    ps->Play();
    EXPECT_EQ(ps->ParticleCount(), 5);
    ps->Stop();
    EXPECT_TRUE(ps->IsAlive()) << "live particles finish";
    host.RunSeconds(0.6);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    ps->emissionRate = 60;
    ps->Play();
    host.RunSeconds(0.25);
    EXPECT_GT(ps->ParticleCount(), 10);
    ps->Emit(3);
    ps->Clear();
    EXPECT_EQ(ps->ParticleCount(), 0);

    auto* anim = GameObject::Create("a")->AddComponent<Animator>();
    anim->Play("Idle");
    anim->Evaluate();
    anim->SetEnabled(false);
    anim->Evaluate(0.5f);
    EXPECT_EQ(anim->Evaluations(), 1) << "a disabled animator evaluates nothing";
    EXPECT_EQ(anim->CurrentState(), "Idle");
}

TEST(HostHooksTest, TheQuitHookRunsOnce) {
    int runs = 0;
    HostHooks::SetOnQuit([&] { ++runs; });
    HostHooks::RunOnQuit();
    HostHooks::RunOnQuit();
    EXPECT_EQ(runs, 1);
    HostHooks::SetOnQuit(nullptr);
    HostHooks::RunOnQuit();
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
    ASSERT_EQ(s->Actions().size(), 3u);
    EXPECT_EQ(s->Actions()[0].verb, "click") << "sorted by time";
    EXPECT_EQ(s->Actions()[0].arg, "Canvas/Layer1/ConfirmWindow/AgreeBtn");
    EXPECT_TRUE(s->WantsScreenshots());
    for (const char* bad : {"click x", "at soon click x", "at 1 jump", "at 1 click", "at -1 quit"}) {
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
        script->Tick(Time::UnscaledTime(), [&](const std::string& f) { shots.push_back(f); });
        host.Step();
        if (i == 20) {
            EXPECT_EQ(clicks, 0);
        }
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(shots, std::vector<std::string>{"a.png"});
    EXPECT_TRUE(script->Done());
}
