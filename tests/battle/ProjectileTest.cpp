// Bullets and fly props against real trigger colliders, stepped through the engine's frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../role/RoleFixture.h"
#include "battle/FlyPropMgr.h"
#include "battle/skill/FlyProp.h"
#include "battle/skill/NormalBullet.h"
#include "data/config/SkillConfigExpond.h"
#include "data/config/SkillConfigMgr.h"
#include "framework/BulletMgr.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"

namespace game {
namespace {

using platform::Vec3;

// Shoots pooled bullets and registered fly props past role bodies and checks what their events
// report. A bullet is taken from the pool, shot, and then given its listeners; when its flight
// ends it goes back, so the next taker may get the same copy. A fly prop is a component put on an
// existing object and removed again when it stops. Frames are stepped by hand at about a sixtieth
// of a second, so 60 steps make one second of flight.
class ProjectileTest : public RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        bulletMgr = platform::GameObject::Create("BulletMgr")->AddComponent<BulletMgr>();
        flyPropMgr = platform::GameObject::Create("FlyPropMgr")->AddComponent<FlyPropMgr>();
    }
    void TearDown() override {
        // The time scale is global, so it is restored here even when a paused test stopped at a
        // failed assertion.
        platform::Time::SetTimeScale(1);
        RoleFixture::TearDown();
    }

    // A role with a body box at x, tagged for its camp.
    TestRole* Body(const std::string& name, float x, CampEnum camp, const char* tag) {
        TestRole* role = MakeRole(name, camp);
        role->GetGameObject()->SetTag(tag);
        role->GetTransform()->SetPosition({x, 0, 0});
        // One unit wide and centred on the role, so a body at x = 2 is met from about 1.5 on.
        role->GetGameObject()->AddComponent<platform::BoxCollider2D>()->size = {1, 2};
        return role;
    }
    // The pool keeps the object. The pointer is good for one flight, since after that the same
    // copy can be handed to another shooter.
    NormalBullet* TakeBullet(const std::string& key = "arrow1") {
        platform::GameObject* go = bulletMgr->GetBulletBySkillEffect(key);
        EXPECT_TRUE(go);
        return go ? go->GetComponent<NormalBullet>() : nullptr;
    }

    BulletMgr* bulletMgr = nullptr;
    FlyPropMgr* flyPropMgr = nullptr;
};

TEST_F(ProjectileTest, ReusedBulletFacesItsNewFlightAndOnlyItsNewShooterHearsIt) {
    struct Case {
        bool firstLeft, secondLeft;
    };
    // All four pairs of directions, because the facing left by the first flight could leak into
    // the second.
    for (Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.firstLeft) + "," + std::to_string(c.secondLeft));
        NormalBullet* bullet = TakeBullet();
        int firstOver = 0, firstTouch = 0, secondOver = 0;
        bullet->Shoot({0, 0, 0}, 20, c.firstLeft, CampEnum::Evil, 1, "arrow1");
        bullet->BindTouchEnemyEvent([&](BulletBase*, RoleBase*) { ++firstTouch; });
        bullet->BindBulletOverEvent([&](BulletBase*) { ++firstOver; });
        // A positive x scale belongs to a flight to the left, a negative one to the right.
        EXPECT_EQ(bullet->GetTransform()->LocalScale().x > 0, c.firstLeft);
        host.Step(30);
        // The flight has to be over, or the pool would not have this copy to hand out again.
        ASSERT_EQ(firstOver, 1);

        // The pool hands the same copy out again; the new shooter binds no over listener.
        NormalBullet* again = TakeBullet();
        ASSERT_EQ(again, bullet);
        again->Shoot({0, 0, 0}, 20, c.secondLeft, CampEnum::Evil, 1, "arrow1");
        EXPECT_EQ(again->GetTransform()->LocalScale().x > 0, c.secondLeft);
        EXPECT_FLOAT_EQ(std::fabs(again->GetTransform()->LocalScale().x), 1);
        // Listens on the event itself under its own key. Binding an over listener here would blur
        // whether the first shooter's one is really gone.
        again->maxDistanceEvent.AddListener(this, "probe", [&](BulletBase*) { ++secondOver; });
        // Half way along the second flight: a maximum of 1 ends 4 units out, so the monster stands
        // at 2 or -2. A touch listener left from the first flight would count it.
        TestRole* monster = Body("m", again->GetFinalXByMaxDistance(1) * 0.5f, CampEnum::Evil, "Monster");
        host.Step(30);
        // The listener refers to a local of this round, while the bullet lives on in the pool and
        // flies again in the next one.
        again->maxDistanceEvent.RemoveListener(this, "probe");
        EXPECT_EQ(secondOver, 1);
        EXPECT_EQ(firstOver, 1) << "the previous shooter would complete the wrong controller";
        EXPECT_EQ(firstTouch, 0);
        platform::Destroy(monster->GetGameObject());
        // Destruction takes a frame to finish, and the old monster must not stand in the next
        // round's path.
        host.Step();
    }
}

