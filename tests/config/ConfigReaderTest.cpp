// The readers of skill and buff records: tagged parameters, their display texts, the monster
// cast condition and the effect names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/BuffConfigExpond.h"
#include "data/config/SkillConfigExpond.h"
#include "foundation/EnumExpond.h"
#include "platform/core/Log.h"

namespace game {
namespace {

using platform::LogCapture;
using platform::LogEntry;
using platform::LogLevel;

// Picks one of the five typed readers, so the skill and buff variants can share one table of
// cases. The names match the tag letter that starts an entry: reading "P30" with P gives 30, while
// reading it with F is a wrong tag and gives 0 with a warning. The order matters only for failure
// messages, which print the number, from F as 0 to T as 4.
enum class Reader { F, P, A, D, T };

// Turns every result into a float so that a single expected column serves numbers and enums alike.
// The enum readers are compared by their underlying number: "A5" read with A is expected as 5.
float ReadSkill(Reader reader, const SkillConfig& skill, int index) {
    switch (reader) {
        case Reader::F:
            return SkillConfigExpond::GetFloatInValueList(skill, index);
        case Reader::P:
            return SkillConfigExpond::GetPercentFloatInValueList(skill, index);
        case Reader::A:
            return static_cast<float>(SkillConfigExpond::GetPropertyInValueList(skill, index));
        case Reader::D:
            return static_cast<float>(SkillConfigExpond::GetDamageTypeInValueList(skill, index));
        case Reader::T:
            return static_cast<float>(SkillConfigExpond::GetAreaTypeInValueList(skill, index));
    }
    // Reached only by a value outside the five enumerators. No row expects -1, so such a result
    // would show up as a failure.
    return -1;
}

// Kept apart from ReadSkill because the two config classes have their own readers, and these
// differ beyond the end of the list: with one entry and index 1, F gives 1 for a skill but 0 for a
// buff.
float ReadBuff(Reader reader, const BuffConfig& buff, int index) {
    switch (reader) {
        case Reader::F:
            return BuffConfigExpond::GetFloatInValueList(buff, index);
        case Reader::P:
            return BuffConfigExpond::GetPercentFloatInValueList(buff, index);
        case Reader::A:
            return static_cast<float>(BuffConfigExpond::GetPropertyInValueList(buff, index));
        case Reader::D:
            return static_cast<float>(BuffConfigExpond::GetDamageTypeInValueList(buff, index));
        case Reader::T:
            return static_cast<float>(BuffConfigExpond::GetAreaTypeInValueList(buff, index));
    }
    return -1;
}

// Reduces the captured entries to level and text, in the order they were logged. Comparing the
// whole list then checks the number of lines and their order too, so an extra or swapped message
// fails a case.
std::vector<std::pair<LogLevel, std::string>> Lines(const LogCapture& log) {
    std::vector<std::pair<LogLevel, std::string>> lines;
    for (const LogEntry& e : log.Entries()) lines.emplace_back(e.level, e.text);
    return lines;
}

struct TagCase {
    bool buff;
    std::string entry;  // the one entry of valueList
    Reader reader;
    int index;
    float expected;
    // The complete log expected from the read, oldest line first. An empty list means the read
    // must stay silent.
    std::vector<std::pair<LogLevel, std::string>> logs;
};

TEST(ConfigTaggedReaders, EveryReaderOnEveryKindOfEntry) {
    const auto W = LogLevel::Warning;
    const auto E = LogLevel::Error;
    // The id 30001 is the one a SkillConfig has by default, since the skill cases never set it.
    // Changing that default changes this text.
    const std::string skillIndexError = "Get value fail, skillid is 30001 , index is 1, list count is 1";
    const std::string buffIndexError = "Get value fail, skillid is 80001 , index is 1, list count is 1";
    const std::vector<TagCase> cases = {
        // skills: the right tag, a wrong tag, and an index at the list's count (which reads "F1")
        {false, "F2.5", Reader::F, 0, 2.5f, {}},
        {false, "P30", Reader::F, 0, 0, {{W, "Get float error,P30 is not float, index: 0"}}},
        {false, "F2", Reader::F, 1, 1, {{E, skillIndexError}}},
        {false, "P30", Reader::P, 0, 30, {}},
        {false, "F2", Reader::P, 0, 0, {{W, "Get percent float error,F2 is not percent float,  index: 0"}}},
        {false,
         "P30",
         Reader::P,
         1,
         0,
         {{E, skillIndexError}, {W, "Get percent float error,F1 is not percent float,  index: 1"}}},
        {false, "A5", Reader::A, 0, 5, {}},
        {false, "D1", Reader::A, 0, 0, {{W, "Get property error,D1 is not property, index: 0"}}},
        {false, "D2", Reader::D, 0, 2, {}},
        {false, "A5", Reader::D, 0, 1, {{W, "Get Property error, A5 is not a damage type, index: 0"}}},
        {false, "T3", Reader::T, 0, 3, {}},
        {false, "F1", Reader::T, 0, 1, {{W, "Get Property error, F1 is not a skill area type, index: 0"}}},
        {false,
         "T2",
         Reader::T,
         1,
         1,
         {{E, skillIndexError}, {W, "Get Property error, F1 is not a skill area type, index: 1"}}},
        // buffs: the warnings quote the entry only; beyond the list F and P read 0 silently
        {true, "F2.5", Reader::F, 0, 2.5f, {}},
        {true, "P30", Reader::F, 0, 0, {{W, "Get float error,P30 is not float"}}},
        {true, "F2", Reader::F, 1, 0, {{E, buffIndexError}}},
        {true, "P30", Reader::P, 0, 30, {}},
        {true, "F2", Reader::P, 0, 0, {{W, "Get percent float error,F2 is not percent float"}}},
        {true, "F2", Reader::P, 1, 0, {{E, buffIndexError}}},
        {true, "A21", Reader::A, 0, 21, {}},
        {true, "F1", Reader::A, 0, 0, {{W, "Get property error,F1 is not property"}}},
        {true, "D3", Reader::D, 0, 3, {}},
        {true, "A5", Reader::D, 0, 1, {{W, "Get Property error, A5 is not a damage type"}}},
        {true, "T2", Reader::T, 0, 2, {}},
        {true, "X", Reader::T, 0, 1, {{W, "Get Property error, X is not a skill area type"}}},
    };
    for (const auto& c : cases) {
        // A new capture for each row, opened before the read, keeps the lines of earlier rows out
        // of the comparison.
        LogCapture log;
        float got;
        if (c.buff) {
            BuffConfig buff;
            // Set explicitly because the expected index error quotes this id. That message says
            // "skillid" for buffs as well.
            buff.id = 80001;
            buff.valueList = {c.entry};
            got = ReadBuff(c.reader, buff, c.index);
        } else {
            SkillConfig skill;
            skill.valueList = {c.entry};
            got = ReadSkill(c.reader, skill, c.index);
        }
        // Names the row in a failure message, as all rows share the same two checks below. These
        // are EXPECT checks, so one bad row does not hide the rest.
        std::string what = std::string(c.buff ? "buff " : "skill ") + c.entry + " reader " +
                           std::to_string(static_cast<int>(c.reader)) + " index " + std::to_string(c.index);
        EXPECT_FLOAT_EQ(got, c.expected) << what;
        EXPECT_EQ(Lines(log), c.logs) << what;
    }
}

// The same mistake has two outcomes. A skill answers an index at or beyond the count with the
// usable entry "F1", while a buff answers with an empty optional that the caller has to test. Both
// log an error first. The two records have different ids, so one capture can serve both counts.
TEST(ConfigTaggedReaders, GetValue) {
    LogCapture log;
    SkillConfig skill;
    skill.skillId = 30005;
    skill.valueList = {"F1.5", "P20"};
    EXPECT_EQ(skill.GetValue(1), "P20");
    EXPECT_EQ(skill.GetValue(2), "F1");
    EXPECT_EQ(log.Count(LogLevel::Error, "Get value fail, skillid is 30005 , index is 2, list count is 2"), 1);

    BuffConfig buff;
    buff.id = 81001;
    buff.valueList = {"F3"};
    EXPECT_EQ(buff.GetValue(0), std::optional<std::string>("F3"));
    EXPECT_EQ(buff.GetValue(1), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error, "Get value fail, skillid is 81001 , index is 1, list count is 1"), 1);
}

struct DisplayCase {
    std::string entry;
    std::string expected;
    // When this is set, the warning must appear exactly once. When it is empty, nothing at all may
    // be logged.
    std::string warning;  // empty: none
};

// The tag decides the text: P appends a percent sign, F drops its letter, A and D look up the name
// of the enum value, and E gives an empty text without complaint. T has a typed reader but no
// display text, so it ends in the same warning as the unknown tag X.
TEST(ConfigTaggedReaders, DisplayTextOfAParameter) {
    const std::vector<DisplayCase> cases = {
        {"P20", "20%", ""},
        {"F2.5", "2.5", ""},
        {"E说明", "", ""},
        {"A5", EnumExpond::ToSimpleName(PropertyTypeEnum::AdAtkValue), ""},
        {"D2", EnumExpond::ToName(DamageType::Ap), ""},
        {"X1", "", "GetTargetIndexParmsString error, firstChar unknow: X"},
        {"T2", "", "GetTargetIndexParmsString error, firstChar unknow: T"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        SkillConfig skill;
        skill.valueList = {c.entry};
        EXPECT_EQ(SkillConfigExpond::GetTargetIndexParmsString(skill, 0), c.expected) << c.entry;
        if (c.warning.empty()) {
            EXPECT_TRUE(log.Entries().empty()) << c.entry;
        } else {
            EXPECT_EQ(log.Count(LogLevel::Warning, c.warning), 1) << c.entry;
        }
    }
    LogCapture log;
    SkillConfig skill;
    skill.valueList = {"P20"};
    EXPECT_EQ(SkillConfigExpond::GetTargetIndexParmsString(skill, 1), "1");  // beyond the list: the "F1"
    EXPECT_EQ(SkillConfigExpond::GetPropertyParmsNum(skill), 1);
}

// The text holds type, value1, value2 and the repeat flag, separated by commas. Here "1,3.5,0,1"
// becomes Distance, 3.5, 0 and true.
TEST(ConfigCastCondition, ADistanceConditionIsDecodedOnce) {
    LogCapture log;
    SkillConfig skill;
    skill.monsterEmitCondition = "1,3.5,0,1";
    auto condition = SkillConfigExpond::GetMonsterSkillConditions(skill);
    ASSERT_TRUE(condition);
    EXPECT_EQ(condition->type, MonsterSkillConditionsType::Distance);
    EXPECT_FLOAT_EQ(condition->value1, 3.5f);
    EXPECT_FLOAT_EQ(condition->value2, 0);
    EXPECT_TRUE(condition->canRepeat);
    // Compares pointers, not contents: the second call has to return the very object that the
    // first call decoded and stored in the record.
    EXPECT_EQ(SkillConfigExpond::GetMonsterSkillConditions(skill), condition);
    // A copy of the record shares the decoded condition.
    SkillConfig shared = skill;
    EXPECT_EQ(SkillConfigExpond::GetMonsterSkillConditions(shared), condition);
    EXPECT_TRUE(log.Entries().empty());
}

// The other type and the other flag value: "2,0.3,4,0" becomes Hp, 0.3, 4 and, from the final 0, a
// condition that may not repeat.
TEST(ConfigCastCondition, AnHpConditionThatIsCastOnce) {
    SkillConfig skill;
    skill.monsterEmitCondition = "2,0.3,4,0";
    auto condition = SkillConfigExpond::GetMonsterSkillConditions(skill);
    ASSERT_TRUE(condition);
    EXPECT_EQ(condition->type, MonsterSkillConditionsType::Hp);
    EXPECT_FLOAT_EQ(condition->value1, 0.3f);
    EXPECT_FLOAT_EQ(condition->value2, 4);
    EXPECT_FALSE(condition->canRepeat);
}

// Both "-1" and an empty text count as having no condition. Text with only three parts is refused
// as well, because the repeat flag is required. Callers must expect a null result in all of these
// cases.
TEST(ConfigCastCondition, NoneOrMalformedGivesNothingWithAWarning) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"-1", "skill monster emit condition invalid"},
        {"", "skill monster emit condition invalid"},
        {"1,3.5,0", "GetMonsterSkillConditions error, valueStrArr.Length < 3"},
    };
    for (const auto& [text, warning] : cases) {
        SkillConfig skill;
        skill.monsterEmitCondition = text;
        // A failure is not remembered. The second call tries again and warns again, which is why
        // the capture sits inside this loop and each call has its own count of one.
        for (int call = 1; call <= 2; ++call) {
            LogCapture log;
            EXPECT_EQ(SkillConfigExpond::GetMonsterSkillConditions(skill), nullptr) << text;
            EXPECT_EQ(log.Count(LogLevel::Warning, warning), 1) << text << " call " << call;
        }
    }
}

