#pragma once
// The frame loop and everything it owns: the clock, the scenes, the per-frame registries,
// waits, deferred destruction and pending scene loads. One engine is current at a time.
//
// Frame order (Step):
//   1 clock advance          5 Update hooks          9  Http handlers
//   2 Input handlers         6 waits due this frame  10 Render handlers
//   3 PointerEvent handlers  7 Physics handlers      11 end-of-frame waits
//   4 Start hooks            8 LateUpdate hooks      12 deferred destruction
//                                                    13 pending scene load
// Step 7 is the fixed step: zero or more rounds of FixedUpdate hooks then Physics handlers (the
// trigger step), 50 a second on scaled game time, after this frame's scripted movement.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Wait.h"

namespace platform {

class Component;
class GameObject;
class Scene;

enum class FramePhase { Input, PointerEvents, Physics, Http, Render };

// Which step of the frame is running; tests use it to check the order.
enum class FrameStage { Idle, Clock, Input, PointerEvents, Start, Update, Waits, FixedUpdate, Physics, LateUpdate, Http, Render, EndOfFrame, Destroy, SceneLoad };

struct Clock {
    float timeScale = 1;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    int64_t frameCount = 0;
    int targetFrameRate = -1;
    // The fixed step: its length, the scaled time not yet stepped, and the steps run so far.
    static constexpr int64_t kFixedStepMicros = 20000;
    static constexpr int kMaxFixedStepsPerFrame = 8;  // a stall drops the rest instead of spiralling
    int64_t fixedAccumulatorMicros = kFixedStepMicros;  // the first frame steps at once
    int64_t fixedStepCount = 0;
};

struct ScreenInfo {
    int width = 750;
    int height = 1334;
    int sleepTimeout = 0;  // -1: never sleep
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // Runs one frame with the given real (unscaled) duration.
    void Step(float unscaledDt);
    // Loads a registered scene at once (host start-up, tests).
    bool LoadSceneNow(const std::string& name);
    void RequestSceneLoad(const std::string& name);
    const std::string& PendingSceneLoad() const { return pendingScene_; }

    Clock& GetClock() { return clock_; }
    ScreenInfo& Screen() { return screen_; }
    FrameStage Stage() const { return stage_; }

    Scene* ActiveScene() const { return active_.get(); }
    Scene* PersistentScene() const { return persistent_.get(); }
    // Finds an object by a path of names from a root of either scene ("MainMgr/TimeMgr"): at
    // each step the first object of that name, active or not.
    GameObject* FindByPath(std::string_view path) const;
    // The same for presses: the first path whose objects are all active (and not being
    // destroyed), else the first one at all, so a caller can say why it does not answer.
    // "name[k]" picks the k-th (from 0) active sibling of that name, so the copies of a row or
    // cell can be told apart.
    GameObject* FindActiveByPath(std::string_view path) const;
    // Every root of the active scene, then the persistent ones.
    std::vector<GameObject*> AllRoots() const;

    int AddPhaseHandler(FramePhase phase, std::function<void()> fn);
    void RemovePhaseHandler(int id);

    // Templates and scene builders run inside a build: creation hooks wait until it ends.
    void BeginBuild();
    void EndBuild();
    bool Building() const { return buildDepth_ > 0; }

    // Per-engine services (input, UI events, render lists), made on first use with the engine
    // and destroyed after its scenes. T is constructed from Engine&.
    template <class T>
    T& Service() {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it == services_.end()) it = services_.emplace(std::type_index(typeid(T)), std::make_shared<T>(*this)).first;
        return *static_cast<T*>(it->second.get());
    }
    template <class T>
    T* FindService() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    size_t LiveWaitCount() const;
    size_t UpdateListSize() const { return updateList_.size(); }

    // Internal, used by GameObject and Component.
    void OnComponentAttached(Component* c);
    void OnComponentFreed(Component* c);
    void ActivateComponent(Component* c);    // Awake (if due) and OnEnable
    void DeactivateComponent(Component* c);  // OnDisable and stop waits
    void QueueDestroy(Object* o, bool isGameObject);
    WaitHandle AddWait(Component* host, Wait wait, std::function<void()> then, std::string invokeName, bool survivesDeactivation);
    void CancelWait(uint64_t id);
    void CancelWaitsOf(const Component* host, bool includeInvokes);
    void CancelInvokesOf(const Component* host, std::string_view name);
    bool HasInvoke(const Component* host, std::string_view name) const;
    void MoveToPersistent(GameObject* root);
    void DestroyNow(GameObject* go);
    void DestroyNow(Component* c);

private:
    struct WaitEntry {
        uint64_t id;
        Ref<Component> host;
        const Component* hostKey;
        WaitKind kind;
        double remaining;
        std::function<bool()> until;
        std::function<void()> then;
        int64_t startFrame;
        std::string invokeName;
        bool survivesDeactivation;
        bool done;
        size_t hostSlot;  // place in its host's list of waits; kNoSlot once out of it
    };
    static constexpr size_t kNoSlot = static_cast<size_t>(-1);
    using HostWaitMap = std::unordered_map<const Component*, std::vector<WaitEntry*>>;
    // Held by pointer: a handler may add handlers while it runs, and must not move then.
    struct PhaseHandler {
        int id;
        FramePhase phase;
        std::function<void()> fn;
        bool removed = false;
    };
    struct PendingDestroy {
        Ref<Object> obj;
        bool isGameObject;
    };

    void RunPhase(FramePhase phase);
    void RunStarts();
    void RunUpdates(bool late);
    void RunFixedSteps();
    void RunWaits(bool endOfFrame);
    void RunDestroyQueue();
    void RunSceneLoad();
    void CompactUpdateList();
    void CallDestroyHooks(GameObject* go);
    void UnloadActiveScene();
    void FinishWait(WaitEntry& w);
    void MarkWaitDone(WaitEntry& w);
    void UnlinkWait(WaitEntry& w);
    void DropHostList(HostWaitMap::iterator it);
    template <class Pred>
    void FinishWaitsOf(const Component* host, Pred matches);

    Clock clock_;
    ScreenInfo screen_;
    FrameStage stage_ = FrameStage::Idle;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingScene_;

    std::vector<Component*> updateList_;
    bool updateListDirty_ = false;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>> startRunning_;  // the round being started; kept for its room
    std::vector<std::unique_ptr<WaitEntry>> waits_;  // in start order, so ids ascend
    // The unfinished waits of each host, so ending a host's waits does not scan them all.
    HostWaitMap hostWaits_;
    // Finished entries and emptied host lists kept for reuse: components that wait every frame
    // would otherwise allocate on each wait.
    std::vector<std::unique_ptr<WaitEntry>> freeWaits_;
    std::vector<HostWaitMap::node_type> freeHostLists_;
    bool waitsFinished_ = false;  // some entries of waits_ are done and may be dropped
    uint64_t nextWaitId_ = 1;
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<PendingDestroy> destroyScratch_;
    std::vector<std::unique_ptr<PhaseHandler>> phaseHandlers_;
    int phaseDepth_ = 0;
    bool phaseHandlersRemoved_ = false;
    int nextPhaseId_ = 1;
    int buildDepth_ = 0;
    std::vector<Ref<Component>> pendingAwake_;
    bool shuttingDown_ = false;
    Engine* previous_ = nullptr;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
};

}  // namespace platform
