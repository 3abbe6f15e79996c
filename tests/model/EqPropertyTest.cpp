// Equipment property maths: base values, growth by enhance level, break-through steps.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "data/model/ModelExpond.h"
#include "foundation/EnumExpond.h"

namespace game::test {
namespace {

using P = PropertyTypeEnum;
using B = BreakThroughPropertyType;
using platform::LogLevel;

// Id 20001 is part of the warning texts checked below. The break-through id is only a reference: a
// test that reaches level 21 must add that row itself. Decoded properties are kept on the record,
// so a fresh one is needed for each new text.
EqConfig Config(EqType type, int subType, std::string property, int breakThroughId = 60001) {
    EqConfig config;
    config.id = 20001;
    config.type = type;
    config.subType = subType;
    config.property = std::move(property);
    config.eqBreakThroughId = breakThroughId;
    return config;
}

// All five ratios start out equal; a test that cares about one of them overwrites it afterwards.
std::shared_ptr<EqEnhanceConfig> Row(int level, float ratio) {
    auto row = std::make_shared<EqEnhanceConfig>();
    row->level = level;
    row->maxHpGrowUpRatios = row->adAtkValueGrowUpRatios = row->apAtkValueGrowUpRatios =
        row->adDefenceValueGrowUpRatios = row->apDefenceValueGrowUpRatios = ratio;
    return row;
}

// No enhance or break-through table is set up here, so each test adds what it needs, and
// WithoutAnEnhanceTableNothingGrows relies on that absence.
class EqProperties : public ModelFixture {};

// The entry "7" has no value, so it is left out with a warning and the two complete entries
// remain. A property that is not in the text reads as 0.
TEST_F(EqProperties, BasePropertiesAreDecodedOnceInTheTextsOrder) {
    EqConfig config = Config(EqType::Weapon, 1, "3,100|5,12.5|7");
    const auto& dict = ModelExpond::GetBasePropertyDict(config);
    ASSERT_EQ(dict.size(), 2u);
    EXPECT_EQ(dict.begin()->first, P::MaxHp);
    EXPECT_FLOAT_EQ(dict.begin()->second, 100);
    EXPECT_FLOAT_EQ(dict.find(P::AdAtkValue)->second, 12.5f);
    EXPECT_EQ(Logged(LogLevel::Warning, "propertyStrList length is less than 2"), 1);
    // Kept on the record: the second call neither parses nor warns again.
    EXPECT_EQ(&ModelExpond::GetBasePropertyDict(config), &dict);
    EXPECT_EQ(Logged(LogLevel::Warning, "propertyStrList length is less than 2"), 1);
    EXPECT_FLOAT_EQ(ModelExpond::GetEqBaseProperty(config, P::ApAtkValue), 0);
}

// Each repeat warns, so three entries for property 5 give two warnings, and the first value, 7,
// stays. A repeat neither moves the property in the order nor stops the entries after it from
// being read.
TEST_F(EqProperties, APropertyNamedTwiceKeepsTheFirstValueAndWarns) {
    struct Row { std::string text; size_t size; float maxHp, adAtk; int warnings3, warnings5; };
    const Row rows[] = {
        {"3,100|3,999", 1, 100, 0, 1, 0},
        {"3,100|5,12.5|3,999|5,1", 2, 100, 12.5f, 1, 1},
        {"5,7|3,50|5,8|5,9", 2, 50, 7, 0, 2},
        {"3,100|5,12.5", 2, 100, 12.5f, 0, 0},
    };
    for (const Row& r : rows) {
        // The warnings are counted per text, so the log starts empty for each row. The reads that
        // follow add none, since the decoded result is kept on the record.
        log.Clear();
        EqConfig config = Config(EqType::Weapon, 1, r.text);
        const auto& dict = ModelExpond::GetBasePropertyDict(config);
        EXPECT_EQ(dict.size(), r.size) << r.text;
        EXPECT_FLOAT_EQ(ModelExpond::GetEqBaseProperty(config, P::MaxHp), r.maxHp) << r.text;
        EXPECT_FLOAT_EQ(ModelExpond::GetEqBaseProperty(config, P::AdAtkValue), r.adAtk) << r.text;
        EXPECT_EQ(Logged(LogLevel::Warning, "property 3 named twice in eq 20001, first value kept"), r.warnings3)
            << r.text;
        EXPECT_EQ(Logged(LogLevel::Warning, "property 5 named twice in eq 20001, first value kept"), r.warnings5)
            << r.text;
        // The whole piece still gets its properties.
        EXPECT_EQ(ModelExpond::ParsePropertyByEqConfigAndLevel(config, 1).size(), r.size) << r.text;
    }
}

// A k of 0 marks a property that this kind of equipment does not grow, so its value must stay at
// the base.
struct GrowCase {
    EqType type;
    int subType;
    P property;
    float k;  // the step per level above 1
};

TEST_F(EqProperties, EachLevelAddsTheStepOfTheEquipmentKind) {
    const std::vector<GrowCase> cases = {
        {EqType::Weapon, 1, P::AdAtkValue, 1.85f},
        {EqType::Weapon, 1, P::ApAtkValue, 0},
        {EqType::Weapon, 2, P::AdAtkValue, 0.75f},
        {EqType::Weapon, 3, P::ApAtkValue, 3.245f},
        {EqType::Weapon, 3, P::AdAtkValue, 0},
        {EqType::Weapon, 4, P::AdAtkValue, 1.25f},
        {EqType::Weapon, 4, P::MaxHp, 0},
        {EqType::Weapon, 0, P::AdAtkValue, 0},
        {EqType::Armor, 1, P::MaxHp, 1.5f},
        {EqType::Armor, 1, P::AdDefenceValue, 2.5f},
        {EqType::Armor, 1, P::ApDefenceValue, 0.5f},
        {EqType::Armor, 2, P::AdDefenceValue, 1.5f},
        {EqType::Armor, 2, P::ApDefenceValue, 1.5f},
        {EqType::Armor, 3, P::AdDefenceValue, 0.5f},
        {EqType::Armor, 3, P::ApDefenceValue, 2.5f},
        {EqType::Armor, 3, P::AdAtkValue, 0},
        {EqType::Armor, 4, P::MaxHp, 0},
        {EqType::SubWeapon, 0, P::MaxHp, 0.5f},
        {EqType::SubWeapon, 7, P::ApAtkValue, 0.5f},
        {EqType::SubWeapon, 1, P::ApDefenceValue, 0.5f},
        {EqType::SubWeapon, 1, P::CritRate, 0},
        {EqType::None, 1, P::AdAtkValue, 0},
    };
    for (const auto& c : cases) {
        // Row level 5, ratio 1: the value grows by 4 steps.
        const float grown = ModelExpond::EnhanceEqPropertyByLevel(c.property, Row(5, 1), 10, c.type, c.subType);
        EXPECT_FLOAT_EQ(grown, 10 + 4 * c.k) << EnumName(c.type) << " " << c.subType << " " << EnumName(c.property);
    }
}

// The ratio multiplies the base only, and the growth is added afterwards: 10 * 1.2 + 4 * 1.85 =
// 19.4. Applying it to the sum would give 20.88.
TEST_F(EqProperties, TheWorkedGrowthExample) {
    auto row = Row(5, 1);
    row->adAtkValueGrowUpRatios = 1.2f;
    EXPECT_FLOAT_EQ(ModelExpond::EnhanceEqPropertyByLevel(P::AdAtkValue, row, 10, EqType::Weapon, 1), 19.4f);
}

TEST_F(EqProperties, EachEnhanceableValueTakesItsOwnRatioAndOthersNone) {
    // At level 1 there are no growth steps, so the result is the ratio alone. Five different
    // ratios reveal any property that reads its neighbour's column.
    auto row = Row(1, 1);
    row->maxHpGrowUpRatios = 2;
    row->adAtkValueGrowUpRatios = 3;
    row->apAtkValueGrowUpRatios = 4;
    row->adDefenceValueGrowUpRatios = 5;
    row->apDefenceValueGrowUpRatios = 6;
    const std::vector<std::pair<P, float>> ratios = {{P::MaxHp, 2},          {P::AdAtkValue, 3},     {P::ApAtkValue, 4},
                                                     {P::AdDefenceValue, 5}, {P::ApDefenceValue, 6}, {P::CritRate, 1},
                                                     {P::AtkDistance, 1},    {P::Dodge, 1}};
    for (const auto& [property, ratio] : ratios)
        EXPECT_FLOAT_EQ(ModelExpond::EnhanceEqPropertyByLevel(property, row, 10, EqType::Armor, 1), 10 * ratio)
            << EnumName(property);
}

// Level 1 is not simply the base: the ratio of its row applies already, so 10 becomes 15 and 40
// becomes 60. Property 14 in this text is the crit rate, which keeps its 0.05.
TEST_F(EqProperties, LevelOneIsTheBaseTimesTheLevelOneRatio) {
    UnitEnhanceTable(3, 1.5f);
    EqConfig config = Config(EqType::Weapon, 1, "5,10|14,0.05|3,40");
    auto dict = ModelExpond::GetBasePropertyAfterEnhance(config, 1);
    EXPECT_FLOAT_EQ(dict[P::AdAtkValue], 15);
    EXPECT_FLOAT_EQ(dict[P::MaxHp], 60);
    // Not one of the five: neither multiplied nor grown.
    EXPECT_FLOAT_EQ(dict[P::CritRate], 0.05f);
    EXPECT_EQ(dict.begin()->first, P::AdAtkValue);  // the base order is kept
}

// Ten levels above the first add 10 * 0.5 to the base 4, giving 9. Level 99 is treated as level
// 20, the last row, so growth stops at 19 steps and the value at 13.5.
TEST_F(EqProperties, ASubWeaponGrowsHalfAPointPerLevel) {
    UnitEnhanceTable(20);
    EqConfig config = Config(EqType::SubWeapon, 0, "7,4");
    EXPECT_FLOAT_EQ(ModelExpond::GetEqBasePropertyByLevel(config, P::AdDefenceValue, 11), 9);
    // Above the table's end the last row serves.
    EXPECT_FLOAT_EQ(ModelExpond::GetEqBasePropertyByLevel(config, P::AdDefenceValue, 99), 4 + 19 * 0.5f);
}

// With no row to read, the base comes back unchanged instead of 0, even at level 30.
TEST_F(EqProperties, WithoutAnEnhanceTableNothingGrows) {
    EqConfig config = Config(EqType::Weapon, 1, "5,10");
    EXPECT_FLOAT_EQ(ModelExpond::GetEqBasePropertyByLevel(config, P::AdAtkValue, 30), 10);
}

// Step number i, counted from 0, belongs to level 21 + 20 * i. The level follows from the position
// in the text, so a short entry has to keep its place; dropping it would pull later steps down by
// twenty levels. Base properties differ here, where a short entry is left out.
TEST_F(EqProperties, BreakThroughStepsCountFromLevel21On) {
    AddBreakThrough(60001, "1,10|7,0.05|16");
    auto config = EqBreakThroughConfigMgr::instance().GetEqBreakThroughConfigById(60001);
    const auto& steps = ModelExpond::GetNewPropertyList(config);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0]->level, 21);
    EXPECT_EQ(steps[1]->level, 41);
    EXPECT_EQ(steps[2]->level, 61);
    // Break-through types have their own numbering: 7 is the crit rate here but physical defence
    // in an equipment's property text. The two enums must not be mixed.
    EXPECT_EQ(steps[1]->type, B::CritRate);
    EXPECT_FLOAT_EQ(steps[1]->value, 0.05f);
    // The short entry is still a step, an empty one.
    EXPECT_EQ(steps[2]->type, B::None);
    EXPECT_FLOAT_EQ(steps[2]->value, 0);
    EXPECT_EQ(Logged(LogLevel::Error, "propertyStrList length is less than 2"), 1);
    EXPECT_EQ(&ModelExpond::GetNewPropertyList(config), &steps);

