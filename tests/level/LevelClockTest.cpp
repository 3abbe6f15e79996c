// The stage's clock and HUD: the time text, the countdown and the delayed win and death steps on
// scaled time (a pause holds them), a stage whose time is already out, the opening HUD of each
// rule, the progress bar and the revive's extra time.
#include <gtest/gtest.h>

#include <string>

#include "LevelFixture.h"

namespace game::test {
namespace {

// RemainSecText is static, so no stage is needed. The cases sit on the edges: 65 gives 1 minute
// and a padded 05, 10 is still plain while 9 is orange, and -3 is shown as zero.
TEST(RemainSecText, MinutesAndTwoDigitSecondsThenTheLastTenInOrange) {
    const struct {
        int sec;
        const char* text;
    } cases[] = {
        {180, "3:00"}, {65, "1:05"}, {60, "1:00"}, {10, "0:10"}, {9, "<color=#ff6600>0:09</color>"},
        {1, "<color=#ff6600>0:01</color>"}, {0, "<color=#ff6600>0:00</color>"}, {-3, "<color=#ff6600>0:00</color>"},
    };
    for (const auto& c : cases) EXPECT_EQ(LevelMgrBase::RemainSecText(c.sec), c.text) << c.sec;
}

class LevelClock : public LevelFixture {};

TEST_F(LevelClock, TheTextCountsDownEverySecondAndAPauseHoldsIt) {
    // Eleven seconds, so that two one-second runs cross from the plain 0:10 to the orange 0:09.
    LevelMgrBase* level = OpenStage(MakeStage({.time = 11}));
    EXPECT_EQ(level->remainTimeText->text, "0:11");
    Run(1);
    EXPECT_EQ(level->remainSec, 10);
    EXPECT_EQ(level->remainTimeText->text, "0:10");
    Run(1);
    EXPECT_EQ(level->remainTimeText->text, "<color=#ff6600>0:09</color>");
    // Longer than the 9 seconds left: a clock that ignored the time scale would run out here and
    // end the stage.
    RunPaused(30);
    EXPECT_EQ(level->remainSec, 9);
    Run(1);
    EXPECT_EQ(level->remainSec, 8);
    EXPECT_FALSE(level->isGameOver());
}

TEST_F(LevelClock, TheWinsServiceStepAndItsWindowWaitOutAPause) {
    LevelMgrBase* level = OpenStage(MakeStage({.monsters = 1}));
    // The manager's event and the service's record are counted separately, since both belong to
    // the same delayed step and each must happen once.
    int winEvents = 0;
    level->gameWinEvent.AddListener(this, "count", [&] { ++winEvents; });
    KillAllMonsters();
    EXPECT_TRUE(level->isGameWin);
    // 0.4 s is just short of the half-second step, so the five paused seconds would trigger it if
    // they counted.
    Run(0.4);
    RunPaused(5);
    EXPECT_EQ(winEvents, 0);
    EXPECT_EQ(levelWins, 0);
    Run(0.15);  // 0.55 s of game time
    EXPECT_EQ(winEvents, 1);
    EXPECT_EQ(levelWins, 1);
    EXPECT_TRUE(OpenedWindows().empty());
    // Brings game time to 1.35 s, still before the window. With the last 0.3 s below, the test
    // places its opening between 1.35 s and 1.65 s.
    Run(0.8);
    RunPaused(5);
    EXPECT_TRUE(OpenedWindows().empty());
    Run(0.3);  // 1.65 s
    EXPECT_EQ(OpenedWindows(), std::vector<std::string>{"WinWindow"});
    EXPECT_EQ(levelWins, 1);
}

TEST_F(LevelClock, TheDeathsOfferWaitsOutAPause) {
    OpenStage(MakeStage({}));
    Kill(HeroMain::instance);
    // The offer is due after 1.2 s and by 1.6 s of game time; the pause in between must add
    // nothing.
    Run(1.2);
    RunPaused(5);
    EXPECT_TRUE(OpenedWindows().empty());
    Run(0.4);
    EXPECT_EQ(OpenedWindows(), std::vector<std::string>{"ReviveWindow"});
}

// A stage whose time is out at the start decides at once through its rule instead of reading a
// rule that does not exist yet.
TEST_F(LevelClock, AStageWithoutTimeDecidesAtOnceByItsRule) {
    // No frame runs between opening the stage and the checks, so Init itself has to reach the
    // result and open the window.
    LevelMgrBase* lost = OpenStage(MakeStage({.time = 0}));
    EXPECT_TRUE(lost->isGameLose);
    EXPECT_EQ(OpenedWindows(), std::vector<std::string>{"LoseWindow"});
    EXPECT_EQ(lost->remainTimeText->text, "<color=#ff6600>0:00</color>");
    // The first manager has to be gone before the second stage opens; the step lets the
    // destruction take effect.
    platform::Destroy(lost->GetGameObject());
    host.Step();

    LevelMgrBase* won = OpenStage(MakeStage({.rule = WinRule::SurvivalInAppointTime, .time = 0}));
    EXPECT_TRUE(won->isGameWin);
    EXPECT_EQ(won->monsterNumText->text, "无限");
    // Past the half-second step. The count is 1 because the lost stage before it added no win.
    Run(0.6);
    EXPECT_EQ(levelWins, 1);
}

TEST_F(LevelClock, EachRuleOpensItsHud) {
    LevelMgrBase* killAll = OpenStage(MakeStage({.time = 125, .monsters = 4}));
    EXPECT_EQ(killAll->monsterNumText->text, "4");
    EXPECT_EQ(killAll->remainTimeText->text, "2:05");
    EXPECT_TRUE(killAll->getCoinContainer->ActiveSelf());
    EXPECT_EQ(killAll->totalSec, 125);
    platform::Destroy(killAll->GetGameObject());
    host.Step();

    LevelMgrBase* survival = OpenStage(MakeStage({.rule = WinRule::SurvivalInAppointTime, .time = 45}));
    EXPECT_EQ(survival->monsterNumText->text, "无限");
    // The manager still counts the recipe's default three monsters, although the HUD text shows no
    // number.
    EXPECT_EQ(survival->levelMaxMonsterNum, 3);
    EXPECT_FALSE(survival->getCoinContainer->ActiveSelf());
}

TEST_F(LevelClock, TheBarFollowsKillsOrTime) {
    LevelMgrBase* killAll = OpenStage(MakeStage({.monsters = 4}));
    Kill(LiveMonsters()[0]);
    // Checked without running a frame, so the kill itself updates the bar: 1 of 4 is 0.25. On the
    // survival stage below it is elapsed time, 3 of 10 seconds.
    EXPECT_FLOAT_EQ(killAll->stageProgressBar->rate, 0.25f);
    EXPECT_EQ(killAll->monsterNumText->text, "3");
    platform::Destroy(killAll->GetGameObject());
    host.Step();

    LevelMgrBase* survival = OpenStage(MakeStage({.rule = WinRule::SurvivalInAppointTime, .time = 10}));
    Run(3);
    EXPECT_FLOAT_EQ(survival->stageProgressBar->rate, 0.3f);
}

TEST_F(LevelClock, AReviveBuysThirtySecondsOnKillAllStagesOnly) {
    // The kill-all rule goes first and the order matters for the revive count checked at the end.
    // The hero revived in the first round is used again in the second.
    for (WinRule rule : {WinRule::AppointTimeAndAppointMonster, WinRule::SurvivalInAppointTime}) {
        LevelMgrBase* level = OpenStage(MakeStage({.rule = rule, .time = 20}));
        Kill(HeroMain::instance);
        Run(2);
        // Read after the wait and with no frame before the answer, so the difference is the extra
        // time alone.
        const int before = level->remainSec;
        ASSERT_TRUE(OpenReviveWindow());
        OpenReviveWindow()->comfirmRevive();
        const int extra = rule == WinRule::AppointTimeAndAppointMonster ? 30 : 0;
        EXPECT_EQ(level->remainSec, before + extra);
        EXPECT_EQ(level->remainTimeText->text, LevelMgrBase::RemainSecText(before + extra));
        EXPECT_FALSE(HeroMain::instance->IsDie());
        // The window's answer counts once.
        OpenReviveWindow()->comfirmRevive();
        EXPECT_EQ(level->remainSec, before + extra);
        // The count lives in the service and carries over between the stages: one revive leaves 4,
        // the second leaves 3. A repeated answer that counted would make it 3 already in the first
        // round.
        EXPECT_EQ(BattleSvr::instance().GetNormalStageRemainReviveTimes(), rule == WinRule::SurvivalInAppointTime ? 3 : 4);
        platform::Destroy(level->GetGameObject());
        // The window goes too, because OpenReviveWindow returns the first one it finds and the
        // next round would get this old one.
        platform::Destroy(OpenReviveWindow()->GetGameObject());
        host.Step();
    }
}

}  // namespace
}  // namespace game::test
