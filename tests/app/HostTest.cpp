// The real executable: its options, the headless run from start-up to Home, its exit codes.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "../support/RealExecutable.h"
#include "platform/host/HostOptions.h"
#include "platform/render/RenderSystem.h"

namespace {

using game::test::RunGame;
using game::test::RunResult;
using game::test::Xvfb;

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
    // A new game is set up and saved; every record has its own file.
    for (const char* file : {"user_data", "user_eq_data", "user_level_data", "user_item_svr_date", "user_off_line_earn_data",
                             "user_main_task_data", "user_entrust_data", "user_shop_data", "user_red_point_data",
                             "user_battle_data", "user_tutorial_data"})
        EXPECT_TRUE(std::filesystem::is_regular_file(storage + "/Storage/svr/" + file + ".json")) << file;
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

    // Without a display the window cannot open, and the message says how to run without one.
    RunResult windowed = RunGame("--frames 1 --storage " + TempDir("win"), "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ");
    EXPECT_NE(windowed.exitCode, 0);
    EXPECT_NE(windowed.output.find("cannot open a window"), std::string::npos) << windowed.output;
    EXPECT_NE(windowed.output.find("--headless"), std::string::npos);

    RunResult badScript = RunGame("--headless --script /nonexistent/flow.txt");
    EXPECT_EQ(badScript.exitCode, 2);
    EXPECT_NE(badScript.output.find("cannot read the script"), std::string::npos);
}

// Options that would run forever, read without end, fall back to a default or lose every save
// are refused before the game starts, with a message naming what is wrong.
TEST(Host, UnusableOptionsAreRefusedWithAClearError) {
    std::string dir = TempDir("refuse");
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/plain") << "a file, not a folder";
    const std::string storage = " --storage " + dir + "/s";
    struct Case {
        std::string args;
        int exitCode;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"--headless --seconds inf", 2, "--seconds takes a number of seconds from 0 to"},
        {"--headless --frames 10 --seconds 1e300", 2, "--seconds takes a number of seconds from 0 to"},
        {"--headless --seconds nan", 2, "--seconds takes"},
        {"--headless --frames 99999999999999", 2, "--frames takes a whole number of frames from 0 to"},
        {"--headless --storage ''", 2, "--storage needs a path"},
        {"--headless --assets ''", 2, "--assets needs a path"},
        {"--headless --script ''", 2, "--script needs a path"},
        {"--headless --frames 1 --storage /proc/self", 1, "cannot use the storage folder /proc/self"},
        {"--headless --frames 1 --storage " + dir + "/plain", 1, "cannot use the storage folder " + dir + "/plain"},
        {"--headless --seed -1", 2, "--seed takes a whole number from 0 to"},
        {"--headless --seed 1.5", 2, "--seed takes a whole number"},
        {"--headless --clock 2027-02-30T00:00:00Z", 2, "--clock takes a UTC time in ISO 8601"},
        {"--headless --clock now", 2, "--clock takes a UTC time in ISO 8601, such as 2027-01-05T08:30:00Z, not 'now'"},
        {"--headless --fixed-step 0", 2, "--fixed-step takes the seconds of one frame, from 0.0001 to 1"},
        {"--headless --fixed-step 1e-300", 2, "--fixed-step takes the seconds of one frame, from 0.0001 to 1"},
        {"--headless --fixed-step 0.00009", 2, "--fixed-step takes the seconds of one frame"},
        {"--headless --fixed-step 2", 2, "--fixed-step takes the seconds of one frame"},
        {"--headless --fixed-step nan", 2, "--fixed-step takes"},
        {"--headless --clock 1969-12-31T23:59:59Z", 2, "--clock takes a UTC time from 1970 on, not '1969-12-31T23:59:59Z'"},
        {"--headless --server http://", 2, "--server takes an http:// or https:// address with a host, not 'http://'"},
        {"--headless --server 'not a url'", 2, "--server takes an http:// or https:// address with a host"},
        {"--headless --server ftp://host", 2, "--server takes an http:// or https:// address"},
        {"--headless --server http://host:99999", 2, "--server takes an http:// or https:// address"},
        {"--headless --frames 1 --assets " + dir + "/no-assets" + storage, 5, "the assets folder " + dir + "/no-assets does not exist"},
        {"--headless --frames 1 --script " + dir + "/no-script.txt" + storage, 2, "cannot read the script " + dir + "/no-script.txt"},
        {"--headless --frames 1 --screenshot /dev/full" + storage, 6, "screenshot: cannot write /dev/full"},
        {"--headless --frames 1 --script /dev/zero" + storage, 2,
         "cannot read the script /dev/zero: file /dev/zero is larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        RunResult r = RunGame(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
        // A refused run leaves the storage folder uncreated; only the screenshot's run started.
        if (c.exitCode != 6) EXPECT_FALSE(std::filesystem::exists(dir + "/s")) << c.args;
        std::filesystem::remove_all(dir + "/s");
    }
    std::filesystem::remove_all(dir);
}

