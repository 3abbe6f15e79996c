// The feature-unlock rule, its table and the toast that names the opening stage.
#include "SvrTestSupport.h"
#include "data/svr/LevelSvr.h"
#include "framework/TimeMgr.h"
#include "framework/WindowMgr.h"
#include "home/common/GameToast.h"
#include "platform/host/TestHost.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "tutorial/TutorialMgr.h"

namespace game::test {
namespace {

using E = FunctionEntranceEnum;
using platform::LogLevel;

// Checks when entrances open and which stage the unlock toast names. The expected opening stages
// sit in one table, which is compared with the configuration in TutorialMgr and then probed at
// positions around each boundary. The first fixture writes the player's position straight into
// LevelSvr, and TutorialMgr's answers must follow it. The second fixture builds an app object with
// a window canvas and runs frames, because the toast is a scene object with a timed life.
class FunctionUnlock : public SvrFixture {
protected:
    // The position is the stage being played, so 1-3 means that 1-2 is cleared. Writing the fields
    // directly moves the player without winning a stage, so no rewards or events come into it.
    void Stage(int chapter, int level) {
        LevelSvr::instance().userLevelData.curChapter = chapter;
        LevelSvr::instance().userLevelData.curLevel = level;
    }
    TutorialMgr& mgr = TutorialMgr::instance();
};

struct Entry {
    E entrance;
    int chapter, stage;
};
// The stage whose clearing opens each entrance.
const Entry kTable[] = {
    {E::Setting, 1, 2},    {E::Enhance, 1, 3}, {E::Resolve, 1, 7},      {E::RoleDetail, 1, 4},
    {E::ShopPage, 1, 12},  {E::Package, 1, 8}, {E::Recast, 1, 8},       {E::MainTask, 1, 10},
    {E::QualityUp, 1, 10}, {E::Entrust, 2, 1}, {E::QuickOffline, 1, 7},
};

TEST_F(FunctionUnlock, OpensOnlyAfterItsStageIsCleared) {
    // Equal sizes plus the lookup of each row keep this table and the configured one in step. An
    // entrance added on one side alone fails here.
    ASSERT_EQ(mgr.dict.size(), std::size(kTable));
    for (const Entry& e : kTable) {
        const std::string name(EnumName(e.entrance));
        const auto config = mgr.GetFunctionEntranceUnlockConfig(e.entrance);
        EXPECT_EQ(config.chapter, e.chapter) << name;
        EXPECT_EQ(config.stage, e.stage) << name;
        struct Probe {
            int chapter, level;
            bool open;
        };
        // For Enhance at 1-3 the probes are 1-3 closed, 1-4 open, 0-99 closed and 2-1 open. The
        // last two show that the chapter decides first and the level counts only within the same
        // chapter.
        const Probe probes[] = {
            {e.chapter, e.stage, false},     // playing the stage itself
            {e.chapter, e.stage + 1, true},  // that stage cleared
            {e.chapter - 1, 99, false},      // a chapter below, whatever the level
            {e.chapter + 1, 1, true},        // a chapter above, whatever the level
        };
        for (const Probe& p : probes) {
            Stage(p.chapter, p.level);
            EXPECT_EQ(mgr.CheckIsFunctionUnlock(e.entrance), p.open) << name << " at " << p.chapter << "-" << p.level;
        }
    }
    // A listed entrance that fell through to the missing-entry path would be logged, even where
    // its answer happened to match.
    EXPECT_EQ(log.CountContaining("unhandle entrance"), 0);
}

TEST_F(FunctionUnlock, SettingAndEntrustAtTheirBoundaries) {
    struct Case {
        E entrance;
        int chapter, level;
        bool open;
    };
    // Setting opens after 1-2, so 2-1 is open although its level 1 is lower than 2. Entrust opens
    // after 2-1, so 1-12 stays closed although 12 is higher than 1.
    const Case cases[] = {
        {E::Setting, 1, 1, false}, {E::Setting, 1, 2, false},  {E::Setting, 1, 3, true},  {E::Setting, 2, 1, true},
        {E::Entrust, 1, 1, false}, {E::Entrust, 1, 12, false}, {E::Entrust, 2, 1, false}, {E::Entrust, 2, 2, true},
    };
    for (const Case& c : cases) {
        Stage(c.chapter, c.level);
        EXPECT_EQ(mgr.CheckIsFunctionUnlock(c.entrance), c.open)
            << EnumName(c.entrance) << " at " << c.chapter << "-" << c.level;
    }
}

TEST_F(FunctionUnlock, EntranceMissingFromTheTableIsOpenAndLogged) {
    // At 1-1 an entrance configured for 1-1 would still be closed, so the open answer below must
    // come from the missing entry and not from the fallback values.
    Stage(1, 1);
    const auto unknown = static_cast<E>(42);
    EXPECT_TRUE(mgr.CheckIsFunctionUnlock(unknown));
    EXPECT_EQ(log.Count(LogLevel::Warning, "unhandle entrance: 42"), 1);
    const auto config = mgr.GetFunctionEntranceUnlockConfig(unknown);
    EXPECT_EQ(config.chapter, 1);
    EXPECT_EQ(config.stage, 1);
}

TEST_F(FunctionUnlock, WithoutWindowCanvasTheTipIsOnlyLogged) {
    // The log is the expected output just when no canvas exists, so a window manager left by
    // another test has to stop this one.
    ASSERT_EQ(WindowMgr::instance, nullptr);
    mgr.ShowUnlockTip(E::ShopPage);
    EXPECT_EQ(log.Count(LogLevel::Warning, "通关1-12解锁"), 1);
}

// The toast needs the window canvas and frames.
class FunctionUnlockTip : public ::testing::Test {
protected:
    // Old tweens are stopped before the new scene exists. The canvas hangs under the object named
    // App, and Toast() searches by that path, so the name must stay the same in both places.
    void SetUp() override {
        platform::TweenManager::KillAll();
        auto* app = platform::GameObject::Create("App");
        app->AddComponent<TimeMgr>();
        WindowMgr::CreateWindowCanvas(app->GetTransform());
        host.Step();
    }
    // Searches the scene anew on each call and gives null when there is no such object.
    GameToast* Toast() {
        platform::GameObject* go = host.GetEngine().FindByPath("App/WindowMgr/layer1/GameToast");
        return go ? go->GetComponent<GameToast>() : nullptr;
    }

