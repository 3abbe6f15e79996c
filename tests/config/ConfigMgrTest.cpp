// The configuration managers: what a miss gives, shared records and copies, the level-indexed
// lists at their ends, and the other lookups.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ConfigTestSupport.h"
#include "data/config/ConfigPathConfig.h"
#include "platform/core/Random.h"

namespace game::test {
namespace {

using platform::LogLevel;

// Helpers that pack the JSON the tests share. They only add resources: the list tables among them
// need an Init afterwards before a lookup can see their rows, while per-id records are read at
// their first lookup.
class ConfigMgrs : public ConfigFixture {
protected:
    // The records that four tables fall back to. A test that dereferences the result of a missed
    // lookup needs them, because without its default record such a table gives null.
    void AddDefaults() {
        Add("Config/buff_config/80001", R"({"id":80001,"name":"默认"})");
        Add("Config/chest_config/50001", R"({"id":50001,"chestType":1})");
        // The skill ids 30100 and 30200 are what a monster without a model of its own is expected
        // to end up with.
        Add("Config/monster_model_config/18001",
            R"({"modelId":18001,"moveSpeed":1,"monsterName":"默认怪","ctrlSkillId":30100,"activeSkillIdList":[30200]})");
        Add("Config/eq_break_through_config/eq_break_through_config", R"([{"id":60001,"property":"1,10"}])");
    }
    void AddLists() {
        // Rows stand in level order from 1, because the lookups go by position: level 2 is the
        // second row.
        Add("Config/hero_property_config/hero_property_config", R"([{"level":1},{"level":2},{"level":3}])");
        // Level 2 has a different ratio for each property, so a reader that takes the wrong field
        // gives a wrong number. Level 3 sets maxHp alone and serves as the last row for levels
        // past the end.
        Add("Config/eq_enhance_config/eq_enhance_config",
            R"([{"level":1,"maxHpGrowUpRatios":1},{"level":2,"maxHpGrowUpRatios":1.5,"adAtkValueGrowUpRatios":1.25,)"
            R"("apAtkValueGrowUpRatios":1.125,"adDefenceValueGrowUpRatios":1.75,"apDefenceValueGrowUpRatios":2},)"
            R"({"level":3,"maxHpGrowUpRatios":3}])");
        Add("Config/enhance_and_break_through_need_res_config/enhance_and_break_through_need_res_config",
            R"([{"level":1,"coin":10},{"level":2,"coin":20},{"level":3,"coin":30}])");
        Add("Config/chapter_config/chapter_config",
            R"([{"chapterId":1,"chapterName":"一"},{"chapterId":2,"chapterName":"二"},{"chapterId":3,"chapterName":"三"}])");
        Add("Config/main_task_config/main_task_config",
            R"([{"id":1001,"unlockLevel":1,"unlockChapter":1},{"id":1002},{"id":2001,"unlockLevel":3,"unlockChapter":1},)"
            R"({"id":3001,"unlockLevel":0,"unlockChapter":2}])");
        Add("Config/main_task_config/main_task_chest_reward_config", R"([{"id":1},{"id":2},{"id":3}])");
        // Difficulties 1, 2 and 3 are read as Easy, Normal and Hard. Easy has two tasks, so a draw
        // there has a choice; the other two have one task and a fixed result.
        Add("Config/entrust_task_config/entrust_task_config",
            R"([{"id":1,"difficulty":1},{"id":2,"difficulty":3},{"id":3,"difficulty":1},{"id":4,"difficulty":2}])");
        // This table is a single object, whereas the daily selection below it is an array of rows.
        Add("Config/shop_two_chest_config/shop_two_chest_config", R"({"silverChestContent":"50001,100,10"})");
        Add("Config/shop_every_day_selection_config/shop_every_day_selection_config",
            R"([{"itemId":52001,"weight":30},{"itemId":52002,"weight":10}])");
    }
};

// What came back, as the id of the record; 0 for null.
struct MissCase {
    const char* table;
    // Reduced to a number so that lookups with different record types fit in one list.
    std::function<int()> lookup;
    int expected;
    // Compared only when `line` is not empty.
    LogLevel level;
    std::string line;         // empty: the miss logs nothing
    std::string missingPath;  // the per-id resource looked for; empty for list tables
};

// Misses come in three kinds: null, the table's default record, or, for items, a default built on
// the spot. In each kind the resource is looked for once, while the log line, where there is one,
// comes back with each call.
TEST_F(ConfigMgrs, AMissGivesTheTablesFallbackIsReadOnceAndLoggedAgain) {
    AddDefaults();
    // Loads the break-through list, whose default row a case below needs. The lists that are not
    // packed log errors here, and the loop clears those before it counts.
    MainConfigMgr::instance().Init();
    // `field` is a pointer to member, so one helper can read the id from each record type,
    // whatever that member is called.
    auto id = [](const auto& record, auto field) { return record ? (*record).*field : 0; };
    const std::vector<MissCase> cases = {
        {"buff", [&] { return id(BuffConfigMgr::instance().GetBuffConfigById(80999), &BuffConfig::id); }, 80001,
         LogLevel::Info, "", "Config/buff_config/80999"},
        {"chest", [&] { return id(ChestConfigMgr::instance().GetChestConfigById(99999), &ChestConfig::id); }, 50001,
         LogLevel::Error, "GetChestConfigById error, chest item id is: 99999", "Config/chest_config/99999"},
        {"monster model",
         [&] {
             return id(MonsterModelConfigMgr::instance().GetMonsterModelConfigById(18999),
                       &MonsterModelConfig::modelId);
         },
         18001, LogLevel::Warning, "GetMonsterModelConfigById fail, id = 18999", "Config/monster_model_config/18999"},
        {"break-through",
         [&] {
             return id(EqBreakThroughConfigMgr::instance().GetEqBreakThroughConfigById(60999),
                       &EqBreakThroughConfig::id);
         },
         60001, LogLevel::Warning, "加载装备突破配置失败, id: 60999", ""},
        {"skill", [&] { return id(SkillConfigMgr::instance().GetSkillConfigById(39999), &SkillConfig::skillId); }, 0,
         LogLevel::Warning, "GetSkillConfigById fail, id: 39999", "Config/skill_config/39999"},
        {"equipment", [&] { return id(EqConfigMgr::instance().GetEqConfigById(29999), &EqConfig::id); }, 0,
         LogLevel::Warning, "eqConfig is null, itemid: 29999", "Config/eq_config/29999"},
        {"monster", [&] { return id(MonsterConfigMgr::instance().GetMonsterConfigById(19999), &MonsterConfig::id); }, 0,
         LogLevel::Error, "monster config: 19999 == null", "Config/monster_config/19999"},
        {"stage", [&] { return id(LevelConfigMgr::instance().GetLevelConfig(9, 8), &LevelConfig::levelId); }, 0,
         LogLevel::Error, "level config: 9_8 == null", "Config/level_config/level_9_8"},
        {"entrust stage",
         [&] { return id(LevelConfigMgr::instance().GetEntrustLevelConfig(999), &EntrustLevelConfig::levelId); }, 0,
         LogLevel::Error, "level config: id == null", "Config/entrust_level_config/999"},
        {"item", [&] { return id(ItemConfigMgr::instance().GetItemConfigById(59999), &ItemConfig::itemId); }, 50001,
         LogLevel::Warning, "GetItemConfigById error unknow item, id = 59999", "Config/common_item_config/59999"},
        {"main task",
         [&] { return id(MainTaskConfigMgr::instance().GetMainTaskConfigById(9999), &MainTaskConfig::id); }, 0,
         LogLevel::Warning, "GetMainTaskConfigById error, id: 9999 is not exist", ""},
        {"entrust task",
         [&] { return id(EntrustTaskConfigMgr::instance().GetEntrustTaskConfigById(9999), &EntrustTaskConfig::id); }, 0,
         LogLevel::Warning, "GetEntrustTaskConfigById error, id is not exist", ""},
    };
    for (const auto& c : cases) {
        // The second call shows what is remembered: the expected record and the log line are the
        // same again, but the read count must still be 1. The recorded reads are not cleared
        // between the calls, so the count covers both.
        for (int call = 1; call <= 2; ++call) {
            log.Clear();
            EXPECT_EQ(c.lookup(), c.expected) << c.table << " call " << call;
            if (c.line.empty()) {
                EXPECT_TRUE(log.Entries().empty()) << c.table << " call " << call;
            } else {
                // An ASSERT, because the next lines index the first entry.
                ASSERT_EQ(log.Entries().size(), 1u) << c.table << " call " << call;
                EXPECT_EQ(log.Entries()[0].level, c.level) << c.table;
                EXPECT_EQ(log.Entries()[0].text, c.line) << c.table;
            }
            // The list tables have no resource per id, so there is no read to count for them.
            if (!c.missingPath.empty()) {
                EXPECT_EQ(source->ReadsOf(c.missingPath), 1) << c.table << " call " << call;
            }
        }
    }
    // The default records came through the same lookup and were kept after their first load.
    EXPECT_EQ(source->ReadsOf("Config/buff_config/80001"), 1);
    EXPECT_EQ(source->ReadsOf("Config/chest_config/50001"), 1);
    EXPECT_EQ(source->ReadsOf("Config/monster_model_config/18001"), 1);
}

TEST_F(ConfigMgrs, PerIdRecordsAreLoadedOnceAndShared) {
    Add("Config/skill_config/30001", R"({"skillId":30001,"key":"empty"})");  // a class that reads no value
    Add("Config/buff_config/80002", R"({"id":80002})");
    Add("Config/chest_config/55001", R"({"id":55001})");
    Add("Config/monster_model_config/18002", R"({"modelId":18002})");
    Add("Config/eq_config/20001", R"({"id":20001})");
    Add("Config/common_item_config/52001", R"({"itemId":52001})");

    auto skill = SkillConfigMgr::instance().GetSkillConfigById(30001);
    ASSERT_TRUE(skill);
    // Comparing the pointers shows that both callers hold one record. A change made through one of
    // them would be seen by the other, unlike with the copies that stages and monsters give.
    EXPECT_EQ(SkillConfigMgr::instance().GetSkillConfigById(30001), skill);
    EXPECT_EQ(source->ReadsOf("Config/skill_config/30001"), 1);

    // Whichever of the two calls runs first loads the record and the other finds it in the table;
    // the read counts below confirm that.
    EXPECT_EQ(BuffConfigMgr::instance().GetBuffConfigById(80002), BuffConfigMgr::instance().GetBuffConfigById(80002));
    EXPECT_EQ(ChestConfigMgr::instance().GetChestConfigById(55001),
              ChestConfigMgr::instance().GetChestConfigById(55001));
    EXPECT_EQ(MonsterModelConfigMgr::instance().GetMonsterModelConfigById(18002),
              MonsterModelConfigMgr::instance().GetMonsterModelConfigById(18002));
    EXPECT_EQ(EqConfigMgr::instance().GetEqConfigById(20001), EqConfigMgr::instance().GetEqConfigById(20001));
    EXPECT_EQ(ItemConfigMgr::instance().GetItemConfigById(52001), ItemConfigMgr::instance().GetItemConfigById(52001));
    for (const char* path :
         {"Config/buff_config/80002", "Config/chest_config/55001", "Config/monster_model_config/18002",
          "Config/eq_config/20001", "Config/common_item_config/52001"})
        EXPECT_EQ(source->ReadsOf(path), 1) << path;
    // A lookup that succeeds logs nothing, whether it loads the record or finds it.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ConfigMgrs, TheItemDefaultIsANewRecordEveryTime) {
    auto first = ItemConfigMgr::instance().GetItemConfigById(59999);
    auto second = ItemConfigMgr::instance().GetItemConfigById(59999);
    // Both must exist, or the inequality below could hold merely because one of them is null.
    ASSERT_TRUE(first && second);
    // Two objects, so a caller that changes its default does not change the one another caller
    // got.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->itemId, 50001);
    EXPECT_EQ(first->quality, QualityEnum::N);
    EXPECT_EQ(first->name, "");
    // only the miss is remembered, never the default under the missing id
    EXPECT_EQ(ItemConfigMgr::instance().dict.size(), 1u);
    // The null entry under 59999 is the mark of the miss and stops a second read. `at` throws if
    // the entry is not there at all, which would fail the test as well.
    EXPECT_FALSE(ItemConfigMgr::instance().dict.at(59999));
}

TEST_F(ConfigMgrs, StagesAreCopies) {
    Add("Config/level_config/level_1_1", R"({"levelId":1,"chapterId":1,"displayMonster":[10001,10002],"time":90})");
    auto first = LevelConfigMgr::instance().GetLevelConfig(1, 1);
    ASSERT_TRUE(first);
    // Changes a plain field and a list, to show that the copy has its own list and does not share
    // the cached one.
    first->time = 5;
    first->displayMonster.push_back(10009);
    auto second = LevelConfigMgr::instance().GetLevelConfig(1, 1);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->time, 90);
    EXPECT_EQ(second->displayMonster, (std::vector<int>{10001, 10002}));
    // The second stage was made from the cached record, not from a second read.
    EXPECT_EQ(source->ReadsOf("Config/level_config/level_1_1"), 1);
    // Chapter and level are joined into one text key. Arguments 1 and 1 give "1_1" here, and the
    // resource name is "level_" with the same key.
    EXPECT_EQ(LevelConfigMgr::instance().levelConfigDict.count("1_1"), 1u);
}

TEST_F(ConfigMgrs, EntrustStagesAreCopiesOfTheirOwnType) {
    // The resource is named 1001 while the record says levelId 1: the lookup goes by the number
    // asked for, not by the id inside.
    Add("Config/entrust_level_config/1001", R"({"levelId":1,"levelType":4,"displayMonster":[10004]})");
    // The type is spelled out instead of `auto`, so this line stops compiling if the lookup ever
    // hands back a different stage type.
    std::shared_ptr<EntrustLevelConfig> first = LevelConfigMgr::instance().GetEntrustLevelConfig(1001);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->levelType, LevelType::Entrust);
    EXPECT_FALSE(first->isMainStage());
    // Emptying the list of one copy must leave the cached stage as it was, which the second lookup
    // shows.
    first->displayMonster.clear();
    auto second = LevelConfigMgr::instance().GetEntrustLevelConfig(1001);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->displayMonster, std::vector<int>{10004});
    EXPECT_EQ(source->ReadsOf("Config/entrust_level_config/1001"), 1);
}

