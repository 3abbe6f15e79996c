// Which monsters a stage shows and spawns, how a monster record becomes role data, and the
// stage's fixed reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "data/config/LevelConfig.h"
#include "data/config/MonsterConfig.h"
#include "data/model/ModelExpond.h"
#include "data/model/RoleData.h"

namespace game::test {
namespace {

using platform::LogLevel;

// Supplies one model and two monsters that share it, so the tests can tell which values come from
// the monster record and which from the model.
class StageMonsters : public ModelFixture {
protected:
    void SetUp() override {
        // The base set-up runs before the records are added, so they go into a fixture that is
        // ready.
        ModelFixture::SetUp();
        Add("Config/monster_model_config/18001",
            R"({"modelId":18001,"moveSpeed":1.5,"maxAtkDistance":2.5,"atkSpeed":0.8,"monsterIcon":"Slime",)"
            R"("monsterName":"史莱姆","normalAtkSkillId":30100,"ctrlSkillId":30101,"activeSkillIdList":[30200,30201],)"
            R"("passiveSkillIdList":[31100],"headIcon":"slime_head"})");
        // Move speed, maximum attack distance and attack speed are 9 here and different in the
        // model, so the test can see which side wins. The skills mix real ids with -1, which
        // stands for taking the model's.
        Add("Config/monster_config/10001",
            R"({"id":10001,"monsterLevelType":2,"adAtk":12,"apAtk":3,"adDefence":4,"apDefence":5,"hp":120,)"
            R"("moveSpeed":9,"maxAtkDistance":9,"minAtkDistance":0.7,"atkSpeed":9,"detectDistance":6,"atkInterval":1.2,)"
            R"("dodgeRate":0.01,"toughness":0.02,"critRate":0.03,"critDamagePercent":1.8,"weaponType":1,"armorType":3,)"
            R"("modelId":18001,"sizeScale":1.3,"normalAtkSkillId":-1,"ctrlSkillId":30500,"activeSkillIdList":[30010],)"
            R"("passiveSkillIdList":[-1]})");
        // This monster has little more than its health and the model id; everything else comes
        // from defaults or the model.
        Add("Config/monster_config/10002", R"({"id":10002,"hp":50,"modelId":18001})");
    }
};

TEST_F(StageMonsters, AMonsterRecordBecomesRoleData) {
    auto data = MonsterConfigMgr::instance().GetMonsterConfigById(10001)->ToMonsterData();
    ASSERT_TRUE(data);
    const auto& p = data->property;
    EXPECT_FLOAT_EQ(p.maxHp, 120);
    EXPECT_FLOAT_EQ(p.adAtkValue, 12);
    EXPECT_FLOAT_EQ(p.apAtkValue, 3);
    EXPECT_FLOAT_EQ(p.adDefenctValue, 4);
    EXPECT_FLOAT_EQ(p.apDefenctValue, 5);
    EXPECT_FLOAT_EQ(p.maxAtkDistance, 2.5f);  // the model's
    EXPECT_FLOAT_EQ(p.moveSpeed, 1.5f);
    EXPECT_FLOAT_EQ(p.atkSpeed, 0.8f);
    // The record says 0.7, yet the role data ends up with 0, unlike detectDistance and
    // atkInterval, which are copied.
    EXPECT_FLOAT_EQ(p.minAtkDistance, 0);  // not carried over
    EXPECT_FLOAT_EQ(p.detectDistance, 6);
    EXPECT_FLOAT_EQ(p.atkInterval, 1.2f);
    EXPECT_FLOAT_EQ(p.dodgeRate, 0.01f);
    EXPECT_FLOAT_EQ(p.toughness, 0.02f);
    EXPECT_FLOAT_EQ(p.critRate, 0.03f);
    EXPECT_FLOAT_EQ(p.critDamagePercent, 1.8f);
    EXPECT_FLOAT_EQ(p.sizeScale, 1.3f);
    EXPECT_FLOAT_EQ(p.maxMp, 10);  // construction default
    // The numbers in the record are turned into enum values: weapon type 1 is Heavy, armor type 3
    // is Cloth and, further down, level type 2 is Elite.
    EXPECT_EQ(data->weaponType, WeaponType::Heavy);
    EXPECT_EQ(data->armorType, ArmorType::Cloth);
    EXPECT_FLOAT_EQ(data->sizeScale, 1.3f);
    EXPECT_EQ(data->levelType, MonsterLevelType::Elite);
    // Camp, role type and the flip are not in the record; the conversion sets them for a monster.
    EXPECT_EQ(data->camp, CampEnum::Evil);
    EXPECT_EQ(data->roleType, RoleTypeEnum::Monster);
    EXPECT_TRUE(data->isFlipX);
    EXPECT_EQ(data->monsterIcon, "Slime");
    ASSERT_TRUE(data->monsterModelConfig);
    EXPECT_EQ(data->monsterModelConfig->modelId, 18001);
    // The monster's -1 gives way to the model's 30100, while its own 30500 wins over the model's
    // 30101. The lists follow the same rule as a whole: {30010} replaces the model's two active
    // skills without being merged with them, and {-1} yields the model's passive list.
    EXPECT_EQ(data->normalAtkSkillId, 30100);
    EXPECT_EQ(data->ctrlSkillId, 30500);
    EXPECT_EQ(data->activeSkillIdList, std::vector<int>{30010});
    EXPECT_EQ(data->passiveSkillIdList, std::vector<int>{31100});
    // The conversion leaves the id at 0 although the record is 10001. Code that needs the id has
    // to set it afterwards, as the spawn list does.
    EXPECT_EQ(data->id, 0);
    EXPECT_EQ(data->name, "");
}

TEST_F(StageMonsters, SkillListsStartingWithMinusOneOrEmptyTakeTheModels) {
    // The monster is built by hand, but its model is still looked up by id. The passive list is
    // left empty while the active one holds -1, so both ways of asking for the model's list are
    // covered.
    MonsterConfig monster;
    monster.modelId = 18001;
    monster.normalAtkSkillId = 30001;
    monster.ctrlSkillId = -1;
    monster.activeSkillIdList = {-1};
    auto data = monster.ToMonsterData();
    EXPECT_EQ(data->normalAtkSkillId, 30001);
    EXPECT_EQ(data->ctrlSkillId, 30101);
    EXPECT_EQ(data->activeSkillIdList, (std::vector<int>{30200, 30201}));
    EXPECT_EQ(data->passiveSkillIdList, std::vector<int>{31100});
}

TEST_F(StageMonsters, ASummonedRoleTakesTheCallersCampAndTheModelsSkills) {
    auto model = MonsterModelConfigMgr::instance().GetMonsterModelConfigById(18001);
    RolePropertyData p = RolePropertyData::Ins(100, 0, 0, 0, 5, 5, 2, 2, 1, 0, 1, 5, 1, 0, 0, 0.05f, 1.5f,
                                               WeaponType::None, ArmorType::None);
    // The two -1 and the two empty lists leave all skills to the model, while camp and role type
    // are the caller's. The properties are used as passed, so the move speed stays 2 and does not
    // become the model's 1.5.
    auto data = ModelExpond::ConvertToRoleData(model, p, MonsterLevelType::Normal, CampEnum::Justice,
                                               RoleTypeEnum::CallRole, -1, -1, {}, {});
    EXPECT_EQ(data->camp, CampEnum::Justice);
    EXPECT_EQ(data->roleType, RoleTypeEnum::CallRole);
    EXPECT_EQ(data->normalAtkSkillId, 30100);
    EXPECT_EQ(data->activeSkillIdList, (std::vector<int>{30200, 30201}));
    EXPECT_FLOAT_EQ(data->property.maxHp, 100);
    EXPECT_FLOAT_EQ(data->property.moveSpeed, 2);  // Ins keeps the default
    // Without any model the role keeps what it was given.
    auto bare = ModelExpond::ConvertToRoleData(nullptr, p, MonsterLevelType::Boss, CampEnum::Evil,
                                               RoleTypeEnum::Monster, -1, 7, {1}, {});
    // With no model there is nothing to fall back on, so the given skill 7 and list {1} stay and
    // the model pointer is empty.
    EXPECT_EQ(bare->ctrlSkillId, 7);
    EXPECT_EQ(bare->activeSkillIdList, std::vector<int>{1});
    EXPECT_FALSE(bare->monsterModelConfig);
}

TEST_F(StageMonsters, SpawnedMonstersFollowTheAppearanceText) {
    LevelConfig level;
    // An entry is monster id, x position and patrol radius. Of the six entries the first, second
    // and last survive; the third has two fields, the fourth has four, and the fifth names a
    // monster that does not exist. A bad entry does not stop the ones after it.
    level.monsterAppear = "10001,3,1|10002,6.5,2.5|10001,9|10001,1,2,3|19999,4,1|10002,12,0";
    auto list = level.GetMonsterDataList();
    ASSERT_EQ(list.size(), 3u);
    // Here the id is filled in, together with the position and radius from the text.
    EXPECT_EQ(list[0]->id, 10001);
    EXPECT_FLOAT_EQ(list[0]->generateX, 3);
    EXPECT_FLOAT_EQ(list[0]->patrolRadius, 1);
    EXPECT_EQ(list[1]->id, 10002);
    EXPECT_FLOAT_EQ(list[1]->generateX, 6.5f);
    EXPECT_FLOAT_EQ(list[1]->patrolRadius, 2.5f);
    EXPECT_FLOAT_EQ(list[2]->generateX, 12);
    // Two fields and four fields are both wrong; the unknown monster is the manager's error.
    EXPECT_EQ(Logged(LogLevel::Error, "monster data and pos length isn't 2"), 2);
    EXPECT_EQ(Logged(LogLevel::Error, "monster config: 19999 == null"), 1);
    // New records on every call.
    EXPECT_NE(level.GetMonsterDataList()[0], list[0]);
}

TEST_F(StageMonsters, ShownMonstersKeepIdAndPositionZero) {
    LevelConfig level;
    // The unknown id in the middle is left out and the order of the others is kept, so an index in
    // the result may differ from the index in displayMonster: 10001 moves from 2 to 1.
    level.displayMonster = {10002, 19999, 10001};
    auto list = level.GetDisplayMonsterDataList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FLOAT_EQ(list[0]->property.maxHp, 50);
    EXPECT_FLOAT_EQ(list[1]->property.maxHp, 120);
    for (const auto& data : list) {
        EXPECT_EQ(data->id, 0);
        EXPECT_FLOAT_EQ(data->generateX, 0);
        EXPECT_FLOAT_EQ(data->patrolRadius, 0);
    }
}

TEST_F(StageMonsters, TheFixedRewardIsNamedAndNewOnEveryCall) {
    Add("Config/common_item_config/50001", R"({"itemId":50001,"name":"金币"})");
    LevelConfig level;
    // An entry is item id and amount. The middle one has no amount and is dropped. The two coin
    // entries stay separate, with 100 and 5, since this list is not merged by id.
    level.reward = "50001,100|52001|50001,5,9";
    auto reward = level.GetLevelFinalReward();
    ASSERT_EQ(reward.size(), 2u);
    EXPECT_EQ(reward[0].name, "金币");
    EXPECT_EQ(reward[0].num, 100);
    EXPECT_EQ(reward[0].level, 1);
    EXPECT_EQ(reward[1].num, 5);                 // the third field is ignored
    EXPECT_EQ(log.CountContaining("52001"), 0);  // a short entry is skipped silently
    // Changing the returned list must not reach the stage's data; the next call gives 100 again.
    reward[0].num = 1;
    EXPECT_EQ(level.GetLevelFinalReward()[0].num, 100);
}

TEST_F(StageMonsters, MainStagesAndTheFallbackStage) {
    LevelConfig level;
    const std::vector<std::pair<LevelType, bool>> cases = {
        {LevelType::Normal, true}, {LevelType::Elite, true}, {LevelType::Boss, true}, {LevelType::Entrust, false}};
    // One object is reused with its type changed, so the answer has to follow the current type. Of
    // the four types listed, Entrust is the one that is not a main stage.
    for (const auto& [type, main] : cases) {
        level.levelType = type;
        EXPECT_EQ(level.isMainStage(), main);
    }
    auto fallback = LevelConfig::GetDefault();
    EXPECT_EQ(fallback->levelId, 1);
    EXPECT_EQ(fallback->chapterId, 1);
    EXPECT_EQ(fallback->levelType, LevelType::Normal);
    EXPECT_EQ(fallback->displayMonster, std::vector<int>{10001});
    EXPECT_EQ(fallback->monsterAppear, "10001,3|10001,6|10001,9");
    EXPECT_EQ(fallback->time, 90);
    EXPECT_EQ(fallback->reward, "");
    EXPECT_EQ(fallback->chestId, -1);
    EXPECT_EQ(fallback->winRule, WinRule::AppointTimeAndAppointMonster);
    // The fallback stage has chest id -1, and asking for its chest gives an empty result, so
    // callers must test it before use.
    EXPECT_FALSE(fallback->GetChest());
}

}  // namespace
}  // namespace game::test
