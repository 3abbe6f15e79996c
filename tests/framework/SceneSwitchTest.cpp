// Start-up, the Init scene's hand-over to Home, and scene switches behind the loading cover.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <unistd.h>

#include "../config/ConfigTestSupport.h"
#include "battle/GameEffectMgr.h"
#include "data/svr/MainSvr.h"
#include "foundation/GameEvent.h"
#include "framework/LoadingEffect.h"
#include "framework/MainMgr.h"
#include "framework/TimeMgr.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/host/TestHost.h"
#include "platform/resources/ResourceSource.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"

using namespace game;
using platform::LogCapture;
using platform::LogLevel;
using platform::SceneManager;
using platform::Time;

namespace {

// Errors logged: the start-up, the new game's prologue included, logs none.
int Errors(const LogCapture& log) { return log.Count(LogLevel::Error, ""); }

// Brings up the real start-up sequence for each test and records scene switches. events holds the
// scenes reached, while order also takes marks from the tests, so a completion callback can be
// placed before or after the event. Much of the state touched here is static and has to be reset
// by hand.
class SceneSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Records cached by earlier tests would give the new game equipment views without tables.
        game::test::ResetConfigManagers();
        // The start-up loads the eager tables; these tests need them present, not filled.
        // The home page reads the stage and hero tables: the shipped content.
        platform::AppPaths::SetAssetsRoot(GAME_SOURCE_ASSETS_DIR);
        // Drops an in-memory source that an earlier test may have left installed.
        platform::Resources::SetSource(nullptr);
        // Start-up brings the services up, which save into the storage folder.
        storage = (std::filesystem::temp_directory_path() /
                   ("scene-switch-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                      .string();
        // The folder name holds the process id and the test name, so test processes running side
        // by side don't read or delete each other's saves. The root is set before the services are
        // reset and started.
        platform::AppPaths::SetStorageRoot(storage);
        MainSvr::ResetAllForTests();
        // A static flag that stays true once an earlier test has started the game, so it is
        // cleared to make this start-up count as the first.
        MainMgr::isInit = false;
        platform::TweenManager::KillAll();
        // The event outlives the fixture and the listener captures this, so teardown has to remove
        // it or a later switch would call into a destroyed object.
        GameEvent::SceneSwitch.AddListener(this, "record", [this](SceneEnum s) {
            events.push_back(s);
            order.push_back("SceneSwitch");
        });
    }
    void TearDown() override {
        GameEvent::SceneSwitch.RemoveListenersOf(this);
        platform::Resources::SetSource(nullptr);
        // The services let go of their state before the folder they save into is deleted.
        MainSvr::ResetAllForTests();
        std::filesystem::remove_all(storage);
    }

    // Init, its one-second wait and the switch to Home.
    void StartAndArriveHome() {
        // An ASSERT leaves only this helper and not the calling test, which carries on after a
        // failed arrival.
        ASSERT_TRUE(host.LoadScene("Init"));
        ASSERT_TRUE(host.RunUntil([this] { return !events.empty(); }, 400));
        ASSERT_EQ(SceneManager::ActiveSceneName(), "Home");
        // Arriving home raises an event of its own. Clearing it lets each test compare against
        // just the switches it starts.
        events.clear();
        order.clear();
    }
    // Frames until the next SceneSwitch event.
    int RunUntilSwitched(int maxFrames = 400) {
        // Compares the count and not the content, so it also works when earlier events are still
        // recorded. On a timeout it returns maxFrames without failing; the caller's next check on
        // events has to catch that.
        size_t before = events.size();
        int frames = 0;
        while (events.size() == before && frames < maxFrames) {
            host.Step();
            ++frames;
        }
        return frames;
    }

    platform::TestHost host;
    std::string storage;
    std::vector<SceneEnum> events;
    std::vector<std::string> order;
};

}  // namespace

