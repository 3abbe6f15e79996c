/*
 * Holds the quit request, exit code, headless flag and quit function in one process-wide record,
 * built on first use; only the request and the headless flag are atomic.
 */
#include "platform/host/HostHooks.h"

#include <atomic>
#include <utility>

namespace platform {

namespace {
struct State {
    std::function<void()> onQuit;
    bool ran = false;
    std::atomic<bool> quit{false};
    int exitCode = 0;
    std::atomic<bool> headless{false};
};
State& St() {
    static State s;
    return s;
}
}  // namespace

void HostHooks::SetOnQuit(std::function<void()> fn) {
    St().onQuit = std::move(fn);
    St().ran = false;
}

void HostHooks::RunOnQuit() {
    auto& s = St();
    if (s.ran || !s.onQuit) return;
    // Marked before the call, so a nested RunOnQuit returns at once, while a function set during
    // the call clears the mark and can run later.
    s.ran = true;
    auto fn = s.onQuit;  // it may set another
    fn();
}

void HostHooks::RequestQuit() { St().quit = true; }
bool HostHooks::QuitRequested() { return St().quit; }
void HostHooks::RequestExit(int code) {
    SetExitCode(code);
    RequestQuit();
}
void HostHooks::SetHeadless(bool headless) { St().headless = headless; }
bool HostHooks::IsHeadless() { return St().headless; }
void HostHooks::ClearQuitRequest() { St().quit = false; }
void HostHooks::SetExitCode(int code) { St().exitCode = code; }
int HostHooks::ExitCode() { return St().exitCode; }

}  // namespace platform
