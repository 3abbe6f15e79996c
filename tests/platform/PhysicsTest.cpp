// The physics stand-in: shape overlaps, box casts, trigger contacts, the layer matrix and
// presses on colliders.
#include <gtest/gtest.h>

#include <set>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/host/TestHost.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"

using namespace platform;

namespace {

// Shared by every Listener, so it records the order of calls across objects and not just within
// one.
std::vector<std::string> g_log;

// Logs "<object>:<hook>:<other object>" for the physics hooks and the frame hooks around them.
class Listener : public Component {
public:
    // The trigger callbacks run after their own entry is logged, so whatever they cause appears
    // later in the log. onUpdate is the reverse: it runs before the Update entry.
    std::function<void(Collider2D*)> onEnter, onExit;
    std::function<void()> onUpdate;
    int mouseDowns = 0;

protected:
    void Update() override {
        if (onUpdate) onUpdate();
        g_log.push_back(Name() + ":Update");
    }
    void LateUpdate() override { g_log.push_back(Name() + ":LateUpdate"); }
    void OnTriggerEnter2D(Collider2D* other) override {
        g_log.push_back(Name() + ":enter:" + other->Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay2D(Collider2D* other) override { g_log.push_back(Name() + ":stay:" + other->Name()); }
    void OnTriggerExit2D(Collider2D* other) override {
        g_log.push_back(Name() + ":exit:" + other->Name());
        if (onExit) onExit(other);
    }
    void OnMouseDown() override { ++mouseDowns; }
};

class PhysicsTest : public ::testing::Test {
protected:
    // The engine's first frame steps at once; spent here, each 20 ms frame is one trigger step.
    PhysicsTest() { host.StepWith(0.0f); }

    void SetUp() override { g_log.clear(); }

    // Solid and on layer 8 unless told otherwise. Size and trigger flag are set after the
    // component is added, so the tests rely on the world reading them when it casts or steps. The
    // depth is 0; a test that needs another sets the position again.
    GameObject* Box(const std::string& name, Vec2 pos, Vec2 size = {1, 1}, int layer = 8, bool trigger = false) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->GetTransform()->SetPosition({pos.x, pos.y, 0});
        auto* c = go->AddComponent<BoxCollider2D>();
        c->size = size;
        c->isTrigger = trigger;
        return go;
    }
    GameObject* Circle(const std::string& name, Vec2 pos, float radius, int layer = 8) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->GetTransform()->SetPosition({pos.x, pos.y, 0});
        go->AddComponent<CircleCollider2D>()->radius = radius;
        return go;
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.gameObject->Name());
        return out;
    }
    // The log without the frame hooks.
    static std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (auto& s : g_log)
            if (s.find(":Update") == std::string::npos && s.find(":LateUpdate") == std::string::npos) out.push_back(s);
        // Reading drains the log, frame hooks included, so each call returns just the events since
        // the one before. A test that looks at g_log directly has to do so before calling this.
        g_log.clear();
        return out;
    }

    // One step per frame is what lets the tests read Step(2) as exactly two rounds of trigger
    // events.
    TestHost host{0.02f};
    LogCapture log;
};

using Strings = std::vector<std::string>;

}  // namespace

TEST(PhysicsShapeTest, OverlapTable) {
    struct Case {
        const char* name;
        Shape2D a, b;
        bool overlap;
    };
    // A 2 by 2 box turned 45 degrees reaches sqrt(2), about 1.414, along x. A box centred at 2.3
    // has its face at 1.3 and is hit; at 2.5 the face is at 1.5 and is missed. The circle at (1.5,
    // 1.5) is 0.707 from the corner (1, 1), between the radii 0.6 and 0.75. Touching counts as
    // overlap.
    const Case cases[] = {
        {"boxes apart", Shape2D::Box({0, 0}, {2, 2}), Shape2D::Box({2.5f, 0}, {2, 2}), false},
        {"boxes overlapping", Shape2D::Box({0, 0}, {2, 2}), Shape2D::Box({1.5f, 0}, {2, 2}), true},
        {"boxes touching edges", Shape2D::Box({0, 0}, {2, 2}), Shape2D::Box({2, 0}, {2, 2}), true},
        {"boxes touching corners", Shape2D::Box({0, 0}, {2, 2}), Shape2D::Box({2, 2}, {2, 2}), true},
        {"rotated corner reaches", Shape2D::Box({0, 0}, {2, 2}, 45), Shape2D::Box({2.3f, 0}, {2, 2}), true},
        {"rotated corner short", Shape2D::Box({0, 0}, {2, 2}, 45), Shape2D::Box({2.5f, 0}, {2, 2}), false},
        // Their bounding boxes overlap; the rotated faces do not.
        {"rotated boxes side by side", Shape2D::Box({0, 0}, {2, 2}, 45), Shape2D::Box({2, 2}, {2, 2}, 45), false},
        {"rotated edge on rotated edge", Shape2D::Box({0, 0}, {2, 2}, 30), Shape2D::Box({0, 0}, {2, 2}, 30 + 90), true},
        {"circle near box face", Shape2D::Circle({1.4f, 0}, 0.5f), Shape2D::Box({0, 0}, {2, 2}), true},
        {"circle off box face", Shape2D::Circle({1.6f, 0}, 0.5f), Shape2D::Box({0, 0}, {2, 2}), false},
        {"circle touching box face", Shape2D::Circle({1.5f, 0}, 0.5f), Shape2D::Box({0, 0}, {2, 2}), true},
        {"circle off box corner", Shape2D::Box({0, 0}, {2, 2}), Shape2D::Circle({1.5f, 1.5f}, 0.6f), false},
        {"circle on box corner", Shape2D::Box({0, 0}, {2, 2}), Shape2D::Circle({1.5f, 1.5f}, 0.75f), true},
        {"circle on rotated box corner", Shape2D::Box({0, 0}, {2, 2}, 45), Shape2D::Circle({1.6f, 0}, 0.2f), true},
        {"circle off rotated box corner", Shape2D::Box({0, 0}, {2, 2}, 45), Shape2D::Circle({1.6f, 0}, 0.15f), false},
        {"circles touching", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2, 0}, 1), true},
        {"circles apart", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2.01f, 0}, 1), false},
        {"circle inside circle", Shape2D::Circle({0, 0}, 3), Shape2D::Circle({0.5f, 0}, 1), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Overlap(c.a, c.b), c.overlap) << c.name;
        // The answer may not depend on argument order, which matters most for the mixed pairs of
        // box and circle.
        EXPECT_EQ(Overlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
    }
}