TEST_F(SceneSwitchTest, StartUpWaitsOneSecondThenGoesHomeBehindTheCover) {
    LogCapture log(false);
    ASSERT_TRUE(host.LoadScene("Init"));
    host.Step();
    ASSERT_NE(MainMgr::instance, nullptr);
    EXPECT_TRUE(MainMgr::isInit);
    EXPECT_EQ(platform::Application::TargetFrameRate(), 60);
    EXPECT_EQ(platform::Screen::SleepTimeout(), platform::Screen::NeverSleep);
    EXPECT_EQ(log.CountContaining("start-up sequence done"), 1);
    // The persistent scene is not unloaded by a switch, so the manager survives the change to
    // Home.
    EXPECT_EQ(MainMgr::instance->GetGameObject()->GetScene(), host.GetEngine().PersistentScene());

    // The wait starts in the first frame and counts from the second: 60 frames of 1/60 s.
    host.Step(59);
    EXPECT_EQ(log.CountContaining("loading cover closing"), 0);
    // The sixty-first frame in all: the first starts the wait and contributes no time, and the
    // next sixty add up to one second.
    host.Step();
    EXPECT_EQ(log.CountContaining("loading cover closing"), 1) << "one second after Init starts";

    int frames = RunUntilSwitched();
    EXPECT_EQ(events, std::vector<SceneEnum>{SceneEnum::Home});
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Home");
    // 0.6 s closing, steps of 0.032 s, 0.6 s opening: about 1.4 s.
    EXPECT_GE(frames, 75);
    // The two 0.6 s slides take 36 frames each, 72 together, and the steps between them add the
    // rest. 1.4 s is 84 frames, so the limits leave about ten on either side.
    EXPECT_LE(frames, 95);
    // Half of the default screen height of 1334.
    EXPECT_EQ(log.CountContaining("screen height:667"), 1);
    EXPECT_EQ(Errors(log), 0);
}

