#pragma once
// The host's command line: settings of the host, not of the game.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct HostOptions {
    bool headless = false;
    bool help = false;
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::string storageDir;  // empty: the default per-user folder
    std::string assetsDir;   // empty: found beside the executable or in the source tree
    std::string serverUrl;   // empty: no game server, so server requests fail at once
    std::string screenshot;  // a PNG of the last frame, written as the host stops
    std::string script;      // timed actions to run (ScriptDriver)
    std::string font;        // the UI font file; empty: the default CJK font
    std::string scene;       // a development scene to open instead of the game; the application checks the name
    std::optional<uint64_t> seed;        // every random source (--seed)
    std::optional<int64_t> clockMillis;  // the wall clock's start, UTC unix ms (--clock)
    std::optional<double> fixedStep;     // seconds a frame; headless runs default to 1/60
    std::string error;       // set when the command line cannot be used

    static constexpr double kDefaultStep = 1.0 / 60.0;
    // Below the smallest step a run would take billions of frames for a second of play.
    static constexpr double kMinStep = 0.0001;
    static constexpr double kMaxStep = 1.0;
    // The step of a headless frame.
    double HeadlessStep() const { return fixedStep.value_or(kDefaultStep); }

    static HostOptions Parse(const std::vector<std::string>& args);
    // http:// or https://, a host, an optional port and an optional path.
    static bool IsServerUrl(std::string_view url);
    static std::string Usage(const std::string& program);
};

}  // namespace platform