TEST_F(ConfigMgrs, MonstersAreCopiesCompletedFromTheirModel) {
    // The model's values differ from the monster's wherever both are set, so each check below
    // shows which side won.
    Add("Config/monster_model_config/18002",
        R"({"modelId":18002,"moveSpeed":2,"maxAtkDistance":3,"monsterIcon":"boar","monsterName":"野猪","monsterDes":"凶猛",)"
        R"("atkSpeed":1.5,"normalAtkSkillId":30101,"ctrlSkillId":30102,"activeSkillIdList":[30201,30202],)"
        R"("passiveSkillIdList":[30301],"headIcon":"boar_head"})");
    // Three ways to fill a skill: a real id (30111) is kept, -1 asks for the model's skill, and a
    // list holding just -1 asks for the model's list.
    Add("Config/monster_config/10001",
        R"({"id":10001,"hp":100,"moveSpeed":9,"atkSpeed":9,"modelId":18002,"normalAtkSkillId":30111,"ctrlSkillId":-1,)"
        R"("activeSkillIdList":[-1],"passiveSkillIdList":[31005],"monsterName":"自己的名字"})");

    auto monster = MonsterConfigMgr::instance().GetMonsterConfigById(10001);
    ASSERT_TRUE(monster);
    EXPECT_FLOAT_EQ(monster->moveSpeed, 2);  // always the model's
    EXPECT_FLOAT_EQ(monster->maxAtkDistance, 3);
    EXPECT_FLOAT_EQ(monster->atkSpeed, 1.5f);
    EXPECT_EQ(monster->headIcon, "boar_head");
    EXPECT_EQ(monster->normalAtkSkillId, 30111);  // its own
    EXPECT_EQ(monster->ctrlSkillId, 30102);       // -1: the model's
    // The monster's [-1] was replaced as a whole by the model's two skills; the -1 does not stay
    // in the list.
    EXPECT_EQ(monster->activeSkillIdList, (std::vector<int>{30201, 30202}));
    EXPECT_EQ(monster->passiveSkillIdList, std::vector<int>{31005});
    EXPECT_EQ(monster->monsterName, "");  // the copy leaves the texts out
    EXPECT_EQ(monster->monsterIcon, "");
    // The cached record holds the model's texts.
    EXPECT_EQ(MonsterConfigMgr::instance().monsterConfigDict.at(10001)->monsterName, "野猪");

    // Changes to one copy must not reach the next: hp is 100 again and the two active skills are
    // back.
    monster->hp = 1;
    monster->activeSkillIdList.clear();
    auto again = MonsterConfigMgr::instance().GetMonsterConfigById(10001);
    EXPECT_NE(again, monster);
    EXPECT_FLOAT_EQ(again->hp, 100);
    EXPECT_EQ(again->activeSkillIdList.size(), 2u);
    EXPECT_EQ(source->ReadsOf("Config/monster_config/10001"), 1);
    // The copy keeps its modelId, so it can still find its model.
    EXPECT_EQ(again->GetModelConfig()->modelId, 18002);
}

