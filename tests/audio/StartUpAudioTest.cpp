// The real start-up: the application object carries the audio, SDK and advert managers, the
// sound table is filled from the generated clips and each scene entry starts its music.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "../config/ConfigTestSupport.h"
#include "data/svr/MainSvr.h"
#include "data/svr/UserSvr.h"
#include "foundation/EnumNames.h"
#include "foundation/SvrEvent.h"
#include "framework/AdMgr.h"
#include "framework/AudioMgr.h"
#include "framework/MainMgr.h"
#include "framework/SdkMgr.h"
#include "platform/audio/Audio.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/host/TestHost.h"
#include "platform/resources/ResourceSource.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using Kind = platform::AudioRecord::Kind;

// Loads the Init scene as the application does, lets frames run until Home and then Game is
// active, and reads the sound table and the Play records that this leaves behind. The resource
// source holds the sound files of the assets folder on top of test config tables. Services, event
// listeners, tweens and audio records are static, so they are reset before a test and partly again
// after it.
class StartUpAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto src = game::test::EmptyEagerTablesSource();
        // The generated sounds, as shipped.
        fs::path assets(GAME_SOURCE_ASSETS_DIR);
        // The walk yields directories too, hence the check for regular files. Each file is added
        // under its path relative to the assets folder, so a file in assets/Audio/Bgm gets a key
        // starting with Audio/Bgm/.
        for (auto& e : fs::recursive_directory_iterator(assets / "Audio")) {
            if (!e.is_regular_file()) continue;
            // Binary mode keeps the sound bytes unchanged on platforms that translate line ends.
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            src->Add(fs::relative(e.path(), assets).generic_string(), bytes.str());
        }
        platform::Resources::SetSource(src);
        // The process id keeps test processes that run side by side out of each other's storage;
        // tear-down deletes the folder.
        storage = (fs::temp_directory_path() / ("audio-start-up-" + std::to_string(::getpid()))).string();
        platform::AppPaths::SetStorageRoot(storage);
        MainSvr::ResetAllForTests();
        MainMgr::isInit = false;
        platform::TweenManager::KillAll();
        SvrEvent::BgmSwitch.RemoveAllListeners();
        platform::Audio::ClearRecords();
    }
    void TearDown() override {
        platform::Resources::SetSource(nullptr);
        MainSvr::ResetAllForTests();
        SvrEvent::BgmSwitch.RemoveAllListeners();
        fs::remove_all(storage);
    }

    platform::TestHost host;
    platform::LogCapture log;
    std::string storage;
};

TEST_F(StartUpAudioTest, StartUpFillsTheTableAndHomeThenBattleStartTheirMusic) {
    ASSERT_TRUE(host.LoadScene("Init"));
    ASSERT_TRUE(host.RunUntil([] { return platform::SceneManager::ActiveSceneName() == "Home"; }, 400));
    // Leaves time for a music fade to end before the records are read.
    host.RunSeconds(1.5);

    ASSERT_NE(AudioMgr::instance, nullptr);
    ASSERT_NE(SdkMgr::instance, nullptr);
    ASSERT_NE(AdMgr::instance, nullptr);
    EXPECT_NE(host.GetEngine().FindByPath("MainMgr/SdkMgr"), nullptr);
    EXPECT_EQ(AudioMgr::instance->effectSoundMap.size(), 24u);
    for (auto& [sound, clip] : AudioMgr::instance->effectSoundMap) {
        ASSERT_NE(clip, nullptr) << EnumName(sound);
        // A clip object alone would pass with an unreadable file; a length above zero needs real
        // sound data.
        EXPECT_GT(clip->length, 0.0f) << EnumName(sound);
    }
    EXPECT_EQ(log.CountContaining("audio clip not found"), 0);
    EXPECT_EQ(SvrEvent::BgmSwitch.ListenerCount(), 1u);

    auto plays = platform::Audio::RecordsOf(Kind::Play);
    ASSERT_FALSE(plays.empty());
    // The last record counts, since earlier starts may precede it. The name is that of the asset
    // file, home_bgm, while the clips in AudioMgrTest are called home and battle.
    EXPECT_EQ(plays.back().clip, "Audio/Bgm/home_bgm");
    EXPECT_FLOAT_EQ(plays.back().volume, 0.5f);

    // Without this the home music's record could satisfy the check that some music was started in
    // battle.
    platform::Audio::ClearRecords();
    MainMgr::instance->GoGame(nullptr);
    ASSERT_TRUE(host.RunUntil([] { return platform::SceneManager::ActiveSceneName() == "Game"; }, 400));
    host.RunSeconds(1.5);
    plays = platform::Audio::RecordsOf(Kind::Play);
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays.back().clip, "Audio/Bgm/battle_bgm");
}

}  // namespace
}  // namespace game::test
