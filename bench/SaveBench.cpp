// A save of all records: every service's file written whole, as after nearly every change.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/svr/MainSvr.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

#ifndef GAME_SOURCE_ASSETS_DIR
#define GAME_SOURCE_ASSETS_DIR "assets"
#endif

namespace {

void BM_SaveAllLocalData(benchmark::State& state) {
    platform::Log::SetStderrEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / "roadhero-save-bench";
    std::filesystem::remove_all(dir);
    platform::AppPaths::SetStorageRoot(dir.string());
    platform::AppPaths::SetAssetsRoot(GAME_SOURCE_ASSETS_DIR);
    platform::Engine engine;
    game::MainSvr::ResetAllForTests();
    game::MainSvr::instance().Init();  // a new game on the real content
    for (auto _ : state) game::MainSvr::instance().SaveAllLocalData();
    game::MainSvr::ResetAllForTests();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveAllLocalData)->Unit(benchmark::kMillisecond);

}  // namespace
