/*
 * Drives a world of game objects and components one frame at a time. Step advances the clock, then
 * runs phase handlers, component hooks, due waits, fixed steps, destruction and scene loading in a
 * set order. Components enter through OnComponentAttached, wake in ActivateComponent and leave
 * through DestroyNow. Hooks may create, cancel or destroy things in the middle of a walk, so lists
 * are walked by index, dead entries are first only marked or nulled, and tidying comes later.
 * Waits are owned by one list in id order and also listed per host by raw pointer; the two must
 * stay in step.
 */
#include "platform/scene/Engine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {
Engine* g_current = nullptr;
// Waits subtract float frame times, whose rounding can leave a hair above zero. Five frames of
// 0.02f take slightly less than 0.1 s, so without this margin a 0.1 s wait would need a sixth
// frame.
constexpr double kWaitEpsilon = 1e-6;
}  // namespace

// previous_ keeps the engine that was current until now, so engines stack. They must be destroyed
// in reverse order of creation for the hand-back in the destructor to be right.
Engine::Engine()
    : active_(std::make_unique<Scene>("")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")), previous_(g_current) {
    g_current = this;
}

// Objects go first, while the services and Current() still work for their destroy hooks; the
// services go after both scenes, and the previous engine becomes current last.
Engine::~Engine() {
    shuttingDown_ = true;
    // Run destroy hooks so that static instance fields are cleared before the next engine.
    UnloadActiveScene();
    while (!persistent_->roots_.empty()) DestroyNow(persistent_->roots_.back().get());
    RunDestroyQueue();
    // hostWaits_ holds raw pointers to entries that waits_ owns, so it is emptied first.
    hostWaits_.clear();
    waits_.clear();
    freeWaits_.clear();
    freeHostLists_.clear();
    startQueue_.clear();
    pendingAwake_.clear();
    active_.reset();
    persistent_.reset();
    services_.clear();
    g_current = previous_;
}

