// The whole game played by the autoplayer on the real executable: a new game, headless, from
// its prologue to the present window at the end of chapter 3, against a loopback game server;
// and the start of a new game in a real window under a virtual X server.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "../net/LoopbackServer.h"
#include "../support/RealExecutable.h"
#include "data/config/GameConfig.h"
#include "platform/bridge/DesktopJavaBridge.h"
#include "platform/scene/Templates.h"

namespace {

using game::test::RunGame;
using game::test::RunResult;
using game::test::Xvfb;

std::string TempDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("roadhero-wholegame-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir.string();
}

// Run from inside the storage folder: a script's pictures, and a failure's, land there.
std::string InDir(const std::string& dir) { return "mkdir -p " + dir + " && cd " + dir + " && "; }

std::string ReadText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The saves start with a byte-order mark.
    if (s.rfind("\xEF\xBB\xBF", 0) == 0) s.erase(0, 3);
    return s;
}

nlohmann::json ReadSave(const std::string& storage, const std::string& record) {
    return nlohmann::json::parse(ReadText(storage + "/Storage/svr/" + record + ".json"), nullptr, false);
}

const std::string kScripts = std::string(GAME_SOURCE_ASSETS_DIR) + "/../scripts/play/";
// The options that make a run repeat itself.
const std::string kReproducible = " --seed 1 --clock 2027-01-05T08:00:00Z --fixed-step 0.0166666667 ";

TEST(WholeGame, TheAutoplayerPlaysANewGameToThePresentOfChapterThree) {
    nettest::LoopbackServer server;
    ASSERT_TRUE(server.Ok());
    server.Reply("/users/report", {200, R"({"responseCode":0,"responseMsg":"","responseData":{}})"});
    const std::string storage = TempDir("run");
    const auto start = std::chrono::steady_clock::now();
    RunResult r = RunGame("--headless" + kReproducible + "--storage " + storage + " --server " + server.BaseUrl() + " --script " +
                              kScripts + "whole-game.txt",
                          InDir(storage));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("the whole game took %.1f s of wall time\n", seconds);
    const std::string tail = r.output.substr(r.output.size() > 6000 ? r.output.size() - 6000 : 0);
    ASSERT_EQ(r.exitCode, 0) << tail;
    EXPECT_NE(r.output.find("autoplay reached MainMgr/WindowMgr/layer1/PresentWindow/body/confirmBtn"), std::string::npos);
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output.substr(r.output.find("[error]"), 600);

    // The last stage stays the current one after its win.
    const nlohmann::json level = ReadSave(storage, "user_level_data");
    EXPECT_EQ(level.value("curChapter", 0), 3);
    EXPECT_EQ(level.value("curLevel", 0), 12);

    // The warrior's gift: the present's report and its tickets in the bag.
    EXPECT_NE(ReadText(storage + "/" + platform::DesktopSdkWrappers::kEventLogFile).find("\"eventName\":\"finalReport\""),
              std::string::npos);
    int tickets = 0;
    for (const auto& item : ReadSave(storage, "user_item_svr_date").value("userOwnCommonItem", nlohmann::json::array()))
        if (item.value("itemId", 0) == game::GameConfig::GitForWarrior.itemId) tickets += item.value("num", 0);
    EXPECT_GE(tickets, game::GameConfig::GitForWarrior.num);

    // Each scripted tutorial the game ships is passed; 1-2's only asks when its prompt comes.
    const nlohmann::json passes = ReadSave(storage, "user_tutorial_data").value("tutorialPassRecord", nlohmann::json::object());
    for (auto [chapter, stage] : {std::pair{1, 1}, {1, 3}, {1, 4}, {1, 7}, {1, 11}, {1, 12}, {2, 1}}) {
        const std::string key = std::to_string(chapter) + "_" + std::to_string(stage);
        const std::string path = "Prefab/Tutorial/TutorialC" + std::to_string(chapter) + "L" + std::to_string(stage);
        if (!platform::Templates::Has(path)) {
            EXPECT_NE(r.output.find("tutorial template missing: " + path), std::string::npos) << path;
            continue;
        }
        EXPECT_TRUE(passes.value(key, false)) << "tutorial " << key << " not passed";
    }

    // A report after each win that moved the progress on.
    size_t reports = 0;
    for (const auto& req : server.Received()) reports += req.path == "/users/report";
    EXPECT_GE(reports, 35u);
    std::filesystem::remove_all(storage);
}

