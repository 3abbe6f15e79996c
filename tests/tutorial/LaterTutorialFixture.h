#pragma once
// The whole game in-process on the shipped content, started from a save at a later stage of
// chapter 1 or 2 with the earlier tutorials passed, so that the stage's own tutorial is the one
// that starts. No game server and a pinned wall clock; the analytics lines are read back from the
// desktop event log. Battles are entered through the home page's and the prepare page's start
// buttons and decided through the level manager (the fight itself is not under test here).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "../config/ConfigTestSupport.h"
#include "../support/NewPlayerGuidance.h"
#include "battle/hero/HeroMain.h"
#include "battle/level/LevelMgrBase.h"
#include "battle/ui/WinWindow.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/MainSvr.h"
#include "data/svr/TutorialSvr.h"
#include "framework/MainMgr.h"
#include "platform/bridge/DesktopJavaBridge.h"
#include "platform/core/AppPaths.h"
#include "platform/core/HostSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/WallClock.h"
#include "platform/host/TestHost.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"
#include "tutorial/TutorialMgr.h"

namespace game::test {

class LaterTutorialFixture : public ::testing::Test {
public:
    static constexpr int64_t kNowMs = 1777636800000;  // 2026-05-01 12:00 UTC
    static constexpr const char* kContainer = "MainMgr/TutorialMgr/container/";
    static constexpr const char* kCatcher = "MainMgr/TutorialMgr/fullScreenBtn";
    static constexpr const char* kLayer1 = "MainMgr/WindowMgr/layer1/";

protected:

    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) oldTz_ = tz;
        setenv("TZ", "UTC", 1);
        tzset();
        clock_.emplace(kNowMs);
        storage = (std::filesystem::temp_directory_path() /
                   ("latertut-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                      .string();
        std::filesystem::remove_all(storage);
        platform::AppPaths::SetStorageRoot(storage);
        platform::AppPaths::SetAssetsRoot(GAME_SOURCE_ASSETS_DIR);
        platform::Resources::SetSource(nullptr);
        ResetConfigManagers();
        MainSvr::ResetAllForTests();
        MainMgr::isInit = false;
        platform::TweenManager::KillAll();
        platform::Time::SetTimeScale(1);
        platform::Random::Seed(5);
        platform::HostSettings::SetServerUrl("");
    }
    void TearDown() override {
        platform::Time::SetTimeScale(1);
        hostOwner_.reset();
        MainSvr::ResetAllForTests();
        ResetConfigManagers();
        std::filesystem::remove_all(storage);
        clock_.reset();
        if (oldTz_) setenv("TZ", oldTz_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

    static std::string Scene() { return platform::SceneManager::ActiveSceneName(); }

    // A saved game at chapter-stage, every tutorial before that stage passed; `change` edits it
    // further before it is saved and forgotten.
    void PrepareSave(int chapter, int stage, const std::function<void()>& change = nullptr) {
        MainSvr::instance().Init();
        LevelSvr::instance().userLevelData.curChapter = chapter;
        LevelSvr::instance().userLevelData.curLevel = stage;
        for (auto [c, s] : kScriptedTutorialStages)
            if (c < chapter || (c == chapter && s < stage)) TutorialSvr::instance().RecordTutorialHasPass(c, s);
        if (change) change();
        MainSvr::instance().SaveAllLocalData();
        MainSvr::ResetAllForTests();
        ResetConfigManagers();
    }
    // Start-up and the switch home, where the home entry starts the stage's tutorial.
    void StartAndGoHome() {
        ASSERT_TRUE(host.LoadScene("Init"));
        ASSERT_TRUE(ArrivedHome());
    }
    bool ArrivedHome() {
        return host.RunUntil([] { return Scene() == "Home" && MainMgr::instance && !MainMgr::instance->IsSwitchingScene(); }, 900);
    }
    bool ArrivedInBattle() {
        return host.RunUntil(
            [] {
                return Scene() == "Game" && LevelMgrBase::instance && HeroMain::instance && MainMgr::instance &&
                       !MainMgr::instance->IsSwitchingScene();
            },
            900);
    }
    // The home start button, then the prepare page's, as a player presses them.
    void EnterBattleByPresses() {
        ASSERT_TRUE(host.Click("HomeUi/MainPage/startBtn"));
        host.RunSeconds(0.4);
        ASSERT_TRUE(host.Click("HomeUi/BattlePreparePageMain/startBtn"));
        ASSERT_TRUE(ArrivedInBattle());
    }
    // Lost, and home through the lose window's own button.
    void LoseAndGoHome() {
        LevelMgrBase::instance->DoGameLose();
        host.RunSeconds(0.5);
        ASSERT_TRUE(host.Click(std::string(kLayer1) + "LoseWindow/body/closeBtn"));
        ASSERT_TRUE(ArrivedHome());
    }

    platform::GameObject* Find(const std::string& path) { return host.GetEngine().FindByPath(path); }
    bool Shown(const std::string& path) {
        platform::GameObject* go = Find(path);
        return go && go->ActiveInHierarchy() && !go->IsDestroying();
    }
    // A tap anywhere, answered by the tutorial's tap-to-continue step.
    bool Tap() {
        const bool pressed = host.Click(kCatcher);
        host.Step();
        return pressed;
    }
    static bool Running() { return TutorialMgr::instance().isIntutorial(); }
    static bool Passed(int chapter, int stage) { return TutorialSvr::instance().CheckHasTutorialPass(chapter, stage); }
    bool WinWindowShown() { return Find(std::string(kLayer1) + "WinWindow") != nullptr; }
    bool MaskShown() { return Shown("MainMgr/TutorialMgr/mask"); }
    // The finger on screen, or null.
    static platform::GameObject* Finger() { return TutorialMgr::instance().curShowingBtnClickTips.Get(); }

    std::string ReadStorageFile(const std::string& relative) const {
        std::ifstream in(std::filesystem::path(storage) / relative, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    int AnalyticsEvents(const std::string& name) const {
        std::istringstream lines(ReadStorageFile(platform::DesktopSdkWrappers::kEventLogFile));
        int n = 0;
        for (std::string line; std::getline(lines, line);)
            if (line.find("\"eventName\":\"" + name + "\"") != std::string::npos) ++n;
        return n;
    }

private:
    std::unique_ptr<platform::TestHost> hostOwner_ = std::make_unique<platform::TestHost>();
    std::optional<platform::WallClockOverride> clock_;
    std::optional<std::string> oldTz_;

protected:
    platform::TestHost& host = *hostOwner_;
    platform::LogCapture log;
    std::string storage;
};

}  // namespace game::test
