#pragma once
// A whole game run in-process over a temporary storage folder and the shipped content: start-up,
// home, then a stage entered the way the home page enters it. The game server is a loopback one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "../config/ConfigTestSupport.h"
#include "../support/GameFixture.h"
#include "../support/NewPlayerGuidance.h"
#include "../net/LoopbackServer.h"
#include "battle/hero/HeroMain.h"
#include "battle/level/LevelMgrBase.h"
#include "data/config/LevelConfig.h"
#include "data/svr/LevelSvr.h"
#include "home/main/MainPage.h"
#include "data/svr/MainSvr.h"
#include "foundation/SvrEvent.h"
#include "framework/MainMgr.h"
#include "platform/bridge/DesktopJavaBridge.h"
#include "platform/core/AppPaths.h"
#include "platform/core/HostSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/host/TestHost.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"

namespace game::test {

class StageFixture : public GameFixture {
protected:
    void SetUp() override {
        SetUpGame("stage", 5, server.BaseUrl());
        SvrEvent::LevelWin.AddListener(this, "count", [this](int) { ++levelWins; });
    }
    void TearDown() override {
        SvrEvent::LevelWin.RemoveListenersOf(this);
        TearDownGame();
    }

    // Start-up, the Init scene's second and the switch home.
    void StartAndGoHome() {
        ASSERT_TRUE(host.LoadScene("Init"));
        // The prologue and the tutorials would cover or take over the screens under test.
        SkipNewPlayerGuidance(host);
        ASSERT_TRUE(host.RunUntil([] { return Scene() == "Home" && MainMgr::instance && !MainMgr::instance->IsSwitchingScene(); }, 600));
    }
    // Home again at a stage (the current stage is the one played next), the main page up.
    void SwitchHomeAt(int chapter, int stage) {
        LevelSvr::instance().userLevelData.curChapter = chapter;
        LevelSvr::instance().userLevelData.curLevel = stage;
        MainMgr::instance->GoHome(nullptr);
        ASSERT_TRUE(host.RunUntil([] { return MainMgr::instance->IsSwitchingScene(); }, 60));
        ASSERT_TRUE(host.RunUntil([] { return Scene() == "Home" && !MainMgr::instance->IsSwitchingScene() && MainPage::instance; }, 600));
    }
    // The home page's step before a battle, then the switch to the battle scene.
    void EnterStage(std::shared_ptr<LevelConfig> stage) {
        LevelSvr::instance().curLevelConfig = std::move(stage);
        MainMgr::instance->GoGame(nullptr);
        // The battle has started once the level manager holds its stage.
        ASSERT_TRUE(host.RunUntil([] { return Scene() == "Game" && LevelMgrBase::instance && LevelMgrBase::instance->levelConfig && HeroMain::instance &&
                   !MainMgr::instance->IsSwitchingScene(); }, 600));
    }
    bool StageOver() const { return LevelMgrBase::instance && LevelMgrBase::instance->isGameOver(); }
    // Frames until the stage is decided, at most `seconds` of battle.
    bool RunUntilOver(double seconds) {
        return host.RunUntil([this] { return StageOver(); }, static_cast<int>(seconds * 60));
    }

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
    // Requests the loopback server got on `path`, after letting the frames carry them; the
    // server answers on its own thread, so this waits on the wall clock (at most 10 s).
    size_t PostsTo(const std::string& path, size_t atLeast) {
        auto count = [&] {
            size_t n = 0;
            for (const auto& r : server.Received()) n += r.path == path;
            return n;
        };
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (count() < atLeast && std::chrono::steady_clock::now() < until) {
            host.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return count();
    }

    nettest::LoopbackServer server;

protected:
    int levelWins = 0;
};

}  // namespace game::test
