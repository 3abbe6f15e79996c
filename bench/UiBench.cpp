// The UI frame: an overlay canvas holding N buttons made as the game makes them (image,
// button and a label), stepped with nothing changing, and with one label changing a frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocCounter.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace {

using namespace platform;

struct UiScene {
    Engine engine;
    std::vector<Text*> labels;

    // Buttons placed by hand, or (inList) rows of text in a column that sizes itself to them.
    explicit UiScene(int buttons, bool inList = false) {
        Log::SetStderrEnabled(false);
        GameObject* canvasGo = GameObject::CreateUi("Canvas");
        canvasGo->AddComponent<Canvas>();
        if (inList) {
            GameObject* list = UiFactory::Node(canvasGo, "list", {}, {600, 100});
            auto* column = list->AddComponent<VerticalLayoutGroup>();
            column->childControlWidth = column->childControlHeight = true;
            column->childForceExpandHeight = false;
            list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
            for (int i = 0; i < buttons; ++i)
                labels.push_back(UiFactory::AddText(UiFactory::Node(list, "row" + std::to_string(i)), "第" + std::to_string(i) + "行", 28));
        }
        for (int i = 0; !inList && i < buttons; ++i) {
            Vec2 pos{static_cast<float>(i % 5) * 140 - 280, static_cast<float>(i / 5 % 9) * 120 - 480};
            Button* b = UiFactory::MakeButton(canvasGo->GetTransform(), "btn" + std::to_string(i), "按钮", pos, {120, 60});
            labels.push_back(b->GetGameObject()->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<Text>());
        }
        engine.Step(1.0f / 60);  // wakes and starts everything
        engine.Step(1.0f / 60);
    }
};

void BM_UiIdleFrame(benchmark::State& state) {
    UiScene scene(static_cast<int>(state.range(0)));
    BENCH_COUNT_ALLOCS(state, scene.engine.Step(1.0f / 60));
    state.counters["buttons"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_UiIdleFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A resting pointer over the canvas: every frame casts a ray through the buttons.
void BM_UiIdleFrameWithPointer(benchmark::State& state) {
    UiScene scene(static_cast<int>(state.range(0)));
    scene.engine.Service<InputState>().QueuePointer(PointerAction::Move, {375, 667});
    scene.engine.Step(1.0f / 60);
    BENCH_COUNT_ALLOCS(state, scene.engine.Step(1.0f / 60));
}
BENCHMARK(BM_UiIdleFrameWithPointer)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One label's text changes every frame; the two strings are made up front.
void OneTextChangesPerFrame(benchmark::State& state, bool inList) {
    UiScene scene(static_cast<int>(state.range(0)), inList);
    const std::string texts[2] = {"确定", "取消"};
    int frame = 0;
    BENCH_COUNT_ALLOCS(state, {
        scene.labels[frame % scene.labels.size()]->text = texts[frame & 1];
        ++frame;
        scene.engine.Step(1.0f / 60);
    });
}

void BM_UiOneTextChangesPerFrame(benchmark::State& state) {
    OneTextChangesPerFrame(state, false);
    state.counters["buttons"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_UiOneTextChangesPerFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same in a self-sizing column of text rows, where a text is a layout input.
void BM_UiIdleList(benchmark::State& state) {
    UiScene scene(static_cast<int>(state.range(0)), true);
    BENCH_COUNT_ALLOCS(state, scene.engine.Step(1.0f / 60));
}
BENCHMARK(BM_UiIdleList)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_UiOneListTextChangesPerFrame(benchmark::State& state) { OneTextChangesPerFrame(state, true); }
BENCHMARK(BM_UiOneListTextChangesPerFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