TEST(PhysicsShapeTest, SweptBoxTable) {
    // The distance is compared for hits alone; the zeros in the rows that miss are fillers.
    struct Case {
        const char* name;
        Shape2D box;
        Vec2 dir;
        float maxDistance;
        Shape2D target;
        bool hit;
        float distance;
    };
    const Shape2D unit = Shape2D::Box({0, 0}, {1, 1});
    // Distances are how far the box travels until contact: 5 less two half widths is 4, just
    // beyond a reach of 3.9. On the diagonal, x closes after 2 / 0.6 = 3.33 and y after 3 / 0.8 =
    // 3.75, and the later one decides. The grazing circle is 0.4 above the corner, so it meets it
    // 0.3 before its centre: 5 - 0.3 - 0.5 = 4.2.
    const Case cases[] = {
        {"box ahead", unit, {1, 0}, 10, Shape2D::Box({5, 0}, {1, 1}), true, 4},
        {"box beyond reach", unit, {1, 0}, 3.9f, Shape2D::Box({5, 0}, {1, 1}), false, 0},
        {"box behind", unit, {1, 0}, 10, Shape2D::Box({-5, 0}, {1, 1}), false, 0},
        {"box overlapping at start", unit, {1, 0}, 10, Shape2D::Box({0.5f, 0.5f}, {1, 1}), true, 0},
        {"rotated target corner first", unit, {1, 0}, 10, Shape2D::Box({5, 0}, {1, 1}, 45), true, 5 - 0.5f - 0.70710678f},
        {"diagonal sweep", unit, {0.6f, 0.8f}, 10, Shape2D::Box({3, 4}, {1, 1}), true, 3.75f},
        {"circle ahead", unit, {1, 0}, 10, Shape2D::Circle({5, 0}, 0.5f), true, 4},
        // The circle meets the swept box's upper right corner.
        {"circle grazing a corner", unit, {1, 0}, 10, Shape2D::Circle({5, 0.9f}, 0.5f), true, 4.2f},
        {"circle passing above", unit, {1, 0}, 10, Shape2D::Circle({5, 1.1f}, 0.5f), false, 0},
        {"circle overlapping at start", unit, {1, 0}, 10, Shape2D::Circle({0.2f, 0}, 0.1f), true, 0},
        {"no direction: start only", unit, {0, 0}, 10, Shape2D::Box({5, 0}, {1, 1}), false, 0},
    };
    for (const Case& c : cases) {
        // No expected distance is negative, so a hit that left this unwritten would fail the
        // comparison below.
        float d = -1;
        EXPECT_EQ(SweepBox(c.box, c.dir, c.maxDistance, c.target, d), c.hit) << c.name;
        if (c.hit) {
            EXPECT_NEAR(d, c.distance, 1e-3f) << c.name;
        }
    }
}

TEST_F(PhysicsTest, BoxCastReturnsEveryHitNearestFirst) {
    // The cast box has a half width of 0.5, so "near" is met at 3 - 0.5 - 0.5 = 2, "hero" at 3,
    // "far" at 5 and "trigger" at 7. "start" already overlaps and counts as 0. They are created
    // out of distance order, so the result has to be sorted.
    Box("near", {3, 0});
    Circle("far", {6, 0}, 0.5f);
    Box("start", {0.3f, 0});
    Box("hero", {4, 0}, {1, 1}, 9);
    Box("trigger", {8, 0}, {1, 1}, 8, true);
    Box("behind", {-3, 0});
    Box("above", {5, 3});
    // This one and the next two stand directly in the path, at distances 1, 1.5 and 0.5. They
    // would show up in the lists below if colliders out of play were still cast against.
    Box("disabled", {2, 0})->GetComponent<Collider2D>()->SetEnabled(false);
    Box("inactive", {2.5f, 0})->SetActive(false);
    Destroy(Box("doomed", {1.5f, 0}));  // queued for destruction this frame

    // The mask keeps out the hero on layer 9. The trigger is in the result: casts report triggers
    // as well as solid colliders.
    auto hits = Physics2D::BoxCastAll({0, 0}, {1, 1}, 0, {1, 0}, 10, LayerMask::GetMask({8}));
    EXPECT_EQ(Names(hits), (Strings{"start", "near", "far", "trigger"}));
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_NEAR(hits[1].distance, 2, 1e-4f);
    EXPECT_NEAR(hits[2].distance, 5, 1e-4f);
    EXPECT_NEAR(hits[1].point.x, 2.5f, 1e-4f) << "the near face of the box hit";
    EXPECT_EQ(hits[1].transform, hits[1].collider->GetTransform());

    // Without a mask every layer counts, and the hero takes its place by distance between "near"
    // and "far".
    EXPECT_EQ(Names(Physics2D::BoxCastAll({0, 0}, {1, 1}, 0, {1, 0}, 10)), (Strings{"start", "near", "hero", "far", "trigger"}));
    EXPECT_EQ(Names(Physics2D::BoxCastAll({0, 0}, {1, 1}, 0, {1, 0}, 10, LayerMask::GetMask({9}))), (Strings{"hero"}));
    // A reach of 4 keeps the hero at 3 and drops "far" at 5 and "trigger" at 7.
    EXPECT_EQ(Names(Physics2D::BoxCastAll({0, 0}, {1, 1}, 0, {1, 0}, 4)), (Strings{"start", "near", "hero"})) << "distance limits";
    EXPECT_EQ(Names(Physics2D::BoxCastAll({0, 0}, {1, 1}, 0, {-1, 0}, 0)), (Strings{"start"})) << "no distance: overlaps only";

    // Reactivated and re-enabled colliders are back in the casts.
    host.Step();
    host.GetEngine().FindByPath("inactive")->SetActive(true);
    host.GetEngine().FindByPath("disabled")->GetComponent<Collider2D>()->SetEnabled(true);
    // The reach of 2.4 takes in "disabled" at 1, "inactive" at 1.5 and "near" at 2, and stops
    // short of "far". "doomed", at 0.5, would come second if the step had not removed it.
    EXPECT_EQ(Names(Physics2D::BoxCastAll({0, 0}, {1, 1}, 0, {1, 0}, 2.4f, LayerMask::GetMask({8}))), (Strings{"start", "disabled", "inactive", "near"}));
}

