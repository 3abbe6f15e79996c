#pragma once
// What the game hands the host: a function to run once as the host stops (window closed,
// SIGINT or SIGTERM, end of --frames or --seconds, a scripted quit), and a way to ask it to stop.
#include <functional>

namespace platform {

class HostHooks {
public:
    static void SetOnQuit(std::function<void()> fn);
    // Runs the on-quit function if it has not run since it was set; the hosts call this.
    static void RunOnQuit();
    // Asks the running host to stop after the current frame.
    static void RequestQuit();
    static bool QuitRequested();
    // Asks the host to stop and to exit with `code` (SetExitCode): the game cannot go on.
    static void RequestExit(int code);
    // Whether the host runs without a window (set by RunHost).
    static void SetHeadless(bool headless);
    static bool IsHeadless();
    static void ClearQuitRequest();
    // An exit code the game asks the host to end with (0: none); it wins over the host's own
    // codes, a failed script's among them.
    static void SetExitCode(int code);
    static int ExitCode();
};

}  // namespace platform
