#pragma once
// The two frame loops behind RunHost: headless at a fixed step, or in a desktop window in
// real time. Both stop on `stop` (signals), HostHooks::RequestQuit and the frame or second
// limits, write the --screenshot of the last frame and run the quit hook once. A failed script
// stops them too, and they then return kScriptFailedExit.
#include <atomic>
#include <string>

#include "platform/host/HostOptions.h"

namespace platform {

class Engine;
class ScriptDriver;

constexpr int kScriptFailedExit = 3;

int RunHeadlessLoop(Engine& engine, const HostOptions& options, const std::atomic<bool>& stop, ScriptDriver* script);
int RunWindowLoop(Engine& engine, const HostOptions& options, const std::atomic<bool>& stop, ScriptDriver* script, const std::string& title);

}  // namespace platform
