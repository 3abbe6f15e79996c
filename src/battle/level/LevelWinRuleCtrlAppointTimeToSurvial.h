#pragma once
// Survive until the clock runs out; monsters keep coming, so there is no count and no coin text.
#include "battle/level/ILevelWinRuleCtrl.h"

namespace game {

class LevelWinRuleCtrlAppointTimeToSurvial : public ILevelWinRuleCtrl {
public:
    LevelMgrBase* levelMgr1 = nullptr;  // the manager owns this rule

    void UpdateData(LevelMgrBase* levelMgr) override;
    void OnTimeOver() override;
    void OnTimePass(int remainSec, int totalSec) override;
    void OnAllMonsterDie() override;
    void OnMonsterDie() override {}
    void OnRevive() override {}
};

}  // namespace game
