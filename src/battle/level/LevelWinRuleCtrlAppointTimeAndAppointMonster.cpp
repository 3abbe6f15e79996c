/*
 * Turns the clock and the kills into the manager's outcome calls. A counted kill lowers the
 * manager's own number, which the manager then checks for zero.
 */
#include "battle/level/LevelWinRuleCtrlAppointTimeAndAppointMonster.h"

#include "battle/level/LevelMgrBase.h"
#include "battle/ui/StageProgressBar.h"

namespace game {

void LevelWinRuleCtrlAppointTimeAndAppointMonster::OnTimeOver() {
    if (levelMgr1) levelMgr1->DoGameLose();
}

void LevelWinRuleCtrlAppointTimeAndAppointMonster::OnAllMonsterDie() {
    if (levelMgr1) levelMgr1->DoGameWin();
}

void LevelWinRuleCtrlAppointTimeAndAppointMonster::OnMonsterDie() {
    LevelMgrBase* m = levelMgr1;
    if (!m) return;
    m->levelCurMonsterNum -= 1;
    m->UpdateRemainMonsterText();
    m->UpdateGetItemDisplay();
    // With 4 of 10 monsters left the bar shows 1 - 4/10 = 0.6; without the casts, integer division
    // would make 4/10 zero.
    if (StageProgressBar* bar = m->stageProgressBar.Get(); bar && m->levelMaxMonsterNum > 0)
        bar->SetProgressBar(1 - static_cast<float>(m->levelCurMonsterNum) / static_cast<float>(m->levelMaxMonsterNum));
}

void LevelWinRuleCtrlAppointTimeAndAppointMonster::OnRevive() {
    if (!levelMgr1) return;
    levelMgr1->remainSec += 30;
    // Shown at once rather than at the next tick.
    levelMgr1->UpdateRemainSecText();
}

}  // namespace game