TEST_F(ProjectileTest, FlightCoversMaxDistancePlusThreeInMaxDistanceOverSpeed) {
    NormalBullet* bullet = TakeBullet();
    std::vector<std::string> order;
    // From 10 to the left with a maximum of 4 the bullet ends at 10 - (4 + 3) = 3, after 4 / 2 = 2
    // s. It thus moves at 3.5 units a second, not at the 2 it was given.
    bullet->Shoot({10, 1, 0}, 2, true, CampEnum::Evil, 4, "arrow1");
    bullet->maxDistanceEvent.AddListener(this, "max", [&](BulletBase* b) {
        order.push_back("max");
        // The end position must already be exact when the event is raised, since listeners may
        // read it.
        EXPECT_FLOAT_EQ(b->GetTransform()->Position().x, 3);
    });
    bullet->BindBulletOverEvent([&](BulletBase*) { order.push_back("over"); });
    // Just short of the 2 s, at about x = 3.35; the 0.2 s that follow carry it over the end.
    host.RunSeconds(1.9);
    EXPECT_TRUE(order.empty());
    EXPECT_GT(bullet->GetTransform()->Position().x, 3);
    host.RunSeconds(0.2);
    EXPECT_EQ(order, (std::vector<std::string>{"max", "over"}));
    EXPECT_FALSE(bullet->GetGameObject()->ActiveSelf()) << "back in its pool";
    EXPECT_EQ(bulletMgr->dict.at("arrow1")->freeObjList.size(), 1u);
    bullet->maxDistanceEvent.RemoveListener(this, "max");
}

TEST_F(ProjectileTest, PauseHoldsAFlightWhereItIs) {
    NormalBullet* bullet = TakeBullet();
    int overs = 0;
    bullet->Shoot({10, 0, 0}, 2, true, CampEnum::Evil, 4, "arrow1");
    bullet->BindBulletOverEvent([&](BulletBase*) { ++overs; });
    host.RunSeconds(1);
    float heldAt = bullet->GetTransform()->Position().x;
    platform::Time::SetTimeScale(0);
    // One second flown plus three paused is more than the flight's 2 s, so a flight on unscaled
    // time would be over by now.
    host.RunSeconds(3);
    EXPECT_FLOAT_EQ(bullet->GetTransform()->Position().x, heldAt);
    EXPECT_EQ(overs, 0);
    platform::Time::SetTimeScale(1);
    // 1 s before the pause and 1.1 s after it pass the 2 s, and the end is the same x = 3 as
    // without a pause.
    host.RunSeconds(1.1);
    EXPECT_EQ(overs, 1);
    EXPECT_FLOAT_EQ(bullet->GetTransform()->Position().x, 3);
}

TEST_F(ProjectileTest, ContactsCountByTargetCampTagAndRole) {
    struct Case {
        CampEnum target;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {CampEnum::Evil, {"monster"}},
        {CampEnum::Justice, {"hero"}},
        {static_cast<CampEnum>(7), {}},
    };
    // All bodies stay at x = 2 for the three cases, so each flight passes all of them and only the
    // target camp changes what is reported.
    Body("monster", 2, CampEnum::Evil, "Monster");
    Body("hero", 2, CampEnum::Justice, "Hero");
    // Tagged but no role, and a role without the tag.
    platform::GameObject* crate = platform::GameObject::Create("crate");
    crate->SetTag("Monster");
    crate->GetTransform()->SetPosition({2, 0, 0});
    crate->AddComponent<platform::BoxCollider2D>();
    Body("untagged", 2, CampEnum::Evil, "Untagged");
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.target));
        NormalBullet* bullet = TakeBullet();
        std::vector<std::string> touched;
        std::vector<bool> firstFlags;
        bullet->Shoot({0, 0, 0}, 10, false, c.target, 4, "arrow1");
        bullet->BindTouchEnemyEvent([&](BulletBase* b, RoleBase* role) {
            touched.push_back(role->roleName);
            firstFlags.push_back(b->isTouchFirstTarget);
        });
        host.Step(60);
        EXPECT_EQ(touched, c.expected);
        // The first contact is reported while the flag is still false. The copy is reused between
        // cases, so this also needs the flag of the previous flight to be reset.
        for (size_t i = 0; i < firstFlags.size(); ++i) EXPECT_EQ(firstFlags[i], i > 0);
    }
}

