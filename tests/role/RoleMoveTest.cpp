// Movement controllers, pushes and body shakes on roles built from the shipped content.
#include <gtest/gtest.h>

#include <algorithm>

#include "RoleFixture.h"
#include "battle/role/RoleMoveCtrl.h"
#include "battle/role/RolePushMgr.h"

namespace game {
namespace {

// Checks movement by reading positions and speeds after frames of known length. Movement
// controllers are stepped by hand: the host advances the clock first, then the test calls Update,
// which reads that frame's time. Pushes and body shakes are components, so stepping the host is
// enough to run them. A push takes over the same curMoveSpeed that walking reads, so several tests
// follow that value from before a push until after it.
class RoleMoveTest : public RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        pushMgr = platform::GameObject::Create("RolePushMgr")->AddComponent<RolePushMgr>();
    }
    static float X(RoleBase* role) { return role->GetTransform()->LocalPosition().x; }
    RolePushMgr* pushMgr = nullptr;
};

// At 3 a second, a half-second frame moves the role to 1.5. The speed then becomes -1, and both
// Update and the direct MoveBySpeed call move the role by -0.5 within that one frame, which gives
// 0.5. A controller that kept the speed from its creation would miss the change.
TEST_F(RoleMoveTest, WalkingReadsTheMoveSpeedEveryFrame) {
    TestRole* role = MakeRole("role");
    Store(role).curMoveSpeed = 3;
    host.StepWith(0.5f);
    role->normalMoveCtrl->Update();
    EXPECT_FLOAT_EQ(X(role), 1.5f);
    Store(role).curMoveSpeed = -1;
    host.StepWith(0.5f);
    role->normalMoveCtrl->Update();
    role->MoveBySpeed();
    EXPECT_FLOAT_EQ(X(role), 0.5f);
}

// The speed is 2 and the distance 5, so half-second frames cover one unit each and the completion
// comes on frame 5. The sixth frame shows that reaching the distance does not stop the controller:
// whoever listens for the completion has to replace it.
TEST_F(RoleMoveTest, SetDistanceMoveCompletesOnceWhenTheDistanceIsReachedAndKeepsMoving) {
    for (bool faceLeft : {false, true}) {
        TestRole* role = MakeRole(faceLeft ? "left" : "right");
        for (bool charge : {true, false}) {
            // Both controllers run on the same role, so the second starts from the origin again.
            role->GetTransform()->SetLocalPosition({});
            auto ctrl = charge ? std::make_shared<RoleChargeMoveCtrl>(role)
                               : std::make_shared<RoleAppointDistanceMoveCtrl>(role);
            std::vector<int> doneAt;
            int frame = 0;
            // The callback captures frame by reference and so records the frame in which it runs.
            // A second completion would add another entry and fail the comparison.
            ctrl->UpdateData(2, 5, faceLeft, [&] { doneAt.push_back(frame); });
            role->curMoveCtrl = ctrl;
            const float sign = faceLeft ? -1 : 1;
            for (frame = 1; frame <= 6; ++frame) {
                host.StepWith(0.5f);  // one unit a frame
                role->curMoveCtrl->Update();
            }
            EXPECT_EQ(doneAt, std::vector<int>{5}) << faceLeft;
            // The distance is added up with its sign, so six frames to the left give -6.
            EXPECT_FLOAT_EQ(ctrl->addUpMoveDistance, 6 * sign) << faceLeft;
            EXPECT_FLOAT_EQ(X(role), 6 * sign) << "still current, so still moving";
        }
    }
}