// An editor's byte-order mark at the start of a script is not part of its first line.
TEST(Host, AScriptStartingWithAByteOrderMarkRuns) {
    std::string dir = TempDir("bom");
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/flow.txt") << "\xEF\xBB\xBF" "at 0.5 quit\n";
    RunResult r = RunGame("--headless --seconds 5 --storage " + dir + "/s --script " + dir + "/flow.txt");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("quit requested"), std::string::npos) << r.output;
    std::filesystem::remove_all(dir);
}

// An assets folder whose start-up table cannot be read stops the game before any save is read
// or written: a saved game stays byte for byte, a new one is not made.
TEST(Host, AnUnreadableStartUpTableStopsBeforeAnySave) {
    namespace fs = std::filesystem;
    std::string dir = TempDir("table");
    // The shipped assets, linked entry by entry, with the hero table missing.
    const fs::path assets = GAME_SOURCE_ASSETS_DIR;
    fs::create_directories(dir + "/assets/Config");
    for (const auto& e : fs::directory_iterator(assets))
        if (e.path().filename() != "Config") fs::create_directory_symlink(fs::absolute(e.path()), dir + "/assets/" + e.path().filename().string());
    for (const auto& e : fs::directory_iterator(assets / "Config"))
        if (e.path().filename() != "hero_property_config")
            fs::create_directory_symlink(fs::absolute(e.path()), dir + "/assets/Config/" + e.path().filename().string());

    RunResult fresh = RunGame("--headless --seconds 2 --assets " + dir + "/assets --storage " + dir + "/new");
    EXPECT_EQ(fresh.exitCode, 5) << fresh.output;
    EXPECT_NE(fresh.output.find("a start-up table cannot be read"), std::string::npos) << fresh.output;
    EXPECT_FALSE(fs::exists(dir + "/new/Storage/svr")) << "a new game was made";

    RunResult saved = RunGame("--headless --seconds 3 --storage " + dir + "/saved");
    ASSERT_EQ(saved.exitCode, 0) << saved.output;
    std::map<std::string, std::string> before;
    auto read = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (const auto& e : fs::directory_iterator(dir + "/saved/Storage/svr")) before[e.path().filename().string()] = read(e.path());
    RunResult again = RunGame("--headless --seconds 2 --assets " + dir + "/assets --storage " + dir + "/saved");
    EXPECT_EQ(again.exitCode, 5) << again.output;
    std::map<std::string, std::string> after;
    for (const auto& e : fs::directory_iterator(dir + "/saved/Storage/svr")) after[e.path().filename().string()] = read(e.path());
    EXPECT_EQ(after, before);
    fs::remove_all(dir);
}

// A PNG's size from its header, and whether its pixels differ (the platform reads it).
struct Shot {
    int width = 0, height = 0;
    size_t colours = 0;
};
Shot ReadShot(const std::string& file) {
    Shot s;
    std::vector<uint32_t> px;
    if (!platform::LoadPngPixels(file, px, s.width, s.height)) return s;
    std::set<uint32_t> c(px.begin(), px.end());
    s.colours = c.size();
    return s;
}

