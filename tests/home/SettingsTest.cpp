// The settings window from the top bar's head button: the user id and version, the two switches
// saved at once, and the data reset.
#include <filesystem>
#include <string>

#include "../stage/StageFixture.h"
#include "data/svr/UserSvr.h"
#include "framework/WindowMgr.h"
#include "home/common/CommonSwitchBtn.h"
#include "home/common/GameToast.h"
#include "home/main/SettingWindow.h"
#include "platform/audio/Audio.h"
#include "platform/host/HostHooks.h"

namespace game::test {
namespace {

// Presses the controls of the settings window and compares three places: the service in memory,
// the save file on disk and what the switch displays. The first test toggles music and sound
// effects and reads the file after a press. The second takes the reset through refusal and then
// agreement, following the deletion by its timing. That one leaves a quit request behind, which
// the fixture clears around each test.
constexpr const char* kSettings = "MainMgr/WindowMgr/layer1/SettingWindow/body/";

class Settings : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        StartAndGoHome();
        // 1-2 cleared: the settings are open.
        LevelSvr::instance().userLevelData.curChapter = 1;
        LevelSvr::instance().userLevelData.curLevel = 3;
        // The request is held outside the fixture, so one left by an earlier test would make the
        // check after refusing fail. TearDown clears it again for whatever runs next.
        platform::HostHooks::ClearQuitRequest();
    }
    void TearDown() override {
        platform::HostHooks::ClearQuitRequest();
        StageFixture::TearDown();
    }
    SettingWindow* Open() {
        if (!host.Click("HomeUi/MainPageTopBar/settingBtn")) return nullptr;
        host.RunSeconds(0.4);  // opened
        platform::GameObject* go = host.GetEngine().FindByPath("MainMgr/WindowMgr/layer1/SettingWindow");
        return go ? go->GetComponent<SettingWindow>() : nullptr;
    }
    // Reads the file anew at each call, so a check sees what has reached the disk and not the
    // service's memory.
    std::string UserDataFile() const { return ReadStorageFile("Storage/svr/user_data.json"); }
    // Needs the whole text to match; one match among the toasts now on the layer is enough.
    bool Toasted(const std::string& text) {
        for (GameToast* t : WindowMgr::instance->layer1->GetGameObject()->GetComponentsInChildren<GameToast>())
            if (t->contextText->text == text) return true;
        return false;
    }
};

TEST_F(Settings, ShowsTheUserIdAndVersionAndEachSwitchIsSavedAtOnce) {
    SettingWindow* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->userIdText->text, UserSvr::instance().GetUserId());
    EXPECT_FALSE(w->userIdText->text.empty());
    EXPECT_EQ(w->versionText->text, "版本号 0.2.1");
    // The knob's x is measured from its parent, and its sign tells the side: above 0 is on, below
    // 0 is off.
    auto knobX = [](CommonSwitchBtn* b) { return b->point->GetTransform()->LocalPosition().x; };
    // The presses below toggle, so the expected order off, on, off holds only if music starts on.
    ASSERT_TRUE(UserSvr::instance().isBgmOn());
    EXPECT_GT(knobX(w->bgmBtn.Get()), 0) << "on: the knob on the right";
    EXPECT_TRUE(w->bgmBtn->turnOnContent->ActiveSelf());

    // Music: off and saved, then on again and saved.
    ASSERT_TRUE(host.Click(std::string(kSettings) + "bgmBtn/btn"));
    EXPECT_FALSE(UserSvr::instance().isBgmOn());
    EXPECT_NE(UserDataFile().find("\"isBgmOn\":false"), std::string::npos);
    EXPECT_LT(knobX(w->bgmBtn.Get()), 0);
    EXPECT_FALSE(w->bgmBtn->turnOnContent->ActiveSelf());
    ASSERT_TRUE(host.Click(std::string(kSettings) + "bgmBtn/btn"));
    EXPECT_TRUE(UserSvr::instance().isBgmOn());
    EXPECT_NE(UserDataFile().find("\"isBgmOn\":true"), std::string::npos);

    // Sound effects off: both switches still answer.
    ASSERT_TRUE(host.Click(std::string(kSettings) + "effectAudioBtn/btn"));
    EXPECT_FALSE(UserSvr::instance().isAudioEffectOn());
    EXPECT_NE(UserDataFile().find("\"isAudioEffectOn\":false"), std::string::npos);
    // The third press on the music switch: it was on again, so it goes off, showing that it still
    // works with sound effects off.
    ASSERT_TRUE(host.Click(std::string(kSettings) + "bgmBtn/btn"));
    EXPECT_FALSE(UserSvr::instance().isBgmOn());
    EXPECT_FALSE(w->effectAudioBtn->turnOnContent->ActiveSelf());
}

TEST_F(Settings, TheResetDeletesEverySaveQuitsAndSavesNothingMore) {
    ASSERT_TRUE(Open());
    const std::filesystem::path svr = std::filesystem::path(storage) / "Storage/svr";
    // Without a file here at the start, its absence at the end would prove nothing.
    ASSERT_TRUE(std::filesystem::exists(svr / "user_data.json"));
    ASSERT_TRUE(host.Click(std::string(kSettings) + "resetBtn"));
    host.RunSeconds(0.4);
    // Refusing does nothing.
    ASSERT_TRUE(host.Click("MainMgr/WindowMgr/layer1/ResetDataConfirmWindow/body/refuseBtn"));
    // Longer than the one second an agreed reset takes, so a deletion wrongly started by refusing
    // would show up here.
    host.RunSeconds(1.5);
    EXPECT_TRUE(std::filesystem::exists(svr / "user_data.json"));
    EXPECT_FALSE(platform::HostHooks::QuitRequested());

    // The settings window stayed open beneath the confirmation, so the reset button can be pressed
    // again directly.
    ASSERT_TRUE(host.Click(std::string(kSettings) + "resetBtn"));
    host.RunSeconds(0.4);
    ASSERT_TRUE(host.Click("MainMgr/WindowMgr/layer1/ResetDataConfirmWindow/body/agreeBtn"));
    // The message is up at once, before a single step, while the files are still there.
    EXPECT_TRUE(Toasted("数据清理成功，重新打开游戏"));
    host.RunSeconds(0.8);
    EXPECT_TRUE(std::filesystem::exists(svr / "user_data.json")) << "one second after the agree";
    // Together with the 0.8 s before it this makes 1.1 s, just past the one-second delay. The
    // whole svr folder is gone by then, not just the user file.
    host.RunSeconds(0.3);
    EXPECT_FALSE(std::filesystem::exists(svr));
    EXPECT_TRUE(platform::HostHooks::QuitRequested());
    // The quit's own save, or any other, writes nothing back.
    MainSvr::instance().SaveAllLocalData();
    EXPECT_FALSE(std::filesystem::exists(svr / "user_data.json"));
}

}  // namespace
}  // namespace game::test
