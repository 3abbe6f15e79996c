// Saves on the real content: a change of one record, of three, and of all eleven, each committed
// together, with what reached the disk per save (files flushed, folder syncs, renames, bytes).
// The storage folder is a temporary folder (set ROADHERO_SAVE_BENCH_DIR to measure another disk).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "data/config/MainConfigMgr.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/MainSvr.h"
#include "data/svr/MainTaskSvr.h"
#include "data/svr/SvrStore.h"
#include "foundation/ItemIdEnum.h"
#include "platform/core/AppPaths.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

#ifndef GAME_SOURCE_ASSETS_DIR
#define GAME_SOURCE_ASSETS_DIR "assets"
#endif

namespace {

using platform::FileSystem;

struct DiskTally {
    long fsyncs = 0, dirSyncs = 0, renames = 0, bytes = 0;
};

// Each iteration: `prepare` (not timed), then `act`, which saves (by default a save-all after
// `change`). Only the timed part's disk steps are counted.
void Run(benchmark::State& state, const std::function<void(int)>& prepare, const std::function<void(int)>& act) {
    platform::Log::SetStderrEnabled(false);
    const char* where = std::getenv("ROADHERO_SAVE_BENCH_DIR");
    auto dir = std::filesystem::path(where ? where : std::filesystem::temp_directory_path().string()) / "roadhero-save-bench";
    std::filesystem::remove_all(dir);
    platform::AppPaths::SetStorageRoot(dir.string());
    platform::AppPaths::SetAssetsRoot(GAME_SOURCE_ASSETS_DIR);
    platform::Engine engine;
    game::MainConfigMgr::instance().Init();  // the eager tables, as the start-up loads them
    game::MainSvr::ResetAllForTests();
    game::MainSvr::instance().Init();  // a new game on the real content
    DiskTally tally;
    bool counting = true;
    FileSystem::ioHook = [&](FileSystem::IoStep step, const std::string& path) {
        if (!counting) return 0;
        switch (step) {
            case FileSystem::IoStep::Fsync:
                ++tally.fsyncs;
                tally.bytes += static_cast<long>(std::filesystem::file_size(path));
                break;
            case FileSystem::IoStep::DirSync: ++tally.dirSyncs; break;
            case FileSystem::IoStep::Rename: ++tally.renames; break;
            default: break;
        }
        return 0;
    };
    int i = 0;
    for (auto _ : state) {
        ++i;
        state.PauseTiming();
        counting = false;
        prepare(i);
        counting = true;
        state.ResumeTiming();
        act(i);
    }
    FileSystem::ioHook = nullptr;
    const double n = static_cast<double>(state.iterations());
    state.counters["fsyncs"] = static_cast<double>(tally.fsyncs) / n;
    state.counters["dirsyncs"] = static_cast<double>(tally.dirSyncs) / n;
    state.counters["renames"] = static_cast<double>(tally.renames) / n;
    state.counters["bytes"] = static_cast<double>(tally.bytes) / n;
    game::MainSvr::ResetAllForTests();
    std::filesystem::remove_all(dir);
}

void RunSaves(benchmark::State& state, const std::function<void(int)>& change) {
    Run(state, [](int) {}, [&](int i) {
        change(i);
        game::MainSvr::instance().SaveAllLocalData();
    });
}

void BM_SaveOneRecord(benchmark::State& state) {
    RunSaves(state, [](int i) { game::LevelSvr::instance().userLevelData.curLevel = 1 + i % 2; });
}
BENCHMARK(BM_SaveOneRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveThreeRecords(benchmark::State& state) {
    RunSaves(state, [](int i) {
        game::LevelSvr::instance().userLevelData.curLevel = 1 + i % 2;
        game::ItemSvr::instance().GetCoinUserItem()->num = 100 + i;
        game::MainTaskSvr::instance().userMainTaskData.ownMainTaskStar = i % 3;
    });
}
BENCHMARK(BM_SaveThreeRecords)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every record changed: what a new game's first save writes.
void BM_SaveAllRecords(benchmark::State& state) {
    RunSaves(state, [](int) {
        for (const std::string& path : game::SvrStore::RecordPaths()) game::StoreUtil::ForgetCommitted(path);
    });
}
BENCHMARK(BM_SaveAllRecords)->Unit(benchmark::kMillisecond)->UseRealTime();

// Nothing changed: what a start or a quit without changes costs.
void BM_SaveUnchanged(benchmark::State& state) {
    RunSaves(state, [](int) {});
}
BENCHMARK(BM_SaveUnchanged)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The player's operations with their own saves.
void BM_EnhanceAndSave(benchmark::State& state) {
    Run(state,
        [](int) {
            game::ItemSvr::instance().GainItem(game::ItemData::InsItemData(game::ItemIdEnum::Coin, 100000));
            game::ItemSvr::instance().GainItem(game::ItemData::InsItemData(game::ItemIdEnum::EnhanceRes, 1000));
            game::MainSvr::instance().SaveAllLocalData();
        },
        [](int) { game::EqSvr::instance().EnhanceEq(game::EqSvr::instance().GetCurWearWeaponData()); });
}
BENCHMARK(BM_EnhanceAndSave)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(15);

void BM_StarChestAndSave(benchmark::State& state) {
    Run(state,
        [](int) {
            game::MainTaskSvr::instance().userMainTaskData.ownMainTaskStar = 1000;
            game::MainSvr::instance().SaveAllLocalData();
        },
        [](int) { game::MainTaskSvr::instance().ReceiveMainTaskChestReward(); });
}
BENCHMARK(BM_StarChestAndSave)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_StageWinAndSave(benchmark::State& state) {
    Run(state, [](int) {}, [](int) { game::LevelSvr::instance().LevelWin(*game::LevelSvr::instance().GetCurLevelConfig()); });
}
BENCHMARK(BM_StageWinAndSave)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// A start of a saved game where nothing is due: the services load and save nothing.
void BM_UnchangedStart(benchmark::State& state) {
    Run(state, [](int) {}, [](int) {
        game::MainSvr::ResetAllForTests();
        game::MainSvr::instance().Init();
    });
}
BENCHMARK(BM_UnchangedStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
