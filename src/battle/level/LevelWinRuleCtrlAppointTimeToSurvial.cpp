/*
 * Wins through the manager when the clock runs out and fills the progress bar by the time passed,
 * while monster deaths leave the manager's count as it is.
 */
#include "battle/level/LevelWinRuleCtrlAppointTimeToSurvial.h"

#include "battle/level/LevelMgrBase.h"
#include "battle/ui/StageProgressBar.h"
#include "foundation/DebugLogUtil.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

void LevelWinRuleCtrlAppointTimeToSurvial::UpdateData(LevelMgrBase* levelMgr) {
    levelMgr1 = levelMgr;
    if (!levelMgr) return;
    if (platform::Text* t = levelMgr->monsterNumText.Get()) t->text = "无限";
    if (platform::GameObject* coins = levelMgr->getCoinContainer.Get()) coins->SetActive(false);
}

void LevelWinRuleCtrlAppointTimeToSurvial::OnTimeOver() {
    if (levelMgr1) levelMgr1->DoGameWin();
}

void LevelWinRuleCtrlAppointTimeToSurvial::OnTimePass(int remainSec, int totalSec) {
    // A total of zero would divide by zero below. With 45 of 60 seconds left the bar shows 1 -
    // 45/60 = 0.25.
    if (!levelMgr1 || totalSec <= 0) return;
    if (StageProgressBar* bar = levelMgr1->stageProgressBar.Get())
        bar->SetProgressBar(1 - static_cast<float>(remainSec) / static_cast<float>(totalSec));
}

void LevelWinRuleCtrlAppointTimeToSurvial::OnAllMonsterDie() { DebugLogUtil::Log("所有怪物死光"); }

}  // namespace game
