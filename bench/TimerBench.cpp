// Frames that stress the time manager, waits and the engine's per-frame plumbing:
// many pooled timers ending in one frame, many idle timers, wait hosts destroyed in batches,
// and phase handlers with an empty native-message queue.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocCounter.h"

#include "framework/ObjPoolMgr.h"
#include "framework/TimeMgr.h"
#include "platform/bridge/NativeCallbacks.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

constexpr float kFrame = 1.0f / 60;

game::TimeMgr* MakeTimeMgr(platform::Engine& engine) {
    auto* mgr = platform::GameObject::Create("TimeMgr")->AddComponent<game::TimeMgr>();
    engine.Step(kFrame);  // starts the manager
    return mgr;
}

// Arg timers are started (untimed) and all end in the timed frame; the pool is warm after the
// first round, so the count is what the walk and the removals cost.
void BM_TimersEndingTogether(benchmark::State& state) {
    platform::Log::SetStderrEnabled(false);
    platform::Engine engine;
    game::TimeMgr* mgr = MakeTimeMgr(engine);
    const int n = static_cast<int>(state.range(0));
    int done = 0;
    auto startAll = [&] {
        for (int i = 0; i < n; ++i) mgr->DelayDoByTimer(0.01f, [&done] { ++done; });
    };
    startAll();
    engine.Step(kFrame);  // warms the pool and the lists
    BENCH_COUNT_ALLOCS(state, {
        state.PauseTiming();
        bench::g_countAllocations = false;
        startAll();
        bench::g_countAllocations = true;
        state.ResumeTiming();
        engine.Step(kFrame);
    });
    if (done != n * (static_cast<int>(state.iterations()) + 1)) state.SkipWithError("timers did not all end");
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TimersEndingTogether)->Arg(1)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_IdleTimers(benchmark::State& state) {
    platform::Log::SetStderrEnabled(false);
    platform::Engine engine;
    game::TimeMgr* mgr = MakeTimeMgr(engine);
    for (int i = 0; i < 1000; ++i) {
        if (i % 2) mgr->DelayDoByTimer(1e9f, [] {}, [] {});
        else mgr->DelayDoByTimerNoPause(1e9f, [] {});
    }
    engine.Step(kFrame);
    BENCH_COUNT_ALLOCS(state, engine.Step(kFrame));
}
BENCHMARK(BM_IdleTimers)->Unit(benchmark::kMicrosecond);

class WaitHost : public platform::Component {};

// Arg hosts with four waits each; every frame 50 of them are destroyed (timed) and
// replaced (untimed).
void BM_WaitHostsDestroyed(benchmark::State& state) {
    platform::Log::SetStderrEnabled(false);
    platform::Engine engine;
    const int hosts = static_cast<int>(state.range(0));
    constexpr int kBatch = 50;
    std::vector<platform::GameObject*> live;
    int next = 0;
    auto spawn = [&] {
        platform::GameObject* go = platform::GameObject::Create("host" + std::to_string(next++));
        auto* h = go->AddComponent<WaitHost>();
        h->StartWait(platform::Wait::ForSeconds(1e6), [] {});
        h->StartWait(platform::Wait::ForSecondsRealtime(1e6), [] {});
        h->StartWait(platform::Wait::Until([] { return false; }), [] {});
        h->Invoke("later", 1e6f, [] {});
        live.push_back(go);
    };
    for (int i = 0; i < hosts; ++i) spawn();
    engine.Step(kFrame);
    size_t victim = 0;
    BENCH_COUNT_ALLOCS(state, {
        for (int i = 0; i < kBatch; ++i) {
            platform::Destroy(live[victim]);
            live[victim] = nullptr;
            victim = (victim + 1) % live.size();
        }
        engine.Step(kFrame);
        state.PauseTiming();
        bench::g_countAllocations = false;  // the replacements are not part of the frame
        std::erase(live, nullptr);
        victim = 0;
        for (int i = 0; i < kBatch; ++i) spawn();
        bench::g_countAllocations = true;
        state.ResumeTiming();
    });
    state.counters["waits"] = static_cast<double>(engine.LiveWaitCount());
}
BENCHMARK(BM_WaitHostsDestroyed)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

class Counter {
public:
    void Tick() { ++ticks; }
    long ticks = 0;
};

// Eight handlers in each phase, as the services register them, and the native-message pump
// with nothing queued.
void BM_EnginePhasesEmptyNativeQueue(benchmark::State& state) {
    platform::Log::SetStderrEnabled(false);
    platform::Engine engine;
    platform::NativeCallbacks::Clear();
    platform::NativeCallbackPump pump(engine);
    std::vector<Counter> counters(40);
    const platform::FramePhase phases[] = {platform::FramePhase::Input, platform::FramePhase::PointerEvents,
                                           platform::FramePhase::Physics, platform::FramePhase::Http,
                                           platform::FramePhase::Render};
    size_t k = 0;
    for (platform::FramePhase p : phases)
        for (int i = 0; i < 8; ++i) {
            Counter* c = &counters[k++];
            engine.AddPhaseHandler(p, [c] { c->Tick(); });
        }
    engine.Step(kFrame);
    BENCH_COUNT_ALLOCS(state, engine.Step(kFrame));
}
BENCHMARK(BM_EnginePhasesEmptyNativeQueue)->Unit(benchmark::kMicrosecond);

}  // namespace