TEST_F(ConfigMgrs, AMonsterWithoutItsModelTakesTheDefaultModel) {
    AddDefaults();
    // Model 18999 is not packed, so the lookup falls back to 18001 and the monster takes skills
    // 30100 and 30200 from there.
    Add("Config/monster_config/10002", R"({"id":10002,"modelId":18999,"ctrlSkillId":-1})");
    auto monster = MonsterConfigMgr::instance().GetMonsterConfigById(10002);
    ASSERT_TRUE(monster);
    EXPECT_EQ(monster->ctrlSkillId, 30100);
    EXPECT_EQ(monster->activeSkillIdList, std::vector<int>{30200});  // an absent list counts as -1
    // Completing the monster asks for its model once, so the model's miss is logged once.
    EXPECT_EQ(Logged(LogLevel::Warning, "GetMonsterModelConfigById fail, id = 18999"), 1);
}

// Empty `warning` and `error` texts mean that the lookup must be silent.
struct RowCase {
    const char* op;
    std::function<int()> lookup;  // the row's level or id; 0 for null
    int expected;
    std::string warning;
    std::string error;
};

TEST_F(ConfigMgrs, LevelIndexedListsAtAboveAndBelowTheirEnds) {
    // The helpers below dereference what they get without a null check, so the lists have to be
    // packed and loaded first.
    AddLists();
    MainConfigMgr::instance().Init();
    log.Clear();
    auto hero = [](int n) { return HeroPropertyConfigMgr::instance().GetHeroPropertyConfigByLevel(n)->level; };
    auto enhance = [](int n) { return EqEnhanceConfigMgr::instance().GetEqEnhanceConfig(n)->level; };
    auto cost = [](int n) {
        return EnhanceAndBreakThroughNeedResConfigMgr::instance().GetEnhanceNeedResByLevel(n)->level;
    };
    auto chapter = [](int n) { return LevelConfigMgr::instance().GetChapterConfigById(n)->chapterId; };
    // This one counts from 0, the number of chests opened so far, where the others count levels or
    // chapters from 1. So 0 gives the first row and 2 the third.
    auto chest = [](int n) { return MainTaskConfigMgr::instance().GetChestRewardConfigByOpenChestTime(n)->id; };
    const std::string heroAbove =
        "GetHeroPropertyConfigByLevel error, level is more than hero proeprty config list length";
    const std::string costAbove = "GetEnhanceNeedResByLevel error, level is more than configList.COunt";
    // Past the end, the last row is used throughout, but the log differs: an error for heroes and
    // chapters, a warning for costs, nothing for enhancement and star chests. Before the start,
    // the tested lookups give the first row with a warning that names the number.
    const std::vector<RowCase> cases = {
        {"hero 1", [&] { return hero(1); }, 1, "", ""},
        {"hero 3", [&] { return hero(3); }, 3, "", ""},
        {"hero 4", [&] { return hero(4); }, 3, "", heroAbove},
        {"hero 0", [&] { return hero(0); }, 1,
         "GetHeroPropertyConfigByLevel error, level 0 is before the first row, the first row is used", ""},
        {"enhance 3", [&] { return enhance(3); }, 3, "", ""},
        {"enhance 99", [&] { return enhance(99); }, 3, "", ""},
        {"enhance -2", [&] { return enhance(-2); }, 1,
         "GetEqEnhanceConfig error, level -2 is before the first row, the first row is used", ""},
        {"cost 2", [&] { return cost(2); }, 2, "", ""},
        {"cost 3", [&] { return cost(3); }, 3, "", ""},
        {"cost 4", [&] { return cost(4); }, 3, costAbove, ""},
        {"chapter 3", [&] { return chapter(3); }, 3, "", ""},
        {"chapter 4", [&] { return chapter(4); }, 3, "", "GetChapterConfigById error, id is 4"},
        {"chapter 0", [&] { return chapter(0); }, 1,
         "GetChapterConfigById error, level 0 is before the first row, the first row is used", ""},
        {"star chest 0", [&] { return chest(0); }, 1, "", ""},
        {"star chest 2", [&] { return chest(2); }, 3, "", ""},
        {"star chest 3", [&] { return chest(3); }, 3, "", ""},
        {"star chest 50", [&] { return chest(50); }, 3, "", ""},
        {"star chest -1", [&] { return chest(-1); }, 1,
         "GetChestRewardConfigByOpenChestTime error, index -1 is before the first row, the first row is used", ""},
    };
    for (const auto& c : cases) {
        log.Clear();
        EXPECT_EQ(c.lookup(), c.expected) << c.op;
        // The total is compared as well as the texts, so an extra line fails the case even when
        // the expected one is there.
        size_t lines = (c.warning.empty() ? 0 : 1) + (c.error.empty() ? 0 : 1);
        EXPECT_EQ(log.Entries().size(), lines) << c.op;
        if (!c.warning.empty()) {
            EXPECT_EQ(Logged(LogLevel::Warning, c.warning), 1) << c.op;
        }
        if (!c.error.empty()) {
            EXPECT_EQ(Logged(LogLevel::Error, c.error), 1) << c.op;
        }
    }
}

