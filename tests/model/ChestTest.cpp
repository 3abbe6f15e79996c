// What chests, shop chests and task rewards give: their texts, the draws with their exact
// bounds, and the kept lists.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "data/config/ChestConfig.h"
#include "data/config/MainTaskConfig.h"
#include "data/config/ShopConfig.h"
#include "data/model/ModelExpond.h"
#include "data/model/ModelUtil.h"
#include "foundation/ItemIdEnum.h"

namespace game::test {
namespace {

using platform::LogLevel;

// Checks how reward texts become lists of items with weights and how a random draw picks from
// them. Configs are built in memory, a text is parsed at the first request and the list is kept in
// the config for later ones. The random tests share one global generator: they seed it, read the
// coming draws ahead, seed it again and let the code under test consume the same numbers, so each
// result can be predicted. That works only while the code draws as often, and over the same range,
// as the test does.
ChestConfig Chest(ChestType type, std::string reward) {
    ChestConfig chest;
    chest.id = 55001;
    chest.chestType = type;
    chest.reward = std::move(reward);
    return chest;
}

// The draws a call will see, read ahead on the same seed.
std::vector<int> IntDraws(uint64_t seed, int count, int from, int to) {
    // Seeded twice: once to read the numbers ahead, and again so that the code under test starts
    // from the same point. The upper bound is exclusive for whole numbers, so 0 to 10000 gives
    // 0..9999.
    platform::Random::Seed(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(platform::Random::Range(from, to));
    platform::Random::Seed(seed);
    return draws;
}

class Chests : public ModelFixture {};

TEST_F(Chests, RewardEntriesNeedFourFieldsAndAreKept) {
    // The middle entry has three fields, so it is dropped with one logged error while the entries
    // around it survive.
    ChestConfig chest = Chest(ChestType::WeightNotComputedAlone, "50001,100,10000,0|52001,5,30|50002,7,20,99");
    const auto& list = chest.GetRewardList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].itemData.itemId, 50001);
    EXPECT_EQ(list[0].itemData.num, 100);
    EXPECT_EQ(list[0].itemData.level, 1);
    EXPECT_EQ(list[0].weight, 10000);
    EXPECT_EQ(list[1].itemData.itemId, 50002);
    EXPECT_EQ(list[1].weight, 20);  // the fourth number has no effect
    EXPECT_EQ(Logged(LogLevel::Error, "propertyStrList length is less than 2"), 1);
    // The same address, and an error count that stays at 1 below, show that the text is not parsed
    // a second time.
    EXPECT_EQ(&chest.GetRewardList(), &list);
    EXPECT_EQ(Logged(LogLevel::Error, "propertyStrList length is less than 2"), 1);
}

TEST_F(Chests, EachEntryAloneComesOutWhenItsWeightReachesTheDraw) {
    // Weight w comes out for r = 0..w of 0..9999: 10000 always, 9999 always, 0 only at r = 0.
    ChestConfig chest = Chest(ChestType::WeightNotComputedAlone,
                              "50001,1,10000,0|50002,1,0,0|52001,1,9999,0|"
                              "52002,1,4999,0");
    const int opens = 20000;
    // An opening takes one draw per entry, in list order, even for entries whose result is
    // certain; opening i therefore uses the four draws from index i * 4.
    auto draws = IntDraws(99, opens * 4, 0, 10000);
    int zeroDraws = 0;
    for (int i = 0; i < opens; ++i) {
        auto items = chest.OpenChest({});
        const int* r = &draws[static_cast<size_t>(i) * 4];
        std::vector<int> expected = {50001};
        if (r[1] == 0) {
            expected.push_back(50002);
            ++zeroDraws;
        }
        // No condition is needed: the highest possible draw is 9999, which this weight just
        // reaches.
        expected.push_back(52001);
        if (r[3] <= 4999) expected.push_back(52002);
        std::vector<int> got;
        for (const auto& item : items) got.push_back(item.itemId);
        ASSERT_EQ(got, expected) << i;
    }
    // 20000 openings make about 2 zero draws likely, so the bound leaves wide room for the chosen
    // seed.
    EXPECT_LT(zeroDraws, 20);  // about 1 in 10000
}

TEST_F(Chests, MergedOpeningsNeverChangeTheChest) {
    ChestConfig chest = Chest(ChestType::WeightNotComputedAlone, "50001,30,10000,0");
    std::vector<ItemData> got;
    // AddItem merges equal items by raising the number in got, 30 to 60 to 90. If an opening
    // handed out the chest's own entry instead of a copy, the merge would raise that too and the
    // fourth opening would not give 30.
    for (int i = 0; i < 3; ++i) ModelExpond::AddItem(got, chest.OpenChest({}));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].num, 90);
    auto fourth = chest.OpenChest({});
    ASSERT_EQ(fourth.size(), 1u);
    EXPECT_EQ(fourth[0].num, 30);
    EXPECT_EQ(chest.GetRewardList()[0].itemData.num, 30);
}

