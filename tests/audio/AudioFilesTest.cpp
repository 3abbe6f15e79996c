// The sound files the game plays, decoded as the game decodes them (SDL_mixer at the format the
// device opens with): each is there, decodes, is as long as its use allows, is neither silent nor
// clipped, sits near the others in loudness, and loops cleanly where the game loops it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

struct Expected {
    const char* clip;  // as AudioMgr loads it: "Audio/" + this, ".wav" else ".ogg"
    float minSeconds, maxSeconds;
    bool loops;        // the music player loops the whole file
};

// Effects are short one-shots; the stings (win, lose, the break-through) a few seconds; the music
// long enough that its loop does not nag.
const Expected kFiles[] = {
    {"Bgm/home_bgm", 15, 60, true},          {"Bgm/battle_bgm", 15, 60, true},
    {"Effect/win", 1, 6, false},             {"Effect/lose", 1, 6, false},
    {"Effect/break_through", 0.5f, 4, false}, {"Effect/click", 0.02f, 0.3f, false},
    {"Effect/window_close", 0.02f, 0.5f, false}, {"Effect/offline_earn", 0.05f, 1, false},
    {"Effect/pick_card", 0.05f, 0.5f, false}, {"Effect/shop_buy_selection", 0.05f, 1, false},
    {"Effect/get_fly_res", 0.05f, 0.5f, false}, {"Effect/get_item_page", 0.1f, 1.5f, false},
    {"Effect/change_eq", 0.05f, 0.5f, false}, {"Effect/hit_sharp1", 0.03f, 0.4f, false},
    {"Effect/hit_sharp2", 0.03f, 0.4f, false}, {"Effect/hit_sharp3", 0.03f, 0.4f, false},
    {"Effect/hit_blunt", 0.03f, 0.5f, false}, {"Effect/quality_up", 0.1f, 1.5f, false},
    {"Effect/enhance", 0.05f, 1, false},      {"Effect/enhance_fail", 0.05f, 1, false},
    {"Effect/get_res_reward", 0.05f, 1, false}, {"Effect/monster_die", 0.1f, 1, false},
    {"Effect/skill_treat", 0.1f, 1, false},   {"Effect/hero_release_skill", 0.1f, 1, false},
    {"Effect/skill_shield", 0.1f, 1, false},  {"Effect/skill_charge", 0.1f, 1, false},
};

double Db(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9) / 32768.0); }

struct Decoded {
    std::string file, bytes;
    int channels = 0, rate = 0;
    std::vector<Sint16> samples;  // interleaved
    size_t Frames() const { return channels ? samples.size() / channels : 0; }
    double Seconds() const { return rate ? static_cast<double>(Frames()) / rate : 0; }
    double Rms(size_t from, size_t to) const {  // frames [from, to)
        double sum = 0;
        for (size_t i = from * channels; i < to * channels; ++i) sum += static_cast<double>(samples[i]) * samples[i];
        return to > from ? std::sqrt(sum / static_cast<double>((to - from) * channels)) : 0;
    }
};

class AudioFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);  // decoding needs an open mixer, not a sound card
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();  // as the game opens it
        Uint16 format = 0;
        ASSERT_EQ(Mix_QuerySpec(&rate_, &format, &channels_), 1);
        ASSERT_EQ(format, AUDIO_S16SYS);
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // The clip's file as the game picks it, decoded; empty when missing or undecodable.
    static Decoded Decode(const std::string& clip) {
        Decoded d;
        fs::path base = fs::path(GAME_SOURCE_ASSETS_DIR) / "Audio" / clip;
        for (const char* ext : {".wav", ".ogg"})
            if (fs::exists(base.string() + ext)) {
                d.file = base.string() + ext;
                break;
            }
        if (d.file.empty()) return d;
        std::ifstream in(d.file, std::ios::binary);
        d.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(d.bytes.data(), static_cast<int>(d.bytes.size())), 1);
        if (!chunk) return d;
        d.channels = channels_;
        d.rate = rate_;
        d.samples.assign(reinterpret_cast<const Sint16*>(chunk->abuf),
                         reinterpret_cast<const Sint16*>(chunk->abuf) + chunk->alen / sizeof(Sint16));
        Mix_FreeChunk(chunk);
        return d;
    }

    static inline int rate_ = 0, channels_ = 0;
};

