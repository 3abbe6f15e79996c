#pragma once
// Running the real executable from a test (its path is GAME_BINARY, set by the test target) and
// the virtual X server its window runs under.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace game::test {

struct RunResult {
    int exitCode = -1;
    std::string output;  // standard output and error together
};

// `prefix` goes before the command: environment settings, a "cd DIR &&".
inline RunResult RunGame(const std::string& args, const std::string& prefix = "") {
    const std::string cmd = prefix + std::string(GAME_BINARY) + " " + args + " 2>&1";
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// A virtual X server for the window tests, stopped when it goes. Test binaries that run at the
// same time take displays from different bases.
class Xvfb {
public:
    explicit Xvfb(int displayBase = 90) : displayBase_(displayBase) {}
    // False, with `why`, when it is not installed or does not start.
    bool Start(std::string& why) {
        if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) {
            why = "Xvfb is not installed (scripts/setup.sh installs it)";
            return false;
        }
        display = ":" + std::to_string(displayBase_ + ::getpid() % 400);
        const std::string xvfb = "Xvfb " + display + " -screen 0 1024x1400x24 -nolisten tcp >/dev/null 2>&1 & echo $!";
        FILE* p = popen(xvfb.c_str(), "r");
        if (!p) {
            ADD_FAILURE() << "cannot run Xvfb";
            why = "cannot run Xvfb";
            return false;
        }
        if (fscanf(p, "%d", &pid_) != 1) pid_ = 0;
        pclose(p);
        // Wait (by polling, not by timing) until the server takes clients.
        bool up = false;
        for (int i = 0; i < 50 && !up; ++i) {
            up = std::system(("test -e /tmp/.X11-unix/X" + display.substr(1)).c_str()) == 0;
            if (!up) std::system("sleep 0.1");
        }
        if (!up) why = "Xvfb could not start on " + display;
        return up;
    }
    // The X drivers that SDL loads and unloads leave blocks the leak checker cannot name; the
    // headless runs keep the game itself under that check.
    std::string Prefix() const { return "DISPLAY=" + display + " LSAN_OPTIONS=detect_leaks=0 "; }
    ~Xvfb() {
        if (pid_ > 0) ::kill(pid_, SIGTERM);
    }
    std::string display;

private:
    int displayBase_;
    int pid_ = 0;
};

}  // namespace game::test