// The push replaces the walking speed instead of adding to it: at a walking speed of 1.25 the
// store reads 0.5 or -0.5 as soon as the push starts. With 0.05 taken off per frame, 0.5 is used
// up after 10 frames.
TEST_F(RoleMoveTest, PushStartsByFacingEndsWhenTheSpeedCrossesZeroAndGivesTheWalkingSpeedBack) {
    struct Case {
        bool forward, faceLeft;
        float start;
    };
    // Pushing back moves against the facing and pushing forward moves with it, so a role facing
    // left starts at 0.5 when pushed back and at -0.5 when pushed forward.
    const Case cases[] = {{false, true, 0.5f}, {false, false, -0.5f}, {true, true, -0.5f}, {true, false, 0.5f}};
    for (const Case& c : cases) {
        TestRole* role = MakeRole("pushed");
        role->isFlipX = c.faceLeft;
        Store(role).curMoveSpeed = 1.25f;
        int done = 0;
        RolePushHandler* push = c.forward ? pushMgr->PushForward(
                                                role, 0.5f, [&] { ++done; }, 0.05f)
                                          : pushMgr->PushBack(
                                                role, 0.5f, [&] { ++done; }, 0.05f);
        // The handler can be destroyed during a step, so the loop asks this reference before it
        // touches the raw pointer. The limit of 50 frames keeps a push that never ends from
        // hanging the test.
        platform::Ref<RolePushHandler> alive(push);
        EXPECT_FLOAT_EQ(Store(role).curMoveSpeed, c.start) << c.forward << c.faceLeft;
        int frames = 0;
        while (alive && !push->IsDestroying() && frames < 50) {
            host.Step();
            ++frames;
        }
        EXPECT_EQ(frames, 10) << c.forward << c.faceLeft;
        EXPECT_EQ(done, 1);
        EXPECT_FLOAT_EQ(Store(role).curMoveSpeed, 1.25f) << "walking again after the push";
    }
}

// The second push starts while the first has already changed the speed, so the value it finds is
// not the walking speed. Restoring that value would leave the role at the remains of a push; the
// speed must return to 2.
TEST_F(RoleMoveTest, OverlappingPushesRestoreTheSpeedFromBeforeTheFirstAndADeadRoleGetsNoCompletion) {
    TestRole* role = MakeRole("pushed");
    Store(role).curMoveSpeed = 2;
    int done = 0;
    RolePushHandler* first = pushMgr->PushBack(
        role, 0.5f, [&] { ++done; }, 0.05f);
    host.Step(3);
    // Slowing by 0.01 a frame, this push would need about 50 frames, so it is still running when
    // the first one is stopped.
    RolePushHandler* second = pushMgr->PushBack(
        role, 0.5f, [&] { ++done; }, 0.01f);
    first->Stop();
    EXPECT_EQ(Store(role).curMoveSpeed, 0) << "another push still runs";
    // Death takes away the completion callback but not the clean-up: End still restores the speed.
    Store(role).curHp = 0;  // dies while pushed
    second->End();
    EXPECT_EQ(done, 1) << "the dead role's push ends without its completion";
    EXPECT_EQ(Store(role).curMoveSpeed, 2);
    // The handler components are gone from the object once the next frame has run.
    host.Step();
    EXPECT_TRUE(role->GetGameObject()->GetComponents<RolePushHandler>().empty());
}

// A slow given during a push outlives it, and its end brings back the walking speed exactly.
TEST_F(RoleMoveTest, ASpeedChangeDuringAPushIsKeptWhenThePushEnds) {
    TestRole* role = MakeRole("pushed");
    Store(role).curMoveSpeed = 2;
    RolePushHandler* push = pushMgr->PushBack(role, 0.5f, nullptr, 0.05f);
    platform::Ref<RolePushHandler> alive(push);
    host.Step(2);
    Store(role).AddPropertyValueByPropertyName(PropertyTypeEnum::MoveSpeed, -0.6f);  // the slow begins
    // Counting starts at 2 for the frames already run, so the total can be compared with the 10
    // frames of a push without a slow.
    int frames = 2;
    while (alive && !push->IsDestroying() && frames < 50) {
        host.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 10) << "the slow does not change how long the push lasts";
    // The slow applies to the walking speed under the push: 2 - 0.6 = 1.4. Putting back the 2
    // saved at the start would lose the slow, and its end would then raise the speed to 2.6.
    EXPECT_FLOAT_EQ(Store(role).curMoveSpeed, 1.4f) << "still slowed after the push";
    Store(role).AddPropertyValueByPropertyName(PropertyTypeEnum::MoveSpeed, 0.6f);  // the slow ends
    EXPECT_FLOAT_EQ(Store(role).curMoveSpeed, 2);
}