TEST_F(ConfigMgrs, RowsOfTheEagerListsAreShared) {
    AddLists();
    MainConfigMgr::instance().Init();
    EXPECT_EQ(HeroPropertyConfigMgr::instance().GetHeroPropertyConfigByLevel(2),
              HeroPropertyConfigMgr::instance().GetHeroPropertyConfigByLevel(2));
    // 1002 is the second row packed, so the lookup by id must give the very object that the list
    // holds at index 1.
    EXPECT_EQ(MainTaskConfigMgr::instance().GetMainTaskConfigById(1002),
              MainTaskConfigMgr::instance().mainTaskConfigList[1]);

    auto selections = ShopConfigMgr::instance().GetEveryDaySelectionConfigCloneList();
    ASSERT_EQ(selections.size(), 2u);
    // The list handed out is a copy, but its entries are the shared rows. Removing one leaves the
    // manager with two, while a change inside a row would be seen there too.
    selections.pop_back();
    EXPECT_EQ(ShopConfigMgr::instance().everyDaySelectionConfigs.size(), 2u);
    EXPECT_EQ(selections[0], ShopConfigMgr::instance().everyDaySelectionConfigs[0]);
    ASSERT_TRUE(ShopConfigMgr::instance().GetTwoChestConfig());
    // A second call still gives the content, so the record is not handed over and lost by the
    // first.
    EXPECT_EQ(ShopConfigMgr::instance().GetTwoChestConfig()->silverChestContent, "50001,100,10");
}

