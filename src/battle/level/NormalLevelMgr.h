#pragma once
// The level manager of main stages: a time-over is a loss unless the rule already won.
#include "battle/level/LevelMgrBase.h"

namespace game {

class NormalLevelMgr : public LevelMgrBase {
public:
    void DoTimeOver() override;
};

}  // namespace game