TEST_F(ProjectileTest, SecondContactOfAFlightArrivesWithTheFirstTouchFlagSet) {
    Body("near", 2, CampEnum::Evil, "Monster");
    Body("far", 5, CampEnum::Evil, "Monster");
    NormalBullet* bullet = TakeBullet();
    std::vector<std::pair<std::string, bool>> seen;
    // A range of 8 + 3 = 11 units takes it through both bodies, at 2 and 5, in about 1.3 s, well
    // within the 120 steps.
    bullet->Shoot({0, 0, 0}, 6, false, CampEnum::Evil, 8, "arrow1");
    bullet->BindTouchEnemyEvent([&](BulletBase* b, RoleBase* role) { seen.emplace_back(role->roleName, b->isTouchFirstTarget); });
    host.Step(120);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, bool>>{{"near", false}, {"far", true}}));
}

TEST_F(ProjectileTest, AFlightEndsOnceHoweverManyTimesItIsCompleted) {
    enum class Way { TwoContactsInOneStep, TwiceInOneListener, AgainFromTheOverListener, AfterTheFlightEnded };
    for (Way way : {Way::TwoContactsInOneStep, Way::TwiceInOneListener, Way::AgainFromTheOverListener,
                    Way::AfterTheFlightEnded}) {
        SCOPED_TRACE(static_cast<int>(way));
        // Monsters on one spot, so that their contacts come in one physics step.
        std::vector<TestRole*> monsters = {Body("a", 2, CampEnum::Evil, "Monster"), Body("b", 2, CampEnum::Evil, "Monster"),
                                           Body("c", 2.2f, CampEnum::Evil, "Monster")};
        NormalBullet* bullet = TakeBullet();
        int touches = 0, overs = 0;
        // Three ways end the flight from the touch listener. The fourth shoots left, away from the
        // monsters, lets the short flight run out and completes it afterwards.
        bool complete = way != Way::AfterTheFlightEnded;
        bullet->Shoot({0, 0, 0}, 10, !complete, CampEnum::Evil, complete ? 6 : 1, "arrow1");
        bullet->BindTouchEnemyEvent([&](BulletBase* b, RoleBase*) {
            ++touches;
            if (!complete) return;
            b->Complete();
            // Completing again inside the same callback must find the flight already ended.
            if (way == Way::TwiceInOneListener) b->Complete();
        });
        bullet->BindBulletOverEvent([&](BulletBase* b) {
            ++overs;
            // By now the end is being reported, so this call re-enters Complete; without a guard
            // it would raise the event again and again.
            if (way == Way::AgainFromTheOverListener) b->Complete();
        });
        platform::LogCapture log;
        host.Step(60);
        if (way == Way::AfterTheFlightEnded) bullet->Complete();
        // The contacts of the other monsters may already be waiting in the same physics step; once
        // the first has completed the flight they must be dropped.
        EXPECT_EQ(touches, complete ? 1 : 0) << "no contact after the flight's end";
        EXPECT_EQ(overs, 1);
        EXPECT_EQ(log.CountContaining("obj not in list!"), 0);
        // A copy returned twice would be listed as free twice, and two shooters could then be
        // given the same bullet.
        EXPECT_EQ(bulletMgr->dict.at("arrow1")->freeObjList.size(), 1u);
        for (TestRole* m : monsters) platform::Destroy(m->GetGameObject());
        host.Step();
    }
}

