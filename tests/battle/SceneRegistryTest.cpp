// The battle's scene registries: camera follow and sizing, the shared sensor template.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "battle/CameraMgr.h"
#include "battle/GamePrefab.h"
#include "battle/bg/BgMainMgr.h"
#include "data/model/RoleData.h"
#include "framework/MainMgr.h"
#include "framework/WindowMgr.h"
#include "platform/ui/Canvas.h"
#include "platform/host/TestHost.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {
namespace {

using platform::Vec3;

// Sets up a camera rig with a background beside it, so a test can feed hero positions to the
// manager and read the result from the camera transforms, the manager's lastX and the background's
// cameraMoved total. The fixture makes no link between manager and background; the tests see the
// scroll arrive at bg.
class CameraMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The rig carries the manager; the cameras sit under it, as in the battle scene.
        mgr = platform::GameObject::Create("CameraRig")->AddComponent<CameraMgr>();
        platform::Camera* main = platform::Camera::CreateMain();
        main->GetTransform()->SetParent(mgr->GetTransform(), false);
        mgr->mainCamera = main;
        // Made without a parent, unlike the other two, so moving the rig does not carry it along;
        // SetUiCameraPosToTopCamera has to bring it into line.
        mgr->UICamera = platform::GameObject::Create("UICamera")->AddComponent<platform::Camera>();
        mgr->TopCamera = platform::GameObject::Create("TopCamera", mgr->GetTransform())->AddComponent<platform::Camera>();
        bg = platform::GameObject::Create("Bg")->AddComponent<BgMainMgr>();
    }

    // Moves the camera for the hero at x; the background's scroll, or none when nothing moved.
    struct Move {
        Vec3 pos;
        float delta;
    };
    // The background keeps a running total, so the scroll of one call is the total after it minus
    // the total before. A call counts as no move when neither lastX nor that total has changed.
    std::optional<Move> HeroAt(float x) {
        const float before = bg->cameraMoved;
        const float lastX = mgr->lastX;
        // The hero's height differs from the rig's 0.5, so a camera that took its y from the hero
        // would be caught.
        mgr->OnHeroMove({x, -0.3f, 0});
        if (mgr->lastX == lastX && bg->cameraMoved == before) return std::nullopt;
        return Move{bg->cameraPos, bg->cameraMoved - before};
    }
    // Constructed with the fixture, before SetUp creates the first game object.
    platform::TestHost host;
    CameraMgr* mgr = nullptr;
    BgMainMgr* bg = nullptr;
};

// Past the right edge the camera goes to hero x + 2, past the left edge to hero x + 2.5, which
// puts the hero back on the edge just crossed: -1 gives 1, and -4 gives -1.5.
TEST_F(CameraMgrTest, DeadZoneIsStrictOnBothEdges) {
    struct Case {
        float heroX;
        std::optional<float> cameraX;  // none: nothing moves
    };
    // Camera centre at 0: the hero is left alone within [-2.5, -2].
    const Case cases[] = {
        {-1, 1}, {-1.99f, 0.01f}, {-2, std::nullopt}, {-2.2f, std::nullopt},
        {-2.5f, std::nullopt}, {-2.51f, -0.01f}, {-4, -1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroX);
        // Every row starts from a camera at 0. Position and lastX are put back together, because
        // the move is measured from lastX; the background's total may keep growing, since HeroAt
        // takes a difference.
        mgr->GetTransform()->SetPosition({0, 0.5f, -10});
        mgr->lastX = 0;
        std::optional<Move> move = HeroAt(c.heroX);
        if (!c.cameraX) {
            EXPECT_FALSE(move);
            EXPECT_FLOAT_EQ(mgr->GetTransform()->Position().x, 0);
            EXPECT_FLOAT_EQ(mgr->TopCamera->GetTransform()->Position().x, 0);
            continue;
        }
        ASSERT_TRUE(move);
        for (platform::Camera* cam : {mgr->mainCamera.Get(), mgr->TopCamera.Get()}) {
            Vec3 p = cam->GetTransform()->Position();
            EXPECT_NEAR(p.x, *c.cameraX, 1e-5f);
            EXPECT_FLOAT_EQ(p.y, 0.5f) << "the manager's own height, not the hero's";
            EXPECT_FLOAT_EQ(p.z, -10);
        }
        EXPECT_NEAR(move->delta, *c.cameraX, 1e-5f);
    }
}

