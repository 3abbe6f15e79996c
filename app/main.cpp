// The game's one executable: parses the host's options and runs the engine.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/host/Host.h"
#include "platform/host/HostOptions.h"

#ifndef GAME_SOURCE_ASSETS_DIR
#define GAME_SOURCE_ASSETS_DIR "assets"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    platform::HostOptions options = platform::HostOptions::Parse(args);
    const std::string program = argc > 0 ? argv[0] : "roadhero";
    if (!options.error.empty()) {
        std::fprintf(stderr, "%s\n%s", options.error.c_str(), platform::HostOptions::Usage(program).c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", platform::HostOptions::Usage(program).c_str());
        return 0;
    }
    platform::HostConfig config{"roadhero", "Init", GAME_SOURCE_ASSETS_DIR};
    return platform::RunHost(options, config, program);
}