TEST_F(ProjectileTest, SpeedZeroOrBelowIsRefusedAndTheFlightEndsNextFrame) {
    // The flight time is distance over speed: 4 / 0 has no value and 4 / -3 is negative, so
    // neither can drive a flight.
    for (float speed : {0.0f, -3.0f}) {
        SCOPED_TRACE(speed);
        NormalBullet* bullet = TakeBullet();
        std::vector<std::string> order;
        platform::LogCapture log;
        bullet->Shoot({4, 0, 0}, speed, false, CampEnum::Evil, 4, "arrow1");
        bullet->maxDistanceEvent.AddListener(this, "max", [&](BulletBase*) { order.push_back("max"); });
        bullet->BindBulletOverEvent([&](BulletBase*) { order.push_back("over"); });
        EXPECT_EQ(log.Count(platform::LogLevel::Warning, "refused fly speed"), 1);
        EXPECT_TRUE(order.empty()) << "the shooter binds after Shoot";
        host.Step(2);
        // Both events still come, in the usual order, so a shooter waiting for the end is not left
        // hanging; the bullet itself never moves from x = 4.
        EXPECT_EQ(order, (std::vector<std::string>{"max", "over"}));
        EXPECT_FLOAT_EQ(bullet->GetTransform()->Position().x, 4);
        bullet->maxDistanceEvent.RemoveListener(this, "max");
    }
}

TEST_F(ProjectileTest, EveryRangedSkillOfTheContentFindsItsOwnBulletTemplate) {
    // The classes that shoot bullets, and the effect name each skill of theirs asks the pool for.
    const std::set<std::string> rangedKeys = {"far_normal_atk_base", "bow_normal_atk", "monster_far_single_atk2",
                                              "monster_far_single_atk_skill1", "monster_far_normal_atk"};
    std::set<std::string> effects = {BulletMgr::kDefaultBullet};
    for (const auto& file : std::filesystem::directory_iterator(std::string(GAME_SOURCE_ASSETS_DIR) + "/Config/skill_config")) {
        // The file name without its extension is the skill id, so a file in this folder with a
        // name that is not a number makes stoi throw.
        auto config = SkillConfigMgr::instance().GetSkillConfigById(std::stoi(file.path().stem().string()));
        ASSERT_TRUE(config) << file.path();
        // Skills that share an effect count once, as the names go into a set.
        if (rangedKeys.count(config->key)) effects.insert(SkillConfigExpond::GetFirstEffect(*config));
    }
    // Guards the loop below: if the keys above no longer matched the content, it would test the
    // default bullet alone and still pass.
    EXPECT_GE(effects.size(), 6u) << "the default and the five ranged effects of the content";
    for (const std::string& key : effects) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(key.empty());
        platform::LogCapture log;
        platform::GameObject* go = bulletMgr->GetBulletBySkillEffect(key);
        ASSERT_TRUE(go);
        EXPECT_FALSE(log.Contains("get bullet fail"));
        // A bullet alone proves little, since a key without a template could be served from the
        // default pool.
        EXPECT_TRUE(bulletMgr->dict.count(key)) << "its own pool, not the default's";
        EXPECT_TRUE(go->GetComponent<NormalBullet>());
        auto* box = go->GetComponent<platform::BoxCollider2D>();
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->isTrigger);
    }
}

// ---- fly props ----------------------------------------------------------------------------

platform::GameObject* Wind() {
    // Handed over inactive, so that the tests can see registering switch it on and stopping switch
    // it off.
    platform::GameObject* go = platform::GameObject::Create("SwordWind");
    go->SetActive(false);
    return go;
}

TEST_F(ProjectileTest, FlyPropFacingLeftStopsOnceItHasFlownPastItsMaximum) {
    platform::GameObject* go = Wind();
    FlyProp* prop = flyPropMgr->RegisterFlyProp(6.5f, true, {20, 0, 0}, CampEnum::Evil, go, 5);
    ASSERT_TRUE(prop);
    EXPECT_TRUE(go->ActiveSelf());
    // The direction is kept in the sign of the speed: 6.5 to the left becomes -6.5.
    EXPECT_FLOAT_EQ(prop->flySpeed, -6.5f);
    ASSERT_TRUE(prop->colliderBody);
    EXPECT_FLOAT_EQ(prop->colliderBody->radius, 1);
    EXPECT_FLOAT_EQ(prop->colliderBody->offset.x, -0.9f);
    float flownBefore = 0;
    int frames = 0;
    // The frame limit keeps a prop that never stops from hanging the test; 5 units at 6.5 a second
    // need about 47 frames.
    while (go->ActiveSelf() && frames++ < 200) {
        // Read before the step, so after the loop it holds the distance flown before the frame
        // that stopped the prop.
        flownBefore = prop->addUpFlyDistance;
        host.Step();
    }
    EXPECT_GT(20 - go->GetTransform()->Position().x, 5);
    EXPECT_LE(flownBefore, 5) << "still flying until past the maximum";
    // One frame covers 6.5 / 60, about 0.108 units, so the last distance below the maximum lies
    // less than 0.11 under it.
    EXPECT_GT(flownBefore, 5 - 0.11f);
    EXPECT_TRUE(flyPropMgr->curFlyPropList.empty());
    // The prop leaves the manager's list at once, but its components are gone only after another
    // frame.
    host.Step();
    EXPECT_FALSE(go->GetComponent<FlyProp>()) << "the component and its collider go";
    EXPECT_FALSE(go->GetComponent<platform::CircleCollider2D>());
}