TEST_F(PhysicsTest, BoxCastTiesKeepTheOrderOfRegistration) {
    // All overlap the box at the start (distance 0), so only the registry's order sorts them.
    GameObject* first = Box("first", {0, 0});
    Box("second", {0.2f, 0});
    Box("third", {-0.2f, 0});
    Box("fourth", {0, 0.2f});
    // With no distance to travel every hit has distance 0, so any sort applied to the hits has to
    // leave equal ones in their order.
    auto cast = [] { return Names(Physics2D::BoxCastAll({0, 0}, {1, 1}, 0, {1, 0}, 0)); };
    EXPECT_EQ(cast(), (Strings{"first", "second", "third", "fourth"}));
    first->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(cast(), (Strings{"second", "third", "fourth"}));
    // Disabling took the collider out of the registry, and enabling appends it, so it does not get
    // its old place back. TriggerModel below depends on the same rule.
    first->GetComponent<Collider2D>()->SetEnabled(true);
    EXPECT_EQ(cast(), (Strings{"second", "third", "fourth", "first"})) << "back in at the end";
}

TEST_F(PhysicsTest, BoxCastAngleTurnsTheBox) {
    // A long thin box: flat it passes below the target, upright it sweeps across it.
    Box("target", {3, 0.8f}, {0.2f, 0.2f});
    // Flat, the box reaches up to y = 0.1, while the target's lower edge is at 0.7.
    EXPECT_TRUE(Physics2D::BoxCastAll({0, 0}, {2, 0.2f}, 0, {1, 0}, 10).empty());
    // Upright, it covers y from -1 to 1 and is 0.2 wide, so contact comes at 3 - 0.1 - 0.1 = 2.8.
    auto hits = Physics2D::BoxCastAll({0, 0}, {2, 0.2f}, 90, {1, 0}, 10);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 2.8f, 1e-4f);
}

