/*
 * Turns the command line into a HostOptions value and builds the help text. Parse walks the
 * arguments once, takes the next argument as the value where an option needs one, and ends at the
 * first problem with a message in error. Options read before that point keep their values, so a
 * caller has to look at error before using the rest. Numbers go through ParseNumber and a range
 * check, server addresses through IsServerUrl, and start times through WallClock.
 */
#include "platform/host/HostOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/core/WallClock.h"
#include "platform/render/Fonts.h"

namespace platform {

namespace {
// The number must fill the whole text: "30" passes, while "30x", " 30", "+30" and an empty text
// fail, as does a value too large for T. An unsigned T refuses a minus sign too.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    const char* b = s.data();
    const char* e = s.data() + s.size();
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc{} && r.ptr == e;
}

// The cast matters because isalnum is undefined for negative char values, which bytes above 127
// can be. Brackets and "@" are not in the set, so IPv6 literals and user names in an address are
// refused.
bool HostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_'; }

// Far beyond any run, and small enough that seconds become frames without overflow.
constexpr long long kMaxFrames = 60'000'000'000LL;
// At the smallest step of 0.0001 s this is 1e13 frames, well within a long long.
constexpr double kMaxSeconds = 1e9;
}  // namespace

bool HostOptions::IsServerUrl(std::string_view url) {
    std::string_view rest;
    if (url.starts_with("http://")) rest = url.substr(7);
    else if (url.starts_with("https://")) rest = url.substr(8);
    else return false;
    // When neither character is found, npos is the largest size_t, so min turns it into the end of
    // the text.
    const size_t hostEnd = std::min(rest.find_first_of(":/"), rest.size());
    const std::string_view host = rest.substr(0, hostEnd);
    if (host.empty() || !std::all_of(host.begin(), host.end(), HostChar)) return false;
    rest.remove_prefix(hostEnd);
    if (rest.starts_with(":")) {
        rest.remove_prefix(1);
        const size_t portEnd = std::min(rest.find('/'), rest.size());
        int port = 0;
        auto r = std::from_chars(rest.data(), rest.data() + portEnd, port);
        // Each test catches a different case: "host:" has no digits, "host:80a" stops before the
        // end, "host:99999999999" overflows the int, and "host:0", "host:-1" and "host:70000" are
        // out of range.
        if (portEnd == 0 || r.ec != std::errc{} || r.ptr != rest.data() + portEnd || port < 1 || port > 65535) return false;
        rest.remove_prefix(portEnd);
    }
    // A path, if any, is sent as it is: nothing in it that a request line cannot carry.
    return std::none_of(rest.begin(), rest.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

HostOptions HostOptions::Parse(const std::vector<std::string>& args) {
    HostOptions o;
    // Moves the caller's i onto the value, so the loop does not read it again as an option.
    // Whatever follows is taken, even if it starts with dashes: "--storage --headless" names a
    // folder "--headless".
    auto need = [&](size_t& i, const std::string& flag) -> const std::string* {
        if (i + 1 >= args.size()) {
            o.error = flag + " needs a value";
            return nullptr;
        }
        return &args[++i];
    };
    // An empty path would quietly mean the default.
    auto needPath = [&](size_t& i, const std::string& flag) -> const std::string* {
        const std::string* v = need(i, flag);
        if (v && v->empty()) {
            o.error = flag + " needs a path, not an empty text";
            return nullptr;
        }
        return v;
    };
    // Setting error ends the loop. --help only sets a flag, so the arguments after it are still
    // read and can still fail. A valid option given twice keeps the later value.
    for (size_t i = 0; i < args.size() && o.error.empty(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") o.headless = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--frames") {
            if (auto* v = need(i, a)) {
                long long n = 0;
                if (!ParseNumber(*v, n) || n < 0 || n > kMaxFrames)
                    o.error = "--frames takes a whole number of frames from 0 to " + std::to_string(kMaxFrames);
                else o.frames = n;
            }
        } else if (a == "--seconds") {
            if (auto* v = need(i, a)) {
                double s = 0;
                // from_chars accepts "inf" and "nan" for a double, so both are refused here. Zero
                // is allowed and stops the run before its first step.
                if (!ParseNumber(*v, s) || !std::isfinite(s) || !(s >= 0) || s > kMaxSeconds)
                    o.error = "--seconds takes a number of seconds from 0 to 1000000000";
                else o.seconds = s;
            }
        } else if (a == "--storage") {
            if (auto* v = needPath(i, a)) o.storageDir = *v;
        } else if (a == "--assets") {
            if (auto* v = needPath(i, a)) o.assetsDir = *v;
        } else if (a == "--server") {
            if (auto* v = need(i, a)) {
                if (!IsServerUrl(*v)) o.error = "--server takes an http:// or https:// address with a host, not '" + *v + "'";
                else o.serverUrl = *v;
            }
        } else if (a == "--screenshot") {
            if (auto* v = needPath(i, a)) o.screenshot = *v;
        } else if (a == "--script") {
            if (auto* v = needPath(i, a)) o.script = *v;
        } else if (a == "--scene") {
            if (auto* v = need(i, a)) o.scene = *v;
        } else if (a == "--seed") {
            if (auto* v = need(i, a)) {
                uint64_t n = 0;
                // Zero is a seed like any other; having no seed is the empty optional.
                if (!ParseNumber(*v, n)) o.error = "--seed takes a whole number from 0 to 18446744073709551615";
                else o.seed = n;
            }
        } else if (a == "--clock") {
            if (auto* v = need(i, a)) {
                o.clockMillis = WallClock::ParseIsoUtcMillis(*v);
                // The null test comes first because the branch after it reads the value.
                if (!o.clockMillis) o.error = "--clock takes a UTC time in ISO 8601, such as 2027-01-05T08:30:00Z, not '" + *v + "'";
                // Saved times are never before 1970, so neither is the clock that writes them.
                else if (*o.clockMillis < 0) o.error = "--clock takes a UTC time from 1970 on, not '" + *v + "'";
            }
        } else if (a == "--fixed-step") {
            if (auto* v = need(i, a)) {
                double s = 0;
                if (!ParseNumber(*v, s) || !std::isfinite(s) || !(s >= kMinStep) || s > kMaxStep)
                    o.error = "--fixed-step takes the seconds of one frame, from 0.0001 to 1";
                else o.fixedStep = s;
            }
        } else if (a == "--font") {
            if (auto* v = needPath(i, a)) o.font = *v;
        } else {
            o.error = "unknown option: " + a;
        }
    }
    return o;
}

// The step, the exit code and the default folders are written out by hand, so they have to be
// changed here along with the code they describe. The font path comes from its constant.
std::string HostOptions::Usage(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --headless        run without a window at a fixed step (1/60 s, or --fixed-step)\n"
           "  --frames N        stop after N frames\n"
           "  --seconds S       stop after S seconds (of game frames with --headless, of real time in a window)\n"
           "  --screenshot FILE write a PNG of the last frame when stopping (with or without a window)\n"
           "  --script FILE     run scripted actions in file order: 'wait Canvas/okBtn', 'at 0.5 click Canvas/okBtn',\n"
           "                    'at 4.5 screenshot out.png'; a wait that times out or a press that misses its node\n"
           "                    stops the run with exit code 3 and a picture <script>-failed.png\n"
           "  --seed N          seed every random source (the game's draws and new ids)\n"
           "  --clock START     the wall clock starts at START (ISO 8601 UTC, 2027-01-05T08:30:00Z) and\n"
           "                    advances with unscaled game time\n"
           "  --fixed-step S    seconds of game time a frame (headless: 1/60 unless given; in a window:\n"
           "                    fixed steps instead of the measured frame time)\n"
           "  --font FILE       the UI font (default: " +
           std::string(Fonts::kDefaultPath) +
           ")\n"
           "  --scene NAME      open a development scene instead of the game (names below)\n"
           "  --storage DIR     the per-application storage folder\n"
           "                    (default: $XDG_DATA_HOME/<name> or ~/.local/share/<name>)\n"
           "  --assets DIR      the assets folder (default: beside the program or in the source tree)\n"
           "  --server URL      base address of the game server (default: none; server requests fail)\n"
           "  --help            this text\n";
}

}  // namespace platform
