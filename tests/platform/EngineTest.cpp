// The object model, the frame order, deferred destruction, weak references, waits and scenes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/host/TestHost.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"

using namespace platform;

namespace {

// One trace for recorders, phase handlers and scene builders, because the tests compare the order
// across them. It outlives each test, so the fixture clears it before the body runs.
std::vector<std::string> g_trace;

// Records its hooks into g_trace as "<name>.<hook>".
class Recorder : public Component {
public:
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    std::string tag;
    // An optional action run from inside Update, after the trace entry, so whatever it causes
    // shows up behind "<tag>.Update".
    std::function<void()> onUpdate;

protected:
    void Awake() override { g_trace.push_back(tag + ".Awake"); }
    void OnEnable() override { g_trace.push_back(tag + ".OnEnable"); }
    void OnDisable() override { g_trace.push_back(tag + ".OnDisable"); }
    void Start() override { g_trace.push_back(tag + ".Start"); }
    void Update() override {
        g_trace.push_back(tag + ".Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { g_trace.push_back(tag + ".LateUpdate"); }
    void OnDestroy() override { g_trace.push_back(tag + ".OnDestroy"); }
};

Recorder* AddRecorder(GameObject* go, std::string tag) {
    return go->AddComponent<Recorder>(std::move(tag));
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { g_trace.clear(); }
    TestHost host;
};

}  // namespace

TEST_F(EngineTest, FrameRunsItsStepsInTheDocumentedOrder) {
    Engine& e = host.GetEngine();
    SceneRegistry::Register("EngineTest.Next", [] { g_trace.push_back("sceneLoad"); });
    e.AddPhaseHandler(FramePhase::Input, [] { g_trace.push_back("input"); });
    e.AddPhaseHandler(FramePhase::PointerEvents, [] { g_trace.push_back("pointer"); });
    e.AddPhaseHandler(FramePhase::Physics, [] { g_trace.push_back("physics"); });
    e.AddPhaseHandler(FramePhase::Http, [] { g_trace.push_back("http"); });
    e.AddPhaseHandler(FramePhase::Render, [] { g_trace.push_back("render"); });

    GameObject* go = GameObject::Create("a");
    Recorder* r = AddRecorder(go, "a");
    r->StartWait(Wait::NextFrame(), [] { g_trace.push_back("wait"); });
    r->StartWait(Wait::EndOfFrame(), [] { g_trace.push_back("endOfFrame"); });
    GameObject* doomed = GameObject::Create("doomed");
    AddRecorder(doomed, "d");
    // Creation has already traced Awake and OnEnable; clearing here leaves just what the frame
    // itself adds.
    g_trace.clear();
    // Destroying and loading before the step just files requests. The doomed object still gets its
    // Start, Update and LateUpdate in this frame and goes before the scene changes.
    Destroy(doomed);
    SceneManager::LoadScene("EngineTest.Next");
    host.Step();

    // Each kind of hook runs for both components before the next kind begins. Physics shows up
    // once because a host's first frame runs one fixed step.
    std::vector<std::string> expected = {"input", "pointer", "a.Start", "d.Start", "a.Update", "d.Update", "wait", "physics", "a.LateUpdate",
                                         "d.LateUpdate", "http", "render", "endOfFrame", "d.OnDisable", "d.OnDestroy",
                                         // the scene load unloads what is left of the old scene
                                         "a.OnDisable", "a.OnDestroy", "sceneLoad"};
    EXPECT_EQ(g_trace, expected);
}

TEST_F(EngineTest, CreationHooksFollowActivation) {
    GameObject* parent = GameObject::Create("parent");
    // An inactive parent makes its child inactive in the hierarchy though the child's own flag was
    // not touched, and that holds back Awake too.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent->GetTransform());
    Recorder* r = AddRecorder(child, "c");
    EXPECT_TRUE(g_trace.empty()) << "no hooks while the object is inactive";
    EXPECT_FALSE(child->ActiveInHierarchy());

    // Activation runs Awake and OnEnable before it returns; Start waits for the next frame.
    parent->SetActive(true);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    host.Step();
    EXPECT_EQ(g_trace.back(), "c.LateUpdate");
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "c.Start"), 1);