TEST_F(ConfigMgrs, TheChapterListIsReadOnEveryLookup) {
    AddLists();
    // There is no Init here: the chapter table is loaded by the lookup itself. The two results
    // have equal content but are different objects, so chapters must be compared by chapterId and
    // not by pointer.
    auto first = LevelConfigMgr::instance().GetChapterConfigById(2);
    auto second = LevelConfigMgr::instance().GetChapterConfigById(2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->chapterName, "二");
    EXPECT_NE(first, second);
    EXPECT_EQ(source->ReadsOf("Config/chapter_config/chapter_config"), 2);
}

TEST_F(ConfigMgrs, InitLoadsTheEagerTablesInOrder) {
    AddLists();
    // Packed as an empty array, because AddLists leaves this table out. An array without rows
    // counts as loaded, so the log stays empty as the last check demands.
    Add("Config/eq_break_through_config/eq_break_through_config", "[]");
    MainConfigMgr::instance().Init();
    std::vector<std::string> loaded;
    // Keeps the reads that end in .json and cuts those five characters off, since the path
    // constants have no extension.
    for (const auto& r : source->reads)
        if (r.ends_with(".json")) loaded.push_back(r.substr(0, r.size() - 5));
    // The nine tables of start-up in their order. A table added to Init needs a line here at the
    // same place; chapters and entrust base values are left out because they load on demand.
    const std::vector<std::string_view> expected = {
        ConfigPathConfig::HERO_PROPERTY_CONFIG_PATH,
        ConfigPathConfig::EQ_ENHANCE_CONFIG_PATH,
        ConfigPathConfig::EQ_BREAK_THROUGH_CONFIG_PATH,
        ConfigPathConfig::ENHANCE_AND_BREAK_THROUGH_CONFIG_PATH,
        ConfigPathConfig::MAIN_TASK_CONFIG_PATH,
        ConfigPathConfig::MAIN_TASK_CHEST_REWARD_CONFIG_PATH,
        ConfigPathConfig::ENTRUST_TASK_CONFIG_PATH,
        ConfigPathConfig::SHOP_CHEST_CONFIG_PATH,
        ConfigPathConfig::SHOP_EVERY_DAY_SELECTION_CONFIG_PATH,
    };
    // The sizes must agree before the loop indexes `loaded`, or a short list would be read past
    // its end.
    ASSERT_EQ(loaded.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(loaded[i], expected[i]) << i;
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ConfigMgrs, BreakThroughRowsFirstOfTheSameIdWinsAndIsKept) {
    // Two rows share the id 60002 and differ in their property, so the text shows which one was
    // taken.
    Add("Config/eq_break_through_config/eq_break_through_config",
        R"([{"id":60002,"property":"1,10"},{"id":60002,"property":"2,20"},{"id":60001,"property":"5,1"}])");
    EqBreakThroughConfigMgr::instance().Init();
    auto row = EqBreakThroughConfigMgr::instance().GetEqBreakThroughConfigById(60002);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->property, "1,10");
    // A row found once is also kept in the dictionary under its id, and the next lookup must give
    // that same object.
    EXPECT_EQ(EqBreakThroughConfigMgr::instance().eqBreakThroughConfigDict.at(60002), row);
    EXPECT_EQ(EqBreakThroughConfigMgr::instance().GetEqBreakThroughConfigById(60002), row);
}

