// The road and the scenery layers on a small background of known tile widths: where tiles stand
// after the layout and after each camera move, the alternating decorations, the parallax, the
// bottom alignment, and the still background at home.
#include <gtest/gtest.h>

#include <vector>

#include "../config/ConfigTestSupport.h"
#include "battle/bg/BgFollow.h"
#include "battle/bg/BgMainMgr.h"
#include "battle/bg/BgShapes.h"
#include "battle/bg/BgTile.h"
#include "battle/bg/RoadMgr.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/MainSvr.h"
#include "framework/BgMgr.h"
#include "framework/TimeMgr.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/host/TestHost.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace game::test {
namespace {

using platform::GameObject;
using platform::Vec3;

constexpr float L = 4;         // road tile
constexpr float kLayer = 9;    // layer tile
constexpr float kRoadY = -1;

// A tile of w x h world units with one decoration (for the road) and nothing else.
GameObject* Tile(const char* name, GameObject* parent, float w, float h, bool withItem) {
    return BgTile::Make(name, parent->GetTransform(), [w, h, withItem](GameObject& t) {
        bg_shapes::AddSprite(t, w, h, {1, 1, 1, 1}, 0);
        if (!withItem) return;
        GameObject* item = GameObject::Create("item", t.GetTransform());
        t.AddComponent<Road>()->mayHideItems.emplace_back(item);
    });
}

class BgTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Time::SetTimeScale(1);
        GameObject::Create("TimeMgr")->AddComponent<TimeMgr>();
        Build();
    }
    void TearDown() override { platform::Time::SetTimeScale(1); }

    // A fresh background: a road of 4-unit tiles at y = -1 and three layers of 9-unit tiles.
    void Build() {
        if (root) platform::Destroy(root);
        main = nullptr;
        root = GameObject::Create("Bg");
        main = root->AddComponent<BgMainMgr>();
        GameObject* roadGo = GameObject::Create("road", root->GetTransform());
        road = roadGo->AddComponent<RoadMgr>();
        road->container = GameObject::Create("container", roadGo->GetTransform())->GetTransform();
        GameObject* mock = Tile("roadMockPrefab", roadGo, L, 2, true);
        mock->GetTransform()->SetPosition({0, kRoadY, 0});
        road->roadMockPrefab = mock;
        far = Layer(root, "far", 0.5f);
        sky = Layer(root, "sky", 1);
        sky->isJustFollowCamera = true;
        near = Layer(root, "near", 0);
    }

    BgFollow* Layer(GameObject* root, const char* name, float rate) {
        GameObject* go = GameObject::Create(name, root->GetTransform());
        auto* layer = go->AddComponent<BgFollow>();
        layer->rate = rate;
        GameObject* tile = Tile("template", go, kLayer, 2, false);
        tile->GetTransform()->SetLocalPosition({0, 3, 0});
        layer->template_ = tile;
        main->bgFollows.emplace_back(layer);
        return layer;
    }

    std::vector<float> RoadXs() const {
        std::vector<float> xs;
        for (auto& t : road->roadList) xs.push_back(t->Position().x);
        return xs;
    }
    static std::vector<float> TileXs(const BgFollow* layer) {
        std::vector<float> xs;
        for (auto& t : layer->gameObjInsList) xs.push_back(t->GetTransform()->Position().x);
        return xs;
    }
    // Which of the road tiles, left to right, show their decoration.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (auto& t : road->roadList) shown.push_back(t->GetGameObject()->GetComponent<Road>()->mayHideItems[0]->ActiveSelf());
        return shown;
    }

    platform::TestHost host;
    platform::LogCapture log;
    GameObject* root = nullptr;
    BgMainMgr* main = nullptr;
    RoadMgr* road = nullptr;
    BgFollow* far = nullptr;
    BgFollow* sky = nullptr;
    BgFollow* near = nullptr;
};

TEST_F(BgTest, TheRoadIsLaidAsFourTilesAndMovesOneTileAtATimePastTwoWidths) {
    struct Case {
        float cameraX;
        std::vector<float> after;
    };
    const Case cases[] = {
        {L, {-L, 0, L, 2 * L}},                    // exactly two widths past the first tile: nothing
        {L + 0.01f, {0, L, 2 * L, 3 * L}},         // the tile at -L goes to 3L
        {10 * L, {0, L, 2 * L, 3 * L}},            // a long jump still moves one tile
        {0, {-L, 0, L, 2 * L}},                    // exactly two widths before the last: nothing
        {-0.01f, {-2 * L, -L, 0, L}},              // the tile at 2L goes to -2L
        {-10 * L, {-2 * L, -L, 0, L}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cameraX);
        Build();
        main->InitInGameScene();
        ASSERT_EQ(RoadXs(), (std::vector<float>{-L, 0, L, 2 * L}));
        EXPECT_FALSE(road->roadMockPrefab->ActiveSelf()) << "the template is hidden";
        EXPECT_FLOAT_EQ(road->doubleRoadLength, 2 * L);
        for (auto& t : road->roadList) {
            EXPECT_TRUE(t->GetGameObject()->ActiveSelf());
            EXPECT_FLOAT_EQ(t->Position().y, kRoadY);
            EXPECT_EQ(t->Parent(), road->container.Get());
        }
        // A moved tile takes the height and depth of the tile it joins.
        road->roadList.back()->SetPosition({2 * L, kRoadY, 0.25f});
        road->roadList.front()->SetPosition({-L, kRoadY, 0.5f});
        main->OnCameraMove({c.cameraX, 2.6f, -10}, 0);
        EXPECT_EQ(RoadXs(), c.after);
        if (c.after.front() == 0) {
            EXPECT_FLOAT_EQ(road->roadList.back()->Position().z, 0.25f);
        }
        if (c.after.front() == -2 * L) {
            EXPECT_FLOAT_EQ(road->roadList.front()->Position().z, 0.5f);
        }
        EXPECT_EQ(road->container->ChildCount(), 4);
    }
}