    g_trace.clear();
    r->SetEnabled(false);
    host.Step();
    r->SetEnabled(true);
    host.Step();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Update", "c.LateUpdate"}))
        << "disabled components get no per-frame calls and Start runs only once";
}

TEST_F(EngineTest, ComponentAddedDuringUpdateStartsNextFrame) {
    GameObject* go = GameObject::Create("a");
    Recorder* r = AddRecorder(go, "a");
    host.Step();
    r->onUpdate = [go, r] {
        AddRecorder(go, "late");
        r->onUpdate = nullptr;
    };
    g_trace.clear();
    host.Step();
    // Adding the component runs Awake and OnEnable on the spot, inside a's Update, but its Start,
    // Update and LateUpdate wait for the next frame.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"a.Update", "late.Awake", "late.OnEnable", "a.LateUpdate"}));
    g_trace.clear();
    host.Step();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"late.Start", "a.Update", "late.Update", "a.LateUpdate", "late.LateUpdate"}));
}

TEST_F(EngineTest, DestructionIsDeferredAndWeakReferencesThenReadNull) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->GetTransform());
    Recorder* rc = AddRecorder(child, "child");
    Ref<GameObject> parentRef(parent);
    Ref<Recorder> childComp(rc);
    Ref<Component> asBase = childComp;
    host.Step();
    g_trace.clear();

    Destroy(parent);
    Destroy(parent);  // twice is harmless
    EXPECT_TRUE(parentRef) << "a destroyed object stays valid until the end of the frame";
    EXPECT_TRUE(parent->IsDestroying());
    // Destroying the parent does not yet touch the child: its component is still found until the
    // end of the frame.
    EXPECT_EQ(child->GetComponent<Recorder>(), rc);

    host.Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childComp);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(childComp.Get(), nullptr);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "child.OnDestroy"), 1);
    EXPECT_TRUE(host.GetEngine().ActiveScene()->Roots().empty());
}

// A gone object's place is taken by the next one made; references to the old one must not see it.
TEST_F(EngineTest, AReferenceToAGoneObjectStaysNullWhenANewObjectTakesItsPlace) {
    std::vector<Ref<GameObject>> gone;
    for (int i = 0; i < 4; ++i) gone.emplace_back(GameObject::Create("old" + std::to_string(i)));
    for (auto& ref : gone) Destroy(ref.Get());
    host.Step();
    std::vector<Ref<GameObject>> made;
    // Eight new objects for four freed places, so that each place can be taken again while the old
    // references are still held.
    for (int i = 0; i < 8; ++i) made.emplace_back(GameObject::Create("new" + std::to_string(i)));
    for (auto& ref : gone) EXPECT_FALSE(ref);
    for (auto& ref : made) ASSERT_TRUE(ref);
    EXPECT_EQ(made[0]->Name(), "new0");
}

TEST_F(EngineTest, DestroyingOneComponentKeepsTheObject) {
    GameObject* go = GameObject::Create("a");
    Recorder* r = AddRecorder(go, "a");
    Ref<Recorder> ref(r);
    // A component destroyed by itself drops out of lookups at once, unlike one whose parent object
    // is being destroyed, which is still found until the frame ends.
    Destroy(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr) << "a component being destroyed is no longer found";
    host.Step();
    EXPECT_FALSE(ref);
    EXPECT_NE(go->GetTransform(), nullptr);
    LogCapture log;
    // Asking to destroy the transform alone is expected to log an error.
    Destroy(go->GetTransform());
    EXPECT_EQ(log.Count(LogLevel::Error, "transform"), 1);
}

