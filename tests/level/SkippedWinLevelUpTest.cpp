// A win that levels the hero up: the level-up's diamonds come with the level-up window, and when a
// tutorial has the win window skipped, there is no such window, so they come with the win itself.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/UserSvr.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/SvrEvent.h"

namespace game::test {
namespace {

class SkippedWinLevelUp : public LevelFixture, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override {
        SvrEvent::UserLevelUp.RemoveListenersOf(this);
        LevelFixture::TearDown();
    }
};

TEST_P(SkippedWinLevelUp, TheLevelUpDiamondsComeWithTheWindowOrWithTheSkippedWin) {
    const bool skipped = GetParam();
    int reward = 0;
    SvrEvent::UserLevelUp.AddListener(this, "reward", [&reward](const UserLevelUpData& d) { reward = d.getDiamondNum; });
    const int level = UserSvr::instance().GetCurLevel();
    const int diamonds = ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::Diamond);
    LevelMgrBase* stage = OpenStage(MakeStage({.monsters = 1, .reward = "50001,100|50003,100000"}));
    if (skipped) stage->SkipGameWinForTutorial();
    KillAllMonsters();
    Run(3);
    ASSERT_GT(UserSvr::instance().GetCurLevel(), level) << "the win levelled the hero up";
    ASSERT_GT(reward, 0);
    if (skipped) {
        EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::Diamond), diamonds + reward);
        EXPECT_TRUE(OpenedWindows().empty());
    } else {
        EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::Diamond), diamonds) << "the window hands them out";
        EXPECT_FALSE(OpenedWindows().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(WinWindow, SkippedWinLevelUp, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("Skipped") : std::string("Shown"); });

}  // namespace
}  // namespace game::test
