/*
 * Builds a small running game around each test and supplies silent sounds for it. SetUp first
 * resets state that outlives a test, then creates the managers under one root, and finally runs a
 * frame and clears the audio records, so that a test sees only what it caused itself. Derived
 * fixtures rely on this order: they call the base SetUp before their own and the base TearDown
 * after it. The clips are made in memory, so no sound files are needed.
 */
#pragma once
// The stage for audio and advert tests: an application object "App" with the time manager
// (which drives the tweens on real time), the window canvas, the audio manager with generated
// clips, and the SDK and advert managers, at 60 frames a second.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/svr/UserSvr.h"
#include "foundation/SvrEvent.h"
#include "framework/AdMgr.h"
#include "framework/AudioMgr.h"
#include "framework/SdkMgr.h"
#include "framework/TimeMgr.h"
#include "framework/WindowMgr.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/host/TestHost.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"

namespace game::test {

// A mono 16-bit WAV of `frames` silent frames at 8 kHz.
inline std::string SilentWav(int frames) {
    // Writes the low byte first, as WAV requires, whatever the machine's byte order: 8000 (0x1F40)
    // becomes 40 1F 00 00.
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    std::string data(static_cast<size_t>(frames) * 2, '\0');
    // PCM, one channel, 8000 frames a second, 8000 * 2 = 16000 bytes a second, 2 bytes a frame, 16
    // bits a sample. These fields fill exactly the 16 bytes declared for the chunk.
    std::string fmt = u16(1) + u16(1) + u32(8000) + u32(16000) + u16(2) + u16(16);
    std::string body = "WAVEfmt " + u32(16) + fmt + "data" + u32(static_cast<uint32_t>(data.size())) + data;
    // The RIFF size leaves out its own 8-byte header: 800 frames give 1600 data bytes, a size of
    // 1636 and a file of 1644 bytes.
    return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
}

// 800 frames at 8 kHz last 0.1 s. The samples are the same for all clips, so the name is what
// tells them apart.
inline AudioMgr::Clip TestClip(const std::string& name) { return platform::AudioClip::FromBytes("Audio/" + name, SilentWav(800)); }

class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::TweenManager::KillAll();
        platform::Time::SetTimeScale(1);
        UserSvr::ResetInstance();
        SvrEvent::BgmSwitch.RemoveAllListeners();
        app = platform::GameObject::Create("App");
        app->AddComponent<TimeMgr>();
        WindowMgr::CreateWindowCanvas(app->GetTransform());
        audio = app->AddComponent<AudioMgr>();
        // The clips are assigned before the first Step, so the audio manager already has them when
        // frames begin.
        SetClips(*audio);
        // The object's name and parent matter: native callbacks address it as "App/SdkMgr".
        platform::GameObject::Create("SdkMgr", app->GetTransform())->AddComponent<SdkMgr>();
        platform::GameObject::Create("AdMgr", app->GetTransform())->AddComponent<AdMgr>();
        host.Step();
        platform::Audio::ClearRecords();
    }
    void TearDown() override {
        // Tests may leave the game paused, and the scale is shared by all of them.
        platform::Time::SetTimeScale(1);
        SvrEvent::BgmSwitch.RemoveAllListeners();
    }

    static void SetClips(AudioMgr& a) {
        a.mainPageBgmAudio = TestClip("Bgm/home");
        a.battlePageBgmAudio = TestClip("Bgm/battle");
        a.clickClip = TestClip("click");
        a.closeClick = TestClip("close");
        a.switchTagClip = TestClip("switch_tag");
        a.offlineEarnClip = TestClip("offline_earn");
        a.pickCardClip = TestClip("pick_card");
        a.shopBuySelectionClip = TestClip("shop_buy");
        a.getFlyResClip = TestClip("fly_res");
        a.getItemPageClip = TestClip("item_page");
        a.changeEqClip = TestClip("change_eq");
        a.hitSharpClip1 = TestClip("sharp1");
        a.hitSharpClip2 = TestClip("sharp2");
        a.hitSharpClip3 = TestClip("sharp3");
        a.hitBluntClip = TestClip("blunt");
        a.winClip = TestClip("win");
        a.loseClip = TestClip("lose");
        a.qualityUpClip = TestClip("quality_up");
        a.enhanceClip = TestClip("enhance");
        a.breakThroughClip = TestClip("break_through");
        a.enhanceFailClip = TestClip("enhance_fail");
        a.getResRewardClip = TestClip("res_reward");
        a.monsterDieClip = TestClip("monster_die");
        a.skillTreatClip = TestClip("treat");
        a.heroReleaseSkillClip = TestClip("release_skill");
        a.skillShieldClip = TestClip("shield");
        a.skillChargeClip = TestClip("charge");
    }

    // The setting is stored before the event fires, so a listener that reads the user data sees
    // the new value.
    static void SetMusic(bool on) {
        UserSvr::instance().userData.isBgmOn = on;
        SvrEvent::BgmSwitch.Invoke(on);
    }

    // Declared first, the host exists before the other members and is destroyed after them; app
    // and audio are plain pointers that SetUp fills and nothing here deletes.
    platform::TestHost host;
    platform::LogCapture log;
    platform::GameObject* app = nullptr;
    AudioMgr* audio = nullptr;
};

}  // namespace game::test
