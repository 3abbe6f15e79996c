#pragma once
// What every fixture that runs the whole game shares: the UTC time zone, a temporary storage
// folder named after the test, the shipped assets, every table and service started clean,
// unscaled time, seeded draws and a test host. The host's scenes go first at the end, while the
// services they report to on their way out still exist.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "../config/ConfigTestSupport.h"
#include "ScopedTimeZone.h"
#include "data/svr/MainSvr.h"
#include "framework/MainMgr.h"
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

class GameFixture : public ::testing::Test {
protected:
    // `folder` prefixes the storage folder's name; `serverUrl` empty: no game server.
    void SetUpGame(const std::string& folder, uint64_t seed = 5, const std::string& serverUrl = "") {
        utc_.emplace("UTC");
        storage = (std::filesystem::temp_directory_path() /
                   (folder + "-" + std::to_string(::getpid()) + "-" +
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
        platform::Random::Seed(seed);
        platform::HostSettings::SetServerUrl(serverUrl);
    }
    void TearDownGame() {
        platform::Time::SetTimeScale(1);
        hostOwner_.reset();
        platform::HostSettings::SetServerUrl("");
        platform::Resources::SetSource(nullptr);
        MainSvr::ResetAllForTests();
        ResetConfigManagers();
        std::filesystem::remove_all(storage);
        utc_.reset();
    }

    static std::string Scene() { return platform::SceneManager::ActiveSceneName(); }
    static bool AtHome() { return Scene() == "Home" && MainMgr::instance && !MainMgr::instance->IsSwitchingScene(); }

private:
    std::unique_ptr<platform::TestHost> hostOwner_ = std::make_unique<platform::TestHost>();
    std::optional<ScopedTimeZone> utc_;

protected:
    platform::TestHost& host = *hostOwner_;
    platform::LogCapture log;
    std::string storage;
};

}  // namespace game::test
