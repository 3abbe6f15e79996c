// Entrust stages: monsters scaled to the task and the hero, the task's monster name, icon and
// count, and its description.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "data/config/LevelConfig.h"
#include "data/model/EntrustTaskDataExpond.h"
#include "data/model/RoleData.h"
#include "data/svr/EntrustTaskData.h"

namespace game::test {
namespace {

using platform::LogLevel;
using T = EntrustTaskType;
using D = EntrustTaskDiffculty;

// The stage under test is built from a monster, its model, a level, a task text and the base, hero
// and enhance tables. With a task bound, each of the five scaled values is (base * enhance ratio +
// growth from the equipment level) * task coefficient + the hero's value. The monster's own 99s
// and 999 drop out of the result, so they are set far from any expected number.
class EntrustStages : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        Add("Config/monster_model_config/18001",
            R"({"modelId":18001,"monsterName":"X","headIcon":"x_head","moveSpeed":1,"maxAtkDistance":1})");
        // A Heavy-weapon, Cloth-armour monster with its own dodge and crit.
        Add("Config/monster_config/10001",
            R"({"id":10001,"hp":999,"adAtk":99,"apAtk":99,"adDefence":99,"apDefence":99,"detectDistance":4,)"
            R"("dodgeRate":0.5,"toughness":0.6,"critRate":0.7,"critDamagePercent":3,"weaponType":1,"armorType":3,)"
            R"("modelId":18001,"atkInterval":1.5})");
        // The three appearances stand at x 3, 6 and 9, while the display list names the monster
        // once. The two lists therefore have different lengths, 3 and 1, and a mix-up between them
        // shows in the tests.
        Add("Config/entrust_level_config/90001",
            R"({"levelId":90001,"levelType":4,"displayMonster":[10001],"monsterAppear":"10001,3,1|10001,6,1|10001,9,1"})");

        auto& tasks = EntrustTaskConfigMgr::instance().taskConfigList;
        auto config = std::make_shared<EntrustTaskConfig>();
        config->id = 1;
        // {0} stands twice so that a replacement stopping at the first occurrence would be
        // noticed.
        config->desc = "击败{0}，共{2}只，小心{0}";
        tasks.push_back(config);
        auto animals = std::make_shared<EntrustTaskConfig>();
        animals->id = 2;
        animals->desc = "赶走{1}";
        tasks.push_back(animals);

        // Base values of the monsters' equipment: Heavy weapon and Cloth armour at N.
        auto& bases = EntrustMonsterBaseValueConfigMgr::instance().configList.emplace();
        // The sub types 1 and 3 must equal the weaponType and armorType of monster 10001 above,
        // because those pick its base rows. The weapon row gives only attack and the armour row
        // only defence and health, so each expected value comes from one row.
        bases.push_back(Base(EqType::Weapon, 1, 20, 4, 0, 0, 0));
        bases.push_back(Base(EqType::Armor, 3, 0, 0, 6, 7, 200));

        auto& hero = HeroPropertyConfigMgr::instance().heroPropertyConfigList;
        // Hero rows end at level 10, so the tasks in these tests keep their hero level between 1
        // and 10. The five factors differ, which makes a swapped property visible.
        for (int level = 1; level <= 10; ++level) {
            auto row = std::make_shared<HeroPropertyConfig>();
            row->level = level;
            row->adAtkValue = 3.0f * level;
            row->apAtkValue = 2.0f * level;
            row->adDefenceValue = 1.0f * level;
            row->apDefenceValue = 0.5f * level;
            row->maxHp = 10.0f * level;
            hero.push_back(row);
        }
        // The ratio is 1.25 rather than 1 so that a forgotten multiplication changes the result.
        // Fifty levels cover the highest equipment level used here, 30.
        UnitEnhanceTable(50, 1.25f);
    }

    static std::shared_ptr<EntrustMonsterBaseValueConfig> Base(EqType type, int sub, float adAtk, float apAtk,
                                                               float adDef, float apDef, float hp) {
        auto row = std::make_shared<EntrustMonsterBaseValueConfig>();
        row->eqType = type;
        row->eqSubType = sub;
        row->quality = QualityEnum::N;
        row->adAtkValue = adAtk;
        row->apAtkValue = apAtk;
        row->adDefenceValue = adDef;
        row->apDefenceValue = apDef;
        row->maxHp = hp;
        return row;
    }

    // A task holds only the ids of its text and stage. Nothing is looked up here, so a test can
    // pass an id that does not exist, such as 77 or 90077, and meet the failure later in
    // GetLevelConfig.
    static std::shared_ptr<EntrustTaskData> Task(T type, D difficulty, int heroLevel, int eqLevel, int configId = 1,
                                                 int levelId = 90001) {
        auto task = std::make_shared<EntrustTaskData>();
        task->type = type;
        task->diffculty = difficulty;
        task->heroLevel = heroLevel;
        task->monsterEqLevel = eqLevel;
        task->entrustTaskConfigId = configId;
        task->levelId = levelId;
        return task;
    }