TEST_F(Chests, OneEntryByAFloatDrawOverTheWeights) {
    ChestConfig chest = Chest(ChestType::WeightComputedAlone, "50001,1,1,0|50002,1,3,0");
    platform::Random::Seed(5);
    std::vector<float> draws;
    // The weights 1 and 3 add up to 4, so the draw runs over 0 to 4. The float overload is needed
    // here: a whole-number draw would consume the generator differently.
    for (int i = 0; i < 4000; ++i) draws.push_back(platform::Random::Range(0.0f, 4.0f));
    platform::Random::Seed(5);
    int first = 0;
    for (float r : draws) {
        auto items = chest.OpenChest({});
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].itemId, r <= 1.0f ? 50001 : 50002) << r;
        if (items[0].itemId == 50001) ++first;
    }
    // The first entry holds 1 of 4 parts. Over 4000 draws the standard deviation is about 0.007,
    // so 0.03 allows for more than four of them.
    EXPECT_NEAR(first / 4000.0, 0.25, 0.03);
}

TEST_F(Chests, AnEmptyChestOrAnUnknownTypeGivesNothing) {
    EXPECT_TRUE(Chest(ChestType::WeightComputedAlone, "").OpenChest({}).empty());
    // The cast makes a type with no way of opening, so even an entry of full weight gives nothing.
    EXPECT_TRUE(Chest(static_cast<ChestType>(4), "50001,1,10000,0").OpenChest({}).empty());
    EXPECT_TRUE(ChestConfig::OpenType3Chest({}, {5, 2}).empty());
}

TEST_F(Chests, AnOfflineEarningsChestHoldsHoursOfTheCurrentRates) {
    const OfflineEarnRate rate{7, 3};
    // The number in the text counts hours and the rate is per minute: 2 hours at 7 give 2 * 60 * 7
    // = 840 coins. The second entry is ignored, as such a chest gives a single item.
    auto coin = Chest(ChestType::OfflinEarnChest, "50001,2,10000,0|52001,9,10000,0").OpenChest(rate);
    ASSERT_EQ(coin.size(), 1u);
    EXPECT_EQ(coin[0].itemId, ItemIdEnum::Coin);
    EXPECT_EQ(coin[0].num, 2 * 60 * 7);
    auto ore = Chest(ChestType::OfflinEarnChest, "52001,4,10000,0").OpenChest(rate);
    ASSERT_EQ(ore.size(), 1u);
    EXPECT_EQ(ore[0].itemId, ItemIdEnum::EnhanceRes);
    EXPECT_EQ(ore[0].num, 4 * 60 * 3);
    auto other = Chest(ChestType::OfflinEarnChest, "50002,2,10000,0").OpenChest(rate);
    // An item that has no offline rate is replaced by one single coin, and the hours in the text
    // play no part.
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0].itemId, ItemIdEnum::Coin);
    EXPECT_EQ(other[0].num, 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "OpenType3Chest error, item id 50002 is not support offline earn"), 1);
}

TEST_F(Chests, AnOfflineEarningsChestOfTooManyHoursStopsAtTheIntRange) {
    const OfflineEarnRate rate{120, 30};
    struct Row {
        const char* reward;
        int num;
    };
    // 360345030 * 60 * 120 is far beyond an int, and its low 32 bits would read as 323969216, a
    // believable positive number; the result must stop at the limit instead. In the last row
    // 298261 * 7200 = 2147479200 leaves 4447 below INT_MAX, less than one more hour's 7200.
    const Row rows[] = {
        {"50001,360345030,10000,0", INT_MAX},
        {"52001,2147483647,10000,0", INT_MAX},
        {"50001,-360345030,10000,0", INT_MIN},
        {"50001,298261,10000,0", 298261 * 60 * 120},  // the largest count that fits
    };
    for (const Row& row : rows) {
        auto items = Chest(ChestType::OfflinEarnChest, row.reward).OpenChest(rate);
        ASSERT_EQ(items.size(), 1u) << row.reward;
        EXPECT_EQ(items[0].num, row.num) << row.reward;
    }
}

TEST_F(Chests, TheChestAsAnItem) {
    // The name and icon come from the common item config stored under the chest's own id, so it
    // has to be added before the conversion.
    Add("Config/common_item_config/55001", R"({"itemId":55001,"name":"金币宝箱","icon":"chest_coin"})");
    ChestConfig chest = Chest(ChestType::WeightNotComputedAlone, "");
    ItemData item = chest.ToItemData();
    EXPECT_EQ(item.itemId, 55001);
    EXPECT_EQ(item.num, 1);
    EXPECT_EQ(item.level, 1);
    EXPECT_EQ(item.name, "金币宝箱");
    EXPECT_EQ(item.icon, "chest_coin");
    EXPECT_FALSE(chest.GetIsAuto());
    chest.isAuto = 1;
    EXPECT_TRUE(chest.GetIsAuto());
}

class ShopChests : public ModelFixture {};

TEST_F(ShopChests, ContentEntriesNeedThreeFields) {
    // The list starts with an entry in it, and the size of 2 afterwards shows that parsing
    // replaces the contents and does not append.
    std::vector<ChestConfigReward> list = {ChestConfigReward{}};
    ShopTwoChestConfig::PastChestContent("20001,1,5|20002,1|20003,2,7", list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].itemData.itemId, 20003);
    EXPECT_EQ(list[1].itemData.num, 2);
    EXPECT_EQ(list[1].weight, 7);
    EXPECT_EQ(Logged(LogLevel::Error, "propertyStrList length is less than 2"), 1);
}

TEST_F(ShopChests, TheDrawCanGiveTheFirstEntryOfWeightZero) {
    std::vector<ChestConfigReward> list;
    ShopTwoChestConfig::PastChestContent("20001,1,0|20002,1,5|20003,1,5", list);
    // The range must match the sum of the weights, 0 + 5 + 5 = 10, or the draws read ahead would
    // differ from those the chest makes.
    auto draws = IntDraws(11, 3000, 0, 10);
    int first = 0;
    for (int r : draws) {
        auto item = ShopTwoChestConfig::ComputedWeightToOpenChest(list);
        ASSERT_TRUE(item);
        // r = 0 reaches the first entry's running weight 0; 1..5 the second; 6..9 the third.
        const int expected = r == 0 ? 20001 : r <= 5 ? 20002 : 20003;
        EXPECT_EQ(item->itemId, expected) << r;
        if (item->itemId == 20001) ++first;
    }
    EXPECT_GT(first, 0);
    EXPECT_FALSE(ShopTwoChestConfig::ComputedWeightToOpenChest({}));
}

TEST_F(ShopChests, WeightsNearTheIntLimitDrawWithoutOverflow) {
    std::vector<ChestConfigReward> list;
    ShopTwoChestConfig::PastChestContent("20001,1,1|20002,1,2147483647|20003,1,2147483647", list);
    // The draw spans 0..INT_MAX-1 (a wrapped total would give 0, always the first entry).
    auto draws = IntDraws(5, 200, 0, INT_MAX);
    int second = 0;
    for (int r : draws) {
        auto item = ShopTwoChestConfig::ComputedWeightToOpenChest(list);
        ASSERT_TRUE(item);
        // The running weights are 1, then 2147483648, which is above every possible draw. The
        // second entry therefore takes all draws from 2 upward and the third cannot come out,
        // large as its weight is.
        EXPECT_EQ(item->itemId, r <= 1 ? 20001 : 20002) << r;
        if (item->itemId == 20002) ++second;
    }
    EXPECT_GT(second, 0);
}