TEST(ConfigEffectNames, FirstAndSecondNames) {
    SkillConfig one;
    one.skillEffect = "ChargeEffect";
    one.skillHitEffect = "HitA";
    EXPECT_EQ(SkillConfigExpond::GetFirstEffect(one), "ChargeEffect");
    EXPECT_EQ(SkillConfigExpond::GetFirstBeHitEffect(one), "HitA");
    // Without a "|" in the text there is no second name, and the reader answers "Def" instead of
    // an empty string.
    EXPECT_EQ(SkillConfigExpond::GetSecondBeHitEffect(one), "Def");

    SkillConfig two;
    two.skillEffect = "WhirlEffect|WhirlEnd";
    two.skillHitEffect = "HitA|HitB";
    EXPECT_EQ(SkillConfigExpond::GetSecondBeHitEffect(two), "HitB");  // splits on its own first use
    EXPECT_EQ(SkillConfigExpond::GetFirstBeHitEffect(two), "HitA");
    EXPECT_EQ(SkillConfigExpond::GetFirstEffect(two), "WhirlEffect");
    EXPECT_EQ(two.skillEffectArr, (std::vector<std::string>{"WhirlEffect", "WhirlEnd"}));
    EXPECT_EQ(two.skillBtHitEffectArr, (std::vector<std::string>{"HitA", "HitB"}));

    // The parts are kept: the text is not read again.
    two.skillHitEffect = "Other";
    EXPECT_EQ(SkillConfigExpond::GetSecondBeHitEffect(two), "HitB");
}

// The held skill refers to the same record object rather than to a copy, starts at level 1, and
// answers id and cooldown with the values of that record.
TEST(ConfigEffectNames, HeldSkill) {
    auto skill = std::make_shared<SkillConfig>();
    skill->skillId = 30007;
    skill->cdTime = 6;
    auto held = SkillConfigExpond::ToSkillData(skill);
    EXPECT_EQ(held->level, 1);
    EXPECT_EQ(held->skillConfig, skill);
    EXPECT_EQ(held->id(), 30007);
    EXPECT_FLOAT_EQ(held->cdTime(), 6);
}

}  // namespace
}  // namespace game