    // Every coefficient 1 for the one type and difficulty asked.
    static void UnitCoefficients(T type, D difficulty) {
        auto& rows = EntrustMosnterPropertyComputedCoefficientConfigMgr::instance().configList;
        // The rows loaded so far have to go first, otherwise an earlier row for the same type and
        // difficulty could be found instead of the unit one.
        rows.clear();
        rows.push_back(std::make_shared<EntrustMonsterPropertyComputedCoefficientConfig>(
            EntrustMonsterPropertyComputedCoefficientConfig::Ins(type, difficulty, 1, 1, 1, 1, 1)));
    }
};

// Equipment level 1 adds no growth and the coefficients are 1, which leaves base * 1.25 plus the
// hero's level 4 row. For physical attack that is 25 + 12 = 37, for health 250 + 40 = 290.
TEST_F(EntrustStages, AtEquipmentLevelOneAMonsterIsTheBaseTimesTheRatioPlusTheHero) {
    UnitCoefficients(T::OneMonster, D::Easy);
    auto level = EntrustTaskDataExpond::GetLevelConfig(Task(T::OneMonster, D::Easy, 4, 1));
    ASSERT_TRUE(level);
    auto list = level->GetMonsterDataList();
    ASSERT_EQ(list.size(), 3u);
    const auto& p = list[0]->property;
    EXPECT_FLOAT_EQ(p.adAtkValue, 20 * 1.25f + 12);
    EXPECT_FLOAT_EQ(p.apAtkValue, 4 * 1.25f + 8);
    EXPECT_FLOAT_EQ(p.adDefenctValue, 6 * 1.25f + 4);
    EXPECT_FLOAT_EQ(p.apDefenctValue, 7 * 1.25f + 2);
    EXPECT_FLOAT_EQ(p.maxHp, 200 * 1.25f + 40);
}

// The coefficient scales the grown equipment value but not the hero's share. Physical attack is
// (25 + 7.4) * 0.7 = 22.68, and then the level 2 hero adds 6 for 28.68. Multiplying after the
// addition would give 26.88. This test leaves out UnitCoefficients because it needs the table's
// real rows.
TEST_F(EntrustStages, TheTaskTablesCoefficientsAndTheEquipmentGrowth) {
    // TargetNumMonster Normal: 0.7, 0.6, 0.9, 0.9, 0.7; equipment level 5 adds four steps.
    auto level = EntrustTaskDataExpond::GetLevelConfig(Task(T::TargetNumMonster, D::Normal, 2, 5));
    auto monsters = level->GetMonsterDataList();  // the list owns the records
    const auto& p = monsters[1]->property;
    EXPECT_FLOAT_EQ(p.adAtkValue, (20 * 1.25f + 4 * 1.85f) * 0.7f + 6);
    EXPECT_FLOAT_EQ(p.apAtkValue, (4 * 1.25f) * 0.6f + 4);  // a Heavy weapon does not grow magic attack
    EXPECT_FLOAT_EQ(p.adDefenctValue, (6 * 1.25f + 4 * 0.5f) * 0.9f + 2);
    EXPECT_FLOAT_EQ(p.apDefenctValue, (7 * 1.25f + 4 * 2.5f) * 0.9f + 1);
    EXPECT_FLOAT_EQ(p.maxHp, (200 * 1.25f + 4 * 1.5f) * 0.7f + 20);
    // The rest is the monster's own.
    EXPECT_FLOAT_EQ(p.atkInterval, 1.5f);
    // For this task type the configured detect distance of 4 stays; only the timed task below
    // replaces it.
    EXPECT_FLOAT_EQ(p.detectDistance, 4);
}

// In a timed task the detect distance becomes the monster's own x, so the monsters at 3, 6 and 9
// each get a different distance and the configured 4 is lost. The rates are replaced as well.
TEST_F(EntrustStages, ATimedTaskMakesEachMonsterNoticeTheHeroWhereItStands) {
    auto level = EntrustTaskDataExpond::GetLevelConfig(Task(T::TargetDuration, D::Hard, 1, 1));
    auto list = level->GetMonsterDataList();
    ASSERT_EQ(list.size(), 3u);
    for (const auto& data : list) {
        EXPECT_FLOAT_EQ(data->property.detectDistance, data->generateX);
        EXPECT_FLOAT_EQ(data->property.dodgeRate, 0.05f);
        EXPECT_FLOAT_EQ(data->property.toughness, 0.1f);
        EXPECT_FLOAT_EQ(data->property.critRate, 0.1f);
        EXPECT_FLOAT_EQ(data->property.critDamagePercent, 1.5f);
    }
    EXPECT_FLOAT_EQ(list[2]->property.detectDistance, 9);
    // Shown monsters stand at 0.
    auto shown = level->GetDisplayMonsterDataList();
    // The display list is built apart from the appearances, so its single monster has no x from
    // the stage and its detect distance comes out as 0.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FLOAT_EQ(shown[0]->property.detectDistance, 0);
}