TEST_F(SceneSwitchTest, SwitchStartedWhilePausedCompletesAtTimeScaleOne) {
    StartAndArriveHome();
    MainMgr::instance->PauseGame();
    EXPECT_EQ(Time::TimeScale(), 0);
    // The scene is already active when the completion runs, and the event follows it, so listeners
    // see whatever the completion has set up.
    MainMgr::instance->GoGame([this] {
        order.push_back("completion");
        EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
    });
    // Reaching the event at all shows that the cover runs independently of the time scale; at
    // scale 0 a scaled animation would stand still.
    RunUntilSwitched();
    EXPECT_EQ(order, (std::vector<std::string>{"completion", "SceneSwitch"}));
    EXPECT_EQ(events, std::vector<SceneEnum>{SceneEnum::Game});
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(SceneSwitchTest, TimeScaleStaysZeroUntilTheCoverHasClosed) {
    StartAndArriveHome();
    MainMgr::instance->PauseGame();
    MainMgr::instance->GoGame(nullptr);
    // 20 frames are a third of a second, well inside the 0.6 s that the cover needs to close.
    host.Step(20);
    EXPECT_EQ(Time::TimeScale(), 0) << "a paused battle stays paused behind the closing cover";
    RunUntilSwitched();
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(SceneSwitchTest, PendingWaitsAreCancelledButCountDownTimersGoOn) {
    StartAndArriveHome();
    int waits = 0, timers = 0;
    // Still pending when the cover has closed after 0.6 s, so the switch cancels it and it adds
    // nothing to waits.
    TimeMgr::instance->DelayDo(2.0f, [&] { ++waits; });
    TimeMgr::instance->NextFrameDo([&] { ++waits; });  // 0.1 s: runs while the cover closes
    // Also unfinished when the cover closes, but of the kind that a switch leaves running.
    TimeMgr::instance->DelayDoByTimer(1.0f, [&] { ++timers; });
    MainMgr::instance->GoGame(nullptr);
    RunUntilSwitched();
    // Longer than the longest delay, so a wait that had survived the switch would have fired by
    // now.
    host.RunSeconds(3);
    EXPECT_EQ(waits, 1) << "only the wait that ended before the cover closed ran";
    EXPECT_EQ(timers, 1);
}

TEST_F(SceneSwitchTest, ASecondSwitchDuringASwitchIsIgnored) {
    StartAndArriveHome();
    LogCapture log;
    MainMgr::instance->GoGame(nullptr);
    // Puts the second request in the middle of the closing slide.
    host.Step(10);
    MainMgr::instance->GoHome(nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "ignored"), 1);
    RunUntilSwitched();
    // Leaves time for a second switch to complete, which shows that the request was dropped and
    // not queued until later.
    host.RunSeconds(3);
    EXPECT_EQ(events, std::vector<SceneEnum>{SceneEnum::Game});
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
    // Once it is over, the next switch is taken.
    MainMgr::instance->GoHome(nullptr);
    RunUntilSwitched();
    EXPECT_EQ(events.back(), SceneEnum::Home);
}

TEST_F(SceneSwitchTest, ScreenHeightIsComputedAndLoggedOnce) {
    LogCapture log;
    StartAndArriveHome();
    MainMgr::instance->GoGame(nullptr);
    RunUntilSwitched();
    platform::Screen::SetSize(1080, 1920);  // the cover keeps its first height
    MainMgr::instance->GoHome(nullptr);
    RunUntilSwitched();
    EXPECT_EQ(log.CountContaining("screen height:"), 1);
    LoadingEffect* cover = GameEffectMgr::instance->loadingEffect.Get();
    ASSERT_NE(cover, nullptr);
    // 667 is half of 1334. A fresh computation after the resize would have given another value and
    // a second log line.
    EXPECT_FLOAT_EQ(cover->screenHalfHeight, 667);
}

TEST_F(SceneSwitchTest, CoverPanelsMeetAtTheCentreAndLeaveTheScreen) {
    StartAndArriveHome();
    LoadingEffect* cover = GameEffectMgr::instance->loadingEffect.Get();
    ASSERT_NE(cover, nullptr);
    bool closed = false;
    // The cover is driven directly here, without a scene switch, so no SceneSwitch event may
    // appear by the end.
    cover->Close([&] { closed = true; });
    ASSERT_TRUE(host.RunUntil([&] { return closed; }, 120));
    // The vertical span of a panel in cover units, from its position, pivot and size.
    auto span = [](const platform::RectTransform* t) {
        // The position marks the pivot, so the bottom edge lies pivot x height below it. The
        // closed lower panel has y = 0, pivot 1 and height 667, which gives a span from -667 to 0.
        float bottom = t->LocalPosition().y - t->Pivot().y * t->SizeDelta().y;
        return std::pair<float, float>{bottom, bottom + t->SizeDelta().y};
    };
    const float h = 667;
    EXPECT_EQ(span(cover->up.Get()), (std::pair<float, float>{0, h})) << "closed: the upper half is covered";
    EXPECT_EQ(span(cover->down.Get()), (std::pair<float, float>{-h, 0}));
    EXPECT_TRUE(platform::NearlyEqual(cover->up->LocalPosition(), {0, 0, 0}));
    EXPECT_TRUE(platform::NearlyEqual(cover->down->LocalPosition(), {0, 0, 0}));
    EXPECT_EQ(cover->up->SizeDelta(), (platform::Vec2{750, 667}));
    bool opened = false;
    cover->Open([&] { opened = true; });
    ASSERT_TRUE(host.RunUntil([&] { return opened; }, 120));
    EXPECT_TRUE(platform::NearlyEqual(cover->up->LocalPosition(), {0, 667, 0}));
    EXPECT_TRUE(platform::NearlyEqual(cover->down->LocalPosition(), {0, -667, 0}));
    // The outer bounds are inclusive: a panel whose edge just touches the screen border is already
    // out of sight.
    EXPECT_GE(span(cover->up.Get()).first, h) << "open: both panels are off the screen";
    EXPECT_LE(span(cover->down.Get()).second, -h);

    LogCapture log;
    // Both calls must accept an empty callback. The second of running time lets each slide end,
    // which is when the callback would be due.
    cover->Close(nullptr);
    host.RunSeconds(1);
    cover->Open(nullptr);
    host.RunSeconds(1);
    EXPECT_EQ(Errors(log), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(SceneSwitchTest, OpeningHomeFirstLoadsInitAndThenGoesHome) {
    LogCapture log;
    ASSERT_TRUE(host.LoadScene("Home"));
    // The flag is already set while the load of Home is being handled; Init becomes the active
    // scene only in the next frame.
    EXPECT_TRUE(MainMgr::isInit);
    host.Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Init");
    host.Step();
    // The manager comes from the Init scene, so it exists only after that scene has had a frame to
    // start.
    EXPECT_NE(MainMgr::instance, nullptr);
    RunUntilSwitched();
    EXPECT_EQ(events, std::vector<SceneEnum>{SceneEnum::Home});
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Home");
    EXPECT_EQ(Errors(log), 0);
}

TEST_F(SceneSwitchTest, GoInitRaisesAtOnceAndKeepsOneApplicationObject) {
    StartAndArriveHome();
    MainMgr* mgr = MainMgr::instance;
    mgr->GoInit();
    // The event is raised inside the call, with no cover and no wait, so listeners hear of Init
    // one frame before it is the active scene.
    EXPECT_EQ(events, std::vector<SceneEnum>{SceneEnum::Init});
    host.Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Init");
    EXPECT_EQ(MainMgr::instance, mgr);
    int apps = 0;
    // Loading Init a second time could bring a second manager along. Counting the roots by name
    // shows that just one is left, and the check above shows that it is the original.
    for (auto* root : host.GetEngine().AllRoots()) apps += root->Name() == "MainMgr";
    EXPECT_EQ(apps, 1);
}

TEST_F(SceneSwitchTest, ResetCameraFitsSevenAndAHalfUnitsAcross) {
    StartAndArriveHome();
    platform::Camera* cam = platform::Camera::Main();
    ASSERT_NE(cam, nullptr);
    MainMgr::instance->ResetCamera();
    // Orthographic size is half the visible height, so twice the size times the aspect is the
    // width. At 750 x 1334 the size comes to 6.67, and a narrower screen gets a larger one to keep
    // the same width.
    EXPECT_FLOAT_EQ(cam->OrthographicSize() * 2 * cam->Aspect(), 7.5f);
}