    const auto& older = ModelExpond::GetPropertyList(config);
    ASSERT_EQ(older.size(), 3u);
    // GetPropertyList decodes the same text with the property numbering, so 1 is read as CurHp
    // where the newer list has AdAtk. Its result is also kept on the configuration, separately
    // from the other.
    EXPECT_EQ(older[0].type, P::CurHp);  // the same number read as a property
    EXPECT_EQ(older[1].level, 41);
    EXPECT_EQ(&ModelExpond::GetPropertyList(config), &older);
}

// Types are listed in the order of their first step, and the steps within a type keep the text's
// order: the steps of levels 21 and 61 share one group. Sharing the objects means that a change to
// a step is seen through both the list and the groups.
TEST_F(EqProperties, StepsGroupedByTypeAreTheSameObjects) {
    AddBreakThrough(60001, "1,10|7,0.05|1,25");
    auto config = EqBreakThroughConfigMgr::instance().GetEqBreakThroughConfigById(60001);
    const auto& dict = ModelExpond::GetNewPropertyDict(config);
    const auto& steps = ModelExpond::GetNewPropertyList(config);
    ASSERT_EQ(dict.size(), 2u);
    EXPECT_EQ(dict.begin()->first, B::AdAtk);
    ASSERT_EQ(dict.find(B::AdAtk)->second.size(), 2u);
    EXPECT_EQ(dict.find(B::AdAtk)->second[0], steps[0]);
    EXPECT_EQ(dict.find(B::AdAtk)->second[1], steps[2]);
    EXPECT_EQ(&ModelExpond::GetNewPropertyDict(config), &dict);
}