TEST_F(EngineTest, RefCastsAndInterfaceReferences) {
    GameObject* go = GameObject::Create("a");
    Recorder* r = AddRecorder(go, "a");
    Ref<Component> base(r);
    // As checks the real type: it gives the same pointer for Recorder and a null reference for
    // Transform.
    EXPECT_EQ(base.As<Recorder>().Get(), r);
    EXPECT_FALSE(base.As<Transform>());
    struct Marker {
        int v = 7;
    } marker;
    // Marker is no component, so the reference borrows the lifetime of go. It reads null after the
    // destruction even though marker itself is still on the stack.
    auto inner = Ref<Marker>::FromOwner(go, &marker);
    EXPECT_EQ(inner->v, 7);
    Destroy(go);
    host.Step();
    EXPECT_FALSE(inner) << "an interface reference dies with its owner";
    EXPECT_TRUE(base == nullptr);
}

TEST_F(EngineTest, TransformsComposeAndReparentKeepingWorldPosition) {
    GameObject* parent = GameObject::Create("parent");
    Transform* pt = parent->GetTransform();
    pt->SetLocalPosition({10, 0, 0});
    pt->SetLocalScale({2, 2, 1});
    pt->SetLocalEulerZ(90);
    GameObject* child = GameObject::Create("child", pt);
    Transform* ct = child->GetTransform();
    ct->SetLocalPosition({1, 0, 0});
    // The parent's scale applies first, then its rotation, then its position: (1, 0) becomes (2,
    // 0), turned by 90 degrees (0, 2), and moved by 10 (10, 2).
    EXPECT_TRUE(NearlyEqual(ct->Position(), {10, 2, 0}));
    EXPECT_TRUE(NearlyEqual(pt->InverseTransformPoint(ct->Position()), {1, 0, 0}));

    // Detaching keeps the world values by default, so the parent's 90 degrees and its scale of 2
    // move into the child's own local values.
    ct->SetParent(nullptr);
    EXPECT_TRUE(NearlyEqual(ct->Position(), {10, 2, 0}));
    EXPECT_NEAR(ct->EulerZ(), 90, 1e-4);
    EXPECT_TRUE(NearlyEqual(ct->LocalScale(), {2, 2, 1}));

    // With false the local values stay and the world position changes instead: (10, 2) under this
    // parent is scaled to (20, 4), turned to (-4, 20) and moved to (6, 20).
    ct->SetParent(pt, false);
    EXPECT_TRUE(NearlyEqual(ct->LocalPosition(), {10, 2, 0}));
    EXPECT_EQ(pt->Find("child"), ct);

    LogCapture log;
    // Placing a transform under its own child would close a loop, so the call is refused with an
    // error and the parent stays unset.
    pt->SetParent(ct);
    EXPECT_EQ(log.Count(LogLevel::Error, "descendant"), 1);
    EXPECT_EQ(pt->Parent(), nullptr);
}

TEST_F(EngineTest, HierarchyPathsAndSiblings) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("a", root->GetTransform());
    GameObject* b = GameObject::Create("b", root->GetTransform());
    GameObject* deep = GameObject::Create("deep", b->GetTransform());
    // Find takes a path relative to the transform, without its own name, while FindByPath below
    // begins with the root's name.
    EXPECT_EQ(root->GetTransform()->Find("b/deep"), deep->GetTransform());
    EXPECT_EQ(root->GetTransform()->Find("b/none"), nullptr);
    EXPECT_EQ(host.GetEngine().FindByPath("Root/b/deep"), deep);
    EXPECT_EQ(deep->Path(), "Root/b/deep");
    EXPECT_EQ(b->GetTransform()->GetSiblingIndex(), 1);
    b->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(root->GetTransform()->GetChild(0), b->GetTransform());
    a->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(a->GetTransform()->GetSiblingIndex(), 0);
    // The search covers the starting object itself: its own transform comes first, and the four
    // are Root, a, b and deep.
    EXPECT_EQ(root->GetComponentInChildren<Transform>(), root->GetTransform());
    EXPECT_EQ(root->GetComponentsInChildren<Transform>().size(), 4u);
}

