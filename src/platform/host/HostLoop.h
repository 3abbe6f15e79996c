#pragma once
// The two frame loops behind RunHost: headless at a fixed step, or in a desktop window in
// real time. Both stop on `stop` (signals), HostHooks::RequestQuit and the frame or second
// limits, write the --screenshot of the last frame and run the quit hook once. A failed script
// stops them too, and they then return kScriptFailedExit; a screenshot that could not be
// written gives kScreenshotFailedExit.
#include <atomic>
#include <string>

#include "platform/host/HostOptions.h"

namespace platform {

class Engine;
class ScriptDriver;

constexpr int kScriptFailedExit = 3;
// The assets folder is missing or a table the game needs cannot be used (RunHost and the game).
constexpr int kAssetsFailedExit = 5;
// A screenshot (--screenshot or a script's) could not be written; a script failure wins.
constexpr int kScreenshotFailedExit = 6;

int RunHeadlessLoop(Engine& engine, const HostOptions& options, const std::atomic<bool>& stop, ScriptDriver* script);
int RunWindowLoop(Engine& engine, const HostOptions& options, const std::atomic<bool>& stop, ScriptDriver* script, const std::string& title);

}  // namespace platform
