// Where the lookups would otherwise never end, crash or read before the first row.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ConfigTestSupport.h"
#include "data/config/BuffConfigExpond.h"

namespace game::test {
namespace {

using platform::LogLevel;

// Nothing is packed: not even the default records or the eager lists.
class ConfigMendedFaults : public ConfigFixture {};

// Each pair of cases asks first for an unknown id and then for the default itself. Both must end
// in null with one error line, not in a lookup of the default that keeps calling itself.
TEST_F(ConfigMendedFaults, AMissingDefaultRecordIsTriedOnceThenNull) {
    struct Case {
        const char* table;
        // True when the lookup gave null, which lets tables with different record types share one
        // case list.
        std::function<bool()> lookupGivesNull;
        std::string defaultPath;  // empty for the break-through list
        std::string error;
    };
    // The break-through rows live in one list that Init loads, unlike the per-id tables. What Init
    // logs here is wiped by the Clear in the loop.
    EqBreakThroughConfigMgr::instance().Init();
    // The order matters: a "default" case expects the case before it to have tried the default
    // record already.
    const std::vector<Case> cases = {
        {"buff", [] { return !BuffConfigMgr::instance().GetBuffConfigById(80999); }, "Config/buff_config/80001",
         "GetBuffConfigById error, default config 80001 is missing too, null returned"},
        {"buff default", [] { return !BuffConfigMgr::instance().GetDefault(); }, "Config/buff_config/80001",
         "GetBuffConfigById error, default config 80001 is missing too, null returned"},
        {"chest", [] { return !ChestConfigMgr::instance().GetChestConfigById(99999); }, "Config/chest_config/50001",
         "GetChestConfigById error, default config 50001 is missing too, null returned"},
        {"chest default", [] { return !ChestConfigMgr::instance().GetDefaultChestConfig(); },
         "Config/chest_config/50001", "GetChestConfigById error, default config 50001 is missing too, null returned"},
        {"model", [] { return !MonsterModelConfigMgr::instance().GetMonsterModelConfigById(18999); },
         "Config/monster_model_config/18001",
         "GetMonsterModelConfigById error, default config 18001 is missing too, null returned"},
        {"model default", [] { return !MonsterModelConfigMgr::instance().GetDefaultMonsterModelConfig(); },
         "Config/monster_model_config/18001",
         "GetMonsterModelConfigById error, default config 18001 is missing too, null returned"},
        {"break-through", [] { return !EqBreakThroughConfigMgr::instance().GetEqBreakThroughConfigById(60999); }, "",
         "GetEqBreakThroughConfigById error, default config 60001 is missing too, null returned"},
        {"break-through default",
         [] { return !EqBreakThroughConfigMgr::instance().GetEqBreakThroughConfigById(60001); }, "",
         "GetEqBreakThroughConfigById error, default config 60001 is missing too, null returned"},
    };
    for (const auto& c : cases) {
        // Reads and log lines start afresh for each case, so the counts below belong to one
        // lookup. What the managers remember is left alone, and the second case of each pair
        // depends on it.
        source->reads.clear();
        log.Clear();
        EXPECT_TRUE(c.lookupGivesNull()) << c.table;
        EXPECT_EQ(Logged(LogLevel::Error, c.error), 1) << c.table;
        // The table name decides the expected count: "buff" must read 80001 once, while "buff
        // default" must read it 0 times. A new case needs the " default" suffix if its default has
        // been tried before.
        if (!c.defaultPath.empty()) {
            // the miss of the default is remembered: the table's second lookup reads nothing
            EXPECT_EQ(source->ReadsOf(c.defaultPath), std::string_view(c.table).ends_with(" default") ? 0 : 1) << c.table;
        }
    }
}

TEST_F(ConfigMendedFaults, AMonsterWithoutAnyModelKeepsItsOwnValues) {
    // Neither model 18002 nor the default model 18001 is packed, so there is nothing to complete
    // the monster from. The -1, which otherwise means "take the model's skill", then stays as it
    // is.
    Add("Config/monster_config/10001", R"({"id":10001,"modelId":18002,"moveSpeed":4,"ctrlSkillId":-1})");
    auto monster = MonsterConfigMgr::instance().GetMonsterConfigById(10001);
    ASSERT_TRUE(monster);
    EXPECT_FLOAT_EQ(monster->moveSpeed, 4);
    EXPECT_EQ(monster->ctrlSkillId, -1);
}

TEST_F(ConfigMendedFaults, EagerListsThatDidNotLoadAreLoggedOnceAtStartUpAndReadAsEmpty) {
    // With nothing packed, each eager table fails to load, and start-up must still run to its end.
    MainConfigMgr::instance().Init();
    for (const char* manager : {"HeroPropertyConfigMgr", "EqEnhanceConfigMgr", "EqBreakThroughConfigMgr",
                                "EnhanceAndBreakThroughNeedResConfigMgr", "EntrustTaskConfigMgr"})
        EXPECT_EQ(Logged(LogLevel::Error, std::string(manager) + " Init error, config table is not loaded"), 1)
            << manager;
    // Two lines each, because these managers load two tables: the main tasks with their chest
    // rewards, and the shop chests with the daily selection.
    EXPECT_EQ(Logged(LogLevel::Error, "MainTaskConfigMgr Init error, config table is not loaded"), 2);
    EXPECT_EQ(Logged(LogLevel::Error, "ShopConfigMgr Init error, config table is not loaded"), 2);
    // Drops the start-up lines, so that the last check of this test sees what the lookups log.
    log.Clear();

    EXPECT_EQ(HeroPropertyConfigMgr::instance().GetHeroPropertyConfigByLevel(1), nullptr);
    EXPECT_EQ(EqEnhanceConfigMgr::instance().GetEqEnhanceConfig(3), nullptr);
    // This reader returns a number, so an absent row shows as ratio 0 and not as null.
    EXPECT_FLOAT_EQ(EqEnhanceConfigMgr::instance().GetEnhanceRatioByPropertyType(PropertyTypeEnum::MaxHp, 3), 0);
    EXPECT_EQ(EnhanceAndBreakThroughNeedResConfigMgr::instance().GetEnhanceNeedResByLevel(2), nullptr);
    EXPECT_EQ(EqBreakThroughConfigMgr::instance().GetEqBreakThroughConfigById(60001), nullptr);
    EXPECT_EQ(MainTaskConfigMgr::instance().GetMainTaskConfigById(1001), nullptr);
    EXPECT_EQ(MainTaskConfigMgr::instance().GetChestRewardConfigByOpenChestTime(0), nullptr);
    EXPECT_TRUE(MainTaskConfigMgr::instance().GetFirstTaskInEveryTypeMainTask().empty());
    EXPECT_EQ(EntrustTaskConfigMgr::instance().GetEntrustTaskConfigById(1), nullptr);
    // The result keeps one slot per requested difficulty even when there is no task to draw.
    // Callers have to check the entries, not just the size.
    auto drawn = EntrustTaskConfigMgr::instance().GetEntrustTaskConfgByDiffcultList({EntrustTaskDiffculty::Easy});
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0], nullptr);
    EXPECT_EQ(ShopConfigMgr::instance().GetTwoChestConfig(), nullptr);
    EXPECT_TRUE(ShopConfigMgr::instance().GetEveryDaySelectionConfigCloneList().empty());
    // The chapter list and the entrust base values are not among the start-up errors above; they
    // are looked for when they are asked for.
    EXPECT_EQ(LevelConfigMgr::instance().GetChapterConfigById(1), nullptr);
    EXPECT_EQ(EntrustMonsterBaseValueConfigMgr::instance().GetConfig(EqType::Weapon, 1, QualityEnum::N), nullptr);
    // The lookups log their own lines only; the load failure was said once, at start-up.
    EXPECT_EQ(log.CountContaining("Init error"), 0);
}