TEST_F(EngineTest, TemplatesRunCreationHooksAfterTheBuilder) {
    struct Holder : Component {
        Ref<GameObject> closeBtn;
        bool sawButtonAtAwake = false;
        void Awake() override { sawButtonAtAwake = static_cast<bool>(closeBtn); }
    };
    Templates::Register("Prefab/Test/Window", [](GameObject& root) {
        // The component is added before closeBtn is set. On a plain active object Awake would run
        // inside AddComponent and see null; Instantiate holds it back until the builder has
        // returned.
        auto* h = root.AddComponent<Holder>();
        h->closeBtn = GameObject::Create("closeBtn", root.GetTransform());
    });
    GameObject* parent = GameObject::Create("canvas");
    GameObject* win = Templates::Instantiate("Prefab/Test/Window", parent->GetTransform());
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->Name(), "Window");
    EXPECT_EQ(win->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_TRUE(win->GetComponent<Holder>()->sawButtonAtAwake);
    EXPECT_EQ(Templates::Instantiate("Prefab/Test/Missing"), nullptr);
}

TEST_F(EngineTest, WaitsCountScaledTimeAndEndWithTheirHost) {
    GameObject* go = GameObject::Create("host");
    Recorder* r = AddRecorder(go, "h");
    int fired = 0;
    r->StartWait(Wait::ForSeconds(1), [&] { ++fired; });
    host.Step(59);
    EXPECT_EQ(fired, 0);
    host.Step();
    EXPECT_EQ(fired, 1) << "one second at 60 frames per second is exactly 60 frames";

    Time::SetTimeScale(0);
    r->StartWait(Wait::ForSeconds(0.5), [&] { ++fired; });
    int realtime = 0;
    r->StartWait(Wait::ForSecondsRealtime(0.5), [&] { ++realtime; });
    // 120 frames are 2 seconds of real time, four times what the realtime wait needs, while the
    // scaled one gains nothing.
    host.Step(120);
    EXPECT_EQ(fired, 1) << "scaled waits halt at time scale 0";
    EXPECT_EQ(realtime, 1);
    Time::SetTimeScale(1);
    // The halted wait still has its whole half second to go, which is exactly 30 frames.
    host.Step(30);
    EXPECT_EQ(fired, 2);

    // Deactivating the host stops its waits; reactivating does not bring them back.
    r->StartWait(Wait::ForSeconds(0.1), [&] { ++fired; });
    go->SetActive(false);
    go->SetActive(true);
    host.Step(30);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(host.GetEngine().LiveWaitCount(), 0u);

    // A stopped handle, a destroyed host.
    WaitHandle h = r->StartWait(Wait::NextFrame(), [&] { ++fired; });
    // StopWait also resets the handle it is given, so the caller holds no stale one.
    r->StopWait(h);
    EXPECT_TRUE(h.IsNull());
    r->StartWait(Wait::ForSeconds(0.5), [&] { ++fired; });
    Destroy(go);
    host.Step(60);
    EXPECT_EQ(fired, 2);
}

// Finished waits and emptied host lists are kept for reuse: what an action holds must still go
// when its wait ends, and a reused entry or list must carry nothing of its earlier use.
TEST_F(EngineTest, RecycledWaitsLetGoOfTheirActionsAndKeepNothingOfAnEarlierUse) {
    GameObject* go1 = GameObject::Create("host1");
    GameObject* go2 = GameObject::Create("host2");
    Recorder* r1 = AddRecorder(go1, "h1");
    Recorder* r2 = AddRecorder(go2, "h2");
    // Each action keeps a copy of the pointer, so its use count tells how many actions are still
    // stored.
    auto token = std::make_shared<int>(0);
    // Three ways for a wait to end: this one is stopped, the next fires and the named one is
    // cancelled. Only the firing one adds to the token.
    WaitHandle stopped = r1->StartWait(Wait::ForSeconds(5), [token] { ++*token; });
    r1->StartWait(Wait::NextFrame(), [token] { ++*token; });
    r1->Invoke("A", 5, [token] { ++*token; });
    r1->StopWait(stopped);
    r1->CancelInvoke("A");
    host.Step();
    EXPECT_EQ(*token, 1);
    EXPECT_EQ(token.use_count(), 1) << "stopped, cancelled and fired waits hold nothing";

    // Host 1's list is empty now; host 2 takes it over, and host 1 ending its waits leaves host 2's.
    int fired = 0;
    r2->StartWait(Wait::NextFrame(), [&] { ++fired; });
    // This condition holds once the wait before it has fired, which gives 1 + 10 = 11. Two steps
    // are enough whether it is met in the first frame or the second.
    r2->StartWait(Wait::Until([&] { return fired > 0; }), [&] { fired += 10; });
    EXPECT_FALSE(r2->IsInvoking("A")) << "a reused entry has no name";
    // Cancelling a name that host 2 never used must not hit its unnamed waits.
    r2->CancelInvoke("A");
    go1->SetActive(false);
    host.Step(2);
    EXPECT_EQ(fired, 11);
    EXPECT_EQ(host.GetEngine().LiveWaitCount(), 0u);
}