TEST_F(ShopChests, EachChestDrawsFromItsOwnKeptList) {
    ShopTwoChestConfig config;
    config.goldChestWeaponContent = "20001,1,10";
    config.goldChestArmorContent = "23001,1,10";
    config.goldChestSubWeaponContent = "25001,1,10";
    config.silverChestContent = "50001,100,10";
    EXPECT_EQ(config.OpenWeaponGoldChest()->itemId, 20001);
    EXPECT_EQ(config.OpenArmorGoldChest()->itemId, 23001);
    EXPECT_EQ(config.OpenSubWeaponGoldChest()->itemId, 25001);
    auto silver = config.OpenSilverChest();
    ASSERT_TRUE(silver);
    EXPECT_EQ(silver->num, 100);
    EXPECT_EQ(&config.GetSilverChestReward(), &config.GetSilverChestReward());
    config.silverChestContent = "50002,1,10";  // the kept list stands
    EXPECT_EQ(config.OpenSilverChest()->itemId, 50001);
    ShopTwoChestConfig empty;
    // One field is too few for an entry, so the list stays empty and there is no item to return.
    empty.goldChestWeaponContent = "20001";
    EXPECT_FALSE(empty.OpenWeaponGoldChest());
}

class TaskRewards : public ModelFixture {};

TEST_F(TaskRewards, TheCommonRewardTextIsLoggedWholeAndNeedsThreeFields) {
    auto list = ModelUtil::ParseCommonRewardStr("50001,100,0|52001,5|50002,20,7");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].itemId, 50001);
    EXPECT_EQ(list[0].num, 100);
    // The level is 1 although the third field is 0: that field has to be there but does not set
    // the level.
    EXPECT_EQ(list[0].level, 1);
    EXPECT_EQ(list[1].itemId, 50002);
    EXPECT_EQ(list[1].num, 20);
    EXPECT_EQ(log.Count(LogLevel::Info, "50001,100,0|52001,5|50002,20,7"), 1);
    EXPECT_EQ(Logged(LogLevel::Error, "propertyStrList length is less than 2"), 1);
}

TEST_F(TaskRewards, AMainTaskWithAnEmptyTextKeepsAnEmptyList) {
    MainTaskConfig task;
    task.rewards = "";
    // Reading an empty text logs the error once, and the second call adds none. An empty list must
    // therefore count as already read; taking emptiness for not yet read would parse and log
    // again.
    EXPECT_TRUE(task.getReward().empty());
    EXPECT_TRUE(task.getReward().empty());
    EXPECT_EQ(Logged(LogLevel::Error, "propertyStrList length is less than 2"), 1);
    EXPECT_EQ(log.CountContaining("50001"), 0);
}

TEST_F(TaskRewards, AMainTaskRewardIsKeptWithoutLoggingItsText) {
    MainTaskConfig task;
    task.rewards = "50001,100,1|52002,3,0";
    const auto& list = task.getReward();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].itemId, 52002);
    EXPECT_EQ(list[1].num, 3);
    EXPECT_EQ(&task.getReward(), &list);
    // The text is absent from the log because a main task does not go through
    // ParseCommonRewardStr, which writes the whole text out.
    EXPECT_EQ(log.CountContaining("50001,100,1"), 0);
}

TEST_F(TaskRewards, AStarChestRewardIsReadOnceThroughTheCommonReader) {
    MainTaskChestRewardConfig chest;
    chest.reward = "50002,50,0";
    const auto& list = chest.GetReward();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].num, 50);
    EXPECT_EQ(&chest.GetReward(), &list);
    // Here the common reader does log the text, and a count of 1 after two calls shows that it ran
    // only once.
    EXPECT_EQ(log.Count(LogLevel::Info, "50002,50,0"), 1);
}

}  // namespace
}  // namespace game::test