TEST_F(PhysicsTest, WorldShapeFollowsPositionScaleAndRotation) {
    // Added at run time, as a summoned role does: radius 1, offset (-0.9, 0).
    GameObject* role = GameObject::Create("role");
    role->GetTransform()->SetPosition({10, 0, 0});
    role->GetTransform()->SetLocalScale({2, 2, 1});
    host.Step();
    auto* circle = role->AddComponent<CircleCollider2D>();
    circle->radius = 1;
    // The scale of 2 applies to the offset as well as the radius: the centre is 10 - 1.8 = 8.2 and
    // the circle spans 6.2 to 10.2 on x. The four points lie 0.1 inside or outside those ends.
    circle->offset = {-0.9f, 0};
    EXPECT_EQ(Physics2D::OverlapPoint({6.3f, 0}), circle) << "centre 8.2, radius 2";
    EXPECT_EQ(Physics2D::OverlapPoint({6.1f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({10.1f, 0}), circle);
    EXPECT_EQ(Physics2D::OverlapPoint({10.3f, 0}), nullptr);

    // Facing the other way flips the offset; circles take the larger scale.
    role->GetTransform()->SetLocalScale({-2, 1, 1});
    // The centre is now 10 + 1.8 = 11.8 and the radius 2, taken from the size of the -2 scale, so
    // the right end is 13.8. The next point, 1.9 above the centre, is inside although the y scale
    // is 1.
    EXPECT_EQ(Physics2D::OverlapPoint({13.7f, 0}), circle);
    EXPECT_EQ(Physics2D::OverlapPoint({11.8f, 1.9f}), circle);

    // A box turns with its parent and scales per axis.
    GameObject* parent = GameObject::Create("parent");
    // The quarter turn carries the child's local (1, 0) to world (0, 1) and swaps the box's axes.
    // Its local height of 0.5 is stretched by the parent's 3 and lies along world x.
    parent->GetTransform()->SetLocalEulerZ(90);
    parent->GetTransform()->SetLocalScale({1, 3, 1});
    GameObject* child = GameObject::Create("child", parent->GetTransform());
    child->GetTransform()->SetLocalPosition({1, 0, 0});
    auto* box = child->AddComponent<BoxCollider2D>();
    box->size = {1, 0.5f};  // world: 1 along y, 1.5 along x, centred at (0, 1)
    // The world box spans x from -0.75 to 0.75 and y from 0.5 to 1.5. Each of the two misses that
    // follow leaves it on one axis only.
    EXPECT_EQ(Physics2D::OverlapPoint({0.7f, 1.4f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 1.6f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.8f, 1}), nullptr);
    // The query box has a half width of 0.25: centred at 0.95 its left edge is at 0.7, inside
    // 0.75, and at 1.05 it is at 0.8, outside.
    EXPECT_EQ(Physics2D::OverlapBox({0.95f, 1}, {0.5f, 0.5f}, 0), box);
    EXPECT_EQ(Physics2D::OverlapBox({1.05f, 1}, {0.5f, 0.5f}, 0), nullptr);

    // A destroyed collider leaves the world with its object.
    Destroy(role);
    // Destruction is queued, so the collider is gone only after a frame. The child's box is then
    // the one left.
    host.Step();
    EXPECT_EQ(Physics2D::World().Colliders().size(), 1u);
}

TEST_F(PhysicsTest, TriggerEnterStayExitAcrossFrames) {
    // Half widths of 1 and 0.5 make the pair touch at a centre distance of 1.5. The test's places
    // 5 and 3 are therefore apart, and 1.2 overlaps.
    GameObject* hero = Box("hero", {0, 0}, {2, 2}, 9, true);
    GameObject* monster = Box("monster", {5, 0});
    hero->AddComponent<Listener>();
    auto* mover = monster->AddComponent<Listener>();
    host.Step();
    EXPECT_TRUE(Events().empty());

    // Moved into range by Update: the same frame's step sees it, before LateUpdate.
    g_log.clear();
    // The callback runs before the monster's Update entry, so the move is done when the trigger
    // step of this frame looks.
    mover->onUpdate = [&] { monster->GetTransform()->SetPosition({1.2f, 0, 0}); };
    host.Step();
    // Left in place, it would pull the monster back to 1.2 in every Update and undo the move out
    // of range further down.
    mover->onUpdate = nullptr;
    EXPECT_EQ(g_log, (Strings{"hero:Update", "monster:Update", "hero:enter:monster", "monster:enter:hero", "hero:LateUpdate",
                              "monster:LateUpdate"}));
    g_log.clear();
    host.Step(2);
    // Each step sends both sides one stay. The side whose collider was registered first hears
    // first, here the hero.
    EXPECT_EQ(Events(), (Strings{"hero:stay:monster", "monster:stay:hero", "hero:stay:monster", "monster:stay:hero"}));
    monster->GetTransform()->SetPosition({3, 0, 0});
    host.Step(2);
    // Two steps but a single exit per side: once the contact has ended, the second step has
    // nothing to report.
    EXPECT_EQ(Events(), (Strings{"hero:exit:monster", "monster:exit:hero"}));
    EXPECT_EQ(Physics2D::World().ContactCount(), 0u);

    // Two solid colliders never trigger; two triggers do.
    hero->GetComponent<Collider2D>()->isTrigger = false;
    monster->GetTransform()->SetPosition({0, 0, 0});
    host.Step();
    EXPECT_TRUE(Events().empty());
    // Nothing moves here. The pair already overlaps, so turning the flags on is enough to begin a
    // contact at the next step.
    hero->GetComponent<Collider2D>()->isTrigger = true;
    monster->GetComponent<Collider2D>()->isTrigger = true;
    host.Step();
    EXPECT_EQ(Events(), (Strings{"hero:enter:monster", "monster:enter:hero"}));
}

TEST_F(PhysicsTest, DestroyDuringATriggerHandler) {
    GameObject* hero = Box("hero", {0, 0}, {4, 4}, 9, true);
    // The boxes a and b overlap each other too, but both are solid, so the only pairs that count
    // are those with the hero.
    GameObject* a = Box("a", {0.5f, 0});
    GameObject* b = Box("b", {-0.5f, 0});
    a->AddComponent<Listener>();
    b->AddComponent<Listener>();
    auto* heroListener = hero->AddComponent<Listener>();
    std::string exitSaw;
    heroListener->onEnter = [&](Collider2D* other) {
        if (other->GetGameObject() != a) return;
        // Called while the step is still sending events. The hero's enter has been logged but a
        // has not been told yet, and a queued destruction is enough to keep its enter from being
        // sent.
        Destroy(a);
        Destroy(b);  // its pair with the hero comes later in the same step
    };
    // The path is copied out inside the handler because the collider does not outlive the frame.
    heroListener->onExit = [&](Collider2D* other) { exitSaw = other->GetGameObject()->Path(); };
    host.Step();
    // No exit names b, since the hero never heard it enter. An exit goes only to a side that was
    // sent the enter.
    EXPECT_EQ(Events(), (Strings{"hero:enter:a", "hero:exit:a"})) << "a and b hear nothing; the hero hears a leave";
    EXPECT_EQ(exitSaw, "a") << "the leaving collider is whole during the exit";
    host.Step(2);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(Physics2D::World().ContactCount(), 0u);
    EXPECT_EQ(Physics2D::World().Colliders().size(), 1u);
}

TEST_F(PhysicsTest, MovesInATriggerHandlerCountFromTheNextStep) {
    GameObject* hero = Box("hero", {0, 0}, {2, 2}, 9, true);
    GameObject* a = Box("a", {0.5f, 0});
    GameObject* b = Box("b", {-0.5f, 0});
    GameObject* c = Box("c", {20, 0});
    for (GameObject* go : {a, b, c}) go->AddComponent<Listener>();
    hero->AddComponent<Listener>()->onEnter = [&](Collider2D* other) {
        // Without this guard the callback would also run for the enters of b and c and set the
        // same places again.
        if (other->GetGameObject() != a) return;
        b->GetTransform()->SetPosition({50, 0, 0});
        // The box c was far off when the step began, so it is not in this step's events although
        // it now overlaps the hero.
        c->GetTransform()->SetPosition({0, 0.5f, 0});
    };
    host.Step();
    EXPECT_EQ(Events(), (Strings{"hero:enter:a", "a:enter:hero", "hero:enter:b", "b:enter:hero"})) << "the places of the step's start";
    host.Step();
    // The steps's order shows here: first the enters and stays of the pairs that overlap, then the
    // exits of those that no longer do.
    EXPECT_EQ(Events(), (Strings{"hero:stay:a", "a:stay:hero", "hero:enter:c", "c:enter:hero", "hero:exit:b", "b:exit:hero"}));
}

TEST_F(PhysicsTest, DisablingOrDeactivatingEndsTheContact) {
    GameObject* hero = Box("hero", {0, 0}, {2, 2}, 9, true);
    GameObject* monster = Box("monster", {0.5f, 0});
    hero->AddComponent<Listener>();
    monster->AddComponent<Listener>();
    auto* collider = monster->GetComponent<Collider2D>();
    host.Step();
    EXPECT_EQ(Events(), (Strings{"hero:enter:monster", "monster:enter:hero"}));

    collider->SetEnabled(false);
    // Read without a step in between: the exits are sent from inside SetEnabled, not from the next
    // trigger step.
    EXPECT_EQ(Events(), (Strings{"hero:exit:monster", "monster:exit:hero"})) << "at once, to both objects still in play";
    host.Step();
    EXPECT_TRUE(Events().empty());
    // Coming back is not symmetrical with leaving: the enter waits for the next step, even though
    // the shapes overlap right away.
    collider->SetEnabled(true);
    host.Step();
    EXPECT_EQ(Events(), (Strings{"hero:enter:monster", "monster:enter:hero"}));

    monster->SetActive(false);
    EXPECT_EQ(Events(), (Strings{"hero:exit:monster"})) << "an inactive object hears nothing";
    monster->SetActive(true);
    host.Step();
    EXPECT_EQ(Events(), (Strings{"hero:enter:monster", "monster:enter:hero"}));

    // A disabled listener hears nothing; the other one still does.
    monster->GetComponent<Listener>()->SetEnabled(false);
    // Destruction does not end the contact on the spot as the two switches above do. The hero's
    // exit comes with the next step.
    Destroy(monster);
    host.Step();
    EXPECT_EQ(Events(), (Strings{"hero:exit:monster"}));
}

TEST_F(PhysicsTest, LayerCollisionMatrix) {
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9)) << "every pair collides by default";
    GameObject* hero = Box("hero", {0, 0}, {2, 2}, 9, true);
    Box("monster", {0.5f, 0}, {1, 1}, 8);
    // It shares the hero's layer, so it shows that ignoring the pair 8 and 9 leaves 9 with itself
    // alone.
    Box("ally", {-0.5f, 0}, {1, 1}, 9);
    hero->AddComponent<Listener>();
    host.Step();
    EXPECT_EQ(Events(), (Strings{"hero:enter:monster", "hero:enter:ally"}));

    // Set as (9, 8) and read back as (8, 9): the order of the two layers does not matter.
    Physics2D::IgnoreLayerCollision(9, 8, true);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 9));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(9, 9));
    host.Step();
    // Ignoring the pair ends a contact that is already running, with an exit at the next step,
    // though nothing has moved.
    EXPECT_EQ(Events(), (Strings{"hero:stay:ally", "hero:exit:monster"}));
    host.Step();
    EXPECT_EQ(Events(), (Strings{"hero:stay:ally"}));

    Physics2D::IgnoreLayerCollision(8, 9, false);
    host.Step();
    // The contact had ended, so lifting the rule gives a fresh enter and not a stay. The monster
    // is reported first again because its collider was registered before the ally's.
    EXPECT_EQ(Events(), (Strings{"hero:enter:monster", "hero:stay:ally"}));

    // A layer number of 40 is answered with one logged error.
    Physics2D::IgnoreLayerCollision(8, 40, true);
    EXPECT_EQ(log.Count(LogLevel::Error, "IgnoreLayerCollision"), 1);
}