TEST_F(ConfigMgrs, MainAndEntrustTasks) {
    AddLists();
    MainConfigMgr::instance().Init();
    std::vector<int> firsts;
    for (const auto& task : MainTaskConfigMgr::instance().GetFirstTaskInEveryTypeMainTask()) firsts.push_back(task->id);
    // Two tasks remain of the four packed: 1002 follows 1001 in the same group, and 3001 is left
    // out as well.
    EXPECT_EQ(firsts, (std::vector<int>{1001, 2001}));

    auto& entrust = EntrustTaskConfigMgr::instance();
    // Null entries become 0, so a task that was not found shows up in the comparison and does not
    // crash it.
    auto ids = [](const std::vector<std::shared_ptr<EntrustTaskConfig>>& list) {
        std::vector<int> out;
        for (const auto& t : list) out.push_back(t ? t->id : 0);
        return out;
    };
    // Init sorts the tasks by difficulty and keeps the order of the table inside each group, hence
    // 1 before 3.
    EXPECT_EQ(ids(entrust.dict.at(EntrustTaskDiffculty::Easy)), (std::vector<int>{1, 3}));
    EXPECT_EQ(ids(entrust.dict.at(EntrustTaskDiffculty::Normal)), std::vector<int>{4});
    EXPECT_EQ(ids(entrust.dict.at(EntrustTaskDiffculty::Hard)), std::vector<int>{2});
    EXPECT_EQ(entrust.GetEntrustTaskConfigById(3)->difficulty, EntrustTaskDiffculty::Easy);

    platform::Random::Seed(7);
    std::set<int> easySeen;
    // Easy has two tasks, and 40 draws are plenty to see both. The seed makes the run repeatable.
    for (int i = 0; i < 40; ++i) {
        // The difficulties are passed out of order on purpose: the results must follow the
        // request, Hard, Easy, Normal, so task 2 comes first and task 4 last.
        auto drawn = entrust.GetEntrustTaskConfgByDiffcultList(
            {EntrustTaskDiffculty::Hard, EntrustTaskDiffculty::Easy, EntrustTaskDiffculty::Normal});
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(drawn[0]->id, 2);
        EXPECT_EQ(drawn[2]->id, 4);
        easySeen.insert(drawn[1]->id);
    }
    EXPECT_EQ(easySeen, (std::set<int>{1, 3}));
}

// A number its field cannot hold makes a table row fail as a bad row does: logged, and the
// table's fallback given.
TEST_F(ConfigMgrs, AnOutOfRangeNumberInATableIsAnErrorWithTheFallback) {
    // The defaults must be there, because the checks below dereference the fallback record.
    AddDefaults();
    // 1e300 is far beyond an integer id. The message prints the number in its own form, so 1e300
    // appears there as 1e+300.
    Add("Config/buff_config/80002", R"({"id":1e300,"name":"坏"})");
    // Eleven digits do not fit a 32-bit field. The id of this record is fine, which shows that one
    // bad field is enough to reject the whole record.
    Add("Config/chest_config/50002", R"({"id":50002,"chestType":99999999999})");
    EXPECT_EQ(BuffConfigMgr::instance().GetBuffConfigById(80002)->id, 80001);
    EXPECT_EQ(ChestConfigMgr::instance().GetChestConfigById(50002)->id, 50001);
    EXPECT_EQ(Logged(LogLevel::Error, "e:field id value 1e+300 is out of range"), 1);
    EXPECT_EQ(Logged(LogLevel::Error, "e:field chestType value 99999999999 is out of range"), 1);
}

// Tables are read from the folder up to a limit far above the game's own; a bigger file is
// refused, logged, and counts as missing.
TEST(ConfigFiles, ATextOverTheReadLimitIsRefused) {
    namespace fs = std::filesystem;
    // The process id keeps test runs that share the temporary folder from using each other's
    // files.
    const fs::path root = fs::temp_directory_path() / ("config-limit-" + std::to_string(::getpid()));
    fs::create_directories(root / "Config");
    auto write = [&](const char* name, size_t bytes) {
        std::ofstream out(root / "Config" / name, std::ios::binary);
        out << std::string(bytes, ' ');
    };
    // The limit itself is still allowed: a file of exactly that size is read in full, and one byte
    // more is refused.
    write("at.json", platform::FolderResourceSource::kTextReadLimit);
    write("over.json", platform::FolderResourceSource::kTextReadLimit + 1);
    platform::FolderResourceSource source(root.string());
    // Opened before the first read, so that it catches what both the accepted and the refused file
    // log.
    platform::LogCapture log;
    // `value_or` turns a refused file into an empty text, so the size check fails normally instead
    // of an empty optional being read.
    EXPECT_EQ(source.ReadFile("Config/at.json").value_or("").size(), platform::FolderResourceSource::kTextReadLimit);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(source.ReadFile("Config/over.json"));
    // A file that does not exist gives no text either, but logs nothing of this kind: the one
    // error counted below belongs to over.json.
    EXPECT_FALSE(source.ReadFile("Config/absent.json"));
    EXPECT_EQ(log.Count(LogLevel::Error, "resource not read: file "), 1);
    fs::remove_all(root);
}