// A configured id of -1 stands for the default row 60001; any other id is looked up as it is.
TEST_F(EqProperties, IdMinusOneUsesTheDefaultBreakThrough) {
    AddBreakThrough(60001, "1,1");
    AddBreakThrough(60002, "2,2");
    EXPECT_EQ(ModelExpond::GetEqBreakThroughConfig(Config(EqType::Weapon, 1, "", -1))->id, 60001);
    EXPECT_EQ(ModelExpond::GetEqBreakThroughConfig(Config(EqType::Weapon, 1, "", 60002))->id, 60002);
}

class BreakThroughOnAHeavyWeapon : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        UnitEnhanceTable(100);
    }
    // Adds row 60010 and returns a weapon of sub type 1 with base attack 100. A second call in one
    // test would add the id again, so the loops below reset the managers before each call.
    EqConfig Weapon(const std::string& steps) {
        AddBreakThrough(60010, steps);
        return Config(EqType::Weapon, 1, "5,100", 60010);
    }
};

// Steps of one type do not add up: at level 41 the 25 replaces the 10, so 100 + 40 * 1.85 + 25 =
// 199. At level 61 the rate joins and covers the flat amount as well: (211 + 25) * 1.1 = 259.6.
TEST_F(BreakThroughOnAHeavyWeapon, ALaterStepOfATypeReplacesTheEarlierValue) {
    EqConfig config = Weapon("1,10|1,25|12,0.1");
    EXPECT_FLOAT_EQ(ModelExpond::ParsePropertyByEqConfigAndLevel(config, 41)[P::AdAtkValue], 199);
    EXPECT_FLOAT_EQ(ModelExpond::ParsePropertyByEqConfigAndLevel(config, 61)[P::AdAtkValue], 259.6f);
    auto reached = ModelExpond::GetBreakThroughPropertyDictByLevel(config, 41);
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_FLOAT_EQ(reached[B::AdAtk], 25);
}

