// The host's options for reproducible runs, through RunHost on a small test scene: the wall clock
// of --clock walking with the frames, --fixed-step, --seed, and a failed script's exit.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/WallClock.h"
#include "platform/host/Host.h"
#include "platform/host/HostHooks.h"
#include "platform/host/HostLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"

using namespace platform;

namespace {

// What the game would read, frame by frame.
struct Reading {
    int64_t frame;
    int64_t wallMillis;
    double unscaled;
};
// One entry per frame of ClockReader, appended across runs. A test that runs the host more than
// once has to clear it between runs, or the frame counts add up.
std::vector<Reading> g_readings;
uint64_t g_seedSeen = 0;
std::vector<uint8_t> g_idBytes;

class ClockReader : public Component {
public:
    // An empty g_idBytes afterwards means the call returned false, so a size of 8 is the tests'
    // sign that the pinned stream filled the bytes.
    void Start() override {
        g_seedSeen = Random::CurrentSeed();
        g_idBytes.assign(8, 0);
        if (!Random::PinnedIdentifierBytes(g_idBytes.data(), g_idBytes.size())) g_idBytes.clear();
    }
    void Update() override { g_readings.push_back({Time::FrameCount(), WallClock::UnixMillis(), Time::UnscaledTime()}); }
};

// Registration runs during static initialisation, so RunHost can find the scene by name. The
// result is kept for SetUp to check. The button's path, Canvas/okBtn, is the one the script test
// waits for, and the scene holds no missingBtn.
const bool g_registered = SceneRegistry::Register("HostRunTest.Scene", [] {
    GameObject::Create("reader")->AddComponent<ClockReader>();
    GameObject* canvas = GameObject::CreateUi("Canvas");
    canvas->AddComponent<Canvas>();
    UiFactory::MakeButton(canvas->GetTransform(), "okBtn", "确定", {}, {200, 80});
});

class HostRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(g_registered);
        // The process id keeps test processes running side by side out of each other's folder; a
        // folder left under the same id is removed first.
        dir = std::filesystem::temp_directory_path() / ("roadhero-hostrun-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        previousStorage = AppPaths::StorageRoot();
        g_readings.clear();
        g_idBytes.clear();
    }
    // Quit request, pinned bytes, seed and storage root outlive a run, so each is put back here.
    // The storage root leaves the folder before the folder is deleted.
    void TearDown() override {
        HostHooks::ClearQuitRequest();
        Random::PinIdentifierBytes(std::nullopt);
        Random::Seed(0x5EED);  // the start-up seed, for the tests after
        AppPaths::SetStorageRoot(previousStorage);
        std::filesystem::remove_all(dir);
    }
    // Gives every run headless mode and its own storage, then returns the host's exit code. A
    // parse error is recorded as a failure but does not stop the run.
    int Run(std::vector<std::string> args) {
        args.insert(args.end(), {"--headless", "--storage", (dir / "s").string()});
        HostOptions o = HostOptions::Parse(args);
        EXPECT_TRUE(o.error.empty()) << o.error;
        return RunHost(o, {"roadhero-test", "HostRunTest.Scene", GAME_SOURCE_ASSETS_DIR}, "roadhero-test");
    }

    std::filesystem::path dir;
    std::string previousStorage;
    LogCapture log;
};

}  // namespace

TEST(WallClockIso, ReadsUtcTimesAndRefusesOthers) {
    struct Case {
        const char* text;
        std::optional<int64_t> millis;
    };
    // An offset is subtracted: 16:00 at +08:00 and 03:30 at -0430 are both 08:00 UTC. No zone
    // reads as UTC, a bare date as midnight, 28800000 ms before 08:00. Fractions are cut to whole
    // milliseconds, so .123456 gives 123.
    const std::vector<Case> cases = {
        {"1970-01-01T00:00:00Z", 0},
        {"2027-01-05T08:00:00Z", 1799136000000},
        {"2027-01-05T08:00:00", 1799136000000},
        {"2027-01-05T16:00:00+08:00", 1799136000000},
        {"2027-01-05T03:30-0430", 1799136000000},
        {"2027-01-05T08:00:00.25Z", 1799136000250},
        {"2027-01-05T08:00:00.123456Z", 1799136000123},
        {"2027-01-05", 1799107200000},
        {"2024-02-29T12:00:00Z", 1709208000000},
        {"1969-12-31T23:59:59Z", -1000},
        {"2023-02-29T00:00:00Z", std::nullopt},
        {"2027-13-01T00:00:00Z", std::nullopt},
        {"2027-01-05T24:00:00Z", std::nullopt},
        {"2027-01-05T08:60Z", std::nullopt},
        {"2027-01-05 08:00:00Z", std::nullopt},
        {"2027-1-5", std::nullopt},
        {"2027-01-05T08:00:00.Z", std::nullopt},
        {"2027-01-05T08:00:00Zjunk", std::nullopt},
        {"tomorrow", std::nullopt},
        {"", std::nullopt},
    };
    // Comparing optionals keeps a refusal (nullopt) apart from the epoch, whose valid result is 0.
    for (const Case& c : cases) EXPECT_EQ(WallClock::ParseIsoUtcMillis(c.text), c.millis) << c.text;
}