TEST_F(CameraMgrTest, DeltaIsTheMoveSinceTheLastPlacementAndScrollsFromTheCameraPosition) {
    // Walking right, then pushed back past the dead zone, then walking on.
    const float heroXs[] = {0, 1, -1, 0};
    // Hero 0 puts the camera at 2 and hero 1 at 3. Hero -1 is then 4 left of the camera, beyond
    // 2.5, so it goes to -1 + 2.5 = 1.5. Hero 0 is now 1.5 left, nearer than 2, so it goes to 2.
    const float expectedX[] = {2, 3, 1.5f, 2};
    const float expectedDelta[] = {2, 1, -1.5f, 0.5f};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        std::optional<Move> move = HeroAt(heroXs[i]);
        ASSERT_TRUE(move);
        EXPECT_FLOAT_EQ(move->pos.x, expectedX[i]);
        EXPECT_FLOAT_EQ(move->delta, expectedDelta[i]);
    }
    EXPECT_FLOAT_EQ(mgr->lastX, 2);
}

TEST_F(CameraMgrTest, SizeShowsSevenAndAHalfUnitsAcrossAndTheAppFitsThroughIt) {
    // The orthographic size is half the visible height: 7.5 units across at an aspect of 0.5 is 15
    // units high, so 7.5. The aspect is set on the main camera, and all three cameras must get the
    // same size.
    mgr->mainCamera->SetAspect(0.5f);
    // The application manager hands the fitting to the battle's camera manager.
    MainMgr* app = platform::GameObject::Create("MainMgr")->AddComponent<MainMgr>();
    app->ResetCamera();
    for (platform::Camera* cam : {mgr->mainCamera.Get(), mgr->UICamera.Get(), mgr->TopCamera.Get()})
        EXPECT_FLOAT_EQ(cam->OrthographicSize(), 7.5f);

    mgr->TopCamera->GetTransform()->SetPosition({4, 1, -10});
    mgr->SetUiCameraPosToTopCamera();
    EXPECT_FLOAT_EQ(mgr->UICamera->GetTransform()->Position().x, 4);
    EXPECT_FLOAT_EQ(mgr->UICamera->GetTransform()->Position().y, 1);
}

TEST_F(CameraMgrTest, InitHandsTheTopCameraToTheWindowCanvas) {
    // The canvas has to exist before Init, which gives it the camera and the sorting layer.
    WindowMgr* windows = WindowMgr::CreateWindowCanvas(nullptr);
    mgr->Init();
    EXPECT_EQ(windows->canvas->worldCamera.Get(), mgr->TopCamera.Get());
    EXPECT_EQ(windows->canvas->sortingLayerName, "Window");
}

TEST(GamePrefabTest, HoldsTheFrontSensorTemplateATriggerBox) {
    platform::TestHost host;
    auto* holder = platform::GameObject::Create("GamePrefab")->AddComponent<GamePrefab>();
    EXPECT_EQ(GamePrefab::instance, holder);
    ASSERT_TRUE(holder->BoxColliderInfrontOfBody);
    // The collider is checked on a copy, so the template must carry its trigger setting through
    // Instantiate.
    platform::GameObject* sensor = holder->BoxColliderInfrontOfBody->Instantiate();
    ASSERT_TRUE(sensor);
    auto* box = sensor->GetComponent<platform::BoxCollider2D>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isTrigger);
}

}  // namespace
}  // namespace game
