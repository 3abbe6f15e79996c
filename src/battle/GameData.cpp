/*
 * Copies the player's current level and experience into the one process-wide record, leaving
 * levelWinGetItem untouched.
 */
#include "battle/GameData.h"

#include "data/svr/UserSvr.h"

namespace game {

GameData* const GameData::instance = new GameData();

void GameData::Init() {
    levelBeforeGameEnd = UserSvr::instance().GetCurLevel();
    expBeforeGameEnd = UserSvr::instance().GetCurExp();
}

}  // namespace game