TEST_F(BgTest, DecorationsAlternateFromTheFirstTileLaidAndEveryMovedTileTakesTheNextAnswer) {
    main->InitInGameScene();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, true}));
    // Fifth answer: no, although the tile it joins shows its decoration.
    main->OnCameraMove({L + 0.01f, 0, 0}, 0);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true, false}));
    // Sixth: yes; the same tile, had it been left alone, would have shown it.
    main->OnCameraMove({2 * L + 0.02f, 0, 0}, 0);
    EXPECT_EQ(RoadXs(), (std::vector<float>{L, 2 * L, 3 * L, 4 * L}));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, true}));
    // Seventh, walking back: no.
    main->OnCameraMove({L - 0.01f, 0, 0}, 0);
    EXPECT_EQ(RoadXs(), (std::vector<float>{0, L, 2 * L, 3 * L}));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(BgTest, ALayerFollowsItsShareOfTheCameraAndTheSkyFollowsAllOfItWithItsOneTile) {
    main->InitInGameScene();
    EXPECT_EQ(TileXs(far), (std::vector<float>{-kLayer, 0, kLayer}));
    EXPECT_EQ(TileXs(sky), (std::vector<float>{0}));
    for (auto& t : far->gameObjInsList) {
        EXPECT_FLOAT_EQ(t->GetTransform()->Position().y, 3);
        EXPECT_EQ(t->GetTransform()->Parent(), far->GetTransform());
    }
    EXPECT_FLOAT_EQ(far->length, kLayer);

    main->OnCameraMove({2, 2.6f, -10}, 2);
    EXPECT_FLOAT_EQ(far->GetTransform()->Position().x, 1) << "rate 0.5: half the camera's move";
    EXPECT_FLOAT_EQ(sky->GetTransform()->Position().x, 2);
    EXPECT_FLOAT_EQ(near->GetTransform()->Position().x, 0) << "rate 0: fixed in the world";
    EXPECT_EQ(sky->gameObjInsList.size(), 1u);
    EXPECT_EQ(TileXs(far), (std::vector<float>{-kLayer + 1, 1, kLayer + 1})) << "the tiles are the layer's children";
    // The sky keeps its height; the layer keeps its own.
    EXPECT_FLOAT_EQ(sky->GetTransform()->Position().y, 0);
    main->OnCameraMove({-1, 2.6f, -10}, -3);
    EXPECT_FLOAT_EQ(far->GetTransform()->Position().x, -0.5f);
    EXPECT_FLOAT_EQ(sky->GetTransform()->Position().x, -1);
}

