#pragma once
// Kill every monster before the clock runs out. A revive buys 30 more seconds.
#include "battle/level/ILevelWinRuleCtrl.h"

namespace game {

class LevelWinRuleCtrlAppointTimeAndAppointMonster : public ILevelWinRuleCtrl {
public:
    LevelMgrBase* levelMgr1 = nullptr;  // the manager owns this rule

    void UpdateData(LevelMgrBase* levelMgr) override { levelMgr1 = levelMgr; }
    void OnTimeOver() override;
    void OnTimePass(int /*remainSec*/, int /*totalSec*/) override {}
    void OnAllMonsterDie() override;
    void OnMonsterDie() override;
    void OnRevive() override;
};

}  // namespace game
