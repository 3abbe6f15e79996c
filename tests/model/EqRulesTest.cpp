// Level and quality checks of a piece, its display words and battle value, the quality-up rule
// table and the equipment-piece draw tables.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "data/config/EqConfigMgr.h"
#include "data/config/EqPieceConfig.h"
#include "data/model/EqData.h"
#include "data/model/EqQualityUpRuleConfig.h"
#include "data/model/ModelExpond.h"
#include "data/model/RolePropertyData.h"
#include "foundation/BattleValueComputedUtil.h"
#include "foundation/EnumExpond.h"

namespace game::test {
namespace {

using P = PropertyTypeEnum;
using Q = QualityEnum;
using platform::LogLevel;

// A piece of any kind without going through the files.
EqData PieceOf(EqType type, int subType, int level, Q quality, EqPropertyDict properties = {}) {
    // The type goes into both the config and the piece, so code that reads either place sees the
    // same kind. Config fields such as id and originId stay at their defaults until a test sets
    // them.
    EqData eq;
    eq.eqConfig = std::make_shared<EqConfig>();
    eq.eqConfig->type = type;
    eq.eqConfig->subType = subType;
    eq.eqType = type;
    // The level is held twice: in the saved record here and in eq.level below. Both start equal,
    // while the quality is passed only to the saved record.
    eq.userItem = std::make_shared<EqUserItem>(1, 20001, level, 1, quality);
    eq.level = level;
    eq.propertyDict = std::move(properties);
    return eq;
}

class EqRules : public ModelFixture {};

// Runs one table through both checks. The caps it pins are 20 for N, 40 for R, 60 for SR, 80 for
// SSR, 120 for SP and 160 for SSP, and a level above the cap still counts as maximum, as SSP at
// 170 shows.
TEST_F(EqRules, MaximumLevelAndBreakThroughFollowTheSavedLevelAndQuality) {
    struct Case {
        Q quality;
        int level;
        bool maxLevel;
        bool breakThrough;
    };
    // From R upwards the break-through rows lie 20 levels below the cap: R at 20, SR at 40, SSR at
    // 60, SP at 100, SSP at 140. R at 21 is neither, so having passed the step level is not
    // enough. N at 20 is already at its cap and gets no break-through.
    const std::vector<Case> cases = {
        {Q::N, 19, false, false},   {Q::N, 20, true, false},    {Q::R, 20, false, true},   {Q::R, 21, false, false},
        {Q::R, 40, true, false},    {Q::SR, 40, false, true},   {Q::SR, 60, true, false},  {Q::SSR, 60, false, true},
        {Q::SSR, 80, true, false},  {Q::SP, 100, false, true},  {Q::SP, 120, true, false}, {Q::SSP, 140, false, true},
        {Q::SSP, 160, true, false}, {Q::SSP, 170, true, false},
    };
    for (const auto& c : cases) {
        EqData eq = PieceOf(EqType::Weapon, 1, c.level, c.quality);
        EXPECT_EQ(ModelExpond::CheckIsEqMaxLevel(eq), c.maxLevel) << EnumName(c.quality) << " " << c.level;
        EXPECT_EQ(ModelExpond::CheckIsCanBreakThrough(eq), c.breakThrough) << EnumName(c.quality) << " " << c.level;
        // The result is the level itself, for example 21 for R at 21, and not a count of
        // break-throughs made.
        EXPECT_EQ(ModelExpond::GetCurBreakThroughTime(eq), c.level);
    }
}

TEST_F(EqRules, TheCheckReadsTheSavedRecordNotTheStaleCopy) {
    EqData eq = PieceOf(EqType::Weapon, 1, 20, Q::R);
    // Only the copy drops to 5; the saved record stays at 20, which is the break-through level of
    // R. A check that used the copy would be looking at level 5 instead.
    eq.level = 5;
    EXPECT_TRUE(ModelExpond::CheckIsCanBreakThrough(eq));
}

TEST_F(EqRules, TheLastIdOfTheChainIsTheHighestQuality) {
    EqData eq = PieceOf(EqType::Weapon, 1, 1, Q::R);
    // The chain is compared with the config's own id. The saved quality stays R throughout, so the
    // change from false to true comes from the id moving from the middle entry 20011 to the last
    // one, 20012.
    eq.eqConfig->originId = {20010, 20011, 20012};
    eq.eqConfig->id = 20011;
    EXPECT_FALSE(ModelExpond::CheskIsEqMaxQuality(eq));
    eq.eqConfig->id = 20012;
    EXPECT_TRUE(ModelExpond::CheskIsEqMaxQuality(eq));
    eq.eqConfig->originId.clear();  // without a chain it is not called the highest
    EXPECT_FALSE(ModelExpond::CheskIsEqMaxQuality(eq));
}

TEST_F(EqRules, SubTypeNames) {
    // A sub weapon has one name whatever its sub type, hence the rows with 0 and 9. Armor and
    // weapons have names for 1 to 3.
    const std::vector<std::tuple<EqType, int, std::string>> cases = {
        {EqType::SubWeapon, 0, "副武器"}, {EqType::SubWeapon, 9, "副武器"}, {EqType::Armor, 3, "法袍"},
        {EqType::Armor, 2, "轻甲"},       {EqType::Armor, 1, "重甲"},       {EqType::Weapon, 3, "法术武器"},
        {EqType::Weapon, 2, "敏捷武器"},  {EqType::Weapon, 1, "力量武器"},
    };
    for (const auto& [type, sub, name] : cases)
        EXPECT_EQ(ModelExpond::GetEqSubTypeName(PieceOf(type, sub, 1, Q::N)), name);
    // A sub type without a name gives an empty string and one info line. The text holds both the
    // type and the number, so the two counts below do not mix.
    EXPECT_EQ(ModelExpond::GetEqSubTypeName(PieceOf(EqType::Weapon, 4, 1, Q::N)), "");
    EXPECT_EQ(log.Count(LogLevel::Info, "GetEqSubTypeName fail，type is: Weapon sub type is 4"), 1);
    EXPECT_EQ(ModelExpond::GetEqSubTypeName(PieceOf(EqType::Armor, 0, 1, Q::N)), "");
    EXPECT_EQ(log.Count(LogLevel::Info, "GetEqSubTypeName fail，type is: Armor sub type is 0"), 1);
}

TEST_F(EqRules, AttackDistanceWords) {
    // The pairs sit on both sides of each border. The lower border belongs to the farther word:
    // 1.49 is still near and 1.5 is middle, 2.99 is still middle and 3 is far.
    const std::vector<std::pair<float, std::string>> cases = {{0, "近"},     {1.49f, "近"}, {1.5f, "中"},
                                                              {2.99f, "中"}, {3, "远"},     {8, "远"}};
    for (const auto& [distance, word] : cases)
        EXPECT_EQ(ModelExpond::GetAtkDistanceStr(PieceOf(EqType::Weapon, 1, 1, Q::N,
                                                         [&] {
                                                             EqPropertyDict d;
                                                             d[P::AtkDistance] = distance;
                                                             return d;
                                                         }())),
                  word)
            << distance;
    EXPECT_EQ(ModelExpond::GetAtkDistanceStr(PieceOf(EqType::Weapon, 1, 1, Q::N)), "近");  // none counts 0
}

TEST_F(EqRules, AttackSpeedWordsBySubType) {
    EXPECT_EQ(ModelExpond::GetAtkSpeedStr(PieceOf(EqType::Weapon, 1, 1, Q::N)), "中");
    EXPECT_EQ(ModelExpond::GetAtkSpeedStr(PieceOf(EqType::Weapon, 2, 1, Q::N)), "快");
    EXPECT_EQ(ModelExpond::GetAtkSpeedStr(PieceOf(EqType::Weapon, 3, 1, Q::N)), "慢");
    // Sub type 0 gets the same word as sub type 1 but also logs a warning, while an unknown number
    // such as 4 gets a word of its own and a different warning. The two texts let the log tell the
    // cases apart.
    EXPECT_EQ(ModelExpond::GetAtkSpeedStr(PieceOf(EqType::Weapon, 0, 1, Q::N)), "中");
    EXPECT_EQ(Logged(LogLevel::Warning, "GetAtkSpeedStr error, weapon shouldn't has none subType"), 1);
    EXPECT_EQ(ModelExpond::GetAtkSpeedStr(PieceOf(EqType::Weapon, 4, 1, Q::N)), "无");
    EXPECT_EQ(Logged(LogLevel::Warning, "GetAtkSpeedStr error, weapon has unknown subType"), 1);
}

TEST_F(EqRules, BattleValueOfAPieceCountsItsOwnCritDamageAndTheWeaponsSpeed) {
    EqPropertyDict d;
    d[P::AdAtkValue] = 100;
    d[P::ApAtkValue] = 20;
    d[P::AdDefenceValue] = 10;
    d[P::ApDefenceValue] = 5;
    d[P::MaxHp] = 300;
    d[P::Dodge] = 0.05f;
    d[P::CritRate] = 0.1f;
    d[P::CritDamageRate] = 0.2f;
    d[P::Toughness] = 0.02f;
    d[P::CdReduceRate] = 0.01f;
    // The expectation calls the same formula, so this test pins the arguments handed to it and not
    // the formula's result. A piece stores only its extra crit damage, so the base 1.5 is added:
    // 0.2 + 1.5 = 1.7. The sum is written with floats because EXPECT_EQ compares without
    // tolerance.
    auto expected = [&](float rate) {
        return BattleValueComputedUtil::ComputedBattleValue(100, 20, 10, 5, 300, 0.05f, 0.1f, 0.2f + 1.5f, rate, 0.02f,
                                                            0.01f);
    };
    // For a weapon the sub type selects the speed argument: 1.67, 5 and 1 for sub types 1 to 3.
    // The unusual numbers 4 and 0 have speeds too, 4 and 2.5, so such a weapon still gets a value.
    EXPECT_EQ(ModelExpond::GetBattleValue(PieceOf(EqType::Weapon, 1, 1, Q::N, d)), expected(1.67f));
    EXPECT_EQ(ModelExpond::GetBattleValue(PieceOf(EqType::Weapon, 2, 1, Q::N, d)), expected(5));
    EXPECT_EQ(ModelExpond::GetBattleValue(PieceOf(EqType::Weapon, 3, 1, Q::N, d)), expected(1));
    EXPECT_EQ(ModelExpond::GetBattleValue(PieceOf(EqType::Weapon, 4, 1, Q::N, d)), expected(4));
    EXPECT_EQ(ModelExpond::GetBattleValue(PieceOf(EqType::Weapon, 0, 1, Q::N, d)), expected(2.5f));
    // Armor and sub weapons use speed 1 whatever their sub type; with sub type 1 a weapon would
    // have counted 1.67.
    EXPECT_EQ(ModelExpond::GetBattleValue(PieceOf(EqType::Armor, 1, 1, Q::N, d)), expected(1));
    EXPECT_EQ(ModelExpond::GetBattleValue(PieceOf(EqType::SubWeapon, 0, 1, Q::N, d)), expected(1));
    // Absent properties count 0.
    EXPECT_EQ(ModelExpond::GetBattleValue(PieceOf(EqType::Armor, 1, 1, Q::N)),
              BattleValueComputedUtil::ComputedBattleValue(0, 0, 0, 0, 0, 0, 0, 1.5f, 1, 0, 0));
}

// A property record already holds the full crit damage, so 2 is passed on as it is, without the
// 1.5 added for a piece. The three 1s after 50 are the construction defaults of the attack and
// defence fields left unset here.
TEST_F(EqRules, BattleValueOfAPropertyRecord) {
    RolePropertyData p;
    p.adAtkValue = 50;
    p.maxHp = 200;
    p.critDamagePercent = 2;
    EXPECT_FLOAT_EQ(ModelExpond::GetBattleValue(p), static_cast<float>(BattleValueComputedUtil::ComputedBattleValue(
                                                        50, 1, 1, 1, 200, 0, 0, 2, 1, 0, 0)));
}

TEST_F(EqRules, TheActiveSkillOrTheDefaultSkill) {
    // Both records must be present, because the default skill 30001 is looked up like any other.
    // No record is added for 30051, which is what triggers the fallback below.
    Add("Config/skill_config/30001", R"({"skillId":30001})");
    Add("Config/skill_config/30050", R"({"skillId":30050})");
    EqConfig config;
    config.activeSkillId = 30050;
    EXPECT_EQ(ModelExpond::GetSkillConfig(config)->skillId, 30050);
    config.activeSkillId = 30051;
    EXPECT_EQ(ModelExpond::GetSkillConfig(config)->skillId, 30001);
}

TEST_F(EqRules, HeroBasePropertiesOfALevelRow) {
    // The five values differ from each other, so a mix-up between physical and magic, or between
    // attack and defence, would show. Whatever the row does not supply keeps its construction
    // default, such as crit damage 1.5.
    HeroPropertyConfig row;
    row.adAtkValue = 11;
    row.apAtkValue = 12;
    row.adDefenceValue = 13;
    row.apDefenceValue = 14;
    row.maxHp = 150;
    RolePropertyData p = ModelExpond::ToRolePropertyData(row);
    EXPECT_FLOAT_EQ(p.adAtkValue, 11);
    EXPECT_FLOAT_EQ(p.apAtkValue, 12);
    EXPECT_FLOAT_EQ(p.adDefenctValue, 13);
    EXPECT_FLOAT_EQ(p.apDefenctValue, 14);
    EXPECT_FLOAT_EQ(p.maxHp, 150);
    EXPECT_FLOAT_EQ(p.critDamagePercent, 1.5f);
    EXPECT_FLOAT_EQ(p.moveSpeed, 2);  // construction defaults kept
    EXPECT_FLOAT_EQ(p.maxMp, 10);
}

TEST(QualityUpRules, TheTableBuiltInCode) {
    struct Case {
        const EqQualityUpRuleConfig* rule;
        bool can;
        Q quality;
        std::vector<Q> materials;
        CanNotQualityUpReasonEnum reason;
    };
    using R = CanNotQualityUpReasonEnum;
    // The first material has the piece's own quality and the second is one step lower, so SSR
    // takes an SSR and an SR. R is the exception and takes two R. N and SSP cannot go up, and each
    // gives its own reason with an empty material list.
    const std::vector<Case> cases = {
        {&EqQualityUpRuleConfig::nQualityUpRuleConfig, false, Q::N, {}, R::QualityMin},
        {&EqQualityUpRuleConfig::rQualityUpRuleConfig, true, Q::R, {Q::R, Q::R}, R::None},
        {&EqQualityUpRuleConfig::srQualityUpRuleConfig, true, Q::SR, {Q::SR, Q::R}, R::None},
        {&EqQualityUpRuleConfig::ssrQualityUpRuleConfig, true, Q::SSR, {Q::SSR, Q::SR}, R::None},
        {&EqQualityUpRuleConfig::spQualityUpRuleConfig, true, Q::SP, {Q::SP, Q::SSR}, R::None},
        {&EqQualityUpRuleConfig::sspQualityUpRuleConfig, false, Q::SSP, {}, R::QualityMax},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.rule->canQualityUp, c.can);
        EXPECT_EQ(c.rule->quality, c.quality);
        EXPECT_EQ(c.rule->canNotQualityUpReason, c.reason);
        // This has to stop the test on a mismatch, since the loop below indexes the rule's list by
        // the expected length.
        ASSERT_EQ(c.rule->itemList.size(), c.materials.size());
        for (size_t i = 0; i < c.materials.size(); ++i) {
            EXPECT_EQ(c.rule->itemList[i].needQuality, c.materials[i]);
            EXPECT_EQ(c.rule->itemList[i].rule, EqQualityUpRule::SameSubType);
        }
        // Addresses are compared, so the lookup must return a reference to the shared record and
        // not an equal copy.
        EXPECT_EQ(&EnumExpond::GetEqQualityUpRuleConfig(c.quality), c.rule);
    }
    // A quality outside the table, whether None or the number 9, ends at the N rule. That rule
    // refuses, so an unknown quality can never be raised through this lookup.
    EXPECT_EQ(&EnumExpond::GetEqQualityUpRuleConfig(Q::None), &EqQualityUpRuleConfig::nQualityUpRuleConfig);
    EXPECT_EQ(&EnumExpond::GetEqQualityUpRuleConfig(static_cast<Q>(9)), &EqQualityUpRuleConfig::nQualityUpRuleConfig);
}

class EqPieceDraws : public ModelFixture {};

TEST_F(EqPieceDraws, AShortEntryIsSkippedWithAWarning) {
    // Entries are split by | and their fields by a comma. The second entry has no weight and is
    // dropped, while the one before it is kept.
    auto list = EqPieceConfig::GetEqPieceRList("20001,10|20002");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].id, 20001);
    EXPECT_EQ(list[0].weight, 10);
    EXPECT_EQ(Logged(LogLevel::Warning, "GetEqPieceRList error, length < 2"), 1);
}

