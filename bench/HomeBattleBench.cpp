// A frame of the home page's idle battle on the shipped content: start-up, arrival at home, the
// battle placed at stage 1-2 and warmed up for a few fights, then frames of the hero and its
// monsters striking, staggering, dying and coming back (allocations averaged over the frames).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "AllocCounter.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/MainSvr.h"
#include "home/battle/MainPageBattleMgr.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"

#ifndef GAME_SOURCE_ASSETS_DIR
#define GAME_SOURCE_ASSETS_DIR "assets"
#endif

namespace {

void BM_HomeBattleFrame(benchmark::State& state) {
    platform::Log::SetStderrEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / "roadhero-home-battle-bench";
    std::filesystem::remove_all(dir);
    platform::AppPaths::SetStorageRoot(dir.string());
    platform::AppPaths::SetAssetsRoot(GAME_SOURCE_ASSETS_DIR);
    game::MainSvr::ResetAllForTests();
    platform::Random::Seed(3);
    {
        platform::Engine engine;
        if (!engine.LoadSceneNow("Init")) {
            state.SkipWithError("no Init scene");
            return;
        }
        for (int i = 0; i < 600 && platform::SceneManager::ActiveSceneName() != "Home"; ++i) engine.Step(1.0f / 60);
        for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60);
        game::LevelSvr::instance().userLevelData.curLevel = 2;
        if (!platform::Templates::Instantiate(game::MainPageBattleMgr::kTemplatePath)) {
            state.SkipWithError("no idle battle template");
            return;
        }
        for (int i = 0; i < 10 * 60; ++i) engine.Step(1.0f / 60);
        BENCH_COUNT_ALLOCS(state, engine.Step(1.0f / 60));
    }
    game::MainSvr::ResetAllForTests();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HomeBattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
