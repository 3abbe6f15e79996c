#pragma once
// The whole game in-process on the shipped content, started from a save at a later stage of
// chapter 1 or 2 with the earlier tutorials passed, so that the stage's own tutorial is the one
// that starts. No game server and a pinned wall clock; the analytics lines are read back from the
// desktop event log. Battles are entered through the home page's and the prepare page's start
// buttons and decided through the level manager (the fight itself is not under test here).
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "../support/GameFixture.h"
#include "../support/NewPlayerGuidance.h"
#include "battle/hero/HeroMain.h"
#include "battle/level/LevelMgrBase.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/TutorialSvr.h"
#include "platform/bridge/DesktopJavaBridge.h"
#include "platform/core/WallClock.h"
#include "platform/scene/GameObject.h"
#include "tutorial/TutorialMgr.h"

namespace game::test {

class LaterTutorialFixture : public GameFixture {
public:
    static constexpr int64_t kNowMs = 1777636800000;  // 2026-05-01 12:00 UTC
    static constexpr const char* kContainer = "MainMgr/TutorialMgr/container/";
    static constexpr const char* kCatcher = "MainMgr/TutorialMgr/fullScreenBtn";
    static constexpr const char* kLayer1 = "MainMgr/WindowMgr/layer1/";

protected:
    void SetUp() override {
        clock_.emplace(kNowMs);
        SetUpGame("latertut");
    }
    void TearDown() override {
        TearDownGame();
        clock_.reset();
    }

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
    bool ArrivedHome() { return host.RunUntil([] { return AtHome(); }, 900); }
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
    std::optional<platform::WallClockOverride> clock_;
};

}  // namespace game::test
