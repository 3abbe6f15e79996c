// A battle frame's hit visuals: ten hits a frame, each with its sparks and its jumping number,
// on copies the pools hand back (steady state: the pools have grown to what is in flight).
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "battle/GameEffectMgr.h"
#include "battle/role/RoleBase.h"
#include "data/model/HitData.h"
#include "framework/ObjMgr.h"
#include "framework/TimeMgr.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

using namespace platform;
using namespace game;

class Target : public RoleBase {};

void BM_HitVisualsFrame(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Engine engine;
    const int hits = static_cast<int>(state.range(0));
    GameObject* app = GameObject::Create("MainMgr");
    app->AddComponent<TimeMgr>();
    GameObject::Create("ObjMgr", app->GetTransform())->AddComponent<ObjMgr>();
    auto* facade = GameObject::Create("GameEffectMgr", app->GetTransform())->AddComponent<GameEffectMgr>();
    auto* hero = GameObject::Create("hero")->AddComponent<Target>();
    hero->camp = CampEnum::Justice;
    auto* monster = GameObject::Create("monster")->AddComponent<Target>();
    monster->GetTransform()->SetPosition({2, 0, 0});
    HitData hit;
    hit.fromRole = hero;
    hit.targetRole = monster;
    hit.finalDamage = 1234;
    hit.suppressValue = 1;
    auto frame = [&] {
        for (int i = 0; i < hits; ++i) {
            facade->PlayBeHitEffect(hit);
            facade->PlayDamageNumJumpEffect(hit);
        }
        engine.Step(1.0f / 60);
    };
    for (int i = 0; i < 60; ++i) frame();  // the pools reach what is in flight at once
    BENCH_COUNT_ALLOCS(state, frame());
}
BENCHMARK(BM_HitVisualsFrame)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