TEST_F(ConfigMgrs, EquipmentLookups) {
    Add("Config/eq_config/20001", R"({"id":20001,"icon":"sword_1","originQuality":2})");
    Add("Config/common_item_config/52001", R"({"itemId":52001,"name":"强化石","icon":"enhance"})");
    auto& eq = EqConfigMgr::instance();

    // 19999 and 30000 are turned down by the number alone. The check that nothing was read has to
    // come before the lookups below, which do read.
    EXPECT_FALSE(eq.CheckIsHasEqConfigById(19999));
    EXPECT_FALSE(eq.CheckIsHasEqConfigById(30000));
    EXPECT_TRUE(source->reads.empty());  // outside the range nothing is looked at
    // Repeated to show that both answers, yes and no, are remembered. The read counts further down
    // must still be 1 after these three rounds.
    for (int call = 0; call < 3; ++call) {
        EXPECT_TRUE(eq.CheckIsHasEqConfigById(20001));
        EXPECT_FALSE(eq.CheckIsHasEqConfigById(20002));
    }

    EXPECT_EQ(eq.GetEqOriginQuality(20001), QualityEnum::R);
    // Equipment without a record gives the quality N, so the caller cannot tell it from equipment
    // that really is N.
    EXPECT_EQ(eq.GetEqOriginQuality(20002), QualityEnum::N);
    // answered from the table as loaded: each file read once, a miss too
    EXPECT_EQ(source->ReadsOf("Config/eq_config/20001"), 1);
    EXPECT_EQ(source->ReadsOf("Config/eq_config/20002"), 1);

    auto& item = ItemConfigMgr::instance();
    // The same call serves both kinds of id: 20001 is answered from the equipment table and 52001
    // from the item table.
    EXPECT_EQ(item.GetItemIconById(20001), "sword_1");
    EXPECT_EQ(item.GetItemIconById(52001), "enhance");
    EXPECT_EQ(item.GetNameByItemId(52001), "强化石");
    // Drops the lines of the lookups above, so that the count below belongs to the unknown item.
    log.Clear();
    // An unknown item is given the default record, whose name is empty, so the caller gets an
    // empty text and the log tells why.
    EXPECT_EQ(item.GetNameByItemId(59999), "");
    EXPECT_EQ(Logged(LogLevel::Warning, "GetItemConfigById error unknow item, id = 59999"), 1);
}

TEST_F(ConfigMgrs, EnhanceRatioByProperty) {
    AddLists();
    EqEnhanceConfigMgr::instance().Init();
    auto& mgr = EqEnhanceConfigMgr::instance();
    // MaxHp at level 1 expects 0 although that row holds 1, so the level is tested before the row
    // is read. CritRate expects 0 because no ratio is kept for it. Level 50 uses the third and
    // last row, which gives 3.
    const std::vector<std::tuple<PropertyTypeEnum, int, float>> cases = {
        {PropertyTypeEnum::MaxHp, 1, 0},  // below level 2 nothing grows
        {PropertyTypeEnum::MaxHp, 2, 1.5f},        {PropertyTypeEnum::AdAtkValue, 2, 1.25f},
        {PropertyTypeEnum::ApAtkValue, 2, 1.125f}, {PropertyTypeEnum::AdDefenceValue, 2, 1.75f},
        {PropertyTypeEnum::ApDefenceValue, 2, 2},  {PropertyTypeEnum::CritRate, 2, 0},
        {PropertyTypeEnum::MaxHp, 50, 3},  // the last row above the end
    };
    for (auto [type, level, ratio] : cases)
        EXPECT_FLOAT_EQ(mgr.GetEnhanceRatioByPropertyType(type, level), ratio) << EnumName(type) << " " << level;
}

TEST_F(ConfigMgrs, EntrustBaseValuesAreReadOnceAndMissesGiveTheFirstRow) {
    Add("Config/entrust_monster_base_value_config/entrust_monster_base_value_config",
        R"([{"eqType":1,"eqSubType":1,"quality":1,"adAtkValue":10},{"eqType":2,"eqSubType":3,"quality":2,"maxHp":500}])");
    auto& mgr = EntrustMonsterBaseValueConfigMgr::instance();
    // A row is found by all three parts together. This is the second row packed, so a lookup that
    // ignored the key would give the first row, where maxHp is not set.
    auto armour = mgr.GetConfig(EqType::Armor, 3, QualityEnum::R);
    ASSERT_TRUE(armour);
    EXPECT_FLOAT_EQ(armour->maxHp, 500);
    // No row has this key, so the first one is given with a warning. The caller gets values that
    // belong to other equipment, not null.
    auto miss = mgr.GetConfig(EqType::Weapon, 4, QualityEnum::SSR);
    ASSERT_TRUE(miss);
    EXPECT_FLOAT_EQ(miss->adAtkValue, 10);
    EXPECT_EQ(
        Logged(LogLevel::Warning, "GetEntrustMonsterBaseValueConfig error, eqType: Weapon, eqSubType: 4, quality SSR"),
        1);
    // The table is loaded by the first lookup without an Init, and the miss does not load it
    // again.
    EXPECT_EQ(source->ReadsOf("Config/entrust_monster_base_value_config/entrust_monster_base_value_config"), 1);
}