TEST(Host, HeadlessScreenshotsOfTheLastFrameAndOfAScript) {
    std::string dir = TempDir("shot");
    std::filesystem::create_directories(dir);
    std::string script = dir + "/flow.txt";
    // Half-way through the cover's closing move (1 s wait, then 0.6 s).
    std::ofstream(script) << "at 1.4 screenshot " << dir << "/mid.png\n";
    RunResult r = RunGame("--headless --seconds 2 --storage " + dir + "/s --script " + script + " --screenshot " + dir + "/last.png");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    for (const char* name : {"/mid.png", "/last.png"}) {
        Shot s = ReadShot(dir + name);
        EXPECT_EQ(s.width, 750) << name;
        EXPECT_EQ(s.height, 1334) << name;
    }
    EXPECT_GT(ReadShot(dir + "/mid.png").colours, 1u) << "the cover's panels over the scene";
    std::filesystem::remove_all(dir);
}

// A game at 1-3 (1-2 cleared): the home page with the idle battle, and a press on each tab shows
// its page or, behind a locked gate, the unlock toast.
TEST(Host, APreparedGameOpensOnTheHomePageAndEachTabAnswersItsPress) {
    std::string dir = TempDir("tabs");
    std::filesystem::create_directories(dir);
    ASSERT_EQ(RunGame("--headless --seconds 1.5 --storage " + dir + "/s").exitCode, 0);
    std::ofstream(dir + "/s/Storage/svr/user_level_data.json", std::ios::trunc) << R"({"curChapter":1,"curLevel":3})";
    // The tutorials up to this stage are behind the player: nothing but the tabs answers.
    std::ofstream(dir + "/s/Storage/svr/user_tutorial_data.json", std::ios::trunc)
        << R"({"tutorialPassRecord":{"1_1":true,"1_2":true,"1_3":true}})";
    std::string script = dir + "/tabs.txt";
    {
        std::ofstream out(script);
        out << "at 3 screenshot " << dir << "/home.png\n";
        for (int i = 0; i < 5; ++i) out << "at " << 3.2 + 0.3 * i << " click HomeUi/bottomBar/bottomBtn" << i << "\n";
        out << "at 5 quit\n";
    }
    RunResult r = RunGame("--headless --seconds 8 --storage " + dir + "/s --script " + script);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    for (const char* line : {"home scene started", "home: tab 0 shown", "home: tab 1 locked", "home: tab 2 shown", "home: tab 3 locked",
                             "home: tab 4 locked"})
        EXPECT_NE(r.output.find(line), std::string::npos) << "missing: " << line << "\n" << r.output;
    EXPECT_EQ(r.output.find("PlotWindow"), std::string::npos) << "no prologue for a saved game";
    Shot s = ReadShot(dir + "/home.png");
    EXPECT_EQ(s.width, 750);
    EXPECT_GT(s.colours, 100u) << "the drawn home page";
    std::filesystem::remove_all(dir);
}

