// One frame drawn offscreen by SDL's software renderer, as the headless screenshot path draws it:
// a camera, 200 UI images (overlay, camera and world-space canvases), 50 UI texts, 50 sprites,
// 50 world texts and a particle system, with nothing changing between frames.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"

#include "platform/core/Log.h"
#include "platform/render/Fonts.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/resources/ResourceSource.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"

namespace {

using namespace platform;

// Indexed by i % 8 in BuildScene, so the entry count and that modulus must change together: with
// fewer entries the index would run past the end.
const char* const kTexts[] = {"攻击力 +120", "<color=#ffcc00>金币</color> x 3500", "第三章 第七关", "确定", "今日任务已完成，请领取奖励",
                              "Lv.42 勇者", "<color=red>生命</color> 850/1200", "背包已满"};

// The camera is stored only for ScreenSpaceCamera; for the other modes cam is ignored, so callers
// pass nullptr.
Canvas* MakeCanvas(const char* name, RenderMode mode, Camera* cam) {
    GameObject* go = GameObject::CreateUi(name);
    auto* c = go->AddComponent<Canvas>();
    c->renderMode = mode;
    if (mode == RenderMode::ScreenSpaceCamera) c->worldCamera = cam;
    return c;
}

// Needs a live Engine and the resource source already set, because objects are created and sprites
// loaded right here.
void BuildScene(Camera* cam) {
    Canvas* overlay = MakeCanvas("Overlay", RenderMode::ScreenSpaceOverlay, nullptr);
    Canvas* window = MakeCanvas("Window", RenderMode::ScreenSpaceCamera, cam);
    window->sortingLayerName = "Window";
    // World-space canvases without a camera of their own follow the main camera (bars over roles).
    Canvas* world = MakeCanvas("Bars", RenderMode::WorldSpace, nullptr);
    // Brings layout units down to world units: a 60-unit image covers 0.6 of the world.
    world->GetGameObject()->GetTransform()->SetLocalScale({0.01f, 0.01f, 1});
    Canvas* canvases[] = {overlay, window, world};

    for (int i = 0; i < 200; ++i) {
        // Splits the images 120 to the overlay, 60 to the window and 20 to the world canvas.
        Canvas* c = canvases[i < 120 ? 0 : i < 180 ? 1 : 2];
        // A grid of 10 columns by 12 rows that wraps after 120 images. Image 137 takes column 7
        // and row 13 % 12 = 1, which puts it at (175, -450).
        Vec2 pos{static_cast<float>(i % 10 * 70 - 315), static_cast<float>(i / 10 % 12 * 100 - 550)};
        GameObject* node = UiFactory::Node(c->GetGameObject(), "img" + std::to_string(i), pos, {60, 60});
        Image* img = UiFactory::AddImage(node, i % 2 ? "Texture/bench/icon" : "", {0.3f + (i % 7) * 0.1f, 0.5f, 0.8f, 1});
        // Five is odd, so the 40 radial fills fall on both even and odd images.
        if (i % 5 == 0) {
            img->type = Image::Type::Filled;
            img->fillMethod = Image::FillMethod::Radial360;
            img->fillAmount = 0.65f;
        }
    }
    for (int i = 0; i < 50; ++i) {
        Canvas* c = canvases[i < 40 ? 0 : 1];
        // i / 3 must stay an integer division to give whole rows of three: text 49 is in column 1,
        // row 16, at (0, 520).
        Vec2 pos{static_cast<float>(i % 3 * 240 - 240), static_cast<float>(i / 3 * 70 - 600)};
        GameObject* node = UiFactory::Node(c->GetGameObject(), "txt" + std::to_string(i), pos, {230, 60});
        UiFactory::AddText(node, kTexts[i % 8], 24 + i % 3 * 4);
        if (i % 4 == 0) node->AddComponent<Outline>();
    }
    for (int i = 0; i < 50; ++i) {
        auto* sr = GameObject::Create("sprite" + std::to_string(i))->AddComponent<SpriteRenderer>();
        sr->sprite = Resources::LoadSprite(i % 2 ? "Texture/bench/role" : "Texture/bench/icon");
        sr->sortingLayerName = "Game";
        sr->sortingOrder = i;
        // The integer i / 10 gives rows 0 to 4; x runs from -3.2 to 3.1, inside the 7.5-unit view
        // width the benchmark sets.
        sr->GetTransform()->SetPosition({(i % 10) * 0.7f - 3.2f, (i / 10) * 1.2f - 2.5f, 0});
    }
    for (int i = 0; i < 50; ++i) {
        auto* tm = GameObject::Create("damage" + std::to_string(i))->AddComponent<TextMesh>();
        tm->text = std::to_string(100 + i * 37);
        tm->fontSize = 36;
        tm->sortingLayerName = "Game";
        // Above the sprites' highest order in the same layer, 49, so the numbers draw over them.
        tm->sortingOrder = 100;
        tm->GetTransform()->SetPosition({(i % 10) * 0.7f - 3.2f, (i / 10) * 1.2f - 2.0f, 0});
    }
    auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    // The benchmark emits one fixed burst itself, which keeps the particle count the same on each
    // run; its 150 fit under the limit of 200.
    ps->playOnAwake = false;
    ps->maxParticles = 200;
    ps->sortingLayerName = "Game";
}

void BM_RenderStaticFrame(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    auto src = std::make_shared<MemoryResourceSource>();
    // The keys are the last part of the Texture/bench/ paths that BuildScene asks for, so renaming
    // one means changing both.
    src->Add("Texture/bench/placeholders.json", R"({"icon": {"size": [60, 60], "color": "#3080e0", "label": "图标"},
                                                   "role": {"size": [80, 120], "color": "#e0c040", "label": "勇者"}})");
    Resources::SetSource(src);
    // There is no return here: the error leaves the timed loop without iterations, and control
    // still reaches the clean-up at the end.
    if (!Fonts::Init()) state.SkipWithError("no CJK font: texts would not be drawn");
    {
        // The inner block destroys the renderer and then the engine before the source is reset and
        // the fonts shut down.
        Engine engine;
        Camera* cam = Camera::CreateMain();
        // Half the view height that makes the width 7.5 units: at an aspect of 0.5 it gives 7.5.
        cam->SetOrthographicSize(7.5f / cam->Aspect() * 0.5f);
        BuildScene(cam);
        engine.Step(1.0f / 60);  // creation hooks
        // Emitted after the only Step, so the particles neither move nor age between draws. The
        // search covers root objects, and "fx" is created without a parent.
        for (GameObject* root : engine.AllRoots())
            if (auto* ps = root->GetComponent<ParticleSystem>()) ps->Emit(150);
        int width = static_cast<int>(state.range(0));
        // Multiplying before dividing keeps the proportion in integers: 750 gives 1334, and 75
        // gives 133.
        auto rs = RenderSystem::CreateOffscreen(width, width * 1334 / 750);
        if (!rs) {
            state.SkipWithError("no software renderer");
        } else {
            rs->Draw(engine);  // loads textures and lays texts out once
            // Only Draw is repeated, without Step, so the figures hold no update work.
            BENCH_COUNT_ALLOCS(state, rs->Draw(engine));
        }
    }
    // Both settings are static and outlive this function, so they are undone for whatever runs
    // next in the process.
    Resources::SetSource(nullptr);
    Fonts::Shutdown();
}
// The design size, where SDL's filling of pixels costs most of the frame, and a tenth of it,
// where the engine's own work of the frame (walks, layouts, lookups) shows.
BENCHMARK(BM_RenderStaticFrame)->Arg(750)->Arg(75)->Unit(benchmark::kMicrosecond);

}  // namespace