// Types are applied in the order of their first step, so here the rate works on the grown value
// before the flat 10 is added: 174 * 1.1 + 10 = 201.4. The other order would give 202.4, so
// reordering a table's steps changes the result.
TEST_F(BreakThroughOnAHeavyWeapon, TheTypeThatCameFirstAppliesFirst) {
    EqConfig config = Weapon("12,0.1|1,10");
    EXPECT_FLOAT_EQ(ModelExpond::ParsePropertyByEqConfigAndLevel(config, 41)[P::AdAtkValue], 201.4f);
}

// The number of steps due is (level - 1) / 20 in whole numbers: 0 at level 20, 1 at 21 and 40, 2
// at 41, 3 at 61. The pairs 20 and 21, 40 and 41 hold both sides of a boundary.
TEST_F(BreakThroughOnAHeavyWeapon, StepsTakeEffectAfterEachTwentyLevels) {
    EqConfig config = Weapon("1,10|1,25|1,40");
    const std::vector<std::pair<int, float>> cases = {
        {1, 100},
        {20, 100 + 19 * 1.85f},
        {21, 100 + 20 * 1.85f + 10},
        {40, 100 + 39 * 1.85f + 10},
        {41, 100 + 40 * 1.85f + 25},
        {61, 100 + 60 * 1.85f + 40},
    };
    for (const auto& [level, expected] : cases)
        EXPECT_FLOAT_EQ(ModelExpond::ParsePropertyByEqConfigAndLevel(config, level)[P::AdAtkValue], expected) << level;
}

