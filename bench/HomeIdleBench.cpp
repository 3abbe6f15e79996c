// The idle headless frame of the real game: start-up on the shipped content, arrival at home,
// then frames with nothing happening.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "AllocCounter.h"
#include "data/svr/MainSvr.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

#ifndef GAME_SOURCE_ASSETS_DIR
#define GAME_SOURCE_ASSETS_DIR "assets"
#endif

namespace {

void BM_HomeIdleFrame(benchmark::State& state) {
    platform::Log::SetStderrEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / "roadhero-home-idle-bench";
    std::filesystem::remove_all(dir);
    platform::AppPaths::SetStorageRoot(dir.string());
    platform::AppPaths::SetAssetsRoot(GAME_SOURCE_ASSETS_DIR);
    game::MainSvr::ResetAllForTests();
    {
        platform::Engine engine;
        if (!engine.LoadSceneNow("Init")) {
            state.SkipWithError("no Init scene");
            return;
        }
        for (int i = 0; i < 600 && platform::SceneManager::ActiveSceneName() != "Home"; ++i) engine.Step(1.0f / 60);
        for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60);  // the cover has opened, tweens ended
        BENCH_COUNT_ALLOCS(state, engine.Step(1.0f / 60));
    }
    game::MainSvr::ResetAllForTests();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HomeIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