TEST_F(EngineTest, WaitOnInactiveHostIsRefused) {
    GameObject* go = GameObject::Create("host");
    Recorder* r = AddRecorder(go, "h");
    go->SetActive(false);
    LogCapture log;
    EXPECT_TRUE(r->StartWait(Wait::NextFrame(), [] {}).IsNull());
    EXPECT_EQ(log.Count(LogLevel::Warning, "inactive"), 1);
}

TEST_F(EngineTest, UntilAndNextFrameWaits) {
    GameObject* go = GameObject::Create("host");
    Recorder* r = AddRecorder(go, "h");
    bool flag = false;
    int fired = 0;
    r->StartWait(Wait::Until([&] { return flag; }), [&] { ++fired; });
    r->StartWait(Wait::NextFrame(), [&] {
        ++fired;
        // A wait started by a wait runs no earlier than the next frame.
        r->StartWait(Wait::NextFrame(), [&] { fired += 10; });
    });
    // The first frame gives 1, the nested wait adds 10 in the second, and the condition, false
    // until then, adds 1 in the third: 1, 11, 12.
    host.Step();
    EXPECT_EQ(fired, 1);
    host.Step();
    EXPECT_EQ(fired, 11);
    flag = true;
    host.Step();
    EXPECT_EQ(fired, 12);
}

TEST_F(EngineTest, NamedDelayedCallsCancelByNameAndOnDestroy) {
    GameObject* go = GameObject::Create("host");
    Recorder* r = AddRecorder(go, "h");
    int a = 0, b = 0;
    r->Invoke("A", 0.5f, [&] { ++a; });
    r->Invoke("B", 0.5f, [&] { ++b; });
    EXPECT_TRUE(r->IsInvoking("A"));
    r->CancelInvoke("A");
    EXPECT_FALSE(r->IsInvoking("A"));
    go->SetActive(false);  // a named call outlives deactivation
    host.Step(30);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    go->SetActive(true);
    r->Invoke("A", 0.5f, [&] { ++a; });
    Destroy(go);
    host.Step(60);
    EXPECT_EQ(a, 0);
}

TEST_F(EngineTest, SceneLoadKeepsPersistentObjectsOnly) {
    SceneRegistry::Register("EngineTest.A", [] { AddRecorder(GameObject::Create("inA"), "inA"); });
    SceneRegistry::Register("EngineTest.B", [] { AddRecorder(GameObject::Create("inB"), "inB"); });
    // The host's own LoadScene has finished on return, so inA can be looked up without a step;
    // SceneManager's load waits for the frame to end.
    ASSERT_TRUE(host.LoadScene("EngineTest.A"));
    GameObject* keeper = GameObject::Create("keeper");
    GameObject* keptChild = GameObject::Create("child", keeper->GetTransform());
    DontDestroyOnLoad(keptChild);  // marks its root
    Ref<GameObject> keepRef(keeper);
    Ref<GameObject> inA(host.GetEngine().ActiveScene()->FindRoot("inA"));
    host.Step();

    SceneManager::LoadScene("EngineTest.B");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "EngineTest.A") << "the load waits for the end of the frame";
    host.Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "EngineTest.B");
    EXPECT_FALSE(inA);
    EXPECT_TRUE(keepRef);
    EXPECT_NE(host.GetEngine().FindByPath("keeper/child"), nullptr);
    EXPECT_NE(std::find(g_trace.begin(), g_trace.end(), "inA.OnDestroy"), g_trace.end());
    EXPECT_NE(std::find(g_trace.begin(), g_trace.end(), "inB.Awake"), g_trace.end());

    LogCapture log;
    SceneManager::LoadScene("EngineTest.Unknown");
    host.Step();
    EXPECT_EQ(log.Count(LogLevel::Error, "EngineTest.Unknown"), 1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "EngineTest.B");
}

