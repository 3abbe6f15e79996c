#pragma once
// Runs the engine for the application: headless at a fixed step, or (later) in a window.
#include <string>

#include "platform/host/HostOptions.h"

namespace platform {

struct HostConfig {
    std::string appName;     // names the default storage folder
    std::string firstScene;  // loaded at start
    std::string builtInAssetsDir;  // the source tree's assets, used when none is beside the program
};

// Returns the process exit code.
int RunHost(const HostOptions& options, const HostConfig& config, const std::string& programPath);

}  // namespace platform