Engine& Engine::Current() {
    if (!g_current) {
        std::fprintf(stderr, "no engine is running\n");
        std::abort();
    }
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

// A negative duration counts as zero. deltaTime and time follow timeScale, the unscaled pair does
// not: 0.02 s at a timeScale of 0.5 gives a deltaTime of 0.01. stage_ is set ahead of each part so
// that code called from it can tell where in the frame it runs.
void Engine::Step(float unscaledDt) {
    if (unscaledDt < 0) unscaledDt = 0;
    stage_ = FrameStage::Clock;
    clock_.frameCount++;
    clock_.unscaledDeltaTime = unscaledDt;
    clock_.deltaTime = unscaledDt * clock_.timeScale;
    clock_.unscaledTime += unscaledDt;
    clock_.time += clock_.deltaTime;

    stage_ = FrameStage::Input;
    RunPhase(FramePhase::Input);
    stage_ = FrameStage::PointerEvents;
    RunPhase(FramePhase::PointerEvents);
    stage_ = FrameStage::Start;
    RunStarts();
    stage_ = FrameStage::Update;
    RunUpdates(false);
    stage_ = FrameStage::Waits;
    RunWaits(false);
    RunFixedSteps();  // FixedUpdate, then the trigger step of platform/physics, per step
    stage_ = FrameStage::LateUpdate;
    RunUpdates(true);
    stage_ = FrameStage::Http;
    RunPhase(FramePhase::Http);
    stage_ = FrameStage::Render;
    RunPhase(FramePhase::Render);
    stage_ = FrameStage::EndOfFrame;
    RunWaits(true);
    stage_ = FrameStage::Destroy;
    RunDestroyQueue();
    stage_ = FrameStage::SceneLoad;
    // A scene is swapped only after the frame's hooks and waits have run, so a requested load does
    // not pull objects from under a walk.
    RunSceneLoad();
    // Slots may move now that the frame's walks over updateList_ are done.
    if (updateListDirty_) CompactUpdateList();
    stage_ = FrameStage::Idle;
}

// ---- phases ---------------------------------------------------------------

int Engine::AddPhaseHandler(FramePhase phase, std::function<void()> fn) {
    int id = nextPhaseId_++;
    phaseHandlers_.push_back(std::make_unique<PhaseHandler>(PhaseHandler{id, phase, std::move(fn)}));
    return id;
}

// Outside a phase the handler is erased at once. Inside one, erasing would shift the positions
// RunPhase is walking, so it is only marked. An unknown id does nothing.
void Engine::RemovePhaseHandler(int id) {
    auto it = std::find_if(phaseHandlers_.begin(), phaseHandlers_.end(), [id](const auto& h) { return h->id == id; });
    if (it == phaseHandlers_.end()) return;
    if (phaseDepth_ == 0) {
        phaseHandlers_.erase(it);
        return;
    }
    // It may be the handler running now: dropped once the phase is over.
    (*it)->removed = true;
    phaseHandlersRemoved_ = true;
}

void Engine::RunPhase(FramePhase phase) {
    // Handlers added during the phase wait for its next run; removed ones are skipped at once.
    const size_t n = phaseHandlers_.size();
    ++phaseDepth_;
    for (size_t i = 0; i < n; ++i) {
        PhaseHandler& h = *phaseHandlers_[i];
        if (h.phase != phase || h.removed || !h.fn) continue;
        h.fn();
    }
    // A handler may run another phase, so only the outermost one erases; an inner one would shift
    // the list under the outer walk.
    if (--phaseDepth_ == 0 && phaseHandlersRemoved_) {
        std::erase_if(phaseHandlers_, [](const auto& h) { return h->removed; });
        phaseHandlersRemoved_ = false;
    }
}

void Engine::RunStarts() {
    // Starts may create components that also want to start this frame; bounded for safety.
    // The two lists swap, so that both keep their room from frame to frame.
    for (int round = 0; round < 16 && !startQueue_.empty(); ++round) {
        // Start may append to startQueue_, so the round walks the other list. Whatever is left
        // after the last round stays queued for the next frame.
        startRunning_.swap(startQueue_);
        for (auto& ref : startRunning_) {
            Component* c = ref.Get();
            if (!c) continue;
            // Cleared even if Start is not called below: a component that is inactive now leaves
            // the queue, and ActivateComponent can queue it again later.
            c->startQueued_ = false;
            if (c->started_ || !c->IsActiveAndEnabled()) continue;
            c->started_ = true;
            c->Start();
        }
        startRunning_.clear();
    }
}

void Engine::RunUpdates(bool late) {
    // Components added during the walk are appended and have not started, so they wait a frame.
    size_t n = updateList_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updateList_[i];
        // A null slot is a component freed since the last compaction, perhaps by a hook earlier in
        // this same walk.
        if (!c || !c->started_ || !c->enabled_ || !c->go_->activeInHierarchy_) continue;
        if (late) c->LateUpdate();
        else c->Update();
    }
}

void Engine::RunFixedSteps() {
    // Whole microseconds, so that frames of 60 ms give exactly three steps with no drift.
    if (clock_.timeScale <= 0) return;
    // With 10000 carried over, a 60 ms frame makes 70000: three steps of 20000 run and 10000 stays
    // for the next frame.
    clock_.fixedAccumulatorMicros += std::llround(static_cast<double>(clock_.deltaTime) * 1e6);
    int steps = 0;
    while (clock_.fixedAccumulatorMicros >= Clock::kFixedStepMicros) {
        if (steps == Clock::kMaxFixedStepsPerFrame) {
            // Drops whole steps but keeps the fraction. A 210 ms frame with nothing carried over
            // spends 160000 on eight steps; of the 50000 left, 40000 is dropped and 10000 kept.
            clock_.fixedAccumulatorMicros %= Clock::kFixedStepMicros;
            break;
        }
        clock_.fixedAccumulatorMicros -= Clock::kFixedStepMicros;
        ++steps;
        ++clock_.fixedStepCount;
        stage_ = FrameStage::FixedUpdate;
        size_t n = updateList_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = updateList_[i];
            if (!c || !c->started_ || !c->enabled_ || !c->go_->activeInHierarchy_) continue;
            c->FixedUpdate();
        }
        stage_ = FrameStage::Physics;
        RunPhase(FramePhase::Physics);
    }
}

