// The audio manager: the sound table, the two switches, the music fade and the switch listener.
#include <set>

#include "AudioFixture.h"
#include "foundation/EnumNames.h"
#include "framework/WindowBase.h"
#include "platform/scene/Templates.h"

namespace game::test {
namespace {

using Kind = platform::AudioRecord::Kind;

// These tests drive the audio manager and judge it by the platform's audio records: one-shots for
// effects, Play and Stop for music. The records are static and pile up across calls, so set-up
// clears them after Init, and a test clears them again wherever it counts a later step alone.
// Effects are read straight after the call, while fades need the host to run frames first. The two
// switches live in the user data; some tests write them directly and others go through SetMusic,
// which the running music reacts to.
class AudioMgrTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        audio->Init();
        platform::Audio::ClearRecords();
    }
    // Filters the records at the moment of the call, so a result taken before a further sound does
    // not grow with it.
    static std::vector<platform::AudioRecord> Shots() { return platform::Audio::RecordsOf(Kind::OneShot); }
    static std::vector<platform::AudioRecord> Plays() { return platform::Audio::RecordsOf(Kind::Play); }
};

TEST_F(AudioMgrTest, SoundTableMapsEverySoundButSwitchTag) {
    struct Row {
        EffectSoundEnum sound;
        std::string clip;  // "" = not in the table
    };
    const Row rows[] = {
        {EffectSoundEnum::Click, "Audio/click"},
        {EffectSoundEnum::WindowClose, "Audio/close"},
        {EffectSoundEnum::SwitchTag, ""},
        {EffectSoundEnum::ShopBuySelection, "Audio/shop_buy"},
        {EffectSoundEnum::GetFlyRes, "Audio/fly_res"},
        {EffectSoundEnum::GetItemPage, "Audio/item_page"},
        {EffectSoundEnum::ChangeEq, "Audio/change_eq"},
        {EffectSoundEnum::HitSharp1, "Audio/sharp1"},
        {EffectSoundEnum::HitSharp2, "Audio/sharp2"},
        {EffectSoundEnum::HitSharp3, "Audio/sharp3"},
        {EffectSoundEnum::HitBlunt, "Audio/blunt"},
        {EffectSoundEnum::Win, "Audio/win"},
        {EffectSoundEnum::Lose, "Audio/lose"},
        {EffectSoundEnum::BreakThrough, "Audio/break_through"},
        {EffectSoundEnum::QualityUp, "Audio/quality_up"},
        {EffectSoundEnum::Enhance, "Audio/enhance"},
        {EffectSoundEnum::EnhanceFail, "Audio/enhance_fail"},
        {EffectSoundEnum::MonsterDie, "Audio/monster_die"},
        {EffectSoundEnum::SkillTreat, "Audio/treat"},
        {EffectSoundEnum::SkillShield, "Audio/shield"},
        {EffectSoundEnum::HeroReleaseSkill, "Audio/release_skill"},
        {EffectSoundEnum::SkillCharge, "Audio/charge"},
        {EffectSoundEnum::GetResReward, "Audio/res_reward"},
        {EffectSoundEnum::OfflineEarn, "Audio/offline_earn"},
        {EffectSoundEnum::PickCard, "Audio/pick_card"},
    };
    // The table below has 25 rows and one of them has no clip, which leaves 24. A sound added to
    // the map without a row here breaks this count.
    EXPECT_EQ(audio->effectSoundMap.size(), 24u);
    for (const Row& r : rows) {
        auto clip = audio->GetEffectSoundAudioClipByName(r.sound);
        if (r.clip.empty()) {
            EXPECT_EQ(clip, nullptr) << EnumName(r.sound);
            continue;
        }
        // An assertion, not an expectation, because the clip is dereferenced next.
        ASSERT_NE(clip, nullptr) << EnumName(r.sound);
        EXPECT_EQ(clip->path, r.clip);
        // Cleared per row, so that exactly one shot must come from this sound. The odd volume of
        // 0.7 shows that the caller's value is passed on and not replaced by a default.
        platform::Audio::ClearRecords();
        audio->PlayEffectSound(r.sound, 0.7f);
        ASSERT_EQ(Shots().size(), 1u) << EnumName(r.sound);
        EXPECT_EQ(Shots()[0].clip, r.clip);
        EXPECT_FLOAT_EQ(Shots()[0].volume, 0.7f);
    }
}