TEST_F(BgTest, LayerTilesLeapOneAtATimeEachWayAroundTheCamera) {
    // A world-fixed layer of tiles at -9, 0, 9: both checks run on every move.
    struct Case {
        float cameraX;
        std::vector<float> after;
    };
    const Case cases[] = {
        {0.5f * kLayer, {-kLayer, 0, kLayer}},          // out and straight back: between the middle and the last
        {kLayer, {-kLayer, 0, kLayer}},                  // on the last but one: still back
        {1.5f * kLayer, {0, kLayer, 2 * kLayer}},
        {10 * kLayer, {0, kLayer, 2 * kLayer}},          // a long jump: one tile
        {-0.5f * kLayer, {-2 * kLayer, -kLayer, 0}},
        {-10 * kLayer, {-2 * kLayer, -kLayer, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cameraX);
        Build();
        main->InitInGameScene();
        main->OnCameraMove({c.cameraX, 0, 0}, 0);
        EXPECT_EQ(TileXs(near), c.after);
        EXPECT_EQ(near->GetTransform()->ChildCount(), 3);
    }
}

TEST_F(BgTest, AWalkBothWaysNeverAddsATileAndTheRoadAlwaysCoversTheScreen) {
    main->InitInGameScene();
    const int roadTiles = road->container->ChildCount();
    // The screen is 7.5 units across: tiles of width w from `left` to `right` cover it.
    auto covers = [](float left, float right, float w, float camera) {
        return left - w / 2 <= camera - 3.75f && right + w / 2 >= camera + 3.75f;
    };
    float x = 0;
    auto walk = [&](float to, float step) {
        for (; step > 0 ? x < to : x > to; x += step) {
            main->OnCameraMove({x + step, 2.6f, -10}, step);
            if (!covers(road->roadList.front()->Position().x, road->roadList.back()->Position().x, L, x + step)) {
                ADD_FAILURE() << "the road leaves the screen at camera x " << x + step;
                return;
            }
            for (const BgFollow* layer : {far, near}) {
                if (!covers(layer->gameObjInsList.front()->GetTransform()->Position().x,
                            layer->gameObjInsList.back()->GetTransform()->Position().x, kLayer, x + step)) {
                    ADD_FAILURE() << layer->GetGameObject()->Name() << " leaves the screen at camera x " << x + step;
                    return;
                }
            }
        }
    };
    walk(200, 0.07f);
    walk(-60, -0.11f);
    EXPECT_EQ(road->container->ChildCount(), roadTiles);
    EXPECT_EQ(road->roadList.size(), 4u);
    for (const BgFollow* layer : {far, near}) EXPECT_EQ(layer->GetTransform()->ChildCount(), 3);
}

TEST_F(BgTest, TheBottomLayerSitsOnTheBoardTenthOfASecondAfterTheStartAndWaitsWhilePaused) {
    near->isNeedToBeCloseToBottomBoardTop = true;
    near->GetTransform()->SetPosition({1.5f, 4, 0.75f});
    near->template_->GetTransform()->SetLocalPosition({0, 0, 0});
    main->InitInGameScene();
    host.RunSeconds(0.05);
    platform::Time::SetTimeScale(0);
    host.RunSeconds(1);
    EXPECT_FLOAT_EQ(near->GetTransform()->Position().y, 4) << "the timer runs on scaled time";
    platform::Time::SetTimeScale(1);
    host.RunSeconds(0.03);
    EXPECT_FLOAT_EQ(near->GetTransform()->Position().y, 4);
    host.RunSeconds(0.05);
    const Vec3 p = near->GetTransform()->Position();
    EXPECT_FLOAT_EQ(p.y, BgFollow::kDefaultBoardTopY + 1) << "the board's top plus half the tile";
    EXPECT_FLOAT_EQ(p.x, 1.5f);
    EXPECT_FLOAT_EQ(p.z, 0.75f);
    EXPECT_EQ(log.CountContaining("bg layer near: bottom board top y -1.17, tile height 2.00"), 1);
    EXPECT_FLOAT_EQ(far->GetTransform()->Position().y, 0) << "only the layer that asks for it";
}

TEST_F(BgTest, ALayerGoneBeforeItsAlignmentIsLeftAlone) {
    near->isNeedToBeCloseToBottomBoardTop = true;
    main->InitInGameScene();
    platform::Destroy(near->GetGameObject());
    host.RunSeconds(0.3);
    EXPECT_EQ(log.CountContaining("bg layer"), 0);
}

// At home the background is placed as its template is: no copies, and no camera moves it.
TEST(BgHomeTest, TheHomeBackgroundIsTheCurrentStagesAndStaysStill) {
    platform::TestHost host;
    platform::LogCapture log;
    platform::AppPaths::SetAssetsRoot(GAME_SOURCE_ASSETS_DIR);
    platform::Resources::SetSource(nullptr);
    ResetConfigManagers();
    MainSvr::ResetAllForTests();
    GameObject::Create("TimeMgr")->AddComponent<TimeMgr>();
    auto* bgMgr = GameObject::Create("BgMgr")->AddComponent<BgMgr>();
    LevelSvr::instance().userLevelData.curChapter = 2;
    LevelSvr::instance().userLevelData.curLevel = 5;
    GameObject* page = GameObject::Create("MainPage");
    bgMgr->SetHomePageBg(page->GetTransform());
    ASSERT_EQ(page->GetTransform()->ChildCount(), 1);
    GameObject* bg = page->GetTransform()->GetChild(0)->GetGameObject();
    EXPECT_EQ(bg->Name(), "Chapter2Bg");
    EXPECT_EQ(bg->GetTransform()->Position(), (Vec3{0, 0, 0}));

    auto snapshot = [bg] {
        std::vector<Vec3> at;
        for (auto* t : bg->GetComponentsInChildren<platform::Transform>(true)) at.push_back(t->Position());
        return at;
    };
    const std::vector<Vec3> before = snapshot();
    host.RunSeconds(1);
    EXPECT_EQ(snapshot(), before) << "nothing added, nothing moved";
    ASSERT_TRUE(RoadMgr::instance);
    EXPECT_TRUE(RoadMgr::instance->roadList.empty());
    EXPECT_TRUE(RoadMgr::instance->roadMockPrefab->ActiveSelf()) << "the road's own tile is the picture";
    EXPECT_EQ(log.CountContaining("bg layer"), 0) << "no bottom alignment at home";

    MainSvr::ResetAllForTests();
    ResetConfigManagers();
}

}  // namespace
}  // namespace game::test
