#pragma once
// The real scripted tutorials in the whole game: the shipped content and templates, no game
// server, and a player who has NOT seen the guidance. A test starts from the state its tutorial
// expects (a new game through its prologue, or a save written before start-up at a given stage
// with the earlier tutorials passed) and then presses the overlay and the screens by path.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../support/GameFixture.h"
#include "battle/hero/HeroMain.h"
#include "battle/level/LevelMgrBase.h"
#include "data/config/MainConfigMgr.h"
#include "data/svr/EqSvr.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/MainSvr.h"
#include "data/svr/TutorialSvr.h"
#include "framework/MainMgr.h"
#include "platform/bridge/DesktopJavaBridge.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialMgr.h"

namespace game::test {

class ScriptedTutorialFixture : public GameFixture {
protected:
    static constexpr const char* kOverlay = "MainMgr/TutorialMgr/";
    static constexpr const char* kTap = "MainMgr/TutorialMgr/fullScreenBtn";
    static constexpr const char* kPlotTap = "MainMgr/WindowMgr/layer1/PlotWindow/clickToContinueBtn";

    void SetUp() override { SetUpGame("scripted-tutorial"); }
    void TearDown() override {
        // What the game logged, to read a failure by.
        if (HasFailure())
            for (const auto& e : log.Entries())
                if (e.level != platform::LogLevel::Info) std::cerr << e.text << "\n";
        TearDownGame();
    }

    // The path of a running tutorial's node: "TutorialC1L1/step2/step2Btn" and so on.
    static std::string Tut(const std::string& path) { return std::string(kOverlay) + "container/" + path; }

    // A new game: start-up, the prologue (a tap once it takes one) and its fade-out, after which
    // the first tutorial starts.
    void StartNewGameThroughPrologue() {
        ASSERT_TRUE(host.LoadScene("Init"));
        ASSERT_TRUE(host.RunUntil([this] { return Find("MainMgr/WindowMgr/layer1/PlotWindow") != nullptr; }, 600));
        host.RunSeconds(8.7);
        ASSERT_TRUE(host.Click(kPlotTap));
        ASSERT_TRUE(host.RunUntil([this] { return Find("MainMgr/WindowMgr/layer1/PlotWindow") == nullptr; }, 180));
        host.Step();
    }
    // A saved game at chapter-stage, with every scripted tutorial before that stage passed and the
    // pieces the chests of 1-1 and 1-3 bring, started up and at home; the stage's own tutorial has
    // started at the home entry.
    void StartSavedGameAt(int chapter, int stage, const std::function<void()>& change = nullptr) {
        MainConfigMgr::instance().Init();
        MainSvr::instance().Init();
        LevelSvr::instance().userLevelData.curChapter = chapter;
        LevelSvr::instance().userLevelData.curLevel = stage;
        auto before = [&](int c, int s) { return c < chapter || (c == chapter && s < stage); };
        for (auto [c, s] : kStages)
            if (before(c, s)) TutorialSvr::instance().RecordTutorialHasPass(c, s);
        if (before(1, 1)) EqSvr::instance().GainNewerArmor();
        if (before(1, 3)) EqSvr::instance().GainNewerSubWeapon();
        if (change) change();
        MainSvr::instance().SaveAllLocalData();
        MainSvr::ResetAllForTests();
        ResetConfigManagers();
        ASSERT_TRUE(host.LoadScene("Init"));
        ASSERT_TRUE(host.RunUntil([] { return AtHome(); }, 600));
        host.Step();
    }

    // Frames until the node at `path` is there and active, at most `seconds`.
    bool RunUntilShown(const std::string& path, double seconds) {
        return host.RunUntil([&] { return Shown(path); }, static_cast<int>(seconds / host.StepSeconds()));
    }
    bool RunUntilHome(double seconds = 10) {
        return host.RunUntil([] { return AtHome(); }, static_cast<int>(seconds / host.StepSeconds()));
    }
    bool RunUntilBattle(double seconds = 10) {
        return host.RunUntil(
            [] { return Scene() == "Game" && LevelMgrBase::instance && HeroMain::instance && !MainMgr::instance->IsSwitchingScene(); },
            static_cast<int>(seconds / host.StepSeconds()));
    }

    platform::GameObject* Find(const std::string& path) { return host.GetEngine().FindByPath(path); }
    bool Shown(const std::string& path) {
        platform::GameObject* go = Find(path);
        return go && go->ActiveInHierarchy() && !go->IsDestroying();
    }
    static TutorialBase* Running() { return TutorialMgr::instance().Running(); }
    template <class T>
    static T* RunningAs() {
        return dynamic_cast<T*>(Running());
    }
    static bool Passed(int chapter, int stage) { return TutorialSvr::instance().CheckHasTutorialPass(chapter, stage); }
    static bool Paused() { return platform::Time::TimeScale() == 0; }
    static bool MaskShown() {
        platform::Image* mask = TutorialMgr::instance().mask.Get();
        return mask && mask->GetGameObject()->ActiveSelf();
    }

    // The analytics steps of the tutorials and the prologue, in the order they were sent.
    std::vector<std::string> TutorialSteps() const {
        std::ifstream in(storage + "/" + platform::DesktopSdkWrappers::kEventLogFile);
        std::vector<std::string> steps;
        const std::string key = "\"eventName\":\"";
        for (std::string line; std::getline(in, line);) {
            const size_t at = line.find(key);
            if (at == std::string::npos) continue;
            std::string name = line.substr(at + key.size(), line.find('"', at + key.size()) - at - key.size());
            if (name.rfind("Tutorial_", 0) == 0) steps.push_back(std::move(name));
        }
        return steps;
    }
    int AnalyticsEvents(const std::string& name) const {
        int n = 0;
        for (const std::string& step : TutorialSteps()) n += step == name;
        return n;
    }

    static constexpr std::pair<int, int> kStages[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 7}, {1, 11}, {1, 12}, {2, 1}};
};

}  // namespace game::test