TEST_F(EngineTest, ClockScalesDeltaAndCountsFrames) {
    Time::SetTimeScale(0.5f);
    // StepWith sets the raw frame length: 0.1 seconds at scale 0.5 give a delta of 0.05, while the
    // unscaled values keep 0.1.
    host.StepWith(0.1f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_NEAR(Time::TimeSinceStart(), 0.05, 1e-6);
    EXPECT_NEAR(Time::UnscaledTime(), 0.1, 1e-6);
    Time::SetTimeScale(-3);
    EXPECT_EQ(Time::TimeScale(), 0);
}

TEST_F(EngineTest, WaitsKeepTheirStartOrderWhileHostsEndDuringTheWaitPhase) {
    std::vector<GameObject*> gos;
    std::vector<Recorder*> rs;
    for (int i = 0; i < 3; ++i) {
        gos.push_back(GameObject::Create("host" + std::to_string(i)));
        rs.push_back(AddRecorder(gos.back(), "h" + std::to_string(i)));
    }
    std::vector<std::string> fired;
    // Builds an action that adds a fixed text to fired. The text is copied because the argument is
    // gone when the wait fires; fired itself must outlive the waits.
    auto note = [&](std::string s) { return [&fired, s] { fired.push_back(s); }; };
    std::vector<WaitHandle> handles;
    // Starting round by round mixes the hosts: h0a, h1a, h2a, h0b and so on. Firing host by host
    // instead of in start order would give another sequence.
    for (std::string round : {"a", "b", "c"})
        for (int i = 0; i < 3; ++i) {
            const std::string name = "h" + std::to_string(i) + round;
            handles.push_back(rs[i]->StartWait(Wait::NextFrame(), [&fired, &gos, name] {
                fired.push_back(name);
                if (name == "h2a") gos[1]->SetActive(false);  // h1's other waits end at once
            }));
        }
    rs[1]->Invoke("later", 0.05f, note("h1.invoke"));  // goes on while h1 is inactive
    rs[0]->StopWait(handles[0]);                       // h0a, the first of its host
    host.Step();
    // Nine waits were started: h0a was stopped, and h2a ends h1b and h1c by deactivating their
    // host, which leaves six in their start order.
    EXPECT_EQ(fired, (std::vector<std::string>{"h1a", "h2a", "h0b", "h2b", "h0c", "h2c"}));
    // The named call is due after 0.05 seconds, 3 frames at 60 per second, so it is the one still
    // alive after the first.
    EXPECT_EQ(host.GetEngine().LiveWaitCount(), 1u);
    EXPECT_TRUE(rs[1]->IsInvoking("later"));

    // A destroyed host takes its named call with it; a host made after it starts clean.
    fired.clear();
    rs[1]->StartWait(Wait::NextFrame(), note("refused"));
    Destroy(gos[1]);
    host.Step();
    Recorder* fresh = AddRecorder(GameObject::Create("fresh"), "f");
    fresh->StartWait(Wait::NextFrame(), note("f1"));
    // h0d sits between two waits of another host; ending it must leave both of them running in
    // order.
    rs[0]->StartWait(Wait::NextFrame(), note("h0d"));
    fresh->StartWait(Wait::NextFrame(), note("f2"));
    rs[0]->StopAllWaits();
    // Ending waits out of the middle of a host's list must leave the rest reachable.
    rs[2]->Invoke("x", 0.01f, note("x"));
    rs[2]->StartWait(Wait::NextFrame(), note("w1"));
    rs[2]->StartWait(Wait::NextFrame(), note("w2"));
    WaitHandle w3 = rs[2]->StartWait(Wait::NextFrame(), note("w3"));
    // One wait leaves from the front, one from the back, and StopAllWaits must still reach the two
    // in between.
    rs[2]->CancelInvoke("x");
    rs[2]->StopWait(w3);
    rs[2]->StopAllWaits();
    host.Step(5);
    EXPECT_EQ(fired, (std::vector<std::string>{"f1", "f2"}));
    EXPECT_EQ(host.GetEngine().LiveWaitCount(), 0u);
}

TEST_F(EngineTest, PhaseHandlersAddedOrRemovedDuringAPhase) {
    Engine& e = host.GetEngine();
    std::vector<std::string> ran;
    // The ids are captured by reference since the handlers that use them are made before the ids
    // are known.
    int c = 0, self = 0;
    // Limits the changes to a's first run; otherwise each frame would add another handler.
    bool first = true;
    e.AddPhaseHandler(FramePhase::Input, [&] {
        ran.push_back("a");
        if (!first) return;
        first = false;
        e.RemovePhaseHandler(c);  // later in this phase: skipped at once
        // A handler added during its own phase first runs in the next frame, behind those already
        // there.
        e.AddPhaseHandler(FramePhase::Input, [&] { ran.push_back("new"); });
    });
    // Forty characters are more than the common string classes store inline, so the text sits on
    // the heap, and reading it after the self-removal needs the handler's captures to be still
    // alive.
    self = e.AddPhaseHandler(FramePhase::Input, [&, tag = std::string(40, 'b')] {
        e.RemovePhaseHandler(self);
        ran.push_back(tag.substr(0, 1));  // its own state lives until it returns
    });
    c = e.AddPhaseHandler(FramePhase::Input, [&] { ran.push_back("c"); });
    e.AddPhaseHandler(FramePhase::Input, [&] { ran.push_back("d"); });
    host.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "d"}));
    ran.clear();
    host.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "d", "new"}));
}