    platform::TestHost host;
    platform::LogCapture log;
};

TEST_F(FunctionUnlockTip, NamesTheOpeningStageForOneSecond) {
    struct Case {
        E entrance;
        const char* text;
    };
    const Case cases[] = {
        {E::ShopPage, "通关1-12解锁"}, {E::Entrust, "通关2-1解锁"}, {static_cast<E>(42), "通关1-1解锁"}};
    for (const Case& c : cases) {
        TutorialMgr::instance().ShowUnlockTip(c.entrance);
        GameToast* toast = Toast();
        ASSERT_NE(toast, nullptr) << c.text;
        // The reference turns false once the object is destroyed, so the end of the toast can be
        // checked without touching a dead pointer.
        platform::Ref<platform::GameObject> ref(toast->GetGameObject());
        EXPECT_EQ(toast->contextText->text, c.text);
        // Half a second in, one second shown, half a second out.
        host.RunSeconds(1.9);
        EXPECT_TRUE(ref) << c.text;
        // The toast lasts 0.5 + 1 + 0.5 = 2.0 seconds. It must be alive at 1.9 and gone at 2.1,
        // which also clears the path for the next case.
        host.RunSeconds(0.2);
        EXPECT_FALSE(ref) << c.text;
    }
}

}  // namespace
}  // namespace game::test