// A new storage folder is a new game: it opens on the prologue, which ignores a tap before 8.5 s
// and covers the home page; a tap after that fades it out and the first tutorial starts, its
// greeting waiting for a tap on the overlay. A later start of that save at 1-1 has no prologue
// and starts the tutorial at once.
TEST(Host, ANewGameOpensOnThePrologueAndATapFromEightAndAHalfSecondsLeadsHome) {
    std::string dir = TempDir("prologue");
    std::filesystem::create_directories(dir);
    const std::string plotTap = "click MainMgr/WindowMgr/layer1/PlotWindow/clickToContinueBtn";
    std::string script = dir + "/prologue.txt";
    {
        // The home scene starts at about 1.7 s, and with it the prologue.
        std::ofstream out(script);
        out << "at 6 " << plotTap << "\n"
            << "at 6.5 maybe click HomeUi/bottomBar/bottomBtn0\n"
            << "at 12 " << plotTap << "\n"
            << "at 14 maybe click HomeUi/bottomBar/bottomBtn0\n"
            << "at 14.5 screenshot " << dir << "/home.png\n"
            << "at 14.8 click MainMgr/TutorialMgr/fullScreenBtn\n"
            << "at 15 quit\n";
    }
    RunResult r = RunGame("--headless --seconds 20 --storage " + dir + "/s --script " + script);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    auto at = [&r](const std::string& line) { return r.output.find(line); };
    const size_t opened = at("prologue opened"), late = at(": at 12 click"), closed = at("prologue closed"),
                 tutorial = at("home: tutorial of 1-1 asked to start");
    ASSERT_NE(opened, std::string::npos) << r.output;
    EXPECT_LT(opened, at(": at 6 click")) << "open before the first tap";
    EXPECT_NE(at("HomeUi/bottomBar/bottomBtn0 covered by MainMgr/WindowMgr/layer1/PlotWindow"), std::string::npos)
        << "the prologue covers the home page\n" << r.output;
    ASSERT_NE(closed, std::string::npos) << r.output;
    EXPECT_GT(closed, late) << "the tap at 6 s did nothing";
    EXPECT_GT(tutorial, closed) << "the tutorial waits for the fade-out";
    EXPECT_EQ(r.output.find("home: tutorial of 1-1 asked to start", tutorial + 1), std::string::npos) << "asked once";
    EXPECT_NE(r.output.find("HomeUi/bottomBar/bottomBtn0 covered by MainMgr/TutorialMgr/", closed), std::string::npos)
        << "the tutorial's overlay covers the home page\n" << r.output;
    EXPECT_NE(r.output.find("at 14.8 click MainMgr/TutorialMgr/fullScreenBtn", closed), std::string::npos)
        << "its greeting takes the tap (a press that misses stops the run)\n" << r.output;
    EXPECT_GT(ReadShot(dir + "/home.png").colours, 100u) << "the drawn home page under the tutorial";

    RunResult again = RunGame("--headless --seconds 3 --storage " + dir + "/s");
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(again.output.find("prologue opened"), std::string::npos) << "a saved game has no prologue";
    EXPECT_NE(again.output.find("home: tutorial of 1-1 asked to start"), std::string::npos) << again.output;
    std::filesystem::remove_all(dir);
}

// The settings' data reset in the real executable: the save files are gone when it quits, and the
// next start is a new game with a new user id.
TEST(Host, TheDataResetQuitsAndTheNextStartIsANewGame) {
    std::string dir = TempDir("reset");
    std::filesystem::create_directories(dir);
    const std::string svr = dir + "/s/Storage/svr/";
    auto userId = [&svr] {
        std::ifstream in(svr + "user_data.json");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t at = text.find("\"userId\":\"");
        return at == std::string::npos ? std::string() : text.substr(at + 10, text.find('"', at + 10) - at - 10);
    };
    ASSERT_EQ(RunGame("--headless --seconds 1.5 --storage " + dir + "/s").exitCode, 0);
    const std::string first = userId();
    ASSERT_FALSE(first.empty());
    std::ofstream(svr + "user_level_data.json", std::ios::trunc) << R"({"curChapter":1,"curLevel":3})";
    std::string script = dir + "/reset.txt";
    std::ofstream(script) << "at 2.5 click HomeUi/MainPageTopBar/settingBtn\n"
                          << "at 3.2 click MainMgr/WindowMgr/layer1/SettingWindow/body/resetBtn\n"
                          << "at 3.9 click MainMgr/WindowMgr/layer1/ResetDataConfirmWindow/body/agreeBtn\n";
    RunResult r = RunGame("--headless --seconds 20 --storage " + dir + "/s --script " + script);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("frame limit"), std::string::npos) << "it quits by itself\n" << r.output;
    EXPECT_FALSE(std::filesystem::exists(svr + "user_data.json")) << "nothing written back on the way out";
    ASSERT_EQ(RunGame("--headless --seconds 1.5 --storage " + dir + "/s").exitCode, 0);
    const std::string second = userId();
    EXPECT_FALSE(second.empty());
    EXPECT_NE(second, first);
    std::ifstream level(svr + "user_level_data.json");
    std::string text((std::istreambuf_iterator<char>(level)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(R"("curChapter":1,"curLevel":1)"), std::string::npos) << text;
    std::filesystem::remove_all(dir);
}