// Closes the holes in order and renumbers. OnComponentFreed finds its slot by updateIndex_, so a
// stale number would make it miss the slot and leave a dangling pointer in the list.
void Engine::CompactUpdateList() {
    std::erase(updateList_, nullptr);
    for (size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->updateIndex_ = static_cast<int>(i);
    updateListDirty_ = false;
}

// ---- components -----------------------------------------------------------

void Engine::OnComponentAttached(Component* c) {
    if (c->wantsUpdate_) {
        c->updateIndex_ = static_cast<int>(updateList_.size());
        updateList_.push_back(c);
    }
    // During a build the component is only noted, and EndBuild wakes it. Outside a build, one on
    // an inactive object stays unawoken for now.
    if (Building()) pendingAwake_.emplace_back(c);
    else if (c->go_->activeInHierarchy_) ActivateComponent(c);
}

void Engine::OnComponentFreed(Component* c) {
    if (c->updateIndex_ >= 0 && c->updateIndex_ < static_cast<int>(updateList_.size()) && updateList_[c->updateIndex_] == c) {
        // Nulled rather than erased, because a walk may be in progress and counts on the
        // positions.
        updateList_[c->updateIndex_] = nullptr;
        updateListDirty_ = true;
    }
    c->updateIndex_ = -1;
    // Waits left on a freed host end at the next wait phase; a new component at the same
    // address must not find them.
    if (c->waitCount_ == 0) return;
    if (auto it = hostWaits_.find(c); it != hostWaits_.end()) {
        // Without a slot, UnlinkWait returns before it looks up the freed address, which a new
        // host may be using by then.
        for (WaitEntry* w : it->second) w->hostSlot = kNoSlot;
        DropHostList(it);
    }
}

// Awake runs once per component, OnEnable once for each stretch of being enabled. Each flag is set
// before its hook, so a hook that leads back here does not run it a second time.
void Engine::ActivateComponent(Component* c) {
    if (c->destroying_) return;
    if (!c->awoken_) {
        if (Building()) {
            pendingAwake_.emplace_back(c);
            return;
        }
        c->awoken_ = true;
        Ref<Component> alive(c);
        c->Awake();
        // Awake may have destroyed its own component, and then c must not be touched.
        if (!alive) return;
    }
    // Tested after Awake, which may have disabled the component or deactivated its object.
    if (c->enabled_ && !c->enabledCalled_ && c->go_->activeInHierarchy_ && !c->destroying_) {
        c->enabledCalled_ = true;
        c->OnEnable();
        // Components without wantsUpdate_ are not queued, so RunStarts does not call their Start.
        if (!c->started_ && !c->startQueued_ && c->wantsUpdate_) {
            c->startQueued_ = true;
            startQueue_.emplace_back(c);
        }
    }
}

void Engine::DeactivateComponent(Component* c) {
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
    // Disabling just the component leaves its waits running. They end when the object is inactive,
    // except those with survivesDeactivation set.
    if (c->waitCount_ > 0 && !c->go_->activeInHierarchy_) CancelWaitsOf(c, false);
}

void Engine::BeginBuild() { ++buildDepth_; }

void Engine::EndBuild() {
    // Builds nest, and only the outermost end wakes components. An EndBuild without a BeginBuild
    // is ignored.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    // Taken out first, because an Awake may run a build of its own that fills pendingAwake_ again.
    auto list = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (auto& ref : list) {
        Component* c = ref.Get();
        // A component can be listed twice, once when attached and once when activated during the
        // build; awoken_ makes the second entry a no-op.
        if (!c || c->awoken_ || !c->go_->activeInHierarchy_) continue;
        ActivateComponent(c);
    }
}

// ---- destruction ----------------------------------------------------------

void Engine::QueueDestroy(Object* o, bool isGameObject) {
    // Marked now, freed later: ActivateComponent and searches for live objects pass over it at
    // once. Children are not marked until CallDestroyHooks reaches them.
    if (isGameObject) static_cast<GameObject*>(o)->destroying_ = true;
    else static_cast<Component*>(o)->destroying_ = true;
    // An object queued twice is destroyed once, as its second Ref is empty by then.
    destroyQueue_.push_back({Ref<Object>(o), isGameObject});
}

// Calls OnDisable, then OnDestroy, then ends the waits, for this object's components before its
// children's. A component that was not awoken gets no OnDestroy. The loops use indexes and re-read
// the sizes because hooks may add components or children.
void Engine::CallDestroyHooks(GameObject* go) {
    go->destroying_ = true;
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        c->destroying_ = true;
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
        if (c->awoken_ && c != go->transform_) c->OnDestroy();
        if (c->waitCount_ > 0) CancelWaitsOf(c, true);
    }
    for (size_t i = 0; i < go->children_.size(); ++i) CallDestroyHooks(go->children_[i].get());
}

