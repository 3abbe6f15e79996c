// The records as files: every member name, the defaults a file may leave out, and the run-time
// caches that are no part of the format.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/config/BuffConfig.h"
#include "data/config/ChestConfig.h"
#include "data/config/EntrustTaskConfig.h"
#include "data/config/EqBreakThroughConfig.h"
#include "data/config/EqConfig.h"
#include "data/config/EqEnhanceConfig.h"
#include "data/config/EqPieceConfig.h"
#include "data/config/HeroPropertyConfig.h"
#include "data/config/ItemConfig.h"
#include "data/config/LevelConfig.h"
#include "data/config/MainTaskConfig.h"
#include "data/config/MonsterConfig.h"
#include "data/config/MonsterModelConfig.h"
#include "data/config/ShopConfig.h"
#include "data/config/SkillActualEffect.h"
#include "data/config/SkillConfig.h"
#include "foundation/JsonUtil.h"
#include "platform/core/Log.h"

namespace game {
namespace {

// Decoding the text and writing the record again gives the same members, in the same order,
// only when every member of the text has a field of exactly that name.
template <class T>
std::string RoundTrip(const std::string& text) {
    auto record = JsonUtil::ToObject<T>(text);
    // A marker instead of a null dereference. It is not valid JSON, so it can never match the
    // input tree, and it appears as the written text in the failure message.
    if (!record) return "<does not decode>";
    return JsonUtil::ToString(*record);
}

// Whole floats are written as "3.0"; the trees compare 3 and 3.0 as equal.
bool SameTree(const std::string& a, const std::string& b) {
    // The last argument turns parse exceptions off, so bad text yields a discarded value that
    // differs from any real tree, and the case fails without ending the test. Numbers are compared
    // without tolerance: a member read as 0.1 but written as 0.10000000149 would not match.
    return json::Json::parse(a, nullptr, false) == json::Json::parse(b, nullptr, false);
}

// Holds the conversion as a function from text to text, which hides the record type and lets
// unrelated records stand in one table.
struct RecordCase {
    const char* record;
    std::function<std::string(const std::string&)> roundTrip;
    std::string text;  // every member, in the record's order, none at its default
};

TEST(ConfigRecords, EveryMemberNameIsReadAndWritten) {
    // The spelling of each key is part of the file format, including "diffculty",
    // "decsForUserDetail" and the capital letter in "HitEffect". Renaming such a field makes the
    // reader ignore the old key and the writer produce a new one, so its row fails. Enums stand
    // here as plain numbers, such as "monsterLevelType":2, and must be written back as numbers.
    // When a record gains a member, add it to its row.
    const std::vector<RecordCase> cases = {
        {"LevelConfig", RoundTrip<LevelConfig>,
         R"({"levelId":3,"chapterId":2,"levelType":3,"displayMonster":[10001,10002],"monsterAppear":"10001,3,1|10002,6,1.5",)"
         R"("reward":"50001,100|50003,20","time":90,"chestId":55001,"winRule":2,"value1":5,"value2":6,"bgId":2})"},
        {"EntrustLevelConfig", RoundTrip<EntrustLevelConfig>,
         R"({"levelId":1,"chapterId":1,"levelType":4,"displayMonster":[10004],"monsterAppear":"10004,5,2","reward":"",)"
         R"("time":60,"chestId":-1,"winRule":1,"value1":1,"value2":0,"bgId":1})"},
        {"ChapterConfig", RoundTrip<ChapterConfig>, R"({"chapterId":2,"chapterName":"幽暗森林","levelCount":10})"},
        {"MonsterConfig", RoundTrip<MonsterConfig>,
         R"({"id":10001,"monsterLevelType":2,"adAtk":12.5,"apAtk":3,"adDefence":4,"apDefence":5,"hp":300,"moveSpeed":1.5,)"
         R"("maxAtkDistance":2,"minAtkDistance":0.5,"atkSpeed":1.25,"detectDistance":6,"atkInterval":1.5,"dodgeRate":0.1,)"
         R"("toughness":0.2,"critRate":0.05,"critDamagePercent":1.5,"monsterReward":"50001,10","monsterIcon":"boar",)"
         R"("monsterName":"野猪","monsterDes":"凶猛","weaponType":1,"armorType":2,"headIcon":"boar_head","modelId":18002,)"
         R"("sizeScale":1.2,"normalAtkSkillId":30101,"ctrlSkillId":-1,"activeSkillIdList":[30201],"passiveSkillIdList":[-1]})"},
        {"MonsterModelConfig", RoundTrip<MonsterModelConfig>,
         R"({"modelId":18001,"moveSpeed":1.5,"maxAtkDistance":2.5,"monsterIcon":"boar","monsterName":"野猪","monsterDes":"凶猛",)"
         R"("atkSpeed":1.25,"normalAtkSkillId":30101,"ctrlSkillId":30102,"activeSkillIdList":[30201,30202],)"
         R"("passiveSkillIdList":[30301],"headIcon":"boar_head"})"},
        {"SkillConfig", RoundTrip<SkillConfig>,
         R"({"skillId":30010,"skillName":"旋风斩","key":"whirl","level":2,"tag":"群体","valueList":["F2.5","P30","A5"],)"
         R"("desc":"转","cdTime":5,"heroAnim":["skill1"],"monsterAnim":["atk2"],"decsForUserDetail":"详细","descForUserSimple":"简单",)"
         R"("skillEffect":"WhirlEffect|WhirlEnd","monsterEmitCondition":"1,3.5,0,1","icon":"whirl","mp":4,"singTime":0.5,)"
         R"("singNoBreak":true,"singWord":"看招","skillHitEffect":"Hit1|Hit2"})"},
        {"MonsterSkillCondition", RoundTrip<MonsterSkillCondition>,
         R"({"type":2,"value1":0.5,"value2":3,"canRepeat":true})"},
        {"BuffConfig", RoundTrip<BuffConfig>,
         R"({"id":80101,"name":"加速","level":2,"desc":"快","icon":"speed","duration":3.5,"type":2,"subType":1,)"
         R"("valueList":["A21","P20"]})"},
        {"SkillEffectHitEffect", RoundTrip<SkillEffectHitEffect>,
         R"({"targetType":1,"areaType":1,"effectType":50,"baseValue":10,"changeValueProperty":5,"changeValueRatio":30,)"
         R"("value1":1.5,"finalValue":2})"},
        {"SkillActualEffect", RoundTrip<SkillActualEffect>,
         R"({"minDistance":0.5,"maxDistance":2,"HitEffect":[{"targetType":0,"areaType":1,"effectType":1,"baseValue":0,)"
         R"("changeValueProperty":5,"changeValueRatio":100,"value1":0,"finalValue":0}]})"},
        {"EqConfig", RoundTrip<EqConfig>,
         R"({"name":"铁剑","id":20001,"originId":[20001,20002],"type":1,"subType":2,"property":"3,100|5,12.5",)"
         R"("originQuality":2,"quality":3,"icon":"sword_1","eqBreakThroughId":60002,"normalAtkSkillId":30003,)"
         R"("critSkillId":30004,"activeSkillId":30005,"passiveSkillIdList":[31001]})"},
        {"EqBreakThroughConfig", RoundTrip<EqBreakThroughConfig>, R"({"id":60001,"property":"1,10|12,0.1"})"},
        {"EqPropertyData", RoundTrip<EqPropertyData>, R"({"type":5,"value":12.5})"},
        {"EqBreakThroughData", RoundTrip<EqBreakThroughData>, R"({"type":5,"value":12.5,"level":21})"},
        {"EqNewBreakThroughData", RoundTrip<EqNewBreakThroughData>, R"({"level":41,"value":0.1,"type":12})"},
        {"EqEnhanceConfig", RoundTrip<EqEnhanceConfig>,
         R"({"level":5,"maxHpGrowUpRatios":1.5,"adAtkValueGrowUpRatios":1.25,"apAtkValueGrowUpRatios":1.125,)"
         R"("adDefenceValueGrowUpRatios":1.75,"apDefenceValueGrowUpRatios":2})"},
        {"EnhanceAndBreakThroughNeedResConfig", RoundTrip<EnhanceAndBreakThroughNeedResConfig>,
         R"({"level":20,"coin":1500,"enhanceRes":30,"breakThroughRes":5})"},
        {"EqPieceConfig", RoundTrip<EqPieceConfig>, R"({"eqPieceR":"20001,10|20002,5","eqPieceSR":"20101,1"})"},
        {"ItemIdAndWeight", RoundTrip<ItemIdAndWeight>, R"({"id":20001,"weight":10})"},
        {"ItemConfig", RoundTrip<ItemConfig>,
         R"({"itemId":52001,"name":"强化石","quality":2,"icon":"enhance","desc":"强化用","type":3,"subType":1,"tag":"材料"})"},
        {"HeroPropertyConfig", RoundTrip<HeroPropertyConfig>,
         R"({"level":2,"exp":120,"adAtkValue":12.5,"apAtkValue":8,"adDefenceValue":3,"apDefenceValue":2,"maxHp":250,)"
         R"("getDiamondNum":20,"diamondAcceptMultiple":3})"},
        {"ChestConfig", RoundTrip<ChestConfig>, R"({"id":55001,"chestType":2,"isAuto":1,"reward":"50001,100,5000,0"})"},
        {"ShopEveryDaySelectionConfig", RoundTrip<ShopEveryDaySelectionConfig>,
         R"({"itemId":52001,"weight":30,"price":50,"priceItemId":50002,"num":10})"},
        {"ShopTwoChestConfig", RoundTrip<ShopTwoChestConfig>,
         R"({"goldChestWeaponContent":"20001,1,10","goldChestArmorContent":"23001,1,10",)"
         R"("goldChestSubWeaponContent":"25001,1,10","silverChestContent":"50001,100,10"})"},
        {"MainTaskConfig", RoundTrip<MainTaskConfig>,
         R"({"id":1001,"taskType":1,"desc":"通关","value1":1,"value2":3,"nextTaskId":1002,"star":2,"rewards":"50001,100,0",)"
         R"("unlockLevel":1,"unlockChapter":1})"},
        {"MainTaskChestRewardConfig", RoundTrip<MainTaskChestRewardConfig>,
         R"({"id":1,"needStar":10,"reward":"50002,50,0"})"},
        {"EntrustTaskConfig", RoundTrip<EntrustTaskConfig>,
         R"({"id":1,"difficulty":3,"taskType":2,"levelConfigId":[1001,1002],"desc":"击败{0}","monsterIdHeadIcon":10001,)"
         R"("winBubbleText":"赢了","loseBubbleText":"输了"})"},
        {"EntrustMonsterBaseValueConfig", RoundTrip<EntrustMonsterBaseValueConfig>,
         R"({"eqType":1,"eqSubType":2,"quality":3,"adAtkValue":10,"apAtkValue":2,"adDefenceValue":3,"apDefenceValue":4,)"
         R"("maxHp":200})"},
        {"EntrustMonsterPropertyComputedCoefficientConfig", RoundTrip<EntrustMonsterPropertyComputedCoefficientConfig>,
         R"({"taskType":2,"difficult":3,"adAtkValue":0.5,"apAtkValue":0.25,"adDefenceValue":1.5,"apDefenceValue":1.25,)"
         R"("maxHp":2})"},
        {"EntrustRewardConfig", RoundTrip<EntrustRewardConfig>,
         R"({"itemId":50001,"computedType":1,"weight":5000,"value1":1.5,"value2":3,"diffculty":2})"},
    };
    for (const auto& c : cases) {
        std::string written = c.roundTrip(c.text);
        // Prints both texts, since a mismatch in a long record is otherwise hard to trace to one
        // key.
        EXPECT_TRUE(SameTree(written, c.text)) << c.record << "\n  read:    " << c.text << "\n  written: " << written;
    }
}

// The caches are filled first, so their absence from the text cannot come from a writer that
// merely skips null or empty values. If they were written, a file could bring in a decoded
// condition or split names that disagree with the text they are derived from.
TEST(ConfigRecords, RunTimeCachesAreNotInTheFile) {
    SkillConfig skill;
    skill.monsterCondition = std::make_shared<MonsterSkillCondition>();
    skill.skillEffectArr = {"a"};
    skill.skillBtHitEffectArr = {"b"};
    std::string text = JsonUtil::ToString(skill);
    // Searches for the key names anywhere in the text, so none of these words may appear in
    // another key or value of a default skill.
    for (const char* cache : {"monsterCondition", "skillEffectArr", "skillBtHitEffectArr"})
        EXPECT_EQ(text.find(cache), std::string::npos) << cache;
}

// The member "unknown" has no field in the record, yet decoding succeeds: extra keys are ignored
// and do not reject the file.
TEST(ConfigRecords, AFullSkillRecord) {
    auto skill = JsonUtil::ToObject<SkillConfig>(
        R"({"skillId":30010,"skillName":"旋风斩","key":"whirl","valueList":["F2.5","P30"],"cdTime":5,"mp":4,)"
        R"("skillEffect":"WhirlEffect","monsterEmitCondition":"1,3.5,0,1","singTime":0.5,"singNoBreak":true,"unknown":1})");
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->skillId, 30010);
    EXPECT_EQ(skill->skillName, "旋风斩");
    EXPECT_EQ(skill->key, "whirl");
    EXPECT_EQ(skill->valueList, (std::vector<std::string>{"F2.5", "P30"}));
    EXPECT_FLOAT_EQ(skill->cdTime, 5);
    EXPECT_FLOAT_EQ(skill->mp, 4);
    EXPECT_FLOAT_EQ(skill->singTime, 0.5f);
    EXPECT_TRUE(skill->singNoBreak);
    EXPECT_EQ(skill->level, 1);  // left out: the default
    // The text of the cast condition was in the input, but loading does not decode it. That
    // happens on the first call to SkillConfigExpond::GetMonsterSkillConditions, so code that
    // reads this field directly may find null.
    EXPECT_EQ(skill->monsterCondition, nullptr);
}

// Ties stored numbers to enumerators: level type 3 is Boss, weapon type 4 is Far and armor type 3
// is Cloth. Renumbering one of these enums would silently change the meaning of existing files.
TEST(ConfigRecords, AFullMonsterRecord) {
    auto monster = JsonUtil::ToObject<MonsterConfig>(
        R"({"id":10002,"monsterLevelType":3,"adAtk":20,"hp":900,"weaponType":4,"armorType":3,"modelId":18003,)"
        R"("normalAtkSkillId":-1,"activeSkillIdList":[-1],"passiveSkillIdList":[31001,31002]})");
    // Has to be an ASSERT, because the lines below dereference the result and must not run when
    // decoding fails.
    ASSERT_TRUE(monster);
    EXPECT_EQ(monster->monsterLevelType, MonsterLevelType::Boss);
    EXPECT_FLOAT_EQ(monster->adAtk, 20);
    EXPECT_FLOAT_EQ(monster->hp, 900);
    EXPECT_EQ(monster->weaponType, WeaponType::Far);
    EXPECT_EQ(monster->armorType, ArmorType::Cloth);
    EXPECT_EQ(monster->modelId, 18003);
    // Loading keeps -1 as it is. The same holds for lists: [-1] stays a list with one element and
    // does not become an empty one, so code that walks the skill ids meets the -1.
    EXPECT_EQ(monster->normalAtkSkillId, -1);
    EXPECT_EQ(monster->activeSkillIdList, std::vector<int>{-1});
    EXPECT_EQ(monster->passiveSkillIdList, (std::vector<int>{31001, 31002}));
}

// The two qualities are separate members and may differ, here R from 2 and SR from 3.
TEST(ConfigRecords, AFullEquipmentRecord) {
    auto eq = JsonUtil::ToObject<EqConfig>(
        R"({"name":"铁剑","id":20001,"originId":[20001,20002,20003],"type":1,"subType":1,"property":"5,10",)"
        R"("originQuality":2,"quality":3,"icon":"sword_1"})");
    ASSERT_TRUE(eq);
    EXPECT_EQ(eq->name, "铁剑");
    EXPECT_EQ(eq->originId, (std::vector<int>{20001, 20002, 20003}));
    EXPECT_EQ(eq->type, EqType::Weapon);
    EXPECT_EQ(eq->originQuality, QualityEnum::R);
    EXPECT_EQ(eq->quality, QualityEnum::SR);
    // Loading leaves the property as raw text. It is not split into type and value at this point.
    EXPECT_EQ(eq->property, "5,10");
}

// What a file may leave out, and what the record then holds.
TEST(ConfigRecords, DefaultsOfMissingMembers) {
    // A file may give little more than an id, so these defaults act as part of the format:
    // changing one changes every record that leaves the member out. For a skill they are real
    // content, such as a name, a key and a cooldown of 3, not blanks.
    auto skill = JsonUtil::ToObject<SkillConfig>(R"({"skillId":30020})");
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->key, "charge");
    EXPECT_EQ(skill->skillName, "冲锋");
    EXPECT_FLOAT_EQ(skill->cdTime, 3);
    EXPECT_FLOAT_EQ(skill->mp, 2);

