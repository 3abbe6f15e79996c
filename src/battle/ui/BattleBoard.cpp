#include "battle/ui/BattleBoard.h"

#include "battle/hero/HeroMain.h"

namespace game {

void BattleBoard::OnSkillBtnClick(int btnId) {
    if (HeroMain::instance) HeroMain::instance->OnBattleBoardBtnClick(btnId);
}

}  // namespace game
