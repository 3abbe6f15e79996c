// The sound output without a device: sources keep their state and the silent back end records
// what was played.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/host/TestHost.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace {

using platform::Audio;
using platform::AudioClip;
using platform::AudioRecord;
using platform::AudioSource;
using Kind = platform::AudioRecord::Kind;

// A mono 16-bit WAV of `frames` silent frames.
std::string Wav(int rate, int frames) {
    // Both helpers write the low byte first, as RIFF files need, and char() keeps just the lowest
    // 8 bits of each shift: 8000 (0x1F40) becomes 40 1F 00 00.
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    std::string data(static_cast<size_t>(frames) * 2, '\0');
    // Sample format 1 is plain PCM, then come one channel, the rate, bytes per second, bytes per
    // frame and bits per sample. They add up to 2+2+4+4+2+2 = 16 bytes, the chunk size written
    // before them.
    std::string fmt = u16(1) + u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16);
    std::string body = "WAVE" + std::string("fmt ") + u32(16) + fmt + "data" + u32(static_cast<uint32_t>(data.size())) + data;
    // The RIFF size leaves out its own 8-byte header, so 8000 frames give 4 + 24 + 8 + 16000 =
    // 16036.
    return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
}

// An Ogg Vorbis stream's pages: the identification header (stereo, 44100 Hz), then a page ending
// at `frames`, then a page cut off in the middle whose granule must not count.
std::string Ogg(uint64_t frames) {
    // A page is a 28-byte header, with the granule low byte first, followed by one segment. The
    // segment's length goes into a single byte, and 255 would mean that the packet goes on, so
    // bodies must stay shorter than that.
    auto page = [](uint64_t granule, const std::string& body) {
        std::string p = "OggS" + std::string(2, '\0');
        for (int i = 0; i < 8; ++i) p += char(granule >> (8 * i));
        p += std::string(12, '\0') + char(1) + char(body.size()) + body;
        return p;
    };
    // The rate bytes 44 AC 00 00 read as 0xAC44, which is 44100. The packet comes to 7+4+1+4+14 =
    // 30 bytes.
    std::string id = std::string(1, '\x01') + "vorbis" + std::string(4, '\0') + char(2) +
                     std::string{char(0x44), char(0xAC), 0, 0} + std::string(14, '\0');
    // This page has 28 + 40 = 68 bytes and loses 20, so its header with the huge granule survives
    // whole. Counting it would give about 22.7 seconds instead of 2.
    std::string cut = page(999999, std::string(40, 'x'));
    return page(0, id) + page(frames, "abc") + cut.substr(0, cut.size() - 20);
}

class AudioTest : public ::testing::Test {
protected:
    // The records and the time scale are static, so what an earlier test left in them has to go
    // before the first check.
    void SetUp() override {
        Audio::ClearRecords();
        platform::Time::SetTimeScale(1);
        host.Step();
        go = platform::GameObject::Create("player");
        source = go->AddComponent<AudioSource>();
        music = AudioClip::FromBytes("Audio/Bgm/a", Wav(8000, 8000));
        beep = AudioClip::FromBytes("Audio/Effect/b", Wav(8000, 800));
    }
    void TearDown() override { platform::Time::SetTimeScale(1); }

    platform::TestHost host;
    platform::GameObject* go = nullptr;
    AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> music, beep;
};

TEST_F(AudioTest, TestsRunOnTheSilentBackEnd) { EXPECT_FALSE(Audio::HasDevice()); }

TEST_F(AudioTest, WavAndOggHeadersGiveLengthAndFormat) {
    EXPECT_FLOAT_EQ(music->length, 1.0f);
    EXPECT_EQ(music->frequency, 8000);
    EXPECT_EQ(music->channels, 1);
    EXPECT_EQ(music->name, "a");
    // Unreadable bytes still give a clip object, with length 0, rather than null.
    auto broken = AudioClip::FromBytes("x", "not a wav");
    EXPECT_EQ(broken->length, 0);
    auto ogg = AudioClip::FromBytes("Audio/Bgm/o", Ogg(88200));
    EXPECT_FLOAT_EQ(ogg->length, 2.0f);
    EXPECT_EQ(ogg->frequency, 44100);
    EXPECT_EQ(ogg->channels, 2);
    // Forty bytes hold the 28-byte page header and 12 bytes of the packet, which end just before
    // the sample rate.
    EXPECT_EQ(AudioClip::FromBytes("x", Ogg(88200).substr(0, 40))->length, 0);  // no identification header
}

TEST_F(AudioTest, MusicPlaysStopsPausesAndResumes) {
    source->clip = music;
    source->loop = true;
    source->SetVolume(0.5f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    struct Row {
        Kind kind;
        std::string clip;
    };
    const Row expected[] = {{Kind::Play, "Audio/Bgm/a"}, {Kind::Pause, "Audio/Bgm/a"}, {Kind::Resume, "Audio/Bgm/a"}, {Kind::Stop, "Audio/Bgm/a"}};
    ASSERT_EQ(Audio::Records().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(Audio::Records()[i].kind, expected[i].kind) << i;
        EXPECT_EQ(Audio::Records()[i].clip, expected[i].clip) << i;
        EXPECT_EQ(Audio::Records()[i].source, "player") << i;
    }
    EXPECT_TRUE(Audio::Records()[0].loop);
    EXPECT_FLOAT_EQ(Audio::Records()[0].volume, 0.5f);
}

TEST_F(AudioTest, ResumeOnlyAfterPauseAndPlayWithoutClipDoesNothing) {
    // None of the three calls has something to act on: nothing is paused, no clip is set and
    // nothing plays. They must leave no record either.
    source->UnPause();
    source->Play();
    source->Stop();
    EXPECT_TRUE(Audio::Records().empty());
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, PlayAgainRestartsFromTheStart) {
    source->clip = music;
    source->Play();
    source->Play();
    EXPECT_EQ(Audio::RecordsOf(Kind::Play).size(), 2u);
}

TEST_F(AudioTest, OneShotsOverlapWithTheirVolumeScale) {
    source->SetVolume(0.8f);
    const float scales[] = {1.0f, 0.5f, 0.25f};
    for (float s : scales) source->PlayOneShot(beep, s);
    auto shots = Audio::RecordsOf(Kind::OneShot);
    ASSERT_EQ(shots.size(), 3u);
    // Each record holds the product of both volumes, so the last shot gives 0.8 * 0.25 = 0.2.
    for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(shots[i].volume, 0.8f * scales[i]);
    // One-shots leave the music state alone.
    EXPECT_FALSE(source->IsPlaying());
    source->PlayOneShot(nullptr, 1);
    EXPECT_EQ(Audio::RecordsOf(Kind::OneShot).size(), 3u);
}

TEST_F(AudioTest, VolumeIsClamped) {
    const std::pair<float, float> rows[] = {{-1, 0}, {0.3f, 0.3f}, {2, 1}};
    for (auto [in, out] : rows) {
        source->SetVolume(in);
        EXPECT_FLOAT_EQ(source->Volume(), out) << in;
    }
}

TEST_F(AudioTest, TimeScaleZeroDoesNotPauseSound) {
    source->clip = music;
    // Looping keeps the 1-second clip from ending by itself during the 120 frames, which last 2
    // seconds, so that the time scale is the one thing left that could stop it.
    source->loop = true;
    source->Play();
    platform::Time::SetTimeScale(0);
    host.Step(120);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(Audio::RecordsOf(Kind::Pause).empty());
}

}  // namespace