    auto monster = JsonUtil::ToObject<MonsterConfig>(R"({"id":10001})");
    ASSERT_TRUE(monster);
    EXPECT_FLOAT_EQ(monster->atkInterval, 1);

    auto stage = JsonUtil::ToObject<LevelConfig>(R"({"levelId":1,"chapterId":1})");
    ASSERT_TRUE(stage);
    // The default is -1 and not 0, so code that tests for a chest cannot rely on zero meaning that
    // none was given.
    EXPECT_EQ(stage->chestId, -1);
    EXPECT_EQ(stage->winRule, WinRule::AppointTimeAndAppointMonster);
    EXPECT_EQ(stage->levelType, LevelType::Normal);

    auto eq = JsonUtil::ToObject<EqConfig>(R"({"id":20001})");
    ASSERT_TRUE(eq);
    // The ids left out point at concrete records instead of zero. The active skill and the
    // critical skill share the default 30002, while the normal attack has 30001.
    EXPECT_EQ(eq->eqBreakThroughId, 60001);
    EXPECT_EQ(eq->activeSkillId, 30002);
    EXPECT_EQ(eq->normalAtkSkillId, 30001);
    EXPECT_EQ(eq->critSkillId, 30002);
    EXPECT_EQ(eq->originQuality, QualityEnum::N);
    EXPECT_EQ(eq->quality, QualityEnum::N);
    // Unlike the single skill ids above, the passive list has no default entry.
    EXPECT_TRUE(eq->passiveSkillIdList.empty());

