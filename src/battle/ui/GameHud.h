#pragma once
// The battle HUD, built in code on the canvas "GameUi" drawn by the UI camera. The level
// manager finds its texts by path: "timeStrike/remainTimeText", "monsterStrike/monsterNumText",
// "coinStrike/getCoinContainer/getCoinText" and "StageProgressBar". The pause button reaches the
// battle entry through Game::instance.
namespace platform {
class Camera;
class GameObject;
}  // namespace platform

namespace game {

class Game;

platform::GameObject* BuildGameHud(Game* game, platform::Camera* uiCamera);

}  // namespace game
