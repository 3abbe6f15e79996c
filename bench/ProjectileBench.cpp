// A battle frame's projectile work: bullets from the pool in flight on the tween drive and fly
// props walked by their manager, spread over monsters along the road (their contacts included).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocCounter.h"
#include "battle/FlyPropMgr.h"
#include "battle/role/RoleBase.h"
#include "battle/skill/FlyProp.h"
#include "battle/skill/NormalBullet.h"
#include "framework/BulletMgr.h"
#include "framework/TimeMgr.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

using namespace platform;
using namespace game;

class Target : public RoleBase {};

void BM_ProjectileFrame(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Engine engine;
    const int n = static_cast<int>(state.range(0));
    GameObject::Create("MainMgr")->AddComponent<TimeMgr>();
    auto* bullets = GameObject::Create("BulletMgr")->AddComponent<BulletMgr>();
    auto* flyProps = GameObject::Create("FlyPropMgr")->AddComponent<FlyPropMgr>();
    // One monster every 4 units: every projectile keeps meeting new ones.
    for (int i = 0; i < 400; ++i) {
        GameObject* go = GameObject::Create("monster" + std::to_string(i));
        go->SetTag("Monster");
        go->GetTransform()->SetPosition({4.0f * static_cast<float>(i), 0, 0});
        go->AddComponent<BoxCollider2D>()->size = {1, 2};
        go->AddComponent<Target>();
    }
    long contacts = 0;
    for (int i = 0; i < n; ++i) {
        auto* bullet = bullets->GetBulletBySkillEffect(i % 2 ? "arrow1" : "stone1")->GetComponent<NormalBullet>();
        bullet->Shoot({6.0f * static_cast<float>(i), 0, 0}, 10, false, CampEnum::Evil, 1e6f, bullet->key);
        bullet->BindTouchEnemyEvent([&contacts](BulletBase*, RoleBase*) { ++contacts; });
        GameObject* wind = GameObject::Create("wind" + std::to_string(i));
        FlyProp* prop = flyProps->RegisterFlyProp(8, false, {6.0f * static_cast<float>(i) + 3, 0, 0}, CampEnum::Evil,
                                                  wind, 1e6f);
        prop->BindTouchRoleEvent([&contacts](FlyProp*, RoleBase*) { ++contacts; });
    }
    for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60);  // warm: contacts and buffers at their steady size
    long frames = 0;
    BENCH_COUNT_ALLOCS(state, {
        engine.Step(1.0f / 60);
        ++frames;
    });
    state.counters["contacts/frame"] = static_cast<double>(contacts) / static_cast<double>(frames + 30);
}
BENCHMARK(BM_ProjectileFrame)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
