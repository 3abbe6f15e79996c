// Skeleton frames: eleven figures of six slots looping a walk, as a battle has, stepped by the
// engine; with argument 1 the walk keys every slot's offset, rotation, scale and colour, with 0 it
// keys nothing (what a skeleton without motion costs). The draw case adds the offscreen drawing
// of those parts on a small surface.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocCounter.h"
#include "platform/core/Log.h"
#include "platform/render/Fonts.h"
#include "platform/render/RenderSystem.h"
#include "platform/resources/ResourceSource.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

using namespace platform;

constexpr float kFrame = 1.0f / 60;
constexpr int kFigures = 11;
constexpr int kSlots = 6;

// Builds the skeleton file as JSON text. Slot i is named "part" plus i and uses that name as its
// attachment too, so it must match the region names Scene writes into the atlas. The offsets stack
// the slots upward, from 0 for part0 to 1.0 for part5.
std::string Skeleton(bool keyed) {
    std::string slots, timelines;
    for (int i = 0; i < kSlots; ++i) {
        std::string n = "part" + std::to_string(i);
        slots += (i ? "," : "") + std::string(R"({"name": ")") + n + R"(", "attachment": ")" + n +
                 R"(", "offset": [0, )" + std::to_string(i * 0.2) + "]}";
        // The last key of each timeline sits at 0.72, the animation's duration, and repeats the
        // value at time 0, so the loop closes without a jump.
        timelines += (i ? "," : "") + std::string("\"") + n + R"(": {
          "offset": [{"time": 0, "value": [0, 0]}, {"time": 0.2, "value": [0.1, 0.05], "curve": "ease"}, {"time": 0.4, "value": [0, 0.1]}, {"time": 0.72, "value": [0, 0]}],
          "rotation": [{"time": 0, "value": 0}, {"time": 0.36, "value": 20, "curve": "ease"}, {"time": 0.72, "value": 0, "curve": "ease"}],
          "scale": [{"time": 0, "value": [1, 1]}, {"time": 0.36, "value": [1.1, 0.9]}, {"time": 0.72, "value": [1, 1]}],
          "color": [{"time": 0, "value": [1, 1, 1, 1]}, {"time": 0.36, "value": [1, 0.8, 0.8, 0.9]}, {"time": 0.72, "value": [1, 1, 1, 1]}]})";
    }
    std::string anim = R"({"duration": 0.72, "events": [{"name": "step", "time": 0.36}]})";
    // The text ends with the object's closing brace; inserting at size() - 1 puts the timelines
    // inside the object, just before that brace.
    if (keyed) anim.insert(anim.size() - 1, R"(, "timelines": {)" + timelines + "}");
    return R"({"atlas": "Atlas/figure", "slots": [)" + slots + R"(], "animations": {"walk": )" + anim + "}}";
}

// Owns the in-memory files and the engine. Members are destroyed in reverse order, so the engine
// goes before this struct's hold on the source.
struct Scene {
    std::shared_ptr<MemoryResourceSource> src = std::make_shared<MemoryResourceSource>();
    Engine engine;
    explicit Scene(bool keyed) {
        Log::SetStderrEnabled(false);
        std::string regions;
        for (int i = 0; i < kSlots; ++i)
            regions += (i ? "," : "") + std::string("\"part") + std::to_string(i) + R"(": [0, 0, 60, 40])";
        src->Add("Spine/figure.skel.json", Skeleton(keyed))
            .Add("Atlas/figure.atlas.json", R"({"image": "", "regions": {)" + regions + "}}");
        // Must come before the figures are made, since they name their skeleton by a path in this
        // source.
        Resources::SetSource(src);
        for (int i = 0; i < kFigures; ++i) {
            auto* sk = GameObject::Create("figure" + std::to_string(i))->AddComponent<SkeletonAnimation>();
            sk->SetSkeletonData("Spine/figure");
            sk->sortingLayerName = "Game";
            // Rows of six, so the second row holds five: figure 7 lands at x = 1 * 1.1 - 3 = -1.9,
            // y = 1 * 2 - 1 = 1.
            sk->GetTransform()->SetPosition({(i % 6) * 1.1f - 3, (i / 6) * 2.0f - 1, 0});
            if (i % 2) sk->GetTransform()->SetLocalScale({-1, 1, 1});
            // Speeds run from 1 to 1.5, so the figures drift out of step and don't all reach the
            // same key in one frame.
            sk->State().SetAnimation(0, "walk", true)->timeScale = 1 + i * 0.05f;
        }
        engine.Step(kFrame);  // starts them
    }
    ~Scene() { Resources::SetSource(nullptr); }
};

void BM_SkeletonFrame(benchmark::State& state) {
    Scene scene(state.range(0) != 0);
    for (int i = 0; i < 30; ++i) scene.engine.Step(kFrame);
    auto data = SkeletonData::Load("Spine/figure");
    // A keyed walk must have one timeline per slot, six here, and an unkeyed one none; otherwise
    // the timing would measure the wrong work.
    if (data->IsPlaceholder() || data->FindAnimation("walk")->timelines.size() != (state.range(0) ? kSlots : 0u))
        state.SkipWithError("the walk is not keyed as meant");
    BENCH_COUNT_ALLOCS(state, { scene.engine.Step(kFrame); });
}
BENCHMARK(BM_SkeletonFrame)->ArgName("keyed")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SkeletonDrawnFrame(benchmark::State& state) {
    Scene scene(state.range(0) != 0);
    Camera* cam = Camera::CreateMain();
    cam->SetOrthographicSize(5);
    auto rs = RenderSystem::CreateOffscreen(75, 133);
    if (!rs) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    // Drawing is part of the warm-up too, so first-use costs of the renderer stay out of the
    // count.
    for (int i = 0; i < 30; ++i) {
        scene.engine.Step(kFrame);
        rs->Draw(scene.engine);
    }
    BENCH_COUNT_ALLOCS(state, {
        scene.engine.Step(kFrame);
        rs->Draw(scene.engine);
    });
    // The renderer is released by hand because, as a local, it would otherwise outlive the font
    // shutdown below.
    rs.reset();
    Fonts::Shutdown();
}
BENCHMARK(BM_SkeletonDrawnFrame)->ArgName("keyed")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