// The real window under a virtual X server.
TEST(Host, WindowOpensRendersAndQuitsUnderXvfb) {
    std::string why;
    Xvfb x;
    if (!x.Start(why)) GTEST_SKIP() << why;
    std::string dir = TempDir("xvfb");
    std::filesystem::create_directories(dir);
    std::string script = dir + "/flow.txt";
    std::ofstream(script) << "at 1.4 screenshot " << dir << "/mid.png\n";
    RunResult r = RunGame("--seconds 3 --storage " + dir + "/s --script " + script + " --screenshot " + dir + "/last.png", x.Prefix());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("host: window"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("(time limit)"), std::string::npos) << "stopped cleanly at its limit\n" << r.output;
    Shot mid = ReadShot(dir + "/mid.png"), last = ReadShot(dir + "/last.png");
    EXPECT_GT(mid.width, 0);
    EXPECT_NEAR(mid.height, mid.width * 1334.0 / 750, 2) << "portrait, the design shape";
    EXPECT_GT(mid.colours, 1u) << "a drawn frame: the cover over the scene";
    EXPECT_GT(last.colours, 0u);
    std::filesystem::remove_all(dir);
}

std::string ReadText(const std::string& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const std::string kPlayScript = std::string(GAME_SOURCE_ASSETS_DIR) + "/../scripts/play/stage-1-1.txt";
// The options that make a run repeat itself.
const std::string kReproducible = " --seed 1 --clock 2027-01-05T08:00:00Z ";

// The play script on the real executable: a new game from its first screen through the first
// tutorial into stage 1-1, won, the chest, and home again with the tutorial passed; its five
// pictures land in the folder it runs in.
TEST(Host, ThePlayScriptWinsStageOneOneOfANewGameAndComesHome) {
    std::string dir = TempDir("play");
    std::filesystem::create_directories(dir);
    RunResult r = RunGame("--headless --seconds 400" + kReproducible + "--storage " + dir + "/s --script " + kPlayScript, "cd " + dir + " && ");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("(quit requested)"), std::string::npos) << "it ends on its own quit\n" << r.output;
    for (const char* line : {"scene switch to Game done", "script: line", "TutorialC1L1/step2/step2Btn after",
                             "TutorialC1L1/step4/step4SkillBtnGameobj/step4SkillBtn after", "scene switch to Home done"})
        EXPECT_NE(r.output.find(line), std::string::npos) << "missing: " << line << "\n" << r.output;
    EXPECT_LT(r.output.find("scene switch to Game done"), r.output.rfind("scene switch to Home done")) << "home again after the battle";
    std::set<size_t> colours;
    for (const char* name : {"tutorial", "step4", "battle", "chest", "map"}) {
        Shot s = ReadShot(dir + "/stage-1-1-" + name + ".png");
        EXPECT_EQ(s.width, 750) << name;
        EXPECT_EQ(s.height, 1334) << name;
        EXPECT_GT(s.colours, 100u) << name << ": a drawn screen";
        colours.insert(s.colours);
    }
    EXPECT_EQ(colours.size(), 5u) << "five different screens";
    // The saved progress: stage 1-2 is next, and the first tutorial is passed.
    const std::string level = ReadText(dir + "/s/Storage/svr/user_level_data.json");
    EXPECT_NE(level.find(R"("curChapter":1,"curLevel":2)"), std::string::npos) << level;
    const std::string tutorials = ReadText(dir + "/s/Storage/svr/user_tutorial_data.json");
    EXPECT_NE(tutorials.find(R"("1_1":true)"), std::string::npos) << tutorials;
    // Its analytics steps, in the order they were reached.
    std::vector<std::string> steps;
    {
        std::ifstream events(dir + "/s/analytics_events.jsonl");
        for (std::string line; std::getline(events, line);)
            if (size_t at = line.find("\"eventName\":\"Tutorial_"); at != std::string::npos)
                steps.push_back(line.substr(at + 13, line.find('"', at + 13) - at - 13));
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"Tutorial_newer_1", "Tutorial_newer_2", "Tutorial_newer_3", "Tutorial_newer_4",
                                               "Tutorial_newer_5", "Tutorial_newer_6"}));
    EXPECT_FALSE(std::filesystem::exists(dir + "/stage-1-1-failed.png"));
    std::filesystem::remove_all(dir);
}