// Dodge, toughness, crit rate and crit damage are set outright by task type, not scaled. The
// monster's own 0.5, 0.6, 0.7 and 3 differ from every replacement, so the None row proves that an
// unlisted type leaves them alone.
TEST_F(EntrustStages, SpecialPropertiesReplaceTheMonstersOwnByTaskType) {
    struct Case {
        T type;
        float dodge, toughness, crit, critDamage;
    };
    const std::vector<Case> cases = {
        {T::OneMonster, 0.2f, 0.3f, 0.2f, 1.5f},
        {T::TargetNumMonster, 0.05f, 0.1f, 0.1f, 1.5f},
        {T::TargetDuration, 0.05f, 0.1f, 0.1f, 1.5f},
        {T::None, 0.5f, 0.6f, 0.7f, 3},  // unchanged
    };
    for (const auto& c : cases) {
        auto level = EntrustTaskDataExpond::GetLevelConfig(Task(c.type, D::Easy, 1, 1));
        ASSERT_TRUE(level) << EnumName(c.type);
        auto monsters = level->GetDisplayMonsterDataList();  // the list owns the records
        const auto& p = monsters[0]->property;
        EXPECT_FLOAT_EQ(p.dodgeRate, c.dodge) << EnumName(c.type);
        EXPECT_FLOAT_EQ(p.toughness, c.toughness) << EnumName(c.type);
        EXPECT_FLOAT_EQ(p.critRate, c.crit) << EnumName(c.type);
        EXPECT_FLOAT_EQ(p.critDamagePercent, c.critDamage) << EnumName(c.type);
    }
}

// Monster configurations are shared by everything that reads the manager. If scaling wrote into
// them, a second stage would start from values that were already scaled, so the stage must work on
// copies.
TEST_F(EntrustStages, ScalingNeverReachesTheConfiguration) {
    auto level = EntrustTaskDataExpond::GetLevelConfig(Task(T::OneMonster, D::Hard, 9, 30));
    // The result is dropped on purpose: the call is made for the scaling it runs, and the
    // configuration is checked afterwards.
    level->GetMonsterDataList();
    EXPECT_FLOAT_EQ(MonsterConfigMgr::instance().GetMonsterConfigById(10001)->adAtk, 99);
    EXPECT_FLOAT_EQ(MonsterConfigMgr::instance().GetMonsterConfigById(10001)->dodgeRate, 0.5f);
}

// Each call returns its own stage, yet both point at the caller's task object rather than a copy
// of it. The record in the manager must stay unbound, or one task's scaling would leak into the
// next task on the same stage.
TEST_F(EntrustStages, TheStageIsAFreshCopyBoundToTheVeryTask) {
    auto task = Task(T::OneMonster, D::Easy, 1, 1);
    auto a = EntrustTaskDataExpond::GetLevelConfig(task);
    auto b = EntrustTaskDataExpond::GetLevelConfig(task);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    auto entrust = std::dynamic_pointer_cast<EntrustLevelConfig>(a);
    ASSERT_TRUE(entrust);
    EXPECT_EQ(entrust->entrustTaskData, task);
    EXPECT_FALSE(LevelConfigMgr::instance().GetEntrustLevelConfig(90001)->entrustTaskData);
}

// Without a task the monsters keep their configured 99, and the warning appears once for each of
// the three.
TEST_F(EntrustStages, AStageNotBoundToATaskLeavesItsMonstersAsTheyAre) {
    auto level = LevelConfigMgr::instance().GetEntrustLevelConfig(90001);
    auto list = level->GetMonsterDataList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FLOAT_EQ(list[0]->property.adAtkValue, 99);
    EXPECT_EQ(Logged(LogLevel::Warning, "EntrustLevelConfig ProcessMonsterRoleData error, entrustTaskData is null"), 3);
    // Binding a task after the list was already read still takes effect: the next read gives the
    // dodge rate of OneMonster, so the earlier unscaled result does not stick.
    level->UpdateData(Task(T::OneMonster, D::Easy, 1, 1));
    EXPECT_FLOAT_EQ(level->GetMonsterDataList()[0]->property.dodgeRate, 0.2f);
}

