#pragma once
// Stand-in until the idle battle lands.
#include "home/main/IShowAndHide.h"

namespace game {

class MainPageBattleMgr : public ActivePage {};

}  // namespace game