// The controller lifts the skeleton child while the role itself drifts sideways, at 2 a second for
// Evil and -2 for Justice. The blood bar hangs on the skeleton during the flight and returns to
// the role on landing.
TEST_F(RoleMoveTest, KnockUpArcsTheSkeletonCarriesTheBloodBarAndLands) {
    struct Case {
        CampEnum camp;
        float drift;
    };
    for (const Case c : {Case{CampEnum::Evil, 2}, Case{CampEnum::Justice, -2}}) {
        TestRole* role = MakeRole("flown", c.camp);
        platform::Transform* ske = role->ske->GetTransform();
        // A resting height other than zero shows that the landing returns to the skeleton's own
        // height and not to 0.
        ske->SetLocalPosition({0, 0.25f, 0});
        RoleStrikeFlyBySpeedMoveCtrl ctrl(role);
        ctrl.UpdateData(2, 1);
        EXPECT_FLOAT_EQ(ctrl.height, 3);
        EXPECT_FLOAT_EQ(ctrl.g, -14);
        EXPECT_EQ(role->bloodBarParent, ske);
        float peak = 0;
        int landed = 0;
        for (int frame = 1; frame <= 60 && !landed; ++frame) {
            host.Step();
            ctrl.Update();
            peak = std::max(peak, ske->LocalPosition().y - 0.25f);
            // The blood bar's return to the role serves as the sign of landing. It also ends the
            // loop, because landed is then no longer 0.
            if (role->bloodBarParent == role->GetTransform()) landed = frame;
        }
        // The tolerance allows a landing between frames 48 and 50. At frame 49 the drift would be
        // 2 * 49 / 60, about 1.63.
        EXPECT_NEAR(landed / 60.0f, 0.82f, 0.02f);
        EXPECT_NEAR(peak, 2.07f, 0.03f);
        EXPECT_FLOAT_EQ(ske->LocalPosition().y, 0.25f);
        EXPECT_NEAR(X(role), c.drift * landed / 60.0f, 1e-3f);
        host.Step();
        ctrl.Update();  // still current: slides on the ground
        EXPECT_FLOAT_EQ(ske->LocalPosition().y, 0.25f);
        EXPECT_NEAR(X(role), c.drift * (landed + 1) / 60.0f, 1e-3f);
    }
}

// A shake clears the role's handler pointer on its tenth frame, which ends the loop with ten
// positions noted. The limit of 12 leaves room for a longer shake to show up as a wrong count.
TEST_F(RoleMoveTest, BodyShakeSwingsBackAndForthForTenFramesAndASecondOneRestarts) {
    TestRole* role = MakeRole("monster");
    platform::Transform* ske = role->ske->GetTransform();
    role->ShakeSkeBody();
    RoleBodyShakeHandler* shake = role->roleBodyShakeHandler;
    ASSERT_TRUE(shake);
    EXPECT_EQ(shake->curSpeed, 7) << "facing left, the skeleton first moves back to the right";
    std::vector<float> xs;
    platform::Ref<RoleBodyShakeHandler> alive(shake);
    for (int i = 0; i < 12 && role->roleBodyShakeHandler; ++i) {
        host.Step();
        xs.push_back(ske->LocalPosition().x);
    }
    EXPECT_EQ(xs.size(), 10u);
    const float dt = 1.0f / 60;
    EXPECT_NEAR(xs[4], 14 * dt, 1e-5f);
    EXPECT_EQ(xs.back(), 0) << "back at rest";
    host.Step();
    EXPECT_FALSE(alive);

    role->ShakeSkeBody();
    host.Step(3);
    RoleBodyShakeHandler* first = role->roleBodyShakeHandler;
    // The skeleton has to be off its rest position here, or the check for a start from rest would
    // prove nothing.
    EXPECT_NE(ske->LocalPosition().x, 0);
    // The restart puts the skeleton back to 0 at once, before a frame runs. If the displaced
    // position were taken as the new rest, repeated shakes would shift the body for good.
    role->ShakeSkeBody();
    EXPECT_NE(role->roleBodyShakeHandler, first);
    EXPECT_EQ(ske->LocalPosition().x, 0) << "the second shake starts from rest";
    EXPECT_EQ(role->roleBodyShakeHandler->curSpeed, 7);
}

}  // namespace
}  // namespace game
