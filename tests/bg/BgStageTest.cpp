// The shipped chapter backgrounds: one for every background the stages name, built so that they
// read as depth and cover the screen on any walk; and in a whole stage, the background scrolls
// while the hero walks.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "../stage/StageFixture.h"
#include "battle/CameraMgr.h"
#include "battle/bg/BgFollow.h"
#include "battle/bg/BgMainMgr.h"
#include "battle/bg/RoadMgr.h"
#include "battle/ui/BattleBoard.h"
#include "data/config/LevelConfigMgr.h"
#include "data/model/RoleData.h"
#include "framework/BgMgr.h"
#include "framework/TimeMgr.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game::test {
namespace {

using platform::GameObject;

constexpr float kHalfScreen = 3.75f;  // the battle camera shows 7.5 units across

// Every background id the stages and entrust stages name.
std::set<int> BackgroundIdsInContent() {
    std::set<int> ids;
    for (const char* folder : {"level_config", "entrust_level_config"})
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(GAME_SOURCE_ASSETS_DIR) / "Config" / folder)) {
            std::ifstream in(entry.path());
            auto json = nlohmann::json::parse(in, nullptr, false);
            if (json.is_object() && json.contains("bgId")) ids.insert(json["bgId"].get<int>());
        }
    return ids;
}

int Order(const GameObject& tile) {
    const auto* r = tile.GetComponent<platform::SpriteRenderer>();
    return r ? r->sortingOrder : 0;
}

float TileX(const platform::Ref<GameObject>& t) { return t->GetTransform()->Position().x; }

// What must hold after every camera move: the road and every tiling layer reach past both edges
// of the screen, and the sky stands where the camera does.
::testing::AssertionResult Covers(const BgMainMgr& bg, float cameraX, float skyOffset) {
    const RoadMgr* road = RoadMgr::instance;
    const float half = road->roadLength / 2;
    if (road->roadList.front()->Position().x - half > cameraX - kHalfScreen ||
        road->roadList.back()->Position().x + half < cameraX + kHalfScreen)
        return ::testing::AssertionFailure() << "the road leaves the screen at camera x " << cameraX;
    for (const auto& ref : bg.bgFollows) {
        const BgFollow* layer = ref.Get();
        const std::string& name = layer->GetGameObject()->Name();
        if (layer->isJustFollowCamera) {
            if (std::fabs(layer->GetTransform()->Position().x - (cameraX + skyOffset)) > 1e-3f)
                return ::testing::AssertionFailure() << name << " falls behind the camera at x " << cameraX;
            continue;
        }
        const float w = layer->length / 2;
        if (TileX(layer->gameObjInsList.front()) - w > cameraX - kHalfScreen ||
            TileX(layer->gameObjInsList.back()) + w < cameraX + kHalfScreen)
            return ::testing::AssertionFailure() << name << " leaves the screen at camera x " << cameraX;
    }
    return ::testing::AssertionSuccess();
}

// The first stage with its monsters waiting farther down the road, so that the hero walks to them.
class FarStage : public LevelConfig {
public:
    explicit FarStage(const LevelConfig& base) : LevelConfig(base) {}
    std::vector<std::shared_ptr<MonsterRoleData>> GetMonsterDataList() const override {
        auto list = LevelConfig::GetMonsterDataList();
        for (auto& m : list) m->generateX += 30;
        return list;
    }
};

size_t ObjectsUnder(const GameObject* go) { return go->GetComponentsInChildren<platform::Transform>(true).size(); }

