#pragma once
// The level manager of entrust stages: survival stages end only by the clock.
#include "battle/level/LevelMgrBase.h"

namespace game {

class EntrustLevelMgr : public LevelMgrBase {
public:
    void DoTimeOver() override;
    void OnMonsterAllDie() override;
};

}  // namespace game
