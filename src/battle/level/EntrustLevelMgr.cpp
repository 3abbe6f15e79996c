/*
 * Adds an entrust stage's own verdict after the win rule has answered a time-over, and keeps the
 * all-dead signal from the rule on survival stages.
 */
#include "battle/level/EntrustLevelMgr.h"

#include "data/config/LevelConfig.h"

namespace game {

namespace {
bool IsSurvival(const LevelMgrBase& m) { return m.levelConfig && m.levelConfig->winRule == WinRule::SurvivalInAppointTime; }
}  // namespace

void EntrustLevelMgr::DoTimeOver() {
    LevelMgrBase::DoTimeOver();
    if (IsSurvival(*this))
        DoGameWin();
    else
        DoGameLose();
}

void EntrustLevelMgr::OnMonsterAllDie() {
    if (!IsSurvival(*this)) LevelMgrBase::OnMonsterAllDie();
}

}  // namespace game