namespace {
// Counts fixed steps and notes where in the frame they ran.
class FixedCounter : public Component {
public:
    int steps = 0;

protected:
    void FixedUpdate() override {
        ++steps;
        g_trace.push_back("fixed");
    }
};
}  // namespace

TEST_F(EngineTest, FixedStepRunsFiftyTimesASecondOfScaledTime) {
    Engine& e = host.GetEngine();
    auto* counter = GameObject::Create("fixed")->AddComponent<FixedCounter>();
    e.AddPhaseHandler(FramePhase::Physics, [] { g_trace.push_back("physics"); });
    host.StepWith(0.001f);  // starts the counter; the first frame steps at once
    EXPECT_EQ(counter->steps, 1);

    struct Case {
        float scale, frame;
        int steps;
    };
    // The 0.001 seconds of the first frame carry over: 0.061 gives 3 steps and leaves 0.001,
    // twice, and then 0.019 makes exactly 0.020 and one step. A rounding error there could push
    // that step into the next frame. The 10-second stall would be worth 500 steps; 8 run and the
    // rest is dropped.
    const Case cases[] = {
        {1, 0.060f, 3}, {1, 0.060f, 3}, {1, 0.019f, 1}, {1, 0.001f, 0},  // whole microseconds: no drift
        {0, 0.060f, 0}, {0, 5.0f, 0},                                      // paused: nothing, nothing saved up
        {2, 0.030f, 3},                                                    // scaled time
        {1, 10.0f, 8},                                                     // a stall is capped
        {1, 0.010f, 0},                                                    // and leaves no backlog
    };
    for (const Case& c : cases) {
        Time::SetTimeScale(c.scale);
        const int before = counter->steps;
        g_trace.clear();
        host.StepWith(c.frame);
        EXPECT_EQ(counter->steps - before, c.steps) << c.scale << " x " << c.frame;
        std::vector<std::string> pairs;
        // The pairs alternate because physics handlers run once per fixed step, not once per
        // frame; a frame with no step must leave the trace empty.
        for (int i = 0; i < c.steps; ++i) {
            pairs.push_back("fixed");
            pairs.push_back("physics");
        }
        EXPECT_EQ(g_trace, pairs) << "each step: FixedUpdate, then the trigger step";
    }
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
}
