// Whole stages played headless, game time against wall time: start-up on the shipped content, home,
// then the stage entered the way the home page enters it and played at fixed 1/60 s frames until
// the level manager decides it. The hero presses its skill buttons whenever MP allows. Later
// chapters are far tougher than a new game's hero, so there it is made strong enough to win.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "AllocCounter.h"
#include "SkillPresser.h"
#include "battle/hero/HeroMain.h"
#include "battle/level/LevelMgrBase.h"
#include "data/config/LevelConfig.h"
#include "data/model/RoleStateValueMgr.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/MainSvr.h"
#include "framework/MainMgr.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"
#include "data/svr/TutorialSvr.h"

#ifndef GAME_SOURCE_ASSETS_DIR
#define GAME_SOURCE_ASSETS_DIR "assets"
#endif

namespace {

constexpr float kStep = 1.0f / 60;
constexpr int kMaxFrames = 60 * 60 * 10;  // ten minutes of battle at most
constexpr int kWarmFrames = 60 * 5;       // pools and caches fill in the first seconds

void Strengthen(game::RoleStateValueMgr& s, float factor) {
    s.originMaxHp *= factor;
    s.curMaxHp *= factor;
    s.curHp = s.curMaxHp;
    s.originAdAtkValue *= factor;
    s.curAdAtkValue *= factor;
    s.originApAtkValue *= factor;
    s.curApAtkValue *= factor;
}

// Arguments: chapter, stage, the factor on the hero's HP and attack (1: as a new game has it).
// The stage alone: a new game's prologue and the first tutorials (whose mask would cover the skill
// buttons) count as seen. Runs the frame in which the services load.
static bool SkipNewPlayerGuidance(platform::Engine& engine) {
    engine.Step(1.0f / 60);
    if (game::MainMgr::instance) game::MainMgr::instance->isPlotWindowShown = true;
    for (auto [chapter, stage] : {std::pair{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 7}, {1, 11}, {1, 12}, {2, 1}})
        game::TutorialSvr::instance().RecordTutorialHasPass(chapter, stage);
    return true;
}

void BM_Stage(benchmark::State& state) {
    const int chapter = static_cast<int>(state.range(0)), level = static_cast<int>(state.range(1));
    const float factor = static_cast<float>(state.range(2));
    platform::Log::SetStderrEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / "roadhero-stage-bench";
    double gameSeconds = 0, wallSeconds = 0, frames = 0, allocs = 0, warmAllocs = 0, warmFrames = 0, allocFrames = 0;
    long casts = 0;
    int wins = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        platform::AppPaths::SetStorageRoot(dir.string());
        platform::AppPaths::SetAssetsRoot(GAME_SOURCE_ASSETS_DIR);
        game::MainSvr::ResetAllForTests();
        game::MainMgr::isInit = false;
        platform::Random::Seed(5);
        {
            platform::Engine engine;
            platform::TweenManager::KillAll();  // nothing of the last run's tweens is left
            auto run = [&](int n, auto done) {
                for (int i = 0; i < n && !done(); ++i) engine.Step(kStep);
                return done();
            };
            if (!engine.LoadSceneNow("Init") || !SkipNewPlayerGuidance(engine) ||
                !run(600, [] { return platform::SceneManager::ActiveSceneName() == "Home" && game::MainMgr::instance &&
                                      !game::MainMgr::instance->IsSwitchingScene(); })) {
                state.SkipWithError("no home");
                break;
            }
            auto stage = game::LevelSvr::instance().GetLevelConfig(chapter, level);
            if (!stage) {
                state.SkipWithError("no such stage");
                break;
            }
            game::LevelSvr::instance().curLevelConfig = stage;
            game::MainMgr::instance->GoGame(nullptr);
            if (!run(600, [] { return platform::SceneManager::ActiveSceneName() == "Game" && game::HeroMain::instance &&
                                      game::LevelMgrBase::instance && game::LevelMgrBase::instance->levelConfig &&
                                      !game::MainMgr::instance->IsSwitchingScene(); })) {
                state.SkipWithError("no battle");
                break;
            }
            if (factor != 1) Strengthen(*game::HeroMain::instance->roleStateValueMgr, factor);
            bench::SkillPresser presser;
            presser.Bind();

            // Timed from here: the stage itself, frame by frame, with the allocations of each frame.
            int n = 0;
            long before = 0;
            const auto start = std::chrono::steady_clock::now();
            {
                bench::AllocScope scope;
                for (; n < kMaxFrames && !game::LevelMgrBase::instance->isGameOver(); ++n) {
                    presser.BeforeFrame();
                    engine.Step(kStep);
                    const long now = scope.Count(), frameAllocs = now - before;
                    before = now;
                    allocFrames += frameAllocs > 0;
                    if (n >= kWarmFrames) {
                        warmAllocs += static_cast<double>(frameAllocs);
                        ++warmFrames;
                    }
                }
                allocs += static_cast<double>(scope.Count());
            }
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            state.SetIterationTime(wall);
            wallSeconds += wall;
            gameSeconds += n * static_cast<double>(kStep);
            frames += n;
            wins += game::LevelMgrBase::instance->isGameWin;
            casts += bench::SkillPresser::Casts();
        }
        game::MainSvr::ResetAllForTests();
    }
    std::filesystem::remove_all(dir);
    const double runs = static_cast<double>(state.iterations());
    if (runs == 0 || frames == 0) return;
    state.counters["game_s"] = gameSeconds / runs;
    state.counters["wall_s"] = wallSeconds / runs;
    state.counters["speedup"] = gameSeconds / wallSeconds;
    state.counters["frames"] = frames / runs;
    state.counters["us_per_frame"] = wallSeconds * 1e6 / frames;
    state.counters["allocs_per_frame"] = allocs / frames;
    state.counters["steady_allocs_per_frame"] = warmFrames > 0 ? warmAllocs / warmFrames : 0;
    state.counters["frames_allocating"] = allocFrames / frames;
    state.counters["casts"] = static_cast<double>(casts) / runs;
    state.counters["won"] = wins / runs;
}
BENCHMARK(BM_Stage)
    ->ArgNames({"chapter", "stage", "hero_x"})
    ->Args({1, 1, 1})
    ->Args({3, 12, 10})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
