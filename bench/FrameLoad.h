// The reference frame every battle figure is quoted against: the engine with 1,000 objects that
// have per-frame components and 1,000 running tweens, driven by the time manager as in the game.
// FrameBench runs it alone; other programs register it too, so that one run interleaves it with
// what it measures and a ratio to it holds when the machine's speed drifts.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "AllocCounter.h"
#include "framework/TimeMgr.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace bench {

class Drifter : public platform::Component {
protected:
    void Update() override {
        platform::Transform* t = GetTransform();
        platform::Vec3 p = t->LocalPosition();
        p.z += 0.001f;
        t->SetLocalPosition(p);
    }
};

inline void BM_Frame1000Objects1000Tweens(benchmark::State& state) {
    platform::Log::SetStderrEnabled(false);
    platform::Engine engine;
    platform::GameObject::Create("TimeMgr")->AddComponent<game::TimeMgr>();
    for (int i = 0; i < 1000; ++i) {
        platform::GameObject* go = platform::GameObject::Create("obj" + std::to_string(i));
        go->AddComponent<Drifter>();
        platform::Tweens::LocalMove(go->GetTransform(), platform::Vec3{static_cast<float>(i % 50), 5, 0}, 2.0f)
            .SetEase(platform::Ease::InOutQuad)
            .SetLoops(-1, platform::LoopType::Yoyo);
    }
    engine.Step(1.0f / 60);  // starts every component and tween
    BENCH_COUNT_ALLOCS(state, engine.Step(1.0f / 60));
    state.counters["tweens"] = platform::TweenManager::ActiveCount();
    platform::TweenManager::KillAll();
}

}  // namespace bench
