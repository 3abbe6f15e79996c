// The skill-text expander from its inputs alone: a skill record and a property store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/SkillConfig.h"
#include "data/model/RoleStateValueMgr.h"
#include "home/equipment/EqDetailWindow.h"
#include "platform/core/Log.h"

namespace game::test {
namespace {

using platform::LogLevel;

constexpr const char* kGuard = EqDetailWindow::kGuardLine;

SkillConfig Skill(std::vector<std::string> values, int id = 39001) {
    SkillConfig skill;
    skill.skillId = id;
    skill.valueList = std::move(values);
    return skill;
}

// Toughness (16) takes no armour or weapon factor, so the value is the store's times the percent.
std::string Expand(const std::string& text, float toughness, const std::string& percent) {
    RoleStateValueMgr store;
    store.curToughness = toughness;
    return EqDetailWindow::ReplacePlaceHolder(text, Skill({"A16", percent, "D1", "F2.5"}), store);
}

TEST(ReplacePlaceHolder, ComputedValuesRoundHalfToEvenAndNeverShowNegativeZero) {
    const struct {
        float toughness;
        const char* percent;
        const char* text;
    } rows[] = {
        {1000, "P150", "1500"}, {1, "P40", "0"},   {-1, "P40", "0"}, {1, "P250", "2"},  {1, "P350", "4"},
        {-1, "P250", "-2"},     {1, "P50", "0"},   {1, "P150", "2"}, {1, "P160", "2"},  {-3, "P50", "-2"},
        {0, "P150", "0"},       {7, "P100", "7"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Expand("({0}*{1})", r.toughness, r.percent), r.text) << r.toughness << " x " << r.percent;
}

TEST(ReplacePlaceHolder, EachPassOnItsOwnAndTogether) {
    platform::LogCapture log;
    const struct {
        const char* in;
        const char* out;
    } rows[] = {
        {"[3+4]", "7"},
        {"[-3+1]", "-2"},
        {"共[10+ 5]点", "共15点"},
        {"{0}{1}{2}{3}", "韧性150%物理2.5"},
        {"造成({0}*{1})点{2}伤害，持续{3}秒", "造成1500点物理伤害，持续2.5秒"},
        // An index inside a group is used by the group and leaves with it; a free one stays for
        // the plain pass.
        {"({0}*{1}){1}", "1500150%"},
        // Every occurrence of a match goes at once.
        {"({0}*{1})与({0}*{1})", "1500与1500"},
        {"{4}{9}无此参数", "{4}{9}无此参数"},
        {"没有占位", "没有占位"},
    };
    for (const auto& r : rows) EXPECT_EQ(Expand(r.in, 1000, "P150"), r.out) << r.in;
    EXPECT_EQ(log.Count(LogLevel::Info, kGuard), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "malformed"), 0) << "well-formed texts expand without a word";
}

TEST(ReplacePlaceHolder, TwentyReplacementsAPassThenOneGuardLine) {
    auto groups = [](int n, bool square) {
        std::string s;
        for (int i = 0; i < n; ++i) s += square ? "[" + std::to_string(i) + "+1]," : "({0}*{" + std::to_string(i) + "}),";
        return s;
    };
    // Entry i (from 1) is a percent of 100 i: every group reads a different entry.
    std::vector<std::string> values = {"A16"};
    for (int i = 1; i <= 21; ++i) values.push_back("P" + std::to_string(100 * i));
    RoleStateValueMgr store;
    store.curToughness = 1;

    for (bool square : {false, true}) {
        SCOPED_TRACE(square ? "sums" : "computed values");
        platform::LogCapture log;
        std::string twenty = EqDetailWindow::ReplacePlaceHolder(groups(20, square), Skill(values), store);
        EXPECT_EQ(twenty.find(square ? '[' : '('), std::string::npos) << twenty;
        EXPECT_EQ(log.Count(LogLevel::Info, kGuard), 0) << "twenty groups fit";

        std::string out = EqDetailWindow::ReplacePlaceHolder(groups(21, square), Skill(values), store);
        EXPECT_EQ(log.Count(LogLevel::Info, kGuard), 1);
        // The plain pass still fills the indexes of the group left as written.
        const std::string last = square ? "[20+1]," : "(韧性*2000%),";
        ASSERT_GE(out.size(), last.size());
        EXPECT_EQ(out.substr(out.size() - last.size()), last) << "the 21st stays as written";
        EXPECT_EQ(out.find(square ? '[' : '('), out.size() - last.size()) << "the first twenty are replaced";
    }
}

// A malformed group ends its own pass: from it on the text stays as written, one warning names
// the skill, and the other passes still run.
TEST(ReplacePlaceHolder, AMalformedGroupEndsItsPassWithOneWarning) {
    const struct {
        const char* in;
        const char* out;
    } rows[] = {
        {"({0}*{1})，(未闭合 {2}", "1500，(未闭合 物理"},
        // The plain pass still fills the free-standing indexes of a group left as written.
        {"({0}{1}) {2}", "(韧性150%) 物理"},
        {"({x}*{1}) [1+2]", "({x}*150%) 3"},
        {"({0}*1) {3}", "(韧性*1) 2.5"},
        {"(}{0{*{1})", "(}{0{*150%)"},
        {"({0}*{1.5})", "(韧性*{1.5})"},
        {"[3+x] ({0}*{1})", "[3+x] 1500"},
        {"[3] {2}", "[3] 物理"},
        {"[1+2] [4+", "3 [4+"},
        {"[99999999999+1]", "[99999999999+1]"},
    };
    for (const auto& r : rows) {
        platform::LogCapture log;
        EXPECT_EQ(Expand(r.in, 1000, "P150"), r.out) << r.in;
        EXPECT_EQ(log.Count(LogLevel::Warning, "malformed"), 1) << r.in;
        EXPECT_EQ(log.Count(LogLevel::Warning, "39001"), 1) << r.in;
    }
}

}  // namespace
}  // namespace game::test
