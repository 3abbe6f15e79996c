#pragma once
#include "foundation/EnumNames.h"

namespace game {

#define SCENE_ENUM(X) X(Init, 0) X(Home, 1) X(Game, 2)
GAME_ENUM(SceneEnum, SCENE_ENUM)

// The result of the last finished battle of this process.
#define LAST_GAME_RESULT(X) X(None, 0) X(Win, 1) X(Lose, 2)
GAME_ENUM(LastGameResult, LAST_GAME_RESULT)

// What the home page does after the next return home.
#define AFTER_GO_MAIN_PAGE_HANDLE_TYPE(X) \
    X(None, 0)                            \
    X(WinAndContinue, 1)                  \
    X(LoseAndContinue, 2)                 \
    X(PauseWindowRestart, 3)              \
    X(GoEnhancePage, 4)                   \
    X(GoQualityPage, 5)                   \
    X(GoRoleDetailPage, 6)                \
    X(NewChapter, 7)                      \
    X(GiftForWarrior, 8)
GAME_ENUM(AfterGoMainPageHandleType, AFTER_GO_MAIN_PAGE_HANDLE_TYPE)

}  // namespace game