// A rate on a property the weapon lacks multiplies 0, yet the entry is created, so MaxHp is
// present with value 0. Toughness and physical defence are flat amounts and start from 0. All
// three steps are due at level 61.
TEST_F(BreakThroughOnAHeavyWeapon, ARateOnAMissingPropertyGivesItZero) {
    EqConfig config = Weapon("16,0.2|9,0.1|3,5");
    auto dict = ModelExpond::ParsePropertyByEqConfigAndLevel(config, 61);
    ASSERT_TRUE(dict.contains(P::MaxHp));
    EXPECT_FLOAT_EQ(dict[P::MaxHp], 0);
    EXPECT_FLOAT_EQ(dict[P::Toughness], 0.1f);  // an add on a missing property sets it
    EXPECT_FLOAT_EQ(dict[P::AdDefenceValue], 5);
    // Added after the base properties, in the steps' order.
    std::vector<P> keys;
    for (const auto& [k, v] : dict) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<P>{P::AdAtkValue, P::MaxHp, P::Toughness, P::AdDefenceValue}));
}

TEST_F(BreakThroughOnAHeavyWeapon, EveryTypeRaisesItsProperty) {
    struct Case {
        int type;
        P property;
        float expected;  // from 10 at level 21 (grown value 10 + 20 * step where the weapon grows)
    };
    // The weapon's own growth up to level 21 gives 137. Only physical attack has a base here, so
    // type 1 expects 139 and type 12, a rate of 2, expects 137 * (1 + 2) = 411. The other flat
    // types show the bare 2, and rates on absent properties show 0.
    const float grownAd = 100 + 20 * 1.85f;
    const std::vector<Case> cases = {
        {1, P::AdAtkValue, grownAd + 2},
        {2, P::ApAtkValue, 2},
        {3, P::AdDefenceValue, 2},
        {4, P::ApDefenceValue, 2},
        {5, P::MaxHp, 2},
        {6, P::Dodge, 2},
        {7, P::CritRate, 2},
        {8, P::CritDamageRate, 2},
        {9, P::Toughness, 2},
        {10, P::DamageReductionPercent, 2},
        {11, P::AtkSpeed, 0},
        {12, P::AdAtkValue, grownAd * 3},
        {13, P::ApAtkValue, 0},
        {16, P::MaxHp, 0},
    };
    for (const auto& c : cases) {
        // Every pass registers row 60010 with another type, so the previous one must be gone
        // first. The reset also empties the enhance table, which is why that is filled again.
        ResetConfigManagers();
        UnitEnhanceTable(100);
        EqConfig config = Weapon(std::to_string(c.type) + ",2");
        auto dict = ModelExpond::ParsePropertyByEqConfigAndLevel(config, 21);
        EXPECT_FLOAT_EQ(dict[c.property], c.expected) << c.type;
    }
    // None and types above 16 raise nothing.
    for (int type : {0, 17}) {
        ResetConfigManagers();
        UnitEnhanceTable(100);
        EqConfig config = Weapon(std::to_string(type) + ",2");
        // A size of 1 means that just the base attack is left: an unknown type must not even
        // create an entry.
        EXPECT_EQ(ModelExpond::ParsePropertyByEqConfigAndLevel(config, 21).size(), 1u) << type;
    }
}

// Level 41 calls for two steps but the row has one. The count is cut to the steps there are, so
// the value is 174 + 10 = 184, and the error names the level instead of the lookup running past
// the end of the list.
TEST_F(BreakThroughOnAHeavyWeapon, MoreBreakThroughsDueThanStepsUsesThemAllWithAnError) {
    EqConfig config = Weapon("1,10");
    EXPECT_FLOAT_EQ(ModelExpond::ParsePropertyByEqConfigAndLevel(config, 41)[P::AdAtkValue], 100 + 40 * 1.85f + 10);
    EXPECT_EQ(Logged(LogLevel::Error,
                     "GetBreakThroughPropertyDictByLevel error, breakThroughTime > "
                     "eqBreakThroughPropertyDataList,  level is 41"),
              1);
}