void Engine::DestroyNow(GameObject* go) {
    Ref<GameObject> alive(go);
    CallDestroyHooks(go);
    // A hook may already have destroyed the object through a nested call.
    if (!alive) return;
    // The object leaves its owner's list before it is freed. The destructor's loop relies on this
    // to see the persistent roots run out.
    auto self = go->DetachFromOwner();
    self.reset();
}

void Engine::DestroyNow(Component* c) {
    c->destroying_ = true;
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    if (c->waitCount_ > 0) CancelWaitsOf(c, true);
    GameObject* go = c->go_;
    auto& v = go->components_;
    // Looked up only now, since the hooks above may have changed the vector. Erasing frees c, so
    // nothing may use it afterwards.
    auto it = std::find_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; });
    if (it != v.end()) v.erase(it);
}

void Engine::RunDestroyQueue() {
    // Two buffers trade places, so a frame that destroys things allocates no queue.
    std::vector<PendingDestroy> queue = std::move(destroyScratch_);
    // Hooks may queue more objects; those are destroyed in this same call, round by round, until
    // none are left.
    while (!destroyQueue_.empty()) {
        queue.swap(destroyQueue_);
        for (auto& d : queue) {
            Object* o = d.obj.Get();
            if (!o) continue;  // already gone with its parent
            if (d.isGameObject) DestroyNow(static_cast<GameObject*>(o));
            else DestroyNow(static_cast<Component*>(o));
        }
        queue.clear();
    }
    destroyScratch_ = std::move(queue);
}

void Engine::MoveToPersistent(GameObject* root) {
    if (root->scene_ == persistent_.get()) return;
    // self owns the object while it belongs to neither scene.
    auto self = root->DetachFromOwner();
    root->AttachTo(nullptr, persistent_.get(), std::move(self));
}

// ---- scenes ---------------------------------------------------------------

void Engine::RequestSceneLoad(const std::string& name) { pendingScene_ = name; }

void Engine::UnloadActiveScene() {
    // Hooks of the dying scene may create objects; two passes catch those as well.
    for (int pass = 0; pass < 2 && !active_->roots_.empty(); ++pass) {
        // Destroying one root may take others with it or add new ones, so the walk uses Refs taken
        // beforehand and skips those already gone.
        std::vector<Ref<GameObject>> roots;
        for (auto& r : active_->roots_) roots.emplace_back(r.get());
        for (auto& r : roots)
            if (GameObject* g = r.Get()) DestroyNow(g);
    }
    RunDestroyQueue();
}

bool Engine::LoadSceneNow(const std::string& name) {
    const SceneBuilder* builder = SceneRegistry::Find(name);
    // Checked before anything is unloaded, so an unknown name leaves the running scene as it was.
    if (!builder) {
        Log::Error("LoadScene: no scene named '" + name + "' is registered");
        return false;
    }
    UnloadActiveScene();
    active_ = std::make_unique<Scene>(name);
    // Holds back Awake until the builder has made the whole scene, so that hooks can find objects
    // built after their own.
    BeginBuild();
    (*builder)();
    EndBuild();
    return true;
}

void Engine::RunSceneLoad() {
    if (pendingScene_.empty()) return;
    // Moved out before loading, so a request made by a hook during the load is kept for the next
    // Step. There is a single slot: the latest request wins, and an empty name means none.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    LoadSceneNow(name);
}