TEST_F(AudioMgrTest, SwitchTagOnlyWarns) {
    audio->PlayEffectSound(EffectSoundEnum::SwitchTag, 1);
    EXPECT_TRUE(Shots().empty());
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "not found audio: SwitchTag"), 1);
}

TEST_F(AudioMgrTest, EffectsOffGiveNeitherSoundNorWarning) {
    // SwitchTag is in the list because it is the sound that warns when effects are on. With them
    // off even that warning must stay away, so the switch has to win over the missing clip.
    UserSvr::instance().userData.isAudioEffectOn = false;
    const EffectSoundEnum sounds[] = {EffectSoundEnum::Click, EffectSoundEnum::SwitchTag, EffectSoundEnum::Win};
    for (EffectSoundEnum s : sounds) audio->PlayEffectSound(s, 1);
    audio->PlayCommonClickSound();
    audio->PlayRandSharpAudio(1);
    EXPECT_TRUE(Shots().empty());
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "not found audio"), 0);
}

TEST_F(AudioMgrTest, EffectsOverlapAndClickIsFullVolume) {
    audio->PlayCommonClickSound();
    audio->PlayEffectSound(EffectSoundEnum::Win, 0.5f);
    audio->PlayCommonClickSound();
    // No frame runs between the calls, and still three records remain in order: a later effect
    // neither replaces nor swallows an earlier one, not even the same clip.
    ASSERT_EQ(Shots().size(), 3u);
    EXPECT_EQ(Shots()[0].clip, "Audio/click");
    EXPECT_FLOAT_EQ(Shots()[0].volume, 1.0f);
    EXPECT_EQ(Shots()[1].clip, "Audio/win");
}

TEST_F(AudioMgrTest, RandSharpPlaysEachOfTheThree) {
    // The fixed seed makes the draws repeat from run to run. With even odds, 60 draws miss one of
    // three clips with a chance of about 3 * (2/3)^60, far below one in a billion.
    platform::Random::Seed(7);
    for (int i = 0; i < 60; ++i) audio->PlayRandSharpAudio(1);
    std::set<std::string> clips;
    for (auto& r : Shots()) clips.insert(r.clip);
    // The set drops repeats, and comparing it whole also rejects a clip outside the three.
    EXPECT_EQ(clips, (std::set<std::string>{"Audio/sharp1", "Audio/sharp2", "Audio/sharp3"}));
}

TEST_F(AudioMgrTest, FadeRestartsTheClipAtHalfVolume) {
    audio->PlayBgm(BgmAudioName::Home, false);
    ASSERT_EQ(Plays().size(), 1u);
    // Raised to full, so that the fade has room to fall and the 0.5 found at the end must come
    // from the restart.
    audio->bgmAudioSource->SetVolume(1);
    platform::Audio::ClearRecords();

    audio->PlayBgm(BgmAudioName::Home, true);
    // At 0.1 s the old clip is still fading: the volume is strictly between 0 and 1 and nothing
    // has been started. By 0.25 s in total the restart must have happened, so a change of the
    // fade's length has to stay between these two looks.
    host.RunSeconds(0.1);
    EXPECT_TRUE(Plays().empty());
    EXPECT_GT(audio->bgmAudioSource->Volume(), 0.0f);
    EXPECT_LT(audio->bgmAudioSource->Volume(), 1.0f);
    host.RunSeconds(0.15);
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].clip, "Audio/Bgm/home");
    EXPECT_FLOAT_EQ(Plays()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(audio->bgmAudioSource->Volume(), 0.5f);
    EXPECT_TRUE(audio->bgmAudioSource->IsPlaying());
}

TEST_F(AudioMgrTest, FadeRunsWhileTheGameIsPaused) {
    // Scaled time stands still at 0, so a fade that counted it would never reach the Play expected
    // below.
    platform::Time::SetTimeScale(0);
    audio->PlayBgm(BgmAudioName::Game, true);
    host.RunSeconds(0.3);
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].clip, "Audio/Bgm/battle");
}