TEST_F(ConfigMendedFaults, ALevelBeforeTheFirstRowReadsTheFirstRow) {
    Add("Config/hero_property_config/hero_property_config", R"([{"level":1},{"level":2}])");
    HeroPropertyConfigMgr::instance().Init();
    // Level 1 is the first row, so 0 falls just before it and -5 far before it. Both must give row
    // 1 instead of indexing ahead of the list.
    for (int level : {0, -5}) {
        log.Clear();
        auto row = HeroPropertyConfigMgr::instance().GetHeroPropertyConfigByLevel(level);
        ASSERT_TRUE(row) << level;
        EXPECT_EQ(row->level, 1);
        EXPECT_EQ(Logged(LogLevel::Warning, "GetHeroPropertyConfigByLevel error, level " + std::to_string(level) +
                                                " is before the first row, the first row is used"),
                  1);
    }
}

TEST_F(ConfigMendedFaults, BuffReadersOnAnAbsentEntryGiveTheirFallback) {
    // The record is filled in by hand, since these readers need just the id for the message and
    // the list. It has one entry, so index 3 lies past the end.
    BuffConfig buff;
    buff.id = 80005;
    buff.valueList = {"A5"};
    const std::string indexError = "Get value fail, skillid is 80005 , index is 3, list count is 1";
    log.Clear();
    // Each reader has a fallback of its own type: None, Ad, Single, and 0 for the two numbers. The
    // caller cannot tell these from real values except by the log.
    EXPECT_EQ(BuffConfigExpond::GetPropertyInValueList(buff, 3), PropertyTypeEnum::None);
    EXPECT_EQ(BuffConfigExpond::GetDamageTypeInValueList(buff, 3), DamageType::Ad);
    EXPECT_EQ(BuffConfigExpond::GetAreaTypeInValueList(buff, 3), SkillAreaType::Single);
    EXPECT_FLOAT_EQ(BuffConfigExpond::GetFloatInValueList(buff, 3), 0);
    EXPECT_FLOAT_EQ(BuffConfigExpond::GetPercentFloatInValueList(buff, 3), 0);
    EXPECT_EQ(Logged(LogLevel::Error, indexError), 5);
    EXPECT_EQ(log.Entries().size(), 5u);  // the index error only, as for F and P
}

}  // namespace
}  // namespace game::test
