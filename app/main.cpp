// The game's one executable: parses the host's options and runs the engine.
#include <cstdio>
#include <string>
#include <vector>

#include "devtools/Autoplayer.h"
#include "devtools/DevScenes.h"
#include "platform/host/Host.h"
#include "platform/host/HostOptions.h"
#include "platform/host/ScriptAutoplayer.h"

#ifndef GAME_SOURCE_ASSETS_DIR
#define GAME_SOURCE_ASSETS_DIR "assets"
#endif

namespace {
// The host's usage with the development scenes --scene can open.
std::string UsageText(const std::string& program) {
    std::string text = platform::HostOptions::Usage(program) + "development scenes (--scene NAME):";
    for (const auto& name : game::devtools::DevSceneNames()) text += " " + name;
    return text + "\n";
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    platform::HostOptions options = platform::HostOptions::Parse(args);
    const std::string program = argc > 0 ? argv[0] : "roadhero";
    // Only the development scenes: the game's own need the start-up that Init runs.
    if (options.error.empty() && !options.scene.empty() && !game::devtools::IsDevScene(options.scene))
        options.error = "--scene: no development scene named " + options.scene;
    if (!options.error.empty()) {
        std::fprintf(stderr, "%s\n%s", options.error.c_str(), UsageText(program).c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", UsageText(program).c_str());
        return 0;
    }
    // A script's "autoplay" lines play with the game's simple player.
    platform::ScriptAutoplayer::Register(&game::devtools::GameAutoplayer());
    platform::HostConfig config{"roadhero", options.scene.empty() ? "Init" : options.scene, GAME_SOURCE_ASSETS_DIR};
    return platform::RunHost(options, config, program);
}
