// How a stage ends: each win rule against the clock, the kills, the hero's death and the revive
// answers, on main and entrust stages, with the tutorial's skip. Each case checks the outcome,
// the windows asked for, the stage service's win count and the day's revives spent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelFixture.h"
#include "battle/GameData.h"
#include "battle/role/RoleMoveCtrl.h"

namespace game::test {
namespace {

// Plays a table of scripted battles, one test per row, through a single test body. A row names a
// stage, the service state before it and a list of steps; the body opens the stage, performs the
// steps in order and only then compares flags, windows, counters and hero with the row. The
// services are shared singletons, so the daily revives and the entrust task are set before the
// stage opens. The tutorial skip and the listeners need the open level, yet must be in place
// before the first step.
enum class Step { KillAll, HeroDies, Wait2, RunOut, Confirm, Refuse };
enum class Outcome { Running, Win, Lose };

// Rows fill this by position, so a field added or moved here shifts what the table's values mean;
// two neighbouring flags can be swapped without a compile error.
struct OutcomeCase {
    const char* name;
    StageRecipe stage;
    // Picks the level manager class and is independent of the stage type in the recipe.
    bool entrustManager = false;
    bool entrustTask = false;
    int dailyRevives = 5;
    bool tutorialSkip = false;
    std::vector<Step> steps;
    Outcome outcome;
    // Compared as a whole list, so an extra window or another order fails the case as well.
    std::vector<std::string> windows;
    int levelWins;
    int revivesSpent;
    bool heroAlive;
};

const StageRecipe kKillAll{};
const StageRecipe kSurvival{WinRule::SurvivalInAppointTime};
const StageRecipe kEntrustKillAll{WinRule::AppointTimeAndAppointMonster, LevelType::Entrust};
const StageRecipe kEntrustSurvival{WinRule::SurvivalInAppointTime, LevelType::Entrust};

using S = Step;
// HeroDeadConfirmThenAllDead, traced: a death, two seconds until the revive window is answered, a
// confirm that takes the count from 5 to 4, then the kills and the win, hence one revive spent.
// SecondDeathAfterARevive has 4 left at the second death and still expects no second window.
const OutcomeCase kCases[] = {
    {"KillAllAllDead", kKillAll, false, false, 5, false, {S::KillAll, S::Wait2}, Outcome::Win, {"WinWindow"}, 1, 0, true},
    {"KillAllTimeOver", kKillAll, false, false, 5, false, {S::RunOut}, Outcome::Lose, {"LoseWindow"}, 0, 0, true},
    {"SurvivalTimeOver", kSurvival, false, false, 5, false, {S::RunOut}, Outcome::Win, {"WinWindow"}, 1, 0, true},
    {"SurvivalAllDeadGoesOn", kSurvival, false, false, 5, false, {S::KillAll, S::Wait2}, Outcome::Running, {}, 0, 0, true},
    {"HeroDeadRefuse", kKillAll, false, false, 5, false, {S::HeroDies, S::Wait2, S::Refuse}, Outcome::Lose,
     {"ReviveWindow", "LoseWindow"}, 0, 0, false},
    {"HeroDeadConfirmThenAllDead", kKillAll, false, false, 5, false,
     {S::HeroDies, S::Wait2, S::Confirm, S::KillAll, S::Wait2}, Outcome::Win, {"ReviveWindow", "WinWindow"}, 1, 1, true},
    {"NoDailyRevivesLeft", kKillAll, false, false, 0, false, {S::HeroDies, S::Wait2}, Outcome::Lose, {"LoseWindow"}, 0, 0,
     false},
    {"SecondDeathAfterARevive", kKillAll, false, false, 5, false,
     {S::HeroDies, S::Wait2, S::Confirm, S::HeroDies, S::Wait2}, Outcome::Lose, {"ReviveWindow", "LoseWindow"}, 0, 1,
     false},
    // The stage ends while the revive window is open: the late confirm spends nothing.
    {"ConfirmAfterTheStageEnded", kSurvival, false, false, 5, false, {S::HeroDies, S::Wait2, S::RunOut, S::Confirm},
     Outcome::Win, {"ReviveWindow", "WinWindow"}, 1, 0, false},
    {"EntrustConfirmIsFree", kEntrustKillAll, true, true, 5, false,
     {S::HeroDies, S::Wait2, S::Confirm, S::KillAll, S::Wait2}, Outcome::Win, {"ReviveWindow", "EntrustWinWindow"}, 0, 0,
     true},
    {"EntrustOffersWithoutDailyRevives", kEntrustKillAll, true, true, 0, false, {S::HeroDies, S::Wait2}, Outcome::Running,
     {"ReviveWindow"}, 0, 0, false},
    {"EntrustKillAllTimeOver", kEntrustKillAll, true, true, 5, false, {S::RunOut}, Outcome::Lose, {"EntrustLoseWindow"}, 0,
     0, true},
    {"EntrustSurvivalTimeOver", kEntrustSurvival, true, true, 5, false, {S::RunOut}, Outcome::Win, {"EntrustWinWindow"}, 0,
     0, true},
    {"EntrustSurvivalAllDeadGoesOn", kEntrustSurvival, true, true, 5, false, {S::KillAll, S::Wait2}, Outcome::Running, {},
     0, 0, true},
    {"EntrustWithoutRunningTask", kEntrustKillAll, true, false, 5, false, {S::KillAll, S::Wait2}, Outcome::Win,
     {"WinWindow"}, 0, 0, true},
    {"TutorialSkip", kKillAll, false, false, 5, true, {S::KillAll, S::Wait2}, Outcome::Win, {}, 1, 0, true},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OutcomeCase; without it a failure prints the raw bytes of the row.
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class LevelOutcome : public LevelFixture, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(LevelOutcome, EndsAsTheRulesSay) {
    const OutcomeCase& c = GetParam();
    BattleSvr::instance().userBattleData.todayRemainNormalStageReviveTime = c.dailyRevives;
    if (c.entrustTask) EntrustSvr::instance().curRunningEntrustData = std::make_shared<EntrustTaskData>();
    // The cast gives both branches one type, since pointers to two sibling classes have no common
    // type of their own.
    LevelMgrBase* level = c.entrustManager ? static_cast<LevelMgrBase*>(OpenStage<EntrustLevelMgr>(MakeStage(c.stage)))
                                           : OpenStage<NormalLevelMgr>(MakeStage(c.stage));
    if (c.tutorialSkip) level->SkipGameWinForTutorial();
    int winEvents = 0, gameWins = 0;
    level->gameWinEvent.AddListener(this, "count", [&] { ++winEvents; });
    GameEvent::GameWin.AddListener(this, "count", [&] { ++gameWins; });
    HeroMain* hero = HeroMain::instance;

    for (Step step : c.steps) {
        switch (step) {
            case Step::KillAll:
                KillAllMonsters();
                break;
            case Step::HeroDies:
                Kill(hero);
                break;
            case Step::Wait2:
                // Gives the windows time to open; the rows that answer a revive window wait here
                // after the death first.
                Run(2);
                break;
            case Step::RunOut:
                // remainSec is read when the step runs, so time used up by earlier waits is
                // already taken off; the two extra seconds carry the battle past the end.
                Run(level->remainSec + 2);
                break;
            case Step::Confirm:
            case Step::Refuse: {
                ReviveWindow* w = OpenReviveWindow();
                ASSERT_TRUE(w) << c.name;
                ASSERT_TRUE(w->comfirmRevive && w->refuseRevive);
                (step == Step::Confirm ? w->comfirmRevive : w->refuseRevive)();
                Run(2);
                break;
            }
        }
    }

    // Win is tested first and would hide a lose flag set along with it, which the check on both
    // flags below rules out.
    const Outcome got = level->isGameWin ? Outcome::Win : level->isGameLose ? Outcome::Lose : Outcome::Running;
    EXPECT_EQ(got, c.outcome);
    EXPECT_FALSE(level->isGameWin && level->isGameLose);
    EXPECT_EQ(OpenedWindows(), c.windows);
    EXPECT_EQ(levelWins, c.levelWins);
    EXPECT_EQ(c.dailyRevives - BattleSvr::instance().GetNormalStageRemainReviveTimes(), c.revivesSpent);
    EXPECT_EQ(hero->IsDie(), !c.heroAlive);
    // Both win events, whatever window follows; rewards only for main stages.
    EXPECT_EQ(winEvents, got == Outcome::Win ? 1 : 0);
    EXPECT_EQ(gameWins, got == Outcome::Win ? 1 : 0);
    // A recorded win is expected on entrust stages too, although levelWins stays 0 there.
    EXPECT_EQ(level->HasRecordedWin(), got == Outcome::Win);
    EXPECT_EQ(mainMgr->lastGameResult, got == Outcome::Win    ? LastGameResult::Win
                                       : got == Outcome::Lose ? LastGameResult::Lose
                                                              : LastGameResult::None);
    if (got == Outcome::Win && c.stage.type != LevelType::Entrust) {
        EXPECT_FALSE(GameData::instance->levelWinGetItem.empty());
        EXPECT_EQ(LevelSvr::instance().GetCurLevelId(), 2);
    }
    // A tutorial keeps the hero walking; otherwise the win window stops it.
    if (got == Outcome::Win) {
        EXPECT_EQ(hero->curMoveCtrl == nullptr, !c.tutorialSkip);
    }
    // The name is a char pointer, so one side becomes a string to compare text instead of
    // addresses. This row still expects a win besides the logged error.
    if (c.name == std::string("EntrustWithoutRunningTask")) {
        EXPECT_TRUE(log.Contains("DoGameWin error, entrust task data is null"));
    }
}

// The row names become the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, LevelOutcome, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