GameObject* Engine::FindByPath(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    // Without the test, npos + 1 would wrap to 0 and a path with no slash would be searched again
    // as its own child.
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Scene* s : {active_.get(), persistent_.get()}) {
        for (auto& r : s->roots_) {
            if (r->Name() != first) continue;
            // A root of the right name that lacks the rest does not end the search; the next root
            // is tried.
            if (Transform* t = r->GetTransform()->Find(rest)) return t->GetGameObject();
        }
    }
    return nullptr;
}

namespace {

// Looks at the object's own flag, not its parents'. FindAmong tests each step down from a root, so
// with liveOnly the whole chain is active.
bool Live(const GameObject* g) { return g->ActiveSelf() && !g->IsDestroying(); }

// "row[2]" -> {"row", 2}; a plain name -> {name, -1}.
std::pair<std::string_view, int> SplitIndex(std::string_view seg) {
    // The shortest indexed form is "a[0]", four characters.
    if (seg.size() < 4 || seg.back() != ']') return {seg, -1};
    const size_t open = seg.rfind('[');
    // "row[]" has its bracket at 3 and a size of 5, so 5 > 4 and it stays a plain name, as does
    // "[2]" with nothing before the bracket.
    if (open == std::string_view::npos || open == 0 || open + 2 > seg.size() - 1) return {seg, -1};
    int k = -1;
    const char* b = seg.data() + open + 1;
    const char* e = seg.data() + seg.size() - 1;
    auto r = std::from_chars(b, e, k);
    // The number must fill the brackets: "row[2x]", "row[-1]" and a value too large for int are
    // all taken as plain names.
    if (r.ec != std::errc{} || r.ptr != e || k < 0) return {seg, -1};
    return {seg.substr(0, open), k};
}

// Depth first over the objects of each name, in sibling order; liveOnly skips inactive ones.
GameObject* FindAmong(const std::vector<GameObject*>& siblings, std::string_view path, bool liveOnly) {
    while (path.substr(0, 1) == "/") path.remove_prefix(1);
    const size_t slash = path.find('/');
    const auto [name, index] = SplitIndex(path.substr(0, slash));
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    int seen = 0;
    for (GameObject* g : siblings) {
        // An index always counts active copies: the k-th of all would be some other row.
        if (g->Name() != name || ((liveOnly || index >= 0) && !Live(g))) continue;
        // For "row[1]" the first live row meets seen = 0 and is passed over; the second meets 1
        // and matches.
        if (index >= 0 && seen++ != index) continue;
        // Trailing slashes count as the end, so "a/" finds what "a" finds.
        if (rest.find_first_not_of('/') == std::string_view::npos) return g;
        std::vector<GameObject*> children;
        Transform* t = g->GetTransform();
        children.reserve(static_cast<size_t>(t->ChildCount()));
        for (int i = 0; i < t->ChildCount(); ++i) children.push_back(t->GetChild(i)->GetGameObject());
        // A failure below one sibling falls back to the next of the same name.
        if (GameObject* found = FindAmong(children, rest, liveOnly)) return found;
        // An index allows one sibling only, so a failure below it ends the search.
        if (index >= 0) break;
    }
    return nullptr;
}

}  // namespace

GameObject* Engine::FindActiveByPath(std::string_view path) const {
    if (path.empty()) return nullptr;
    const std::vector<GameObject*> roots = AllRoots();
    if (GameObject* g = FindAmong(roots, path, true)) return g;
    return FindAmong(roots, path, false);
}

// The order is also a priority: on equal names, FindActiveByPath meets the active scene's objects
// first.
std::vector<GameObject*> Engine::AllRoots() const {
    std::vector<GameObject*> out;
    for (auto& r : active_->roots_) out.push_back(r.get());
    for (auto& r : persistent_->roots_) out.push_back(r.get());
    return out;
}

// ---- waits ----------------------------------------------------------------