// Every scripted tutorial in one new game: the autoplayer plays from the prologue through the
// tutorials of 1-1 to 2-1, pressing their copies, fingers and taps, up to the entrust task's
// prepare page that the 2-1 tutorial ends on.
TEST(WholeGame, ANewGamePlaysEveryTutorialToStageTwoTwo) {
    nettest::LoopbackServer server;
    ASSERT_TRUE(server.Ok());
    server.Reply("/users/report", {200, R"({"responseCode":0,"responseMsg":"","responseData":{}})"});
    const std::string storage = TempDir("tutorials");
    RunResult r = RunGame("--headless" + kReproducible + "--storage " + storage + " --server " + server.BaseUrl() + " --script " +
                              kScripts + "tutorials.txt",
                          InDir(storage));
    const std::string tail = r.output.substr(r.output.size() > 6000 ? r.output.size() - 6000 : 0);
    ASSERT_EQ(r.exitCode, 0) << tail;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output.substr(r.output.find("[error]"), 600);

    const nlohmann::json level = ReadSave(storage, "user_level_data");
    EXPECT_GE(level.value("curChapter", 0) * 100 + level.value("curLevel", 0), 202) << level.dump();

    const nlohmann::json passes = ReadSave(storage, "user_tutorial_data").value("tutorialPassRecord", nlohmann::json::object());
    for (const char* key : {"1_1", "1_3", "1_4", "1_7", "1_11", "1_12", "2_1"}) EXPECT_TRUE(passes.value(key, false)) << key;
    // 1-2 is passed exactly when its skill prompt came (the hero was hurt before the win).
    const bool prompted = r.output.find("TutorialC1L2/step3/") != std::string::npos;
    EXPECT_EQ(passes.value("1_2", false), prompted);

    // The light weapon of 1-12, owned once.
    int lightWeapons = 0;
    for (const auto& piece : ReadSave(storage, "user_item_svr_date").value("userOwnEqItems", nlohmann::json::array()))
        lightWeapons += piece.value("itemId", 0) == game::GameConfig::firstQuickWeaponIdInC1L12;
    EXPECT_EQ(lightWeapons, 1);

    // The entrust task the 2-1 tutorial had accepted, still on its prepare page.
    const nlohmann::json entrust = ReadSave(storage, "user_entrust_data");
    EXPECT_FALSE(entrust.value("receivedEntrustTaskList", nlohmann::json::array()).empty()) << entrust.dump().substr(0, 600);

    // Each tutorial step reported once.
    const std::string events = ReadText(storage + "/" + platform::DesktopSdkWrappers::kEventLogFile);
    auto count = [&](const std::string& name) {
        size_t n = 0;
        for (size_t at = events.find("\"eventName\":\"" + name + "\""); at != std::string::npos;
             at = events.find("\"eventName\":\"" + name + "\"", at + 1))
            ++n;
        return n;
    };
    std::vector<std::string> steps;
    for (int i = 2; i <= 15; ++i) steps.push_back("Tutorial_newer_" + std::to_string(i));
    for (int i = 0; i <= 3; ++i) steps.push_back("Tutorial_enhance" + std::to_string(i));
    for (int i = 1; i <= 8; ++i) steps.push_back("Tutorial_suppress" + std::to_string(i));
    for (int i = 1; i <= 8; ++i) steps.push_back("Tutorial_entrust" + std::to_string(i));
    for (const std::string& step : steps) {
        // 1-2's last two steps come only with its prompt.
        const bool optional = step == "Tutorial_newer_10" && !prompted;
        EXPECT_EQ(count(step), optional ? 0u : 1u) << step;
    }
    std::filesystem::remove_all(storage);
}

// The short script in a real window: the prologue, stage 1-1 with its tutorial and home at 1-2. A frame steps
// 0.1 s, so the game runs six times faster than the window's frames.
TEST(WholeGame, TheAutoplayerPlaysTheFirstStageInARealWindow) {
    std::string why;
    Xvfb x(500);
    if (!x.Start(why)) GTEST_SKIP() << why;
    const std::string storage = TempDir("window");
    RunResult r = RunGame("--seed 1 --clock 2027-01-05T08:00:00Z --fixed-step 0.1 --storage " + storage + " --script " + kScripts +
                              "autoplay-short.txt",
                          InDir(storage) + x.Prefix());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("host: window"), std::string::npos);
    EXPECT_NE(r.output.find("autoplay reached HomeUi/MainPage/startBtn"), std::string::npos) << r.output;
    EXPECT_TRUE(ReadSave(storage, "user_tutorial_data").value("tutorialPassRecord", nlohmann::json::object()).value("1_1", false))
        << "through the first tutorial";
    const nlohmann::json level = ReadSave(storage, "user_level_data");
    EXPECT_EQ(level.value("curChapter", 0), 1);
    EXPECT_EQ(level.value("curLevel", 0), 2);
    std::filesystem::remove_all(storage);
}

}  // namespace
