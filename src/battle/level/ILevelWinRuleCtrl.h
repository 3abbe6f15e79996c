#pragma once
// A stage's win rule: what the clock, the kills and a revive mean for the outcome.
namespace game {

class LevelMgrBase;

class ILevelWinRuleCtrl {
public:
    virtual ~ILevelWinRuleCtrl() = default;
    virtual void UpdateData(LevelMgrBase* levelMgr) = 0;
    virtual void OnTimeOver() = 0;
    virtual void OnTimePass(int remainSec, int totalSec) = 0;
    virtual void OnAllMonsterDie() = 0;
    virtual void OnMonsterDie() = 0;
    virtual void OnRevive() = 0;
};

}  // namespace game