TEST_F(AudioMgrTest, BgmNameChoosesTheClip) {
    const std::pair<BgmAudioName, std::string> rows[] = {{BgmAudioName::Home, "Audio/Bgm/home"}, {BgmAudioName::Game, "Audio/Bgm/battle"}};
    for (auto& [name, clip] : rows) {
        platform::Audio::ClearRecords();
        audio->PlayBgm(name, false);
        ASSERT_EQ(Plays().size(), 1u);
        EXPECT_EQ(Plays()[0].clip, clip);
    }
    platform::Audio::ClearRecords();
    // A value that is neither Home nor Game has no clip, and the request must start nothing rather
    // than fall back to one of them.
    audio->PlayBgm(static_cast<BgmAudioName>(5), false);
    EXPECT_TRUE(Plays().empty());
}

TEST_F(AudioMgrTest, TogglingMusicRestartsTheCurrentClip) {
    audio->PlayBgm(BgmAudioName::Game, false);
    platform::Audio::ClearRecords();
    SetMusic(false);
    EXPECT_FALSE(audio->bgmAudioSource->IsPlaying());
    EXPECT_EQ(platform::Audio::RecordsOf(Kind::Stop).size(), 1u);
    // No PlayBgm comes between the two switches, so the battle clip must be what the manager kept
    // from the request before them.
    SetMusic(true);
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].clip, "Audio/Bgm/battle");
    EXPECT_TRUE(audio->bgmAudioSource->IsPlaying());
}

TEST_F(AudioMgrTest, MusicRequestWhileOffIsRememberedForLater) {
    audio->PlayBgm(BgmAudioName::Home, false);
    SetMusic(false);
    platform::Audio::ClearRecords();
    audio->PlayBgm(BgmAudioName::Game, true);
    // Longer than a fade takes, so a delayed start left running by the request would show up here.
    host.RunSeconds(0.5);
    EXPECT_TRUE(Plays().empty());
    EXPECT_FALSE(audio->bgmAudioSource->IsPlaying());
    SetMusic(true);
    // The clip asked for while the music was off wins over Home, the last one that was really
    // heard, and it starts once, at the usual half volume, although its fade never played out.
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].clip, "Audio/Bgm/battle");
    EXPECT_FLOAT_EQ(audio->bgmAudioSource->Volume(), 0.5f);
}

TEST_F(AudioMgrTest, InitTwiceListensOnce) {
    // Set-up has already called Init, so this is the second call. A second listener would handle
    // every toggle twice.
    audio->Init();
    EXPECT_EQ(SvrEvent::BgmSwitch.ListenerCount(), 1u);
}

TEST_F(AudioMgrTest, PauseAndResumeFollowTheMusicSwitch) {
    audio->PlayBgm(BgmAudioName::Home, false);
    audio->PauseBgmSound();
    EXPECT_TRUE(audio->bgmAudioSource->IsPaused());
    // Written straight to the user data instead of through SetMusic, so ResumeBgmSound has to look
    // at the switch itself and leave the source paused.
    UserSvr::instance().userData.isBgmOn = false;
    audio->ResumeBgmSound();
    EXPECT_TRUE(audio->bgmAudioSource->IsPaused());
    UserSvr::instance().userData.isBgmOn = true;
    audio->ResumeBgmSound();
    EXPECT_TRUE(audio->bgmAudioSource->IsPlaying());
}

// A bare window for the close sound.
class BeepWindow : public WindowBase {};
// The builder puts the component on the root, which is where the test's Show call gets its
// BeepWindow from.
REGISTER_TEMPLATE("Test/Audio/BeepWindow", true, [](platform::GameObject& root) { root.AddComponent<BeepWindow>(); });

TEST_F(AudioMgrTest, ClosingAWindowPlaysTheCloseSound) {
    auto tmpl = platform::Resources::LoadTemplate("Test/Audio/BeepWindow");
    ASSERT_NE(tmpl, nullptr);
    auto* window = WindowMgr::instance->Show<BeepWindow>(tmpl, false);
    ASSERT_NE(window, nullptr);
    host.RunSeconds(0.5);
    window->Close();
    window->Close();
    // Nothing was cleared since set-up, so one shot also means that opening the window was silent
    // and that the second Close added nothing.
    ASSERT_EQ(Shots().size(), 1u);
    EXPECT_EQ(Shots()[0].clip, "Audio/close");
}

}  // namespace
}  // namespace game::test
