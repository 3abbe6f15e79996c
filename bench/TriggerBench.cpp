// The trigger step alone, with colliders that drift a little every step: spread along a road
// (long in x, a narrow band in y, a few contacts each) and clustered in a small area.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

using namespace platform;

class Counter : public Component {
public:
    long events = 0;

protected:
    void OnTriggerEnter2D(Collider2D*) override { ++events; }
    void OnTriggerStay2D(Collider2D*) override { ++events; }
    void OnTriggerExit2D(Collider2D*) override { ++events; }
};

// A fixed little generator, so every run places the same roles.
struct Lcg {
    uint32_t s;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
};

void RunSteps(benchmark::State& state, bool road) {
    Log::SetStderrEnabled(false);
    Engine engine;
    const int n = static_cast<int>(state.range(0));
    Lcg rng{12345};
    std::vector<Transform*> transforms;
    std::vector<Vec3> bases;
    std::vector<Counter*> counters;
    for (int i = 0; i < n; ++i) {
        GameObject* go = GameObject::Create("role" + std::to_string(i));
        go->SetLayer(8 + i % 3);
        // About one role per unit of road; the cluster packs them all into 20 x 3.
        Vec3 p = road ? Vec3{rng.Next() * static_cast<float>(n), rng.Next() * 3.0f, 0}
                      : Vec3{rng.Next() * 20.0f, rng.Next() * 3.0f, 0};
        go->GetTransform()->SetPosition(p);
        if (i % 4 == 3) {
            go->GetTransform()->SetLocalEulerZ(30);
            go->AddComponent<CircleCollider2D>()->radius = 0.6f;
        } else {
            auto* box = go->AddComponent<BoxCollider2D>();
            box->size = {1.2f, 1.0f};
        }
        go->GetComponent<Collider2D>()->isTrigger = i % 2 == 0;
        counters.push_back(go->AddComponent<Counter>());
        transforms.push_back(go->GetTransform());
        bases.push_back(p);
    }
    PhysicsWorld& world = Physics2D::World();
    long step = 0;
    auto stepOnce = [&] {
        ++step;
        for (int i = 0; i < n; ++i) {
            // A small back-and-forth walk, different for each role.
            float phase = static_cast<float>((step + i * 7) % 40) / 20.0f;
            float dx = (phase < 1 ? phase : 2 - phase) * 0.8f;
            transforms[i]->SetPosition({bases[i].x + dx, bases[i].y, 0});
        }
        world.Step();
    };
    for (int i = 0; i < 20; ++i) stepOnce();  // warm: contacts and buffers at their steady size
    BENCH_COUNT_ALLOCS(state, stepOnce());
    long events = 0;
    for (Counter* c : counters) events += c->events;
    state.counters["contacts"] = static_cast<double>(world.ContactCount());
    state.counters["events/step"] = static_cast<double>(events) / static_cast<double>(step);
}

void BM_TriggerStepRoad(benchmark::State& state) { RunSteps(state, true); }
void BM_TriggerStepCluster(benchmark::State& state) { RunSteps(state, false); }
BENCHMARK(BM_TriggerStepRoad)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerStepCluster)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace
