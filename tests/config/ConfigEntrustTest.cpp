// The entrust tables built in code, and the reward draws: amounts, rounding and truncation.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "ConfigTestSupport.h"
#include "platform/core/Random.h"

namespace game::test {
namespace {

using platform::LogLevel;
using D = EntrustTaskDiffculty;
using T = EntrustTaskType;

// Tests for tables that are built in code, so no resource has to be added first. `rewards` refers
// to the shared manager instance: a list assigned through it is the list that the next draw reads,
// and the amount tests below rely on that.
class ConfigEntrust : public ConfigFixture {
protected:
    EntrustRewardConfigMgr& rewards = EntrustRewardConfigMgr::instance();

    // The one row of `list` for `itemId`, so that the weighted pick has nothing else to take.
    std::vector<EntrustRewardConfig> Only(const std::vector<EntrustRewardConfig>& list, int itemId) {
        // The first match is copied into a new one-row list, so the caller may overwrite `list`
        // afterwards. When nothing matches, ADD_FAILURE marks the test as failed but does not stop
        // it, and the caller goes on with an empty list.
        for (const auto& row : list)
            if (row.itemId == itemId) return {row};
        ADD_FAILURE() << "no row for " << itemId;
        return {};
    }
};

TEST_F(ConfigEntrust, CoefficientTable) {
    auto& mgr = EntrustMosnterPropertyComputedCoefficientConfigMgr::instance();
    // The columns after the key are attack (ad, ap), defence (ad, ap) and maxHp. Three types times
    // three difficulties give the nine rows that the size check below expects.
    const std::vector<std::tuple<T, D, float, float, float, float, float>> table = {
        {T::OneMonster, D::Easy, 0.8f, 0.8f, 1, 1, 1.5f},
        {T::OneMonster, D::Normal, 0.8f, 0.8f, 1, 1, 2.2f},
        {T::OneMonster, D::Hard, 0.8f, 0.8f, 1, 1, 3},
        {T::TargetNumMonster, D::Easy, 0.6f, 0.6f, 0.9f, 0.9f, 0.4f},
        {T::TargetNumMonster, D::Normal, 0.7f, 0.6f, 0.9f, 0.9f, 0.7f},
        {T::TargetNumMonster, D::Hard, 0.8f, 0.6f, 0.9f, 0.9f, 1},
        {T::TargetDuration, D::Easy, 0.5f, 0.5f, 1.2f, 1.2f, 0.7f},
        {T::TargetDuration, D::Normal, 0.5f, 0.5f, 1.2f, 1.2f, 0.9f},
        {T::TargetDuration, D::Hard, 0.5f, 0.5f, 1.2f, 1.2f, 1.1f},
    };
    for (const auto& [type, difficulty, adAtk, apAtk, adDef, apDef, hp] : table) {
        auto row = mgr.GetConfig(type, difficulty);
        // An ASSERT, because the lines below dereference the row; a null one ends the test here.
        ASSERT_TRUE(row);
        std::string what = EnumName(type) + " " + EnumName(difficulty);
        EXPECT_EQ(row->taskType, type) << what;
        EXPECT_EQ(row->difficult, difficulty) << what;
        EXPECT_FLOAT_EQ(row->adAtkValue, adAtk) << what;
        EXPECT_FLOAT_EQ(row->apAtkValue, apAtk) << what;
        EXPECT_FLOAT_EQ(row->adDefenceValue, adDef) << what;
        EXPECT_FLOAT_EQ(row->apDefenceValue, apDef) << what;
        EXPECT_FLOAT_EQ(row->maxHp, hp) << what;
        EXPECT_EQ(mgr.GetConfig(type, difficulty), row) << what;
    }
    EXPECT_EQ(mgr.configList.size(), 9u);
    // Checked before the miss, so that the Info line counted below can come from the miss alone.
    EXPECT_TRUE(log.Entries().empty());

    // None has no row, so the lookup falls back to the first entry of configList instead of giving
    // null.
    auto miss = mgr.GetConfig(T::None, D::Hard);
    EXPECT_EQ(miss, mgr.configList[0]);
    EXPECT_EQ(
        Logged(LogLevel::Info,
               "EntrustMosnterPropertyComputedCoefficientConfigMgr get config error, taskType None, diffculty Hard"),
        1);
}

TEST_F(ConfigEntrust, RewardTables) {
    using Row = std::tuple<int, EntrustRewardComputedType, float, float, int>;
    // Flattens the rows into tuples so that one comparison covers values, order and length. The
    // difficulty is not part of the tuple and is checked separately below.
    auto rows = [](const std::vector<EntrustRewardConfig>& list) {
        std::vector<Row> out;
        for (const auto& r : list) out.emplace_back(r.itemId, r.computedType, r.value1, r.value2, r.weight);
        return out;
    };
    const auto F = EntrustRewardComputedType::Formula;
    const auto X = EntrustRewardComputedType::Fixed;
    EXPECT_EQ(rows(rewards.easyConfigList), (std::vector<Row>{{50001, F, 0.5f, 0, 5000}, {52001, F, 0.5f, 0, 5000}}));
    EXPECT_EQ(rows(rewards.normalConfigList),
              (std::vector<Row>{
                  {50001, F, 1, 0, 5000}, {52001, F, 1, 0, 5000}, {52002, X, 25, 0, 5000}, {53002, X, 2, 0, 4000}}));
    EXPECT_EQ(rows(rewards.hardConfigList), (std::vector<Row>{{52002, X, 50, 0, 5000},
                                                              {50002, X, 50, 0, 5000},
                                                              {53002, X, 4, 0, 5000},
                                                              {53003, X, 2, 0, 4000},
                                                              {53101, X, 1, 0, 4000}}));
    // Here value1 and value2 are the lower and upper bound of a draw, for example 30 to 70 for
    // 50002. In the three difficulty lists value2 is 0 and value1 alone sets the amount.
    EXPECT_EQ(rows(rewards.letterConfigList), (std::vector<Row>{{50001, F, 1, 3, 5000},
                                                                {52001, F, 1, 3, 5000},
                                                                {52002, X, 40, 60, 5000},
                                                                {53002, X, 3, 5, 3000},
                                                                {53003, X, 1, 2, 2000},
                                                                {50002, X, 30, 70, 1000}}));
    for (const auto& r : rewards.letterConfigList) EXPECT_EQ(r.diffculty, D::None);
    for (const auto& r : rewards.hardConfigList) EXPECT_EQ(r.diffculty, D::Hard);
}

TEST_F(ConfigEntrust, ListByDifficulty) {
    // Addresses are compared, not contents: the getter hands out the member list itself, so
    // replacing that member changes what the getter returns.
    EXPECT_EQ(&rewards.GetRewardConfigList(D::Easy), &rewards.easyConfigList);
    EXPECT_EQ(&rewards.GetRewardConfigList(D::Normal), &rewards.normalConfigList);
    EXPECT_EQ(&rewards.GetRewardConfigList(D::Hard), &rewards.hardConfigList);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(&rewards.GetRewardConfigList(D::None), &rewards.easyConfigList);
    EXPECT_EQ(Logged(LogLevel::Warning, "GetRewardConfigList error unknow diffculty: None"), 1);
}

TEST_F(ConfigEntrust, ValuePerItemAndLevelFactor) {
    // 50001 and 52001 have a value of their own. Another item counts as 1 and logs a warning, as
    // 50002 does below.
    EXPECT_FLOAT_EQ(rewards.GetRewardTypeValue(50001), 2);
    EXPECT_FLOAT_EQ(rewards.GetRewardTypeValue(52001), 0.8f);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FLOAT_EQ(rewards.GetRewardTypeValue(50002), 1);
    EXPECT_EQ(Logged(LogLevel::Warning, "GetRewardTypeValue error itemid: 50002 not exist"), 1);

    // These two factors are the ones used in the worked amounts of the tests below.
    EXPECT_NEAR(EntrustRewardConfigMgr::GetLevelFactor(1), 182.2039f, 1e-3);
    EXPECT_NEAR(EntrustRewardConfigMgr::GetLevelFactor(10), 473.5547f, 1e-3);
}

struct AmountCase {
    D difficulty;
    int itemId;
    int heroLevel;
    int expected;
};

TEST_F(ConfigEntrust, RewardAmounts) {
    // The 52001 rows tell truncation from rounding: 72.88 would round to 73 and 378.84 to 379. The
    // 50001 rows give the same number either way.
    const std::vector<AmountCase> cases = {
        {D::Easy, 50001, 1, 182},     // 0.5 * 2 * 182.2039
        {D::Easy, 52001, 1, 72},      // 0.5 * 0.8 * 182.2039 = 72.88, cut
        {D::Normal, 50001, 10, 947},  // 1 * 2 * 473.5547
        {D::Normal, 52001, 10, 378},  // 1 * 0.8 * 473.5547 = 378.84
        {D::Normal, 52002, 10, 25},   // Fixed: the level does not count
        {D::Normal, 53002, 1, 2},    {D::Hard, 50002, 30, 50}, {D::Hard, 53101, 1, 1},
    };
    for (const auto& c : cases) {
        // `auto` drops the reference, so `full` is a copy. With a reference, the assignment to
        // `list` would overwrite it and there would be nothing left to restore.
        auto full = rewards.GetRewardConfigList(c.difficulty);
        auto& list = c.difficulty == D::Easy
                         ? rewards.easyConfigList
                         : (c.difficulty == D::Normal ? rewards.normalConfigList : rewards.hardConfigList);
        // With a single row the weighted pick has one possible result, so no seed is needed and
        // the item id can be checked exactly.
        list = Only(full, c.itemId);
        auto item = rewards.GetRewardItemByDifficult(c.difficulty, c.heroLevel);
        EXPECT_EQ(item.itemId, c.itemId);
        EXPECT_EQ(item.num, c.expected) << EnumName(c.difficulty) << " " << c.itemId << " level " << c.heroLevel;
        // Puts the whole table back for the next case. The checks above are EXPECTs, so a wrong
        // amount does not skip this line.
        list = full;
    }
}

TEST_F(ConfigEntrust, HardNeverGivesCoins) {
    platform::Random::Seed(11);
    std::set<int> seen;
    // The weights add up to 23000 and the rarest items have 4000, about 17 percent a draw, so 500
    // draws are ample to see each of the five. The seed makes the sequence repeatable.
    for (int i = 0; i < 500; ++i) seen.insert(rewards.GetRewardItemByDifficult(D::Hard, 5).itemId);
    EXPECT_EQ(seen.count(50001), 0u);
    EXPECT_EQ(seen, (std::set<int>{52002, 50002, 53002, 53003, 53101}));
}

TEST_F(ConfigEntrust, ALetterDrawsBetweenItsBoundsAndRoundsHalfToEven) {
    platform::Random::Seed(3);
    // The row comes from a freshly built manager, so it does not depend on what the shared
    // instance holds at this point.
    rewards.letterConfigList = Only(EntrustRewardConfigMgr().letterConfigList, 50002);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        auto item = rewards.GetLetterReward(1);
        EXPECT_EQ(item.itemId, 50002);
        EXPECT_GE(item.num, 30);
        EXPECT_LE(item.num, 70);
        seen.insert(item.num);
    }
    // 30 to 70 holds 41 whole numbers. More than 20 different ones show that the draw spreads over
    // the range and does not stick to its bounds.
    EXPECT_GT(seen.size(), 20u);

    // Bounds that pin the draw to one value.
    const std::vector<std::tuple<EntrustRewardComputedType, int, float, int, int>> cases = {
        {EntrustRewardComputedType::Fixed, 53002, 2.5f, 1, 2},
        {EntrustRewardComputedType::Fixed, 53002, 3.5f, 1, 4},
        {EntrustRewardComputedType::Fixed, 53002, 3.4f, 1, 3},
        {EntrustRewardComputedType::Formula, 50001, 2.5f, 1, 728},   // 2 * 2 * 182.2039 = 728.8
        {EntrustRewardComputedType::Formula, 52001, 1.5f, 10, 757},  // 2 * 0.8 * 473.5547 = 757.7
    };
    // Equal bounds leave the rounding as the one thing that can vary: 2.5 gives 2 and 3.5 gives 4,
    // while rounding half up would give 3 for the first. In the Formula rows the drawn value is
    // rounded before it is multiplied: 2.5 becomes 2, then 2 * 2 * 182.2039 is cut to 728.
    // Unrounded it would be 911.
    for (const auto& [type, itemId, value, level, expected] : cases) {
        EntrustRewardConfig row;
        row.itemId = itemId;
        row.computedType = type;
        row.value1 = value;
        row.value2 = value;
        row.weight = 1;
        rewards.letterConfigList = {row};
        EXPECT_EQ(rewards.GetLetterReward(level).num, expected) << itemId << " " << value;
    }
}

}  // namespace
}  // namespace game::test