TEST_F(ProjectileTest, FlyPropWithNegativeMaximumWaitsOutAPause) {
    platform::GameObject* go = Wind();
    platform::Time::SetTimeScale(0);
    // With a maximum of -1 even a flown distance of 0 is past it, so the prop would stop in its
    // first frame if paused frames counted.
    FlyProp* prop = flyPropMgr->RegisterFlyProp(6, false, {1, 0, 0}, CampEnum::Evil, go, -1);
    host.Step(10);
    EXPECT_FALSE(prop->hasStop);
    EXPECT_FLOAT_EQ(go->GetTransform()->Position().x, 1);
    EXPECT_EQ(flyPropMgr->curFlyPropList.size(), 1u);
    platform::Time::SetTimeScale(1);
    // The reference turns empty when the component is destroyed, whereas the plain pointer could
    // not be tested after the step.
    platform::Ref<FlyProp> ref = prop;
    host.Step();
    EXPECT_FALSE(ref) << "stopped and removed at its first frame with time";
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_TRUE(flyPropMgr->curFlyPropList.empty());
}

TEST_F(ProjectileTest, FlyPropReportsEveryContactOfItsCampUntilItStops) {
    Body("m1", 3, CampEnum::Evil, "Monster");
    Body("m2", 5, CampEnum::Evil, "Monster");
    Body("hero", 4, CampEnum::Justice, "Hero");
    platform::GameObject* go = Wind();
    // 60 steps at speed 6 cover 6 units: past m1 at 3, the hero at 4 and m2 at 5, but short of the
    // maximum of 12. The prop is still flying, so the first contact did not end it.
    FlyProp* prop = flyPropMgr->RegisterFlyProp(6, false, {0, 0, 0}, CampEnum::Evil, go, 12);
    std::vector<std::string> touched;
    prop->BindTouchRoleEvent([&](FlyProp*, RoleBase* role) { touched.push_back(role->roleName); });
    host.Step(60);
    EXPECT_EQ(touched, (std::vector<std::string>{"m1", "m2"}));

    // Another camp value reports nothing.
    platform::GameObject* other = Wind();
    // Flies the same path past the same bodies, so the missing reports can only come from the camp
    // value.
    FlyProp* blind = flyPropMgr->RegisterFlyProp(6, false, {0, 0, 0}, static_cast<CampEnum>(5), other, 12);
    int blindTouches = 0;
    blind->BindTouchRoleEvent([&](FlyProp*, RoleBase*) { ++blindTouches; });
    host.Step(60);
    EXPECT_EQ(blindTouches, 0);
}

TEST_F(ProjectileTest, FlyPropStopsOnceAndOnlyWarnsForAGoneObject) {
    platform::GameObject* go = Wind();
    FlyProp* prop = flyPropMgr->RegisterFlyProp(6, false, {0, 0, 0}, CampEnum::Evil, go, 12);
    platform::LogCapture log;
    prop->Stop();
    // After Stop, Complete finds nothing left to do and must stay silent, unlike the case of a
    // destroyed object below.
    prop->Complete();
    EXPECT_EQ(log.CountContaining("FlyProp"), 0);
    EXPECT_TRUE(flyPropMgr->curFlyPropList.empty());

    platform::GameObject* gone = Wind();
    FlyProp* orphan = flyPropMgr->RegisterFlyProp(6, false, {0, 0, 0}, CampEnum::Evil, gone, 12);
    // No frame runs before the Stop calls, so the component can still be called while its object
    // already counts as gone.
    platform::Destroy(gone);
    orphan->Stop();
    orphan->Stop();
    // Two stops give one warning: the first marks the prop as stopped even though there is no
    // object left to switch off.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, FlyProp::kDestroyedWarning), 1);
    host.Step(2);
    EXPECT_TRUE(flyPropMgr->curFlyPropList.empty()) << "a gone fly prop drops out of the walk";
}

}  // namespace
}  // namespace game