    auto task = JsonUtil::ToObject<EntrustTaskConfig>(R"({"id":1})");
    ASSERT_TRUE(task);
    EXPECT_EQ(task->winBubbleText, "我还会回来的");
    EXPECT_EQ(task->loseBubbleText, "哈哈哈 蠢钝如猪");
}

// A string where a number belongs rejects the whole record, not just that member, and the caller
// gets an empty result rather than an exception. This is stricter than the treatment of missing or
// unknown members, which are accepted.
TEST(ConfigRecords, AWrongKindOfValueDoesNotDecode) {
    platform::LogCapture log;
    EXPECT_FALSE(JsonUtil::ToObject<SkillConfig>(R"({"skillId":"not a number"})"));
}

TEST(ConfigRecords, ItemDefaultsAndBuilders) {
    ItemConfig def = ItemConfig::GetDefault();
    EXPECT_EQ(def.itemId, 1);  // not 50001, the manager's default
    EXPECT_EQ(def.quality, QualityEnum::N);
    EXPECT_EQ(def.name, "");
    EXPECT_EQ(def.icon, "");
    EXPECT_EQ(def.desc, "");

    // Name, icon and description are all strings, so the compiler cannot catch swapped arguments.
    // The quality stands between the name and the icon, and each text here is different so that a
    // mix-up shows.
    ItemConfig built = ItemConfig::Ins(20001, "铁剑", QualityEnum::R, "sword_1", "一把剑");
    EXPECT_EQ(built.itemId, 20001);
    EXPECT_EQ(built.name, "铁剑");
    EXPECT_EQ(built.quality, QualityEnum::R);
    EXPECT_EQ(built.icon, "sword_1");
    EXPECT_EQ(built.desc, "一把剑");

    EqPropertyData property = EqPropertyData::Ins(PropertyTypeEnum::MaxHp, 100);
    EXPECT_EQ(property.type, PropertyTypeEnum::MaxHp);
    EXPECT_FLOAT_EQ(property.value, 100);

    // The five coefficients are all floats, and each gets its own value: an exchange of, say,
    // apAtkValue and adDefenceValue would give 0.3 where 0.2 is expected.
    auto c = EntrustMonsterPropertyComputedCoefficientConfig::Ins(
        EntrustTaskType::TargetDuration, EntrustTaskDiffculty::Hard, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f);
    EXPECT_EQ(c.taskType, EntrustTaskType::TargetDuration);
    EXPECT_EQ(c.difficult, EntrustTaskDiffculty::Hard);
    EXPECT_FLOAT_EQ(c.adAtkValue, 0.1f);
    EXPECT_FLOAT_EQ(c.apAtkValue, 0.2f);
    EXPECT_FLOAT_EQ(c.adDefenceValue, 0.3f);
    EXPECT_FLOAT_EQ(c.apDefenceValue, 0.4f);
    EXPECT_FLOAT_EQ(c.maxHp, 0.5f);

    // Both records answer GetWeight from their own weight member. The values differ from each
    // other and are set by hand, so neither result can come from a default.
    EntrustRewardConfig reward;
    reward.weight = 4000;
    ItemIdAndWeight piece;
    piece.weight = 7;
    EXPECT_EQ(reward.GetWeight(), 4000);
    EXPECT_EQ(piece.GetWeight(), 7);
}