TEST(ShippedBackgroundTest, EveryBackgroundTheStagesNameReadsAsDepthAndCoversTheScreenOnAnyWalk) {
    platform::TestHost host;
    platform::LogCapture log;
    platform::AppPaths::SetAssetsRoot(GAME_SOURCE_ASSETS_DIR);
    platform::Resources::SetSource(nullptr);
    GameObject::Create("TimeMgr")->AddComponent<TimeMgr>();
    auto* bgMgr = GameObject::Create("BgMgr")->AddComponent<BgMgr>();
    const std::set<int> ids = BackgroundIdsInContent();
    ASSERT_EQ(ids, (std::set<int>{1, 2, 3})) << "one background per chapter";
    for (int id : ids) {
        SCOPED_TRACE(id);
        LevelConfig stage;
        stage.bgId = id;
        GameObject* go = bgMgr->SetGamePageBg(nullptr, &stage);
        ASSERT_TRUE(go);
        EXPECT_EQ(go->Name(), "Chapter" + std::to_string(id) + "Bg") << "not the default";
        auto* bg = go->GetComponent<BgMainMgr>();
        ASSERT_EQ(BgMainMgr::instance, bg);
        ASSERT_TRUE(RoadMgr::instance && RoadMgr::instance->roadMockPrefab && RoadMgr::instance->container);
        ASSERT_FALSE(bg->bgFollows.empty());

        // Depth: the sky alone stays on the screen; a layer drawn in front of another follows
        // no more of the camera than it does; everything is drawn behind the roles.
        int skies = 0;
        std::vector<const BgFollow*> layers;
        for (auto& ref : bg->bgFollows) {
            const BgFollow* layer = ref.Get();
            ASSERT_TRUE(layer && layer->template_);
            skies += layer->isJustFollowCamera;
            if (!layer->isJustFollowCamera) layers.push_back(layer);
        }
        EXPECT_EQ(skies, 1);
        std::sort(layers.begin(), layers.end(), [](const BgFollow* a, const BgFollow* b) { return Order(*a->template_) < Order(*b->template_); });
        for (size_t i = 0; i < layers.size(); ++i) {
            SCOPED_TRACE(layers[i]->GetGameObject()->Name());
            EXPECT_GE(layers[i]->rate, 0);
            EXPECT_LT(layers[i]->rate, 1);
            if (i > 0) {
                EXPECT_LE(layers[i]->rate, layers[i - 1]->rate);
            }
        }
        EXPECT_GE(layers.front()->rate, 0.8f) << "the farthest layer crawls";
        EXPECT_LE(layers.back()->rate, 0.2f) << "the nearest passes with the road";
        for (auto* r : go->GetComponentsInChildren<platform::SpriteRenderer>(true)) EXPECT_LT(r->sortingOrder, 0);

        bg->InitInGameScene();
        const size_t objects = ObjectsUnder(go);
        EXPECT_EQ(RoadMgr::instance->roadList.size(), 4u);
        // A walk as the camera makes it: right for 300 units, then back.
        float camera = 0;
        auto walk = [&](float to, float step) {
            for (; step > 0 ? camera < to : camera > to; camera += step) {
                bg->OnCameraMove({camera + step, 2.6f, -10}, step);
                if (auto ok = Covers(*bg, camera + step, 0); !ok) {
                    ADD_FAILURE() << ok.message();
                    return;
                }
            }
        };
        walk(300, 0.09f);
        walk(-40, -0.13f);
        EXPECT_EQ(ObjectsUnder(go), objects) << "no tile is made after the start";
        platform::Destroy(go);
        host.Step();
    }
}

