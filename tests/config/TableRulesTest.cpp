// The table rules the game's code relies on, checked as each record loads: one broken rule in a
// stage's battle (the stage, its monsters, their skills) is an error naming table, row and field,
// and keeps the stage from being entered.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "ConfigTestSupport.h"
#include "data/config/LevelConfigMgr.h"
#include "data/config/MonsterConfigMgr.h"
#include "data/config/SkillConfigMgr.h"
#include "data/config/TableRules.h"
#include "home/equipment/BattlePreparePageMain.h"
#include "platform/core/Log.h"
#include "platform/host/HostHooks.h"
#include "platform/resources/Resources.h"

namespace game::test {
namespace {

using platform::LogLevel;

// Reads the JSON straight from the source assets folder, past the resource source the tests
// install, so a case starts from the real text. A file that cannot be opened yields an empty
// string, which Replace then reports because its search text is not found.
std::string Shipped(const std::string& path) {
    std::ifstream in(std::string(GAME_SOURCE_ASSETS_DIR) + "/" + path + ".json", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Stage 1-1 with everything its battle loads, as shipped; a case replaces one text in one file.
class TableRules_ : public ::testing::Test {
protected:
    // The managers are reset before the new source goes in, so a record loaded by an earlier case
    // cannot answer for this one.
    void SetUp() override {
        ResetConfigManagers();
        source = std::make_shared<platform::MemoryResourceSource>();
        for (const char* path : {"Config/level_config/level_1_1", "Config/monster_config/10001", "Config/monster_model_config/18001",
                                 "Config/skill_config/30303", "Config/skill_config/30000", "Config/skill_config/30404"})
            Put(path, Shipped(path));
        platform::Resources::SetSource(source);
    }
    // Headless mode, the quit request and the exit code are static state shared by the whole test
    // program. Without this, the headless half of the missing-monster test would carry over into
    // later tests.
    void TearDown() override {
        platform::Resources::SetSource(nullptr);
        ResetConfigManagers();
        platform::HostHooks::SetHeadless(false);
        platform::HostHooks::ClearQuitRequest();
        platform::HostHooks::SetExitCode(0);
    }
    void Put(const std::string& path, const std::string& text) { source->Add(path + ".json", text); }
    // Starts from the shipped text on each call, so a second replacement in the same file would
    // undo the first. Just the first match is changed. The ASSERT leaves this helper, not the test
    // that called it.
    void Replace(const std::string& path, const std::string& from, const std::string& to) {
        std::string text = Shipped(path);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << path << ": " << from;
        Put(path, text.replace(at, from.size(), to));
    }
    // A stage that does not load comes back as one fault on level_config 1_1, so a missing record
    // counts as broken instead of passing with an empty list.
    std::vector<TableFault> StageFaults() {
        auto stage = LevelConfigMgr::instance().GetLevelConfig(1, 1);
        return stage ? LevelConfigMgr::instance().BattleFaults(*stage) : std::vector<TableFault>{{"level_config", "1_1", "(file)", ""}};
    }

    std::shared_ptr<platform::MemoryResourceSource> source;
    platform::LogCapture log;
};

TEST_F(TableRules_, TheShippedStageBreaksNoRule) { EXPECT_TRUE(StageFaults().empty()); }

struct RuleCase {
    std::string path, from, to;
    std::string table, row, field;
};

TEST_F(TableRules_, EachBrokenRuleIsOneErrorNamingTableRowAndField) {
    // Each from text must occur literally in the shipped file. The monsterAppear cases start with
    // the opening quote and so hit the first entry: "10001,4,1.5" becomes "10001,4" and lacks its
    // third field. The valueList case hands the shipped array to another member, which leaves a
    // one-value list in valid JSON.
    const std::vector<RuleCase> cases = {
        {"Config/monster_config/10001", R"("hp": 240.0)", R"("hp": 0)", "monster_config", "10001", "hp"},
        {"Config/monster_config/10001", R"("hp": 240.0)", R"("hp": -5)", "monster_config", "10001", "hp"},
        {"Config/monster_config/10001", R"("atkInterval": 1.2)", R"("atkInterval": 0)", "monster_config", "10001", "atkInterval"},
        {"Config/monster_config/10001", R"("adAtk": 16.2)", R"("adAtk": -1)", "monster_config", "10001", "adAtk"},
        {"Config/monster_config/10001", R"("normalAtkSkillId": -1)", R"("normalAtkSkillId": 39999)", "monster_config", "10001",
         "normalAtkSkillId"},
        {"Config/monster_config/10001", R"("modelId": 18001)", R"("modelId": 18999)", "monster_config", "10001", "modelId"},
        {"Config/level_config/level_1_1", R"("10001,4,1.5|10001,7,1.5|10001,10,1.5")", R"("")", "level_config", "1_1",
         "monsterAppear"},
        {"Config/level_config/level_1_1", R"("10001,4,1.5|)", R"("10001,4|)", "level_config", "1_1", "monsterAppear"},
        {"Config/level_config/level_1_1", R"("10001,4,1.5|)", R"("10009,4,1.5|)", "level_config", "1_1", "monsterAppear"},
        {"Config/level_config/level_1_1", R"("time": 120)", R"("time": 0)", "level_config", "1_1", "time"},
        {"Config/skill_config/30404", R"("valueList": [)", R"("valueList": ["F1"], "unused": [)", "skill_config", "30404",
         "valueList"},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.path + ": " + c.to);
        // GoogleTest runs the fixture once per test, not per case, so it is cycled by hand.
        // Replace must follow SetUp, which would otherwise put the shipped text back.
        TearDown();
        SetUp();
        Replace(c.path, c.from, c.to);
        // The capture is a member and outlives the manual cycle, so earlier cases' messages are
        // dropped before the count of exactly one below.
        log.Clear();
        auto faults = StageFaults();
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].table, c.table);
        EXPECT_EQ(faults[0].row, c.row);
        EXPECT_EQ(faults[0].field, c.field);
        EXPECT_EQ(log.Count(LogLevel::Error, "table " + c.table + " row " + c.row + " field " + c.field + ": "), 1)
            << "logged once, when the record loaded";
    }
}

TEST_F(TableRules_, AMissingMonsterOrStageKeepsTheStageFromBeingEntered) {
    // Swaps in a source with the stage but none of its monsters. This works because nothing has
    // been read since the reset in SetUp.
    source = std::make_shared<platform::MemoryResourceSource>();
    Put("Config/level_config/level_1_1", Shipped("Config/level_config/level_1_1"));
    platform::Resources::SetSource(source);
    auto faults = StageFaults();
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults.front().table, "level_config");
    EXPECT_EQ(faults.front().field, "monsterAppear");

