// The real executable: its options, the headless run from start-up to Home, its exit codes.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/host/HostOptions.h"

namespace {

struct RunResult {
    int exitCode;
    std::string output;
};

RunResult RunGame(const std::string& args) {
    std::string cmd = std::string(GAME_BINARY) + " " + args + " 2>&1";
    RunResult r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string TempDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("roadhero-test-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir.string();
}

}  // namespace

TEST(Host, HeadlessRunStartsUpAndArrivesHome) {
    std::string storage = TempDir("home");
    RunResult r = RunGame("--headless --seconds 3 --storage " + storage);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    for (const char* line : {"start-up sequence done", "init scene started, going home in 1 s", "loading cover closing",
                             "screen height:667", "loading cover opening", "scene switch to Home done", "home scene started",
                             "stopped after 180 frames in scene Home"})
        EXPECT_NE(r.output.find(line), std::string::npos) << "missing: " << line << "\n" << r.output;
    EXPECT_TRUE(std::filesystem::is_directory(storage));
    std::filesystem::remove_all(storage);
}

TEST(Host, OptionsAndExitCodes) {
    RunResult help = RunGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
    EXPECT_NE(help.output.find("--server URL"), std::string::npos);

    RunResult bad = RunGame("--frames many");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.output.find("--frames"), std::string::npos);

    RunResult windowed = RunGame("--frames 1 --storage " + TempDir("win"));
    EXPECT_NE(windowed.exitCode, 0);
    EXPECT_NE(windowed.output.find("no window back end"), std::string::npos);
}

TEST(HostOptions, ParsesEveryOption) {
    using platform::HostOptions;
    HostOptions o = HostOptions::Parse({"--headless", "--frames", "10", "--seconds", "2.5", "--storage", "/tmp/s", "--assets", "/tmp/a",
                                        "--server", "http://127.0.0.1:8080"});
    EXPECT_TRUE(o.error.empty());
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 10);
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.storageDir, "/tmp/s");
    EXPECT_EQ(o.assetsDir, "/tmp/a");
    EXPECT_EQ(o.serverUrl, "http://127.0.0.1:8080");
    EXPECT_TRUE(HostOptions::Parse({"--headless"}).serverUrl.empty());  // no built-in server
    for (auto args : std::vector<std::vector<std::string>>{{"--frames", "-1"}, {"--seconds", "x"}, {"--storage"}, {"--server"}, {"--what"}})
        EXPECT_FALSE(HostOptions::Parse(args).error.empty()) << args[0];
}