// The play script's start in a real window: the first tutorial's steps into the battle, up to its
// explanation of the battle screen.
// Frames step a fixed 0.05 s so the waits' game seconds pass three times faster than real ones.
TEST(Host, ThePlayScriptsStartRunsInAWindowUnderXvfb) {
    std::string why;
    Xvfb x;
    if (!x.Start(why)) GTEST_SKIP() << why;
    std::string dir = TempDir("playxvfb");
    std::filesystem::create_directories(dir);
    // Its lines up to the first picture, then a quit.
    std::string text = ReadText(kPlayScript);
    const size_t shot = text.find(" screenshot ");
    ASSERT_NE(shot, std::string::npos);
    std::ofstream(dir + "/start.txt") << text.substr(0, text.find('\n', shot) + 1) << "at 1.5 quit\n";
    RunResult r = RunGame("--fixed-step 0.05 --seconds 100" + kReproducible + "--storage " + dir + "/s --script " + dir + "/start.txt",
                          "cd " + dir + " && " + x.Prefix());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("host: window"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("TutorialC1L1/step2/step2Btn after"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("(quit requested)"), std::string::npos) << r.output;
    Shot s = ReadShot(dir + "/stage-1-1-tutorial.png");
    EXPECT_GT(s.width, 0);
    EXPECT_NEAR(s.height, s.width * 1334.0 / 750, 2);
    EXPECT_GT(s.colours, 100u) << "the drawn battle under the tutorial";
    std::filesystem::remove_all(dir);
}

// A wait that runs out or a press that misses its node stops the real executable with exit code
// 3, a message naming the line and the path, and a picture beside the script's own pictures.
TEST(Host, AScriptThatFailsExitsWithAMessageAndAPicture) {
    struct Case {
        std::string lines;
        std::string message;
    };
    const std::vector<Case> cases = {
        // A new game opens on the prologue.
        {"wait MainMgr/WindowMgr/layer1/PlotWindow/clickToContinueBtn\nwait HomeUi/MainPage/noSuchBtn 2\n",
         "script line 3: wait HomeUi/MainPage/noSuchBtn: not there after 2 s (no such object)"},
        // Until the home scene is shown the loading cover lies over it.
        {"at 2 click HomeUi/bottomBar/bottomBtn0\n", "script line 2: click HomeUi/bottomBar/bottomBtn0: covered by MainMgr/GameEffectMgr/LoadingCanvas/"},
        {"at 0.1 click HomeUi/MainPage/startBtn\n", "script line 2: click HomeUi/MainPage/startBtn: no such object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        std::string dir = TempDir("fail");
        std::filesystem::create_directories(dir + "/out");
        std::ofstream(dir + "/flow.txt") << "at 0 screenshot " << dir << "/out/start.png\n" << c.lines << "at 5 quit\n";
        RunResult r = RunGame("--headless --seconds 60 --storage " + dir + "/s --script " + dir + "/flow.txt");
        EXPECT_EQ(r.exitCode, 3) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("(script failed)"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("the frame it failed on: " + dir + "/out/flow-failed.png"), std::string::npos) << r.output;
        Shot s = ReadShot(dir + "/out/flow-failed.png");
        EXPECT_EQ(s.width, 750);
        EXPECT_EQ(s.height, 1334);
        std::filesystem::remove_all(dir);
    }
}

// The same seed and clock make the same new game, down to the user id; another seed another id.
TEST(Host, TheSameSeedAndClockMakeTheSameSavedGame) {
    std::string dir = TempDir("seed");
    auto run = [&](const std::string& name, const std::string& options) {
        EXPECT_EQ(RunGame("--headless --seconds 2 " + options + " --storage " + dir + "/" + name).exitCode, 0);
        std::map<std::string, std::string> files;
        for (const auto& f : std::filesystem::directory_iterator(dir + "/" + name + "/Storage/svr"))
            files[f.path().filename().string()] = ReadText(f.path().string());
        return files;
    };
    const auto a = run("a", kReproducible), b = run("b", kReproducible), c = run("c", "--seed 2 --clock 2027-01-05T08:00:00Z");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a.at("user_data.json"), c.at("user_data.json")) << "the user id follows the seed";
    EXPECT_NE(a.at("user_off_line_earn_data.json").find(R"("lastSaveTimeStamp":1799136000)"), std::string::npos)
        << "saved at the clock's start: " << a.at("user_off_line_earn_data.json");
    std::filesystem::remove_all(dir);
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
    HostOptions r = HostOptions::Parse({"--seed", "18446744073709551615", "--clock", "2027-01-05T08:00:00Z", "--fixed-step", "0.02"});
    EXPECT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.seed, 18446744073709551615ull);
    EXPECT_EQ(r.clockMillis, 1799136000000);
    EXPECT_EQ(r.fixedStep, 0.02);
    EXPECT_EQ(r.HeadlessStep(), 0.02);
    EXPECT_EQ(HostOptions::Parse({}).HeadlessStep(), 1.0 / 60) << "headless runs step 1/60 unless told";
    EXPECT_FALSE(HostOptions::Parse({}).seed);
    EXPECT_FALSE(HostOptions::Parse({}).clockMillis);
    for (auto args : std::vector<std::vector<std::string>>{{"--frames", "-1"}, {"--seconds", "x"}, {"--storage"}, {"--server"}, {"--what"},
                                                           {"--seed"}, {"--clock"}, {"--fixed-step"}})
        EXPECT_FALSE(HostOptions::Parse(args).error.empty()) << args[0];
}