TEST(ConfigRecords, StageKindAndCopy) {
    LevelConfig stage;
    // Reuses one stage and changes only its type, so the answer must be worked out from the
    // current field on each call. Entrust is the one type listed here that is not a main stage.
    for (auto [type, main] : std::vector<std::pair<LevelType, bool>>{{LevelType::Normal, true},
                                                                     {LevelType::Elite, true},
                                                                     {LevelType::Boss, true},
                                                                     {LevelType::Entrust, false}}) {
        stage.levelType = type;
        EXPECT_EQ(stage.isMainStage(), main) << EnumName(type);
    }

    stage.levelId = 4;
    stage.displayMonster = {10001, 10002};
    stage.monsterAppear = "10001,3,1";
    stage.bgId = 2;
    // Clone takes the type to create as its template argument, so a plain stage can become an
    // EntrustLevelConfig while the shared members keep their values.
    auto copy = stage.Clone<EntrustLevelConfig>();
    EXPECT_EQ(copy->levelId, 4);
    EXPECT_EQ(copy->displayMonster, stage.displayMonster);
    // The contents are equal but the buffers are not: the copy has its own list. The list needs
    // entries for this check, as two empty vectors may both return a null pointer.
    EXPECT_NE(copy->displayMonster.data(), stage.displayMonster.data());
    EXPECT_EQ(copy->monsterAppear, "10001,3,1");
    EXPECT_EQ(copy->bgId, 2);
    // The loop above ended on Entrust, so the source also has this type when it is copied.
    EXPECT_EQ(copy->levelType, LevelType::Entrust);
}

