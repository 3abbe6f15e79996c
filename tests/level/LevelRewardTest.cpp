// The per-kill reward: the stage's final reward divided by its monster entries (at least 1 of
// each item), the coin text of the kills so far and the dropped icons, summoned roles included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelFixture.h"
#include "foundation/ItemIdEnum.h"

namespace game::test {
namespace {

// Opens stages with chosen rewards and monster counts, then reads the share per kill, the coin
// text and the number of icon drops. The share is ready once the stage is open, so the first test
// needs no kill; the others kill roles and compare the display and the recorder with what they
// held before. Drop counts are taken as differences from a value read just before the kills.
class LevelReward : public LevelFixture {};

TEST_F(LevelReward, EachKillIsTheRewardDividedByTheEntriesAndAtLeastOne) {
    // The division is in whole numbers: 100 over 3 gives 33, while 2 over 3 gives 0 and is raised
    // to 1. With no entries to divide by, the item still counts 1, and an empty reward gives an
    // empty list.
    const struct {
        const char* reward;
        int monsters;
        std::vector<int> each;
    } cases[] = {
        {"50001,100|50003,2", 3, {33, 1}},
        {"50001,2", 3, {1}},
        {"50003,9", 2, {4}},
        {"50001,100", 0, {1}},
        {"", 3, {}},
    };
    for (const auto& c : cases) {
        LevelMgrBase* level = OpenStage(MakeStage({.monsters = c.monsters, .reward = c.reward}));
        std::vector<int> each;
        for (const ItemData& item : level->eachMonsterReward) each.push_back(item.num);
        EXPECT_EQ(each, c.each) << c.reward << " over " << c.monsters;
        ASSERT_EQ(level->eachMonsterRewardIdList.size(), level->eachMonsterReward.size());
        for (size_t i = 0; i < each.size(); ++i)
            EXPECT_EQ(level->eachMonsterRewardIdList[i], level->eachMonsterReward[i].itemId);
        // The stage's own reward is untouched: it is granted whole on a win.
        int total = 0;
        for (const ItemData& item : level->normalLevelWinGetReward) total += item.num;
        EXPECT_EQ(total == 0, std::string(c.reward).empty());
        // The next case opens a stage of its own, so the old level goes first and a frame passes
        // to complete the removal.
        platform::Destroy(level->GetGameObject());
        host.Step();
    }
}

TEST_F(LevelReward, TheCoinTextCountsKillsAndEveryDeathDropsTheIcons) {
    LevelMgrBase* level = OpenStage(MakeStage({.monsters = 3, .reward = "50001,100|50003,2"}));
    auto live = LiveMonsters();
    ASSERT_EQ(live.size(), 3u);
    const int dropsBefore = recorder->dropItemAndFadeOutCount;
    std::vector<std::string> coinTexts;
    for (StandInMonster* m : live) {
        Kill(m);
        coinTexts.push_back(level->getCoinText->text);
    }
    // Three kills show 99, not 100: the text adds up the rounded share of 33.
    EXPECT_EQ(coinTexts, (std::vector<std::string>{"33", "66", "99"}));
    EXPECT_EQ(recorder->dropItemAndFadeOutCount - dropsBefore, 3);
    EXPECT_EQ(recorder->lastDropItemIdList, (std::vector<int>{ItemIdEnum::Coin, ItemIdEnum::Exp}));
    EXPECT_TRUE(level->isGameWin);
}

TEST_F(LevelReward, ARewardWithoutCoinShowsNoCoins) {
    LevelMgrBase* level = OpenStage(MakeStage({.monsters = 2, .reward = "50003,10"}));
    Kill(LiveMonsters()[0]);
    // 10 over 2 gives 5 of the other item per kill, which must not show up as coins.
    EXPECT_EQ(level->getCoinText->text, "0");
}

TEST_F(LevelReward, ASummonsDeathDropsIconsButIsNoKill) {
    LevelMgrBase* level = OpenStage(MakeStage({.monsters = 2}));
    // A marker in place of a number, so that a refresh of the text by the summon's death would be
    // noticed.
    level->getCoinText->text = "-";
    auto summon = std::make_shared<MonsterRoleData>();
    summon->monsterIcon = kStandInIcon;
    summon->roleType = RoleTypeEnum::CallRole;
    MonsterBase* called = monsters->CreateOneMonster(summon, {520, monsters->monsterInitY, 0}, CampEnum::Evil);
    ASSERT_TRUE(called);
    ASSERT_EQ(called->roleType, RoleTypeEnum::CallRole);
    const int dropsBefore = recorder->dropItemAndFadeOutCount;
    Kill(called);
    EXPECT_EQ(recorder->dropItemAndFadeOutCount - dropsBefore, 1);
    EXPECT_EQ(level->levelCurMonsterNum, 2);
    EXPECT_EQ(level->monsterNumText->text, "2");
    EXPECT_EQ(level->getCoinText->text, "-");
    EXPECT_FLOAT_EQ(level->stageProgressBar->rate, 0);
}

}  // namespace
}  // namespace game::test
