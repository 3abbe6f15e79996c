#include "battle/level/NormalLevelMgr.h"

namespace game {

void NormalLevelMgr::DoTimeOver() {
    LevelMgrBase::DoTimeOver();
    // The survival rule has won by now; the guard keeps that.
    DoGameLose();
}

}  // namespace game