// The wall clock starts at --clock and walks with unscaled game time: frames times the step,
// whatever the machine's speed.
TEST_F(HostRun, TheClockStartsWhereToldAndWalksWithTheFrames) {
    struct Case {
        const char* step;
        double seconds;
        int64_t frames;
    };
    // Two seconds are 120 frames at the default step of 1/60 s, and 40 at 0.05 s. A null step
    // leaves the option out.
    for (const Case& c : {Case{nullptr, 2, 120}, Case{"0.05", 2, 40}}) {
        SCOPED_TRACE(c.step ? c.step : "the default step");
        g_readings.clear();
        std::vector<std::string> args = {"--clock", "2027-01-05T08:00:00Z", "--seconds", std::to_string(c.seconds)};
        if (c.step) args.insert(args.end(), {"--fixed-step", c.step});
        ASSERT_EQ(Run(args), 0);
        ASSERT_EQ(static_cast<int64_t>(g_readings.size()), c.frames);
        for (const Reading& r : g_readings)
            EXPECT_NEAR(static_cast<double>(r.wallMillis - 1799136000000), r.unscaled * 1000, 1.0) << "frame " << r.frame;
        // The last of the 120 frames reads the full 2000 ms, so the clock has already moved by one
        // step when the first Update reads it.
        EXPECT_NEAR(static_cast<double>(g_readings.back().wallMillis - 1799136000000), c.seconds * 1000, 1.0);
        EXPECT_TRUE(log.Contains("stopped after " + std::to_string(c.frames) + " frames"));
    }
    EXPECT_FALSE(WallClock::GetNow()) << "the system clock is back after the run";
}

TEST_F(HostRun, TheSeedPinsTheDrawsAndTheIdentifiers) {
    ASSERT_EQ(Run({"--seed", "77", "--frames", "2"}), 0);
    EXPECT_EQ(g_seedSeen, 77u);
    // Checked before the comparison below, where two empty vectors would also be equal.
    ASSERT_EQ(g_idBytes.size(), 8u) << "identifiers come from the pinned stream";
    const std::vector<uint8_t> first = g_idBytes;
    ASSERT_EQ(Run({"--seed", "77", "--frames", "2"}), 0);
    EXPECT_EQ(g_idBytes, first);
    ASSERT_EQ(Run({"--seed", "78", "--frames", "2"}), 0);
    EXPECT_NE(g_idBytes, first);
}

// A script that fails stops the run at once with its own exit code, the message on the log and
// a picture beside the script's pictures.
TEST_F(HostRun, AFailedScriptStopsTheRunWithItsExitAndAPicture) {
    const std::string script = (dir / "flow.txt").string();
    // The last line would end the run normally. The third fails first, so reaching the quit would
    // show as a different exit code.
    std::ofstream(script) << "wait Canvas/okBtn 1\n"
                          << "at 0.2 screenshot " << (dir / "shots" / "ok.png").string() << "\n"
                          << "wait Canvas/missingBtn 1.5\n"
                          << "at 0 quit\n";
    std::filesystem::create_directories(dir / "shots");
    // The 30 second limit lies far beyond the script's 1.7 s, so it is the script that ends this
    // run.
    EXPECT_EQ(Run({"--script", script, "--seconds", "30"}), kScriptFailedExit);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "shots" / "ok.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "shots" / "flow-failed.png"));
    EXPECT_EQ(log.Count(LogLevel::Error, "script line 3: wait Canvas/missingBtn: not there after 1.5 s (no such object)"), 1);
    EXPECT_TRUE(log.Contains("(script failed)"));
    // The 0.2 s after the first wait and the 1.5 s of the second, no more.
    EXPECT_NEAR(static_cast<double>(g_readings.size()), 1.7 * 60, 3);
}