TEST_F(ConfigMgrs, EquipmentPiecesAreReadOnce) {
    Add("Config/eq_piece_config/eq_piece_config", R"({"eqPieceR":"20001,10","eqPieceSR":"20101,1"})");
    // This table is one object, so the getter takes no id. It reads at the first call and then
    // hands out the same record.
    auto piece = EqPieceConfigMgr::instance().GetEqPieceConfig();
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->eqPieceR, "20001,10");
    EXPECT_EQ(EqPieceConfigMgr::instance().GetEqPieceConfig(), piece);
    EXPECT_EQ(source->ReadsOf("Config/eq_piece_config/eq_piece_config"), 1);
}

TEST_F(ConfigMgrs, NamedRecordsOfTheManagers) {
    // Bare records with nothing but an id are enough, since the test checks which id each named
    // getter asks for.
    for (int id : {80001, 81001, 80101})
        Add("Config/buff_config/" + std::to_string(id), "{\"id\":" + std::to_string(id) + "}");
    for (int id : {50001, 51002, 55001})
        Add("Config/chest_config/" + std::to_string(id), "{\"id\":" + std::to_string(id) + "}");
    for (int id : {30001, 31001, 31006, 31007}) {
        Add("Config/skill_config/" + std::to_string(id), "{\"skillId\":" + std::to_string(id) + "}");
    }
    Add("Config/monster_model_config/18001", R"({"modelId":18001})");
    Add("Config/monster_config/10001", R"({"id":10001,"modelId":18001})");

    EXPECT_EQ(BuffConfigMgr::instance().GetDefault()->id, 80001);
    EXPECT_EQ(BuffConfigMgr::instance().GetOneHpShieldBuffConfig()->id, 81001);
    EXPECT_EQ(BuffConfigMgr::instance().GetOnePropertyBuffConfig()->id, 80101);
    EXPECT_EQ(ChestConfigMgr::instance().GetDefaultChestConfig()->id, 50001);
    EXPECT_EQ(ChestConfigMgr::instance().GetOfflineEarnSpecifyChest()->id, 51002);
    EXPECT_EQ(MonsterModelConfigMgr::instance().GetDefaultMonsterModelConfig()->modelId, 18001);
    EXPECT_EQ(MonsterConfigMgr::instance().GetDefaultMonsterCOnfig()->id, 10001);
    EXPECT_EQ(SkillConfigMgr::instance().GetDefaultSkillConfig()->skillId, 30001);

    auto& skills = SkillConfigMgr::instance();
    // These getters wrap the skill in a NewSkillData, so the list holds functions that return the
    // wrapper, next to the skill id expected inside.
    const std::vector<std::pair<std::function<std::shared_ptr<NewSkillData>()>, int>> passives = {
        {[&] { return skills.GetLightWeaponPassiveSkillConfig(); }, 31001},
        {[&] { return skills.GetHeavyWeaponPassiveSkillConfig(); }, 31006},
        {[&] { return skills.GetFarWeaponPassiiiveSkillConfig(); }, 31007},
        {[&] { return skills.GetDefaultNewSkillData(); }, 30001},
    };
    for (const auto& [get, id] : passives) {
        auto held = get();
        // Both the wrapper and the skill in it are tested first, because the checks below go
        // through them.
        ASSERT_TRUE(held && held->skillConfig) << id;
        EXPECT_EQ(held->level, 1) << id;
        EXPECT_EQ(held->id(), id);
        // The wrapper refers to the shared skill record and holds no copy of it.
        EXPECT_EQ(held->skillConfig, skills.GetSkillConfigById(id)) << id;
    }
    // Without a skill this getter gives null, not an empty wrapper. The default getter behaves
    // differently, as the next test shows.
    EXPECT_EQ(skills.GetApWeaponPassiveSkillCOnfig(), nullptr);  // 31008 has no record here

    std::set<int> ids;
    // Only 10001 has a record here, so the draw picks from fixed ids and does not look whether a
    // monster exists. If the three are equally likely, the chance that 60 draws miss one is below
    // one in a billion.
    for (int i = 0; i < 60; ++i) ids.insert(MonsterConfigMgr::instance().GetRandMonsterId());
    EXPECT_EQ(ids, (std::set<int>{10001, 10002, 10004}));

    LevelConfig stage;
    // A new stage has the chest id -1, which means no chest. It gives null and not the default
    // chest, although 50001 is packed.
    EXPECT_EQ(stage.GetChest(), nullptr);  // -1
    stage.chestId = 55001;
    EXPECT_EQ(stage.GetChest(), ChestConfigMgr::instance().GetChestConfigById(55001));
}

TEST_F(ConfigMgrs, TheDefaultHeldSkillMayHaveNoSkill) {
    // Nothing is packed, yet the wrapper is still made, with level 1 and a null skill. A caller
    // must test skillConfig as well as the wrapper before using the skill.
    auto held = SkillConfigMgr::instance().GetDefaultNewSkillData();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->level, 1);
    EXPECT_EQ(held->skillConfig, nullptr);
    EXPECT_EQ(Logged(LogLevel::Warning, "GetSkillConfigById fail, id: 30001"), 1);
}

}  // namespace
}  // namespace game::test
