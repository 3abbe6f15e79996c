// Stage 1-1 as shipped, with its real monsters: opened from the stage service's current stage,
// its three monsters killed, then won and recorded once, with its reward and chest in the saved
// items and the progress at 1-2.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "battle/GameData.h"
#include "data/config/LevelConfigMgr.h"
#include "data/svr/ItemSvr.h"
#include "foundation/ItemIdEnum.h"

namespace game::test {
namespace {

class ShippedStage : public LevelFixture {};

TEST_F(ShippedStage, StageOneOneIsWonByKillingItsMonsters) {
    auto stage = LevelSvr::instance().GetCurLevelConfig();
    ASSERT_TRUE(stage);
    ASSERT_EQ(stage->chapterId * 100 + stage->levelId, 101);
    const int coinsBefore = ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::Coin);
    LevelMgrBase* level = OpenStage(stage);
    EXPECT_EQ(level->levelMaxMonsterNum, 3);
    EXPECT_EQ(level->monsterNumText->text, "3");
    EXPECT_EQ(level->remainTimeText->text, "2:00");
    ASSERT_EQ(monsters->monsterList.size(), 3u);
    const auto spawned = monsters->monsterList;  // each death leaves the registry
    for (const auto& r : spawned) {
        MonsterBase* m = r.Get();
        ASSERT_TRUE(m);
        EXPECT_FALSE(level->isGameWin);
        HitData hit = Real(m, m->roleStateValueMgr->curHp + 1000);
        m->Hit(hit.damage, &hit);
    }
    EXPECT_TRUE(level->isGameWin);
    Run(2);
    EXPECT_EQ(levelWins, 1);
    EXPECT_EQ(OpenedWindows(), std::vector<std::string>{"WinWindow"});
    EXPECT_EQ(LevelSvr::instance().GetCurChpaterId() * 100 + LevelSvr::instance().GetCurLevelId(), 102);
    EXPECT_GE(ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::Coin) - coinsBefore, 125);
    int coinsWon = 0;
    for (const ItemData& item : GameData::instance->levelWinGetItem)
        if (item.itemId == ItemIdEnum::Coin) coinsWon += item.num;
    EXPECT_GE(coinsWon, 125);
}

}  // namespace
}  // namespace game::test