WaitHandle Engine::AddWait(Component* host, Wait wait, std::function<void()> then, std::string invokeName, bool survivesDeactivation) {
    // host must not be null. A reused entry may still hold old values, such as done = true, so
    // each field is set again below; a new field needs the same.
    std::unique_ptr<WaitEntry> e;
    if (freeWaits_.empty()) {
        e = std::make_unique<WaitEntry>();
    } else {
        e = std::move(freeWaits_.back());
        freeWaits_.pop_back();
    }
    // Ids rise and entries are appended, which keeps waits_ sorted for the binary search in
    // CancelWait.
    e->id = nextWaitId_++;
    e->host = Ref<Component>(host);
    // The plain address still serves as the map key once host reads as null.
    e->hostKey = host;
    e->kind = wait.kind;
    e->remaining = wait.seconds;
    e->until = std::move(wait.until);
    e->then = std::move(then);
    e->startFrame = clock_.frameCount;
    e->invokeName = std::move(invokeName);
    e->survivesDeactivation = survivesDeactivation;
    e->done = false;
    auto it = hostWaits_.find(host);
    if (it == hostWaits_.end()) {
        if (freeHostLists_.empty()) {
            it = hostWaits_.emplace(host, std::vector<WaitEntry*>{}).first;
        } else {
            HostWaitMap::node_type node = std::move(freeHostLists_.back());
            freeHostLists_.pop_back();
            // A node taken out of the map may be given a new key, so a recycled one needs no
            // allocation.
            node.key() = host;
            it = hostWaits_.insert(std::move(node)).position;
        }
    }
    std::vector<WaitEntry*>& mine = it->second;
    e->hostSlot = mine.size();
    mine.push_back(e.get());
    host->waitCount_++;
    // Made before e is moved away on the next line.
    WaitHandle h(e->id);
    waits_.push_back(std::move(e));
    return h;
}

// The entry stays in waits_ until RunWaits sweeps it out, since a walk may be standing on it.
void Engine::MarkWaitDone(WaitEntry& w) {
    w.done = true;
    waitsFinished_ = true;
    if (Component* host = w.host.Get()) host->waitCount_--;
}

// Fills the gap with the list's last entry, so removal takes constant time: taking A out of [A, B,
// C] leaves [C, B], with C's hostSlot now 0.
void Engine::UnlinkWait(WaitEntry& w) {
    if (w.hostSlot == kNoSlot) return;
    auto it = hostWaits_.find(w.hostKey);
    if (it == hostWaits_.end()) {
        w.hostSlot = kNoSlot;
        return;
    }
    std::vector<WaitEntry*>& mine = it->second;
    WaitEntry* last = mine.back();
    mine[w.hostSlot] = last;
    last->hostSlot = w.hostSlot;
    mine.pop_back();
    // Must come after the move: if w is itself the last entry, the lines above have just given it
    // a slot again.
    w.hostSlot = kNoSlot;
    if (mine.empty()) DropHostList(it);
}

// The node keeps its list's storage for the next host that waits.
void Engine::DropHostList(HostWaitMap::iterator it) {
    // Callers do this last, because the iterator is no longer valid afterwards.
    HostWaitMap::node_type node = hostWaits_.extract(it);
    node.mapped().clear();
    if (freeHostLists_.size() < 1024) freeHostLists_.push_back(std::move(node));
}

void Engine::FinishWait(WaitEntry& w) {
    MarkWaitDone(w);
    UnlinkWait(w);
}

// Ends the host's waits that match; the order of a host's list is not the firing order, so
// it is free to shuffle.
template <class Pred>
void Engine::FinishWaitsOf(const Component* host, Pred matches) {
    auto it = hostWaits_.find(host);
    if (it == hostWaits_.end()) return;
    std::vector<WaitEntry*>& mine = it->second;
    // Walked backwards, so the entry moved into a gap comes from the part already checked and none
    // is skipped.
    for (size_t i = mine.size(); i-- > 0;) {
        WaitEntry* w = mine[i];
        if (!matches(*w)) continue;
        mine[i] = mine.back();
        mine[i]->hostSlot = i;
        mine.pop_back();
        w->hostSlot = kNoSlot;
        MarkWaitDone(*w);
    }
    if (mine.empty()) DropHostList(it);
}