// Clone is not a full copy. The reward, icon, name and description stay empty in the new record,
// while headIcon, the numbers and the skill lists are carried over. Code that needs the four texts
// has to read them from the source record.
TEST(ConfigRecords, MonsterCopyLeavesOutItsTexts) {
    MonsterConfig monster;
    monster.id = 10001;
    monster.hp = 50;
    monster.headIcon = "head";
    // These four are given values on purpose: the empty strings found in the copy then show that
    // Clone skipped them.
    monster.monsterReward = "50001,1";
    monster.monsterIcon = "boar";
    monster.monsterName = "野猪";
    monster.monsterDes = "凶猛";
    monster.activeSkillIdList = {30201};
    auto copy = monster.Clone();
    EXPECT_EQ(copy->id, 10001);
    EXPECT_FLOAT_EQ(copy->hp, 50);
    EXPECT_EQ(copy->headIcon, "head");
    EXPECT_EQ(copy->activeSkillIdList, std::vector<int>{30201});
    EXPECT_EQ(copy->monsterReward, "");
    EXPECT_EQ(copy->monsterIcon, "");
    EXPECT_EQ(copy->monsterName, "");
    EXPECT_EQ(copy->monsterDes, "");
    // Growing the copy's list must leave the source at one entry, so a monster can be given extra
    // skills without changing the record it was cloned from.
    copy->activeSkillIdList.push_back(1);
    EXPECT_EQ(monster.activeSkillIdList.size(), 1u);
}

}  // namespace
}  // namespace game