// An empty base table and an empty hero table each count as 0, giving 0 * coefficient + 0. There
// is no fall back to the monster's own 99 or 999. The dodge rate is still 0.2, since the special
// properties depend on the task type alone.
TEST_F(EntrustStages, WithoutBaseOrHeroTablesTheScaledValuesAreZero) {
    EntrustMonsterBaseValueConfigMgr::instance().configList.emplace();
    HeroPropertyConfigMgr::instance().heroPropertyConfigList.clear();
    auto level = EntrustTaskDataExpond::GetLevelConfig(Task(T::OneMonster, D::Easy, 3, 1));
    auto monsters = level->GetDisplayMonsterDataList();  // the list owns the records
    const auto& p = monsters[0]->property;
    EXPECT_FLOAT_EQ(p.adAtkValue, 0);
    EXPECT_FLOAT_EQ(p.maxHp, 0);
    EXPECT_FLOAT_EQ(p.dodgeRate, 0.2f);
}

// The count of 3 comes from the appearances, not from the display list, which has one entry. Both
// {0} in the text turn into the name from the monster's model.
TEST_F(EntrustStages, NameCountAndDescriptionOfTheTasksMonsters) {
    auto task = Task(T::OneMonster, D::Easy, 1, 1);
    EXPECT_EQ(EntrustTaskDataExpond::GetEntrustTaskMonsterName(task), "X");
    EXPECT_EQ(EntrustTaskDataExpond::GetMonsterNum(task), 3);
    EXPECT_EQ(EntrustTaskDataExpond::AfterReplaceDesc(task), "击败X，共3只，小心X");
}

// The animal is drawn anew on each call, so the text is not stable for one task. Sixty draws are
// enough: with even odds, the chance that one of three animals never comes up is about 3 *
// (2/3)^60, below one in a billion. Comparing whole sets also rules out a fourth animal.
TEST_F(EntrustStages, TheAnimalIsDrawnOnEveryDisplay) {
    auto task = Task(T::OneMonster, D::Easy, 1, 1, 2);
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) seen.insert(EntrustTaskDataExpond::AfterReplaceDesc(task));
    EXPECT_EQ(seen, (std::set<std::string>{"赶走野猪", "赶走野熊", "赶走野鸭"}));
}

TEST_F(EntrustStages, AnUnknownPlaceHolderTypeLeavesTheText) {
    auto task = Task(T::OneMonster, D::Easy, 1, 1);
    EXPECT_EQ(EntrustTaskDataExpond::GetDesReplaceData(task, "{3}", 3), "{3}");
    // Counted before ReplaceDataHolder runs, so the one message belongs to the direct call.
    EXPECT_EQ(log.Count(LogLevel::Info, "委托任务描述占位符替换：没有这种类型的数据"), 1);
    EXPECT_EQ(EntrustTaskDataExpond::ReplaceDataHolder(task, "{3}"), "{3}");
}

// The first task has a valid stage but no text configuration, the second a text but no stage.
// Either gap alone must end in null, an empty name and a count of 0 rather than a crash.
TEST_F(EntrustStages, WithoutConfigurationOrStageThereIsNoStageNameIconOrCount) {
    for (auto task : {Task(T::OneMonster, D::Easy, 1, 1, 77), Task(T::OneMonster, D::Easy, 1, 1, 1, 90077)}) {
        // Clearing the log makes the count of 3 apply to one task; without it the second pass
        // would see 6.
        log.Clear();
        EXPECT_FALSE(EntrustTaskDataExpond::GetLevelConfig(task));
        EXPECT_EQ(EntrustTaskDataExpond::GetEntrustTaskMonsterName(task), "");
        EXPECT_EQ(EntrustTaskDataExpond::GetMonsterNum(task), 0);
        EXPECT_FALSE(EntrustTaskDataExpond::getEntrustTaskHeadIcon(task));
        EXPECT_EQ(log.Count(LogLevel::Info, "levelConfig == null"), 3);
    }
    EXPECT_EQ(EntrustTaskDataExpond::AfterReplaceDesc(Task(T::OneMonster, D::Easy, 1, 1, 77)), "");
}

// The stage and the model resolve here, so the lookup gets as far as the sprite for x_head and
// fails only there, with a message of its own instead of the missing stage one.
TEST_F(EntrustStages, AMissingHeadSpriteIsLogged) {
    EXPECT_FALSE(EntrustTaskDataExpond::getEntrustTaskHeadIcon(Task(T::OneMonster, D::Easy, 1, 1)));
    EXPECT_EQ(log.Count(LogLevel::Info, "can not get the head icon"), 1);
}

}  // namespace
}  // namespace game::test
