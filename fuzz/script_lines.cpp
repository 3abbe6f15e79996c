// A --script file through the driver: parsed, and when it reads, every action run against an
// empty scene. Parsed actions come out in time order between waits and autoplay lines, each with its verb's
// argument, and every wait with a time-out in range; ticks far enough apart end any script.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/host/HostHooks.h"
#include "platform/host/ScriptDriver.h"
#include "platform/host/TestHost.h"

namespace {

platform::TestHost* host = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    host = new platform::TestHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto script = platform::ScriptDriver::Parse(fuzz::AsText(data, size), error);
    if (!script) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    const auto& actions = script->Actions();
    for (size_t i = 0; i < actions.size(); ++i) {
        const auto& a = actions[i];
        FUZZ_CHECK(a.at >= 0 && a.at <= platform::ScriptDriver::kMaxAtSeconds);
        FUZZ_CHECK(a.verb == "quit" || !a.arg.empty());
        // Waits and autoplay lines block: the timed lines between two of them are in time order.
        auto blocks = [](const platform::ScriptAction& x) { return x.verb == "wait" || x.verb == "autoplay"; };
        if (blocks(a)) FUZZ_CHECK(a.timeout >= 0 && a.timeout <= platform::ScriptDriver::kMaxWaitSeconds);
        if (i && !blocks(a) && !blocks(actions[i - 1])) FUZZ_CHECK(actions[i - 1].at <= a.at);
    }
    // Each tick ends at least one wait or one run of timed lines.
    double now = 0;
    for (size_t i = 0; i <= actions.size() + 1 && !script->Done(); ++i, now += 2 * platform::ScriptDriver::kMaxAtSeconds)
        script->Tick(now, [](const std::string&) {});
    FUZZ_CHECK(script->Done());
    host->Step();
    platform::HostHooks::ClearQuitRequest();
    return 0;
}