void Engine::CancelWait(uint64_t id) {
    // Finished and unknown ids are ignored, so an old handle may still be cancelled.
    auto it = std::lower_bound(waits_.begin(), waits_.end(), id, [](const auto& w, uint64_t v) { return w->id < v; });
    if (it != waits_.end() && (*it)->id == id && !(*it)->done) FinishWait(**it);
}

void Engine::CancelWaitsOf(const Component* host, bool includeInvokes) {
    FinishWaitsOf(host, [includeInvokes](const WaitEntry& w) { return includeInvokes || !w.survivesDeactivation; });
}

void Engine::CancelInvokesOf(const Component* host, std::string_view name) {
    // An empty name ends all of the host's named waits; waits without a name are left alone.
    FinishWaitsOf(host, [name](const WaitEntry& w) { return !w.invokeName.empty() && (name.empty() || w.invokeName == name); });
}

bool Engine::HasInvoke(const Component* host, std::string_view name) const {
    auto it = hostWaits_.find(host);
    if (it == hostWaits_.end()) return false;
    // Finished waits have already left this list, so done needs no test.
    for (const WaitEntry* w : it->second)
        if (!w->invokeName.empty() && w->invokeName == name) return true;
    return false;
}

size_t Engine::LiveWaitCount() const {
    size_t n = 0;
    for (auto& w : waits_)
        if (!w->done && w->host) ++n;
    return n;
}

void Engine::RunWaits(bool endOfFrame) {
    // Waits added by callbacks land beyond n and are not looked at in this pass.
    size_t n = waits_.size();
    for (size_t i = 0; i < n; ++i) {
        WaitEntry& w = *waits_[i];  // entries are heap-held, so appends do not move them
        if (w.done) continue;
        // The host was freed, so the wait ends without calling its callback.
        if (!w.host) {
            w.done = true;
            waitsFinished_ = true;
            UnlinkWait(w);
            continue;
        }
        bool isEnd = w.kind == WaitKind::EndOfFrame;
        if (isEnd != endOfFrame) continue;
        // A wait begun in frame 10 is first looked at in frame 11, even if it was added before
        // this phase. End-of-frame waits skip this test and can finish in the frame that began
        // them.
        if (!isEnd && clock_.frameCount <= w.startFrame) continue;
        bool due = false;
        switch (w.kind) {
            case WaitKind::Seconds:
                w.remaining -= clock_.deltaTime;
                due = w.remaining <= kWaitEpsilon;
                break;
            case WaitKind::SecondsRealtime:
                w.remaining -= clock_.unscaledDeltaTime;
                due = w.remaining <= kWaitEpsilon;
                break;
            case WaitKind::NextFrame:
            case WaitKind::EndOfFrame: due = true; break;
            case WaitKind::Until: due = !w.until || w.until(); break;
        }
        // The condition just called may have cancelled its own wait.
        if (!due || w.done) continue;
        // Taken out and the wait finished before the call, so the callback finds this wait gone
        // and can start a new one under the same name.
        auto then = std::move(w.then);
        FinishWait(w);
        if (then) then();
    }
    if (waitsFinished_) {
        // Reset before the sweep, so waits that end while callbacks are destroyed below set it
        // again for the next pass.
        waitsFinished_ = false;
        const size_t firstFree = freeWaits_.size();
        size_t kept = 0;
        // Keeps the live entries in order, as CancelWait needs. With only the second of three
        // done, the first stays, the second goes to freeWaits_, the third moves to slot 1, and
        // resize cuts the list to two.
        for (auto& w : waits_) {
            if (w->done) freeWaits_.push_back(std::move(w));
            else if (&waits_[kept] == &w) ++kept;
            else waits_[kept++] = std::move(w);
        }
        waits_.resize(kept);
        // What the finished entries hold goes now, as it did when they were deleted; it is taken
        // out first, so whatever its destruction starts finds the entry clean.
        for (size_t i = firstFree; i < freeWaits_.size(); ++i) {
            WaitEntry& w = *freeWaits_[i];
            std::function<void()> then = std::move(w.then);
            std::function<bool()> until = std::move(w.until);
            w.then = nullptr;
            w.until = nullptr;
            w.host = {};
            w.invokeName.clear();
        }
    }
}

}  // namespace platform
