// A battle frame of the real game: start-up on the shipped content, then a stage of monsters of
// chapter 1's kinds, melee and ranged, around the hero, everyone too tough to fall, so that every
// frame has swings, projectiles in flight, sparks and jumping numbers. `skills` 1: the hero also
// releases its active skills through the HUD's buttons whenever MP allows, as a player does.
// `monsters`: 10, 50 or 200 of them; a crowd's frame should grow with its size, not its square.
// The reference frame (FrameLoad.h) is registered here too: run with
// --benchmark_repetitions=N --benchmark_enable_random_interleaving=true and quote ratios to it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "FrameLoad.h"
#include "SkillPresser.h"
#include "battle/MonsterMgrBase.h"
#include "battle/hero/HeroMain.h"
#include "battle/level/LevelMgrBase.h"
#include "data/config/LevelConfig.h"
#include "data/config/MonsterConfig.h"
#include "data/config/MonsterConfigMgr.h"
#include "data/model/RoleData.h"
#include "data/model/RoleStateValueMgr.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/MainSvr.h"
#include "framework/BulletMgr.h"
#include "framework/MainMgr.h"
#include "framework/ObjMgr.h"
#include "data/svr/TutorialSvr.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

#ifndef GAME_SOURCE_ASSETS_DIR
#define GAME_SOURCE_ASSETS_DIR "assets"
#endif

namespace {

// Monsters of chapter 1 (the two ranged kinds among them) within reach of each other: the ten of
// the first row, then further rows of the same kinds a little behind.
class CrowdStage : public game::LevelConfig {
public:
    CrowdStage(const game::LevelConfig& base, int count) : LevelConfig(base), count_(count) { time = 100000; }
    std::vector<std::shared_ptr<game::MonsterRoleData>> GetMonsterDataList() const override {
        const int ids[] = {10001, 10002, 10005, 10001, 10002, 10003, 10005, 10004, 10002, 10001};
        std::vector<std::shared_ptr<game::MonsterRoleData>> list;
        for (int i = 0; i < count_; ++i) {
            auto config = game::MonsterConfigMgr::instance().GetMonsterConfigById(ids[i % 10]);
            if (!config) continue;
            auto data = ProcessMonsterRoleData(config->ToMonsterData());
            data->generateX = 2.5f + 0.6f * static_cast<float>(i % 10) + 0.07f * static_cast<float>(i / 10);
            data->patrolRadius = 0;
            list.push_back(data);
        }
        return list;
    }
    std::shared_ptr<game::MonsterRoleData> ProcessMonsterRoleData(std::shared_ptr<game::MonsterRoleData> data) const override {
        data->property.maxHp *= 100000;
        return data;
    }

private:
    int count_;
};

// The battle alone: a new game's prologue and the first tutorials (whose mask would cover the
// skill buttons) count as seen. Runs the frame in which the services load.
bool SkipNewPlayerGuidance(platform::Engine& engine) {
    engine.Step(1.0f / 60);
    if (game::MainMgr::instance) game::MainMgr::instance->isPlotWindowShown = true;
    for (auto [chapter, stage] : {std::pair{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 7}, {1, 11}, {1, 12}, {2, 1}})
        game::TutorialSvr::instance().RecordTutorialHasPass(chapter, stage);
    return true;
}

void BM_BattleFrame(benchmark::State& state) {
    platform::Log::SetStderrEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / "roadhero-battle-bench";
    std::filesystem::remove_all(dir);
    platform::AppPaths::SetStorageRoot(dir.string());
    platform::AppPaths::SetAssetsRoot(GAME_SOURCE_ASSETS_DIR);
    game::MainSvr::ResetAllForTests();
    platform::Random::Seed(3);
    {
        platform::Engine engine;
        auto run = [&](int frames, auto done) {
            for (int i = 0; i < frames && !done(); ++i) engine.Step(1.0f / 60);
            return done();
        };
        if (!engine.LoadSceneNow("Init") || !SkipNewPlayerGuidance(engine) ||
            !run(600, [] { return platform::SceneManager::ActiveSceneName() == "Home" && game::MainMgr::instance &&
                                  !game::MainMgr::instance->IsSwitchingScene(); })) {
            state.SkipWithError("no home");
            return;
        }
        auto base = game::LevelSvr::instance().GetCurLevelConfig();
        game::LevelSvr::instance().curLevelConfig = std::make_shared<CrowdStage>(*base, static_cast<int>(state.range(1)));
        game::MainMgr::instance->GoGame(nullptr);
        if (!run(600, [] { return game::HeroMain::instance && game::LevelMgrBase::instance && game::LevelMgrBase::instance->levelConfig; })) {
            state.SkipWithError("no battle");
            return;
        }
        game::RoleStateValueMgr* hero = game::HeroMain::instance->roleStateValueMgr.get();
        hero->curMaxHp = hero->curHp = 1e9f;
        const bool skills = state.range(0) != 0;
        bench::SkillPresser presser;
        if (skills && !presser.Bind()) {
            state.SkipWithError("no skill buttons");
            return;
        }
        auto frame = [&] {
            if (skills) presser.BeforeFrame();
            engine.Step(1.0f / 60);
        };
        for (int i = 0; i < 300; ++i) frame();  // the fight is on: everyone has found the hero
        // Most bullets and pooled effects (sparks, numbers) out at once over ten seconds.
        size_t bullets = 0, effects = 0;
        for (int i = 0; i < 600; ++i) {
            frame();
            size_t b = 0, e = 0;
            for (auto& [key, pool] : game::BulletMgr::instance->dict) b += pool->usedObjList.size();
            for (auto& [type, pool] : game::ObjMgr::instance->objectPoolDict) e += pool->usedObjList.size();
            for (auto& [key, pool] : game::ObjMgr::instance->stringGameObjPoolDict) e += pool->usedObjList.size();
            bullets = std::max(bullets, b);
            effects = std::max(effects, e);
        }
        size_t monsters = game::MonsterMgrBase::instance->monsterList.size();
        const long castsBefore = bench::SkillPresser::Casts();
        BENCH_COUNT_ALLOCS(state, frame());
        state.counters["casts"] = static_cast<double>(bench::SkillPresser::Casts() - castsBefore);
        state.counters["bullets"] = static_cast<double>(bullets);
        state.counters["effects"] = static_cast<double>(effects);
        state.counters["monsters"] = static_cast<double>(monsters);
    }
    game::MainSvr::ResetAllForTests();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BattleFrame)
    ->ArgNames({"skills", "monsters"})
    ->Args({0, 10})
    ->Args({1, 10})
    ->Args({0, 50})
    ->Args({0, 200})
    ->Unit(benchmark::kMicrosecond);
using bench::BM_Frame1000Objects1000Tweens;
BENCHMARK(BM_Frame1000Objects1000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