    // The prepare page refuses it; headless, the run stops with exit code 5.
    auto stage = LevelConfigMgr::instance().GetLevelConfig(1, 1);
    EXPECT_TRUE(BattlePreparePageMain::RefuseBrokenStage(stage.get()));
    EXPECT_EQ(platform::HostHooks::ExitCode(), 0) << "in a window the toast is enough";
    platform::HostHooks::SetHeadless(true);
    EXPECT_TRUE(BattlePreparePageMain::RefuseBrokenStage(stage.get()));
    EXPECT_EQ(platform::HostHooks::ExitCode(), 5);
    EXPECT_TRUE(BattlePreparePageMain::RefuseBrokenStage(nullptr)) << "no stage record at all";
}

// The count is the highest position read plus one: sheng_dun_zhi_nu reads up to position 12, hence
// 13. An unknown key gives 0, the same as the empty key.
TEST_F(TableRules_, SkillsKnowHowManyValuesTheirClassReads) {
    EXPECT_EQ(TableRules::ValuesReadBy("monster_close_single_atk_skill1"), 3);
    EXPECT_EQ(TableRules::ValuesReadBy("sheng_dun_zhi_nu"), 13);
    EXPECT_EQ(TableRules::ValuesReadBy("empty"), 0);
    EXPECT_EQ(TableRules::ValuesReadBy("no such key"), 0);
}

}  // namespace
}  // namespace game::test