// A level of -1 asks for the types of all steps, whatever level the piece has. Otherwise only
// steps already due count: at 61 the first three, where the second crit rate step adds no new
// type; at 40 the first; at 20 none.
TEST_F(BreakThroughOnAHeavyWeapon, IncludedTypesAreDistinctInOrderOfFirstStep) {
    EqConfig config = Weapon("7,0.01|1,10|7,0.02|12,0.1");
    EXPECT_EQ(ModelExpond::GetBreakThroughIncludeProperty(config, -1),
              (std::vector<B>{B::CritRate, B::AdAtk, B::AdAtkRate}));
    EXPECT_EQ(ModelExpond::GetBreakThroughIncludeProperty(config, 61), (std::vector<B>{B::CritRate, B::AdAtk}));
    EXPECT_EQ(ModelExpond::GetBreakThroughIncludeProperty(config, 40), (std::vector<B>{B::CritRate}));
    EXPECT_TRUE(ModelExpond::GetBreakThroughIncludeProperty(config, 20).empty());
}

// A table row may hold any int: the lowest level neither overflows nor turns into a high one.
TEST_F(EqProperties, TheLowestIntLevelDoesNotOverflow) {
    // Subtracting 1 from the lowest int does not fit in an int, and signed overflow is undefined
    // behaviour in C++. The growth and the step count both work with the level minus 1, so both
    // are called with this value.
    constexpr int kLowest = std::numeric_limits<int>::min();
    auto row = std::make_shared<EqEnhanceConfig>();
    row->level = kLowest;
    const float grown = ModelExpond::EnhanceEqPropertyByLevel(P::AdAtkValue, row, 1, EqType::Weapon, 0);
    EXPECT_LE(grown, 1.0f) << "a level below 1 does not add growth";
    AddBreakThrough(60001, "1,10|7,0.05");
    EqConfig config = Config(EqType::Weapon, 1, "5,10");
    config.eqBreakThroughId = 60001;
    // If the subtraction wrapped around to the highest int, every step would count as due. An
    // empty result shows that a level below 21 yields none, however low it is.
    EXPECT_TRUE(ModelExpond::GetBreakThroughPropertyDictByLevel(config, kLowest).empty());
}

// These helpers work on their arguments alone, so no fixture or table is needed. Percent types cut
// off the fraction, so 0.155 becomes "15%" and not "16%". Other types print the number in its
// short form, "0.1" instead of the longer float value behind it.
TEST(BreakThroughValueText, PercentTypesAreWholePercentsOthersTheNumber) {
    const std::vector<std::tuple<B, float, std::string>> cases = {
        {B::CritRate, 0.05f, "5%"},  {B::DodgeRate, 0.155f, "15%"},
        {B::MaxHpRate, 0.1f, "10%"}, {B::AtkSpeedRate, 1, "100%"},
        {B::AdAtk, 12.5f, "12.5"},   {B::MaxHp, 30, "30"},
        {B::ApDefence, 0.1f, "0.1"}, {B::None, 2, "2"},
    };
    for (const auto& [type, value, text] : cases)
        EXPECT_EQ(ModelExpond::GetValueStr(type, value), text) << EnumName(type);
}

// Rates stored in single precision show the percent they were written as, in both shared helpers.
TEST(BreakThroughValueText, RatesShowAsWritten) {
    // 0.53f is stored as about 0.52999997, and times 100 that is just under 53. Plain truncation
    // would show "52%", so the helpers have to absorb the float error first. 0.155f sets the limit
    // on the other side: its half percent is real and must still be cut off.
    const std::vector<std::pair<float, std::string>> cases = {
        {0.53f, "53%"}, {0.59f, "59%"}, {0.01f + 0.04f, "5%"}, {0.5f, "50%"}, {1.0f, "100%"}, {0.155f, "15%"},
    };
    for (const auto& [rate, text] : cases) {
        EXPECT_EQ(ModelExpond::GetValueStr(B::CritRate, rate), text) << rate;
        // GetDisplayStr expects a value that is already in percent, whereas GetValueStr takes the
        // rate and multiplies it itself, hence the * 100 here only.
        EXPECT_EQ(EnumExpond::GetDisplayStr(PropertyTypeEnum::CritRate, rate * 100), text) << rate;
    }
    // The correction for float error must stay tiny: 99.99 is a genuine fraction and must not be
    // lifted to 100.
    EXPECT_EQ(EnumExpond::GetDisplayStr(PropertyTypeEnum::MaxHp, 99.99f), "99") << "a real fraction still rounds down";
}

}  // namespace
}  // namespace game::test