TEST_F(PhysicsTest, PressOnAColliderCallsOnMouseDown) {
    Camera* cam = Camera::CreateMain();
    cam->GetTransform()->SetPosition({0, 0, -10});
    GameObject* back = Box("back", {1, 1}, {2, 2});
    GameObject* front = Box("front", {1, 1}, {1, 1});
    // Box puts everything at depth 0. With the camera at z = -10, the move to -1 makes this one 9
    // away against 10 for "back".
    front->GetTransform()->SetPosition({1, 1, -1});  // nearer the camera
    GameObject* later = Box("later", {3, 1}, {1, 1});
    GameObject* last = Box("last", {3, 1}, {1, 1});  // same depth, made last
    auto* backL = back->AddComponent<Listener>();
    auto* frontL = front->AddComponent<Listener>();
    auto* laterL = later->AddComponent<Listener>();
    auto* lastL = last->AddComponent<Listener>();
    host.Step();

    EXPECT_TRUE(PointerDriver::Click(front));
    // Counts are read after two frames per click, which gives the press and its release time to
    // pass through the input.
    host.Step(2);
    EXPECT_EQ(frontL->mouseDowns, 1);
    EXPECT_EQ(backL->mouseDowns, 0);
    EXPECT_TRUE(PointerDriver::Click(last));
    EXPECT_FALSE(PointerDriver::Click(later)) << "covered by the collider made after it";
    host.Step(4);
    // One press came from its own click and the other from the click aimed at "later". A covered
    // target makes Click return false, but the press still lands on whatever lies on top.
    EXPECT_EQ(lastL->mouseDowns, 2);
    EXPECT_EQ(laterL->mouseDowns, 0);

    // A graphic that takes rays keeps the press for the UI.
    GameObject* canvas = GameObject::CreateUi("Canvas");
    canvas->AddComponent<Canvas>();
    // The image is fully transparent and yet blocks the press: what counts is raycastTarget, not
    // what can be seen.
    Image* cover = UiFactory::AddImage(UiFactory::FullScreen(canvas, "cover"), "", Color::Clear());
    host.Step();
    EXPECT_FALSE(PointerDriver::Click(front));
    host.Step(2);
    EXPECT_EQ(frontL->mouseDowns, 1);
    EXPECT_EQ(backL->mouseDowns, 0);
    cover->raycastTarget = false;  // a graphic that lets rays through does not
    EXPECT_TRUE(PointerDriver::Click(front));
    host.Step(2);
    EXPECT_EQ(frontL->mouseDowns, 2);
}