TEST(Host, SceneOpensOnlyADevelopmentSceneAndSkipsTheStartUp) {
    RunResult help = RunGame("--help");
    for (const char* name : {"--scene NAME", "SkillConfigEditor", "MapPointGenerator", "KeyTestHelper"})
        EXPECT_NE(help.output.find(name), std::string::npos) << name;
    // The game's own scenes need the start-up, so they are refused like an unknown name.
    for (const char* name : {"NoSuchTool", "Home", "Init"}) {
        RunResult bad = RunGame(std::string("--headless --frames 1 --scene ") + name);
        EXPECT_EQ(bad.exitCode, 2) << name;
        EXPECT_NE(bad.output.find(std::string("no development scene named ") + name), std::string::npos) << bad.output;
    }
    std::string storage = TempDir("devscene");
    RunResult ok = RunGame("--headless --frames 5 --scene KeyTestHelper --storage " + storage);
    EXPECT_EQ(ok.exitCode, 0) << ok.output;
    EXPECT_NE(ok.output.find("stopped after 5 frames in scene KeyTestHelper"), std::string::npos) << ok.output;
    EXPECT_EQ(ok.output.find("init scene started"), std::string::npos) << ok.output;
    std::filesystem::remove_all(storage);
}

// A save folder that stops taking writes after the start (a full disk, a folder made read-only):
// the player is told, the files of the last good save stay as they were, and the run exits 4.
// The folder is replaced inside a mount namespace of its own, so the test needs to be root.
TEST(Host, ASaveThatFailsIsToldKeepsTheOldFilesAndExitsFour) {
    if (std::system("unshare -m true >/dev/null 2>&1") != 0) GTEST_SKIP() << "no mount namespace here";
    struct Case {
        const char* name;
        const char* mount;  // run in the namespace before the game, with $SVR the save folder
    };
    const std::vector<Case> cases = {
        // A small disk filled to its last byte.
        {"full disk", "mkdir -p $DIR/keep && cp -a $SVR/. $DIR/keep/ && mount -t tmpfs -o size=256k tmpfs $SVR && "
                      "cp -a $DIR/keep/. $SVR/ && { dd if=/dev/zero of=$SVR/.fill bs=4k >/dev/null 2>&1 || true; }"},
        {"read-only folder", "mount --bind $SVR $SVR && mount -o remount,ro,bind $SVR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string dir = TempDir("savefail");
        std::filesystem::create_directories(dir);
        const std::string svr = dir + "/s/Storage/svr";
        // One pinned day, so that no start brings a daily reset to save.
        auto at = [&](const char* clock) { return std::string(" --clock 2027-01-05T") + clock + "Z --storage " + dir + "/s"; };
        ASSERT_EQ(RunGame("--headless --seconds 1.5" + at("09:00:00")).exitCode, 0);
        std::ofstream(svr + "/user_level_data.json", std::ios::trunc) << R"({"curChapter":1,"curLevel":3})";
        std::ofstream(svr + "/user_tutorial_data.json", std::ios::trunc) << R"({"tutorialPassRecord":{"1_1":true,"1_2":true,"1_3":true}})";
        ASSERT_EQ(RunGame("--headless --seconds 1.5" + at("09:01:00")).exitCode, 0);  // the hand-made records saved
        std::map<std::string, std::string> before;
        for (const auto& e : std::filesystem::directory_iterator(svr)) {
            std::ifstream in(e.path(), std::ios::binary);
            before[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        const std::string script = dir + "/switch.txt";
        std::ofstream(script) << "at 2.5 click HomeUi/MainPageTopBar/settingBtn\n"
                              << "at 3.2 click MainMgr/WindowMgr/layer1/SettingWindow/body/bgmBtn\n"
                              << "at 3.5 screenshot " << dir << "/told.png\n"
                              << "at 3.6 click MainMgr/WindowMgr/layer1/SettingWindow/body/bgmBtn\n"
                              << "at 4 quit\n";
        // The game's own exit code comes out of the namespace; the folder is copied out before
        // the namespace (and a tmpfs with it) is gone.
        const std::string inner = std::string("set -e; ") + c.mount + "; set +e; " + GAME_BINARY + " --headless --seconds 8" + at("09:02:00") +
                                  " --script " + script + " 2>&1; rc=$?; mkdir -p $DIR/after && cp -a $SVR/. $DIR/after/; exit $rc";
        const std::string cmd = "DIR=" + dir + " SVR=" + svr + " unshare -m sh -c '" + inner + "'";
        RunResult r;
        {
            FILE* p = popen(cmd.c_str(), "r");
            ASSERT_NE(p, nullptr);
            std::array<char, 4096> buf{};
            size_t n;
            while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
            const int status = pclose(p);
            r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        EXPECT_EQ(r.exitCode, 4) << r.output;
        EXPECT_NE(r.output.find("存档失败，请检查存储空间"), std::string::npos) << r.output;
        for (const auto& [name, bytes] : before) {
            std::ifstream in(dir + "/after/" + name, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes) << name;
        }
        for (const auto& e : std::filesystem::directory_iterator(dir + "/after")) {
            const std::string name = e.path().filename().string();
            EXPECT_TRUE(before.count(name) || name == ".fill") << "left behind: " << name;
        }
        // Every analytics line is whole.
        std::ifstream events(dir + "/s/analytics_events.jsonl");
        for (std::string line; std::getline(events, line);) EXPECT_TRUE(line.front() == '{' && line.back() == '}') << line;
        std::filesystem::remove_all(dir);
    }
}
