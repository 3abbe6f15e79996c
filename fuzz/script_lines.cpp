// A --script file through the driver: parsed, and when it reads, every action run against an
// empty scene. Parsed actions come out in time order, each with its verb's argument.
#include <cstddef>
#include <cstdint>
#include <limits>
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
        FUZZ_CHECK(actions[i].at >= 0);
        FUZZ_CHECK(actions[i].verb == "quit" || !actions[i].arg.empty());
        if (i) FUZZ_CHECK(actions[i - 1].at <= actions[i].at);
    }
    script->Tick(std::numeric_limits<double>::max(), [](const std::string&) {});
    FUZZ_CHECK(script->Done());
    host->Step();
    platform::HostHooks::ClearQuitRequest();
    return 0;
}