namespace {

// A brute-force reference for the trigger step: every pair of the registry in registration
// order, shapes tested directly, contacts in a plain list. It predicts the exact log.
class TriggerModel {
public:
    // Registration order decides who hears first and which pair comes first, so a collider has to
    // be passed here at the moment it joins the world, including each time it is switched back on.
    void Registered(Collider2D* c) { registry_.push_back(c); }
    // A collider whose object has no listener: the step tracks its contacts but nobody logs.
    void Made(const Collider2D* c, bool listens) {
        // The set holds bare addresses of colliders that may be long gone, so an old entry could
        // silence a newcomer unless it is removed here.
        if (listens) deaf_.erase(c);  // a new collider may take a freed one's address
        else deaf_.insert(c);
    }
    // After a collider left the registry at once (disabled or deactivated): its exits.
    void Unregistered(Collider2D* c, Strings& out) {
        // Exits go out in the order in which the contacts began. After an erase the index stays
        // put, because the next contact has moved into that slot.
        std::erase(registry_, c);
        for (size_t i = 0; i < contacts_.size();) {
            if (contacts_[i].a == c || contacts_[i].b == c) {
                Exit(contacts_[i], out);
                contacts_.erase(contacts_.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }
    // Destroyed colliders leave the registry at the end of the frame, with nothing to hear.
    void Freed(Collider2D* c) { std::erase(registry_, c); }

    // Returns what the next host step should log and moves the model's contacts on by one step, so
    // it is called exactly once per frame. It reads live shapes and flags and must therefore run
    // before the host steps.
    Strings PredictStep() {
        Strings out;
        // Runs parallel to contacts_ and has to grow with it: a new contact adds an entry to both.
        std::vector<bool> seen(contacts_.size(), false);
        for (size_t i = 0; i < registry_.size(); ++i) {
            Collider2D* a = registry_[i];
            if (!InPlay(a)) continue;
            for (size_t j = i + 1; j < registry_.size(); ++j) {
                Collider2D* b = registry_[j];
                // A pair counts only if both are in play, at least one is a trigger and they
                // belong to different objects. Two solid colliders are skipped before their shapes
                // are tested.
                if (!InPlay(b) || (!a->isTrigger && !b->isTrigger) || a->GetGameObject() == b->GetGameObject()) continue;
                if (Physics2D::GetIgnoreLayerCollision(a->GetGameObject()->Layer(), b->GetGameObject()->Layer())) continue;
                if (!Overlap(a->WorldShape(), b->WorldShape())) continue;
                // The search accepts the pair either way round, so no pair is stored twice. If
                // nothing matches, k equals the size, which is also the index the new contact
                // gets.
                size_t k = 0;
                while (k < contacts_.size() && !((contacts_[k].a == a && contacts_[k].b == b) || (contacts_[k].a == b && contacts_[k].b == a))) ++k;
                if (k == contacts_.size()) {
                    contacts_.push_back({a, b});
                    seen.push_back(false);
                }
                seen[k] = true;
                // Knows answers and marks in one call, so it runs once for each side and step. It
                // runs even for a collider without a listener, whose contact moves from enter to
                // stay while Say drops the line.
                Say(out, a, (contacts_[k].a == a ? Knows(contacts_[k].aKnows) : Knows(contacts_[k].bKnows)) + b->Name());
                Say(out, b, (contacts_[k].a == b ? Knows(contacts_[k].aKnows) : Knows(contacts_[k].bKnows)) + a->Name());
            }
        }
        // Survivors keep their order, and exits are added after all enters and stays, in the order
        // the contacts began. That is the order the real log is compared with.
        std::vector<Contact> kept;
        for (size_t k = 0; k < contacts_.size(); ++k) {
            if (seen[k]) kept.push_back(contacts_[k]);
            else Exit(contacts_[k], out);
        }
        contacts_ = kept;
        return out;
    }
    size_t RegistrySize() const { return registry_.size(); }
    size_t ContactCount() const { return contacts_.size(); }

private:
    struct Contact {
        Collider2D* a;
        Collider2D* b;
        // Set once the side has been sent its enter. Exit checks it, so a side that was never told
        // of the contact is not told of its end.
        bool aKnows = false, bKnows = false;
    };
    // Destruction may be queued on a parent alone, so the whole chain upwards is checked. The
    // collider's enabled flag is left out on purpose here: an object whose collider was just
    // disabled still hears the exit.
    static bool Hears(const Collider2D* c) {
        if (!c->GetGameObject()->ActiveInHierarchy()) return false;
        for (Transform* t = c->GetTransform(); t; t = t->Parent())
            if (t->GetGameObject()->IsDestroying()) return false;
        return true;
    }
    // Stricter than Hears: to touch anything the collider itself must also be enabled and not on
    // its way out.
    bool InPlay(const Collider2D* c) const { return c->Enabled() && Hears(c) && !c->IsDestroying(); }
    static std::string Knows(bool& knows) {
        bool was = knows;
        knows = true;
        return was ? ":stay:" : ":enter:";
    }
    void Say(Strings& out, const Collider2D* self, const std::string& what) const {
        if (!deaf_.count(self)) out.push_back(self->Name() + what);
    }
    // Hearing is judged at the moment of the exit. An object that has been deactivated gets
    // nothing, while the other side still gets its exit.
    void Exit(const Contact& k, Strings& out) const {
        if (k.aKnows && Hears(k.a)) Say(out, k.a, ":exit:" + k.b->Name());
        if (k.bKnows && Hears(k.b)) Say(out, k.b, ":exit:" + k.a->Name());
    }
    std::set<const Collider2D*> deaf_;

    // In order of registration, with colliders that were switched back on at the end. The pair
    // loop takes its order from it.
    std::vector<Collider2D*> registry_;
    std::vector<Contact> contacts_;
};

}  // namespace

// Only objects with a component that overrides a trigger hook are sent to; the override may be
// protected or private, or come from a base between the class and Component.
class Bare : public Component {};
// Declares no hook of its own; it counts because it inherits overrides from Listener.
class FromListener : public Listener {};
class OnlyExit : public Component {
    void OnTriggerExit2D(Collider2D*) override {}
};
// Checked at compile time, so a change that loses one of these cases stops the build instead of
// silently dropping events.
static_assert(!Component::HandlesTriggers<Bare>() && !Component::HandlesTriggers<BoxCollider2D>());
static_assert(Component::HandlesTriggers<Listener>() && Component::HandlesTriggers<FromListener>() &&
              Component::HandlesTriggers<OnlyExit>());

// Colliders placed on a coarse grid (so that edges often meet exactly), some far from the
// origin, rotated, scaled, under parents, a few huge; every frame some move, turn, switch off
// or on, are destroyed or made; some have no listener, and layer 8 ignores itself. The step's log
// must be the reference's, event for event.
TEST_F(PhysicsTest, TriggerStepMatchesAllPairsReference) {
    // The seed is fixed and the engine's output is set by the C++ standard, so a failing frame
    // number comes up again on the next run. Adding or removing one draw changes everything after
    // it.
    std::mt19937 rng(20261227);
    // Gives 0 to n - 1. Taking the remainder directly keeps the draws the same across standard
    // libraries, which the standard's distributions do not promise.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
    auto gridPos = [&](float originX) {
        // Places are multiples of 0.25, up to 11.75 along x and 2.75 along y from the origin. Such
        // values are exact in a float, even around 1000, so unrotated edges can meet with no
        // rounding gap.
        return Vec3{originX + static_cast<float>(pick(48)) * 0.25f, static_cast<float>(pick(12)) * 0.25f, 0};
    };
    const float origins[] = {0, 1000, -250.5f};
    TriggerModel model;
    // A Ref turns empty once its object is destroyed, which is how the loop below learns who has
    // gone.
    std::vector<Ref<GameObject>> objects;
    int made = 0;
    auto make = [&](Transform* parent) {
        std::string name = "o" + std::to_string(made++);
        GameObject* go = GameObject::Create(name, parent);
        go->SetLayer(8 + pick(3));
        if (!parent) go->GetTransform()->SetPosition(gridPos(origins[pick(3)]));
        else go->GetTransform()->SetLocalPosition({static_cast<float>(pick(5)) * 0.5f - 1, 0, 0});
        // Zero is listed twice, so two in five stay unrotated and edges can meet along their full
        // length.
        const float angles[] = {0, 0, 30, 45, 90};
        go->GetTransform()->SetLocalEulerZ(angles[pick(5)]);
        const bool listens = pick(5) != 0;
        if (listens) go->AddComponent<Listener>();
        Collider2D* c;
        if (pick(4) == 0) {
            auto* circle = go->AddComponent<CircleCollider2D>();
            circle->radius = 0.25f * static_cast<float>(1 + pick(4));
            c = circle;
        } else {
            auto* box = go->AddComponent<BoxCollider2D>();
            // About one box in forty is 5000 wide. It reaches across all three origins and so
            // touches objects from every cluster.
            box->size = pick(40) == 0 ? Vec2{5000, 5000} : Vec2{0.5f * static_cast<float>(1 + pick(3)), 0.5f * static_cast<float>(1 + pick(2))};
            c = box;
        }
        c->isTrigger = pick(2) == 0;
        // Called right after the component was added, so the model's registry grows in the same
        // order as the world's.
        model.Registered(c);
        model.Made(c, listens);
        objects.emplace_back(go);
        return go;
    };
    for (int i = 0; i < 60; ++i) {
        GameObject* go = make(nullptr);
        if (pick(4) == 0) {
            // A negative scale mirrors the child's offset. These are the only parents made, so
            // every nested collider sits under a flipped or stretched one.
            go->GetTransform()->SetLocalScale({pick(2) ? -2.0f : 1.5f, 1, 1});
            make(go->GetTransform());
        }
    }
    Physics2D::IgnoreLayerCollision(9, 10, true);
    Physics2D::IgnoreLayerCollision(8, 8, true);
    // Exits expected outside the step, from colliders switched off between frames. They are
    // compared on their own, before the step is predicted.
    Strings immediate;
    auto collider = [](GameObject* go) { return go->GetComponent<Collider2D>(); };

    for (int frame = 0; frame < 300; ++frame) {
        // Collected once per frame. The raw pointers hold through all six operations because a
        // queued destruction takes effect only in host.Step. An object may be picked more than
        // once.
        std::vector<GameObject*> alive;
        for (auto& r : objects)
            if (GameObject* go = r.Get()) alive.push_back(go);
        for (int op = 0; op < 6 && !alive.empty(); ++op) {
            GameObject* go = alive[static_cast<size_t>(pick(static_cast<int>(alive.size())))];
            // Deactivating a parent would take the child's collider out with it, but the
            // comparison below follows only the picked collider. Hence just objects without
            // children are switched.
            bool leaf = go->GetTransform()->ChildCount() == 0;
            Collider2D* c = collider(go);
            bool wasIn = c->Enabled() && go->ActiveInHierarchy();
            switch (pick(10)) {
            case 0: c->SetEnabled(!c->Enabled()); break;
            case 1:
                if (leaf) go->SetActive(!go->ActiveSelf());
                break;
            case 2:
                if (pick(3) == 0) Destroy(go);
                break;
            // The new collider is already registered with the model by make, so the before and
            // after check of the picked one is skipped.
            case 3: make(nullptr); continue;
            case 4: go->GetTransform()->SetLocalEulerZ(go->GetTransform()->LocalEulerZ() + 15); break;
            // Five of the ten draws end here, so moves are the most common change: up to 0.5 along
            // x and 0.25 along y, still in grid steps.
            default: {
                Vec3 p = go->GetTransform()->LocalPosition();
                p.x += static_cast<float>(pick(5) - 2) * 0.25f;
                p.y += static_cast<float>(pick(3) - 1) * 0.25f;
                go->GetTransform()->SetLocalPosition(p);
            }
            }
            // Comparing before with after covers both switches in one place. A disabled collider
            // on an object that is deactivated as well was already out, so it is not removed
            // twice.
            bool isIn = c->Enabled() && go->ActiveInHierarchy();
            if (wasIn && !isIn) model.Unregistered(c, immediate);
            if (!wasIn && isIn) model.Registered(c);
        }
        // Also fails if a move, a turn or a queued destruction sent an event on the spot: before
        // the step, only switching off may do that.
        ASSERT_EQ(Events(), immediate) << "frame " << frame;
        immediate.clear();
        Strings expected = model.PredictStep();
        // The collider's address is saved beside the Ref because a destroyed object can no longer
        // be asked for it. Freed only compares the address and does not follow it.
        std::vector<std::pair<Ref<GameObject>, Collider2D*>> doomed;
        for (auto& r : objects)
            if (GameObject* go = r.Get()) doomed.emplace_back(r, collider(go));
        host.Step();
        ASSERT_EQ(Events(), expected) << "frame " << frame;
        for (auto& [r, c] : doomed)
            if (!r) model.Freed(c);
        std::erase_if(objects, [](const Ref<GameObject>& r) { return !r; });
        // Equal logs could hide a stale entry that makes no event yet, so the sizes of registry
        // and contact list are compared on each frame too.
        ASSERT_EQ(Physics2D::World().Colliders().size(), model.RegistrySize()) << "frame " << frame;
        ASSERT_EQ(Physics2D::World().ContactCount(), model.ContactCount()) << "frame " << frame;
    }
}

// Pairs at the edge of touching: the step must count exactly what the shapes say.
TEST_F(PhysicsTest, TriggerContactAtTheEdges) {
    struct Case {
        const char* name;
        Vec2 posA, sizeA;
        float angleA;
        Vec2 posB, sizeB;
        float angleB;
        bool contact;
    };
    // A gap of 0.000005 still counts as contact and one of 0.0001 does not. The turned pair has
    // overlapping bounds, but its faces are 2.83 - 2 = 0.83 apart. The last huge box ends at
    // 500000, and the small one begins at 500000.5.
    const Case cases[] = {
        {"edges touching", {0, 0}, {1, 1}, 0, {1, 0}, {1, 1}, 0, true},
        {"a gap inside the skin", {0, 0}, {1, 1}, 0, {1.000005f, 0}, {1, 1}, 0, true},
        {"a gap beyond the skin", {0, 0}, {1, 1}, 0, {1.0001f, 0}, {1, 1}, 0, false},
        {"corners a skin apart on the diagonal", {0, 0}, {1, 1}, 0, {1.000006f, 1.000006f}, {1, 1}, 0, true},
        {"rotated: bounds meet, faces do not", {0, 0}, {2, 2}, 45, {2, 2}, {2, 2}, 45, false},
        {"rotated corner reaches", {0, 0}, {2, 2}, 45, {2.3f, 0}, {2, 2}, 0, true},
        {"rotated corner short", {0, 0}, {2, 2}, 45, {2.5f, 0}, {2, 2}, 0, false},
        {"touching far along the road", {1000, 0}, {1, 1}, 0, {1001, 0.5f}, {1, 1}, 0, true},
        {"a huge box over everything", {0, 0}, {1e6f, 1e6f}, 0, {-4000, 3000}, {1, 1}, 30, true},
        {"a huge box far off", {0, 0}, {1e6f, 1e6f}, 0, {500001, 0}, {1, 1}, 0, false},
    };
    for (const Case& c : cases) {
        GameObject* a = Box("a", c.posA, c.sizeA, 8, true);
        a->GetTransform()->SetLocalEulerZ(c.angleA);
        GameObject* b = Box("b", c.posB, c.sizeB);
        b->GetTransform()->SetLocalEulerZ(c.angleB);
        host.Step();
        // Neither object has a listener. The world tracks the contact all the same, so the count
        // can be checked without any event.
        EXPECT_EQ(Physics2D::World().ContactCount(), c.contact ? 1u : 0u) << c.name;
        Destroy(a);
        Destroy(b);
        host.Step();
    }
    // Near-touching boxes at off-grid places far from the origin, where rounding is larger
    // than the skin: the step agrees with the shapes each time.
    for (int k = 0; k < 400; ++k) {
        // Around 1000, neighbouring floats are about 0.00006 apart, more than the gap of 0.000005
        // accepted above, so rounding alone can decide whether these boxes touch.
        float x = 1000.0f + static_cast<float>(k) * 0.0173f, w = 0.3f + static_cast<float>(k % 7) * 0.01f;
        GameObject* a = Box("a", {x, 0}, {w, w}, 8, true);
        // The centres are one full width apart, so the faces would meet exactly but for rounding.
        // The y shift of at most 0.2 stays below the smallest width, 0.3, so the x gap decides.
        GameObject* b = Box("b", {x + w, static_cast<float>(k % 3) * 0.1f}, {w, w});
        a->GetTransform()->SetLocalEulerZ(static_cast<float>(k % 4) * 0.001f);
        // The expected answer is taken from the shapes themselves, before the step, instead of
        // being worked out by hand for each k.
        bool overlap = Overlap(a->GetComponent<Collider2D>()->WorldShape(), b->GetComponent<Collider2D>()->WorldShape());
        host.Step();
        EXPECT_EQ(Physics2D::World().ContactCount(), overlap ? 1u : 0u) << "k = " << k;
        // Both go before the next round, since the contact count covers the whole world and
        // leftovers would be added to it.
        Destroy(a);
        Destroy(b);
        host.Step();
    }
}
