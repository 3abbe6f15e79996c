#pragma once

namespace game {

enum class SceneEnum : int { Init = 0, Home = 1, Game = 2 };

// The result of the last finished battle of this process.
enum class LastGameResult : int { None = 0, Win = 1, Lose = 2 };

// What the home page does after the next return home.
enum class AfterGoMainPageHandleType : int {
    None = 0,
    WinAndContinue = 1,
    LoseAndContinue = 2,
    PauseWindowRestart = 3,
    GoEnhancePage = 4,
    GoQualityPage = 5,
    GoRoleDetailPage = 6,
    NewChapter = 7,
    GiftForWarrior = 8,
};

}  // namespace game