TEST_F(AudioFiles, EveryClipDecodesAtItsLengthNeitherSilentNorClipped) {
    std::map<std::string, double> rms;
    for (const Expected& e : kFiles) {
        Decoded d = Decode(e.clip);
        if (d.file.empty()) {
            ADD_FAILURE() << "Audio/" << e.clip << ": no .wav or .ogg file";
            continue;
        }
        if (d.samples.empty()) {
            ADD_FAILURE() << d.file << " does not decode: " << Mix_GetError();
            continue;
        }
        // The length the silent back end reads from the header is the decoded one.
        EXPECT_NEAR(platform::AudioClip::FromBytes(e.clip, d.bytes)->length, d.Seconds(), 0.01) << d.file;
        EXPECT_GE(d.Seconds(), e.minSeconds) << d.file;
        EXPECT_LE(d.Seconds(), e.maxSeconds) << d.file;
        const double level = Db(d.Rms(0, d.Frames()));
        int peak = 0;
        for (Sint16 s : d.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(level, -30) << d.file << " is all but silent (RMS " << level << " dBFS)";
        EXPECT_LT(peak, 32000) << d.file << " is clipped (peak " << Db(peak) << " dBFS)";
        rms[d.file] = level;
        const size_t edge = std::max<size_t>(1, static_cast<size_t>(d.rate) / 10);  // 100 ms
        if (e.loops) {
            // The end runs into the start: neither edge fades or falls silent, and the step across
            // the seam is no bigger than the steps the music itself takes from sample to sample.
            EXPECT_GT(Db(d.Rms(0, edge)), level - 10) << d.file << " starts quietly, so its loop gapes";
            EXPECT_GT(Db(d.Rms(d.Frames() - edge, d.Frames())), level - 10) << d.file << " fades before its loop";
            for (int c = 0; c < d.channels; ++c) {
                int biggest = 0;
                for (size_t i = 1; i < d.Frames(); ++i)
                    biggest = std::max(biggest, std::abs(d.samples[i * d.channels + c] - d.samples[(i - 1) * d.channels + c]));
                const int seam = std::abs(d.samples[c] - d.samples[(d.Frames() - 1) * d.channels + c]);
                EXPECT_LE(seam, biggest) << d.file << " channel " << c << " jumps at its loop point";
            }
        } else {
            // A one-shot dies away rather than being cut off with a click.
            const size_t tail = std::max<size_t>(1, static_cast<size_t>(d.rate) / 500);  // 2 ms
            EXPECT_LT(Db(d.Rms(d.Frames() - tail, d.Frames())), Db(peak) - 30) << d.file << " ends abruptly";
        }
    }
    // Evened out: no clip stands far above or below the others.
    if (!rms.empty()) {
        auto [lo, hi] = std::minmax_element(rms.begin(), rms.end(), [](auto& a, auto& b) { return a.second < b.second; });
        EXPECT_LE(hi->second - lo->second, 6) << hi->first << " (" << hi->second << " dBFS RMS) against " << lo->first
                                              << " (" << lo->second << ")";
    }
}

// Every file under Audio/ is a clip the game loads, each once: a stale .wav beside a new .ogg
// would be played in its place.
TEST_F(AudioFiles, EveryFileIsAClipAndNoClipHasTwo) {
    std::set<std::string> expected;
    for (const Expected& e : kFiles) expected.insert(e.clip);
    std::map<std::string, int> files;
    const fs::path root = fs::path(GAME_SOURCE_ASSETS_DIR) / "Audio";
    for (const auto& f : fs::recursive_directory_iterator(root)) {
        if (!f.is_regular_file()) continue;
        fs::path rel = fs::relative(f.path(), root);
        std::string clip = (rel.parent_path() / rel.stem()).generic_string();
        EXPECT_TRUE(expected.count(clip)) << rel << " is no clip the game plays";
        EXPECT_TRUE(f.path().extension() == ".wav" || f.path().extension() == ".ogg") << rel;
        ++files[clip];
    }
    for (const auto& [clip, n] : files) EXPECT_EQ(n, 1) << "Audio/" << clip << " has " << n << " files";
}

}  // namespace
}  // namespace game::test