TEST_F(EqPieceDraws, BothListsAreParsedOnceAndDrawnByWeight) {
    Add("Config/eq_piece_config/eq_piece_config", R"({"eqPieceR":"20001,1|20002,3","eqPieceSR":"21001,5"})");
    auto config = EqPieceConfigMgr::instance().GetEqPieceConfig();
    ASSERT_TRUE(config);
    // Equal addresses from two calls show that the text is not parsed into a new list each time.
    EXPECT_EQ(&config->GetEqPieceRConfigList(), &config->GetEqPieceRConfigList());
    EXPECT_EQ(config->GetEqPieceSRConfigList().size(), 1u);
    // With a single entry the result is certain. This pick comes before the seeding, so it cannot
    // shift the replayed sequence below.
    EXPECT_EQ(config->EqPieceSRRandomPick(), 21001);
    // r from 0..3: 0 and 1 go to the first (running weight 1 >= r), 2 and 3 to the second.
    platform::Random::Seed(7);
    // The draws are recorded first, then the same seed replays them inside the picks. This works
    // only while a pick takes exactly one number from the same range, 0 up to but not including
    // the total weight 1 + 3 = 4; an extra draw would put the two sequences out of step.
    std::vector<int> draws;
    for (int i = 0; i < 400; ++i) draws.push_back(platform::Random::Range(0, 4));
    platform::Random::Seed(7);
    for (int r : draws) EXPECT_EQ(config->EqPieceRRandomPick(), r <= 1 ? 20001 : 20002) << r;
}

}  // namespace
}  // namespace game::test