TEST_F(StageFixture, TheBackgroundScrollsWhileTheHeroWalksAndItsVergeSitsOnTheBoard) {
    StartAndGoHome();
    auto first = LevelSvr::instance().GetCurLevelConfig();
    ASSERT_TRUE(first);
    auto stage = std::make_shared<FarStage>(*first);
    EnterStage(stage);
    ASSERT_TRUE(BgMainMgr::instance && RoadMgr::instance && CameraMgr::instance && HeroMain::instance);
    BgMainMgr* bg = BgMainMgr::instance;
    GameObject* root = bg->GetGameObject();
    EXPECT_EQ(root->Path(), "Game/GameWorld/Chapter" + std::to_string(stage->bgId) + "Bg");
    const size_t objects = ObjectsUnder(root);

    // The verge's lower edge on the board's top edge, as the board is drawn.
    host.RunSeconds(0.2);
    ASSERT_TRUE(BattleBoard::instance);
    platform::Vec3 corners[4];
    BattleBoard::instance->GetGameObject()->GetRectTransform()->GetWorldCorners(corners);
    int aligned = 0;
    for (auto& ref : bg->bgFollows) {
        const BgFollow* layer = ref.Get();
        if (!layer->isNeedToBeCloseToBottomBoardTop) continue;
        ++aligned;
        const GameObject& tile = *layer->template_;
        const float height = tile.GetComponent<platform::SpriteRenderer>()->sprite->WorldSize().y;
        EXPECT_NEAR(tile.GetTransform()->Position().y - height / 2, corners[1].y, 1e-3f);
    }
    EXPECT_EQ(aligned, 1);

    // Then the stage, frame by frame: each layer follows its share of the camera's walk.
    const float roadStart = RoadMgr::instance->roadList.front()->Position().x;
    std::vector<std::pair<const BgFollow*, float>> start;
    for (auto& ref : bg->bgFollows) start.emplace_back(ref.Get(), ref->GetTransform()->Position().x);
    const float moved0 = bg->cameraMoved;
    int framesMoving = 0;
    float lastHeroX = HeroMain::instance->GetTransform()->Position().x;
    bool ok = host.RunUntil([&] {
        if (StageOver()) return true;
        const float heroX = HeroMain::instance->GetTransform()->Position().x;
        framesMoving += heroX > lastHeroX + 1e-4f;
        lastHeroX = heroX;
        const float moved = bg->cameraMoved - moved0;
        for (auto [layer, x0] : start) {
            const float expected = x0 + (layer->isJustFollowCamera ? 1 : layer->rate) * moved;
            if (std::fabs(layer->GetTransform()->Position().x - expected) > 1e-3f) {
                ADD_FAILURE() << layer->GetGameObject()->Name() << " at " << layer->GetTransform()->Position().x << ", not " << expected;
                return true;
            }
        }
        if (auto covered = Covers(*bg, CameraMgr::instance->GetTransform()->Position().x, 0); !covered) {
            ADD_FAILURE() << covered.message();
            return true;
        }
        return false;
    }, 150 * 60);
    ASSERT_TRUE(ok) << "the stage never ended";
    EXPECT_TRUE(LevelMgrBase::instance->isGameWin);
    std::printf("the camera walked %.1f units over %d frames of the hero walking\n", bg->cameraMoved - moved0, framesMoving);
    EXPECT_GT(framesMoving, 60) << "the hero walked";
    EXPECT_GT(bg->cameraMoved - moved0, RoadMgr::instance->roadLength) << "the camera followed";
    EXPECT_GT(RoadMgr::instance->roadList.front()->Position().x, roadStart) << "the road moved its tiles on";
    EXPECT_EQ(ObjectsUnder(root), objects) << "no tile is made after the start";
}

// A chapter's first stage in the window: every layer, the road and its decorations show their
// pictures (a missing or misnamed file falls back to nothing), and the frame is a scene, not a few
// flat bands. With CHAPTER_PICTURES set to a folder, the frame is kept there as chapter<c>.png
// (the repository's docs/ when they are made again).
class ChapterPictureTest : public StageFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ChapterPictureTest, TheChapterIsDrawnWithItsPictures) {
    const int chapter = GetParam();
    auto rs = platform::RenderSystem::CreateOffscreen();
    if (!rs) GTEST_SKIP() << "no software renderer";
    StartAndGoHome();
    auto stage = LevelConfigMgr::instance().GetLevelConfig(chapter, 1);
    ASSERT_TRUE(stage);
    ASSERT_EQ(stage->bgId, chapter);
    EnterStage(std::make_shared<FarStage>(*stage));
    host.RunSeconds(1.5);

    GameObject* root = BgMainMgr::instance->GetGameObject();
    int pictures = 0;
    for (auto* r : root->GetComponentsInChildren<platform::SpriteRenderer>(true)) {
        const std::string& name = r->GetGameObject()->Name();
        if (name != "picture" && name.rfind("item", 0) != 0) continue;
        ++pictures;
        ASSERT_TRUE(r->sprite) << name << " under " << r->GetTransform()->Parent()->GetGameObject()->Name();
        EXPECT_FALSE(r->sprite->placeholder) << r->sprite->path;
        EXPECT_EQ(r->sprite->path.rfind("Texture/bg/chapter" + std::to_string(chapter) + "/", 0), 0u) << r->sprite->path;
    }
    // Three tiles for each of five tiling layers, the sky, and four road tiles and the one they are
    // copied from, each with two decorations.
    EXPECT_EQ(pictures, 5 * 3 + 1 + 5 * 3);

    const char* dir = std::getenv("CHAPTER_PICTURES");
    const std::filesystem::path file = dir && *dir ? std::filesystem::path(dir) / ("chapter" + std::to_string(chapter) + ".png")
                                                   : std::filesystem::path(storage) / "frame.png";
    ASSERT_TRUE(rs->SaveScreenshot(host.GetEngine(), file.string()));
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(platform::LoadPngPixels(file.string(), px, w, h));
    EXPECT_GT(std::set<uint32_t>(px.begin(), px.end()).size(), 200u);
}

INSTANTIATE_TEST_SUITE_P(Chapters, ChapterPictureTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace game::test
