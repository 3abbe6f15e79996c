#include "battle/ui/GameHud.h"

#include "battle/Game.h"
#include "battle/ui/BattleBoard.h"
#include "battle/ui/GameUi.h"
#include "battle/ui/StageProgressBar.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiFactory.h"

namespace game {

using platform::GameObject;
using platform::UiFactory;

// The HUD: the time, monster and coin groups at the top with the stage's progress, the pause
// button, and the battle board at the bottom.
GameObject* BuildGameHud(Game* game, platform::Camera* uiCamera) {
    GameObject* root = GameObject::CreateUi("GameUi");
    auto* canvas = root->AddComponent<platform::Canvas>();
    canvas->renderMode = platform::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = uiCamera;
    auto* hud = root->AddComponent<GameUi>();

    const float top = 560;
    hud->timeStrike = UiFactory::Node(root, "timeStrike", {0, top}, {200, 70});
    UiFactory::AddText(UiFactory::Node(hud->timeStrike.Get(), "remainTimeText", {0, 0}, {200, 70}), "0:00", 40);
    hud->monsterStrike = UiFactory::Node(root, "monsterStrike", {-250, top}, {200, 70});
    UiFactory::AddText(UiFactory::Node(hud->monsterStrike.Get(), "monsterNumText", {0, 0}, {200, 70}), "0", 36);
    hud->coinStrike = UiFactory::Node(root, "coinStrike", {250, top}, {200, 70});
    GameObject* coin = UiFactory::Node(hud->coinStrike.Get(), "getCoinContainer", {0, 0}, {200, 70});
    UiFactory::AddImage(UiFactory::Node(coin, "icon", {-60, 0}, {48, 48}), "", {1, 0.82f, 0.2f, 1});
    UiFactory::AddText(UiFactory::Node(coin, "getCoinText", {30, 0}, {130, 70}), "0", 36);

    GameObject* bar = UiFactory::Node(root, "StageProgressBar", {0, top - 70}, {500, 16});
    UiFactory::AddImage(bar, "", {0, 0, 0, 0.4f});
    bar->AddComponent<StageProgressBar>();

    platform::Button* pause =
        UiFactory::MakeButton(root->GetTransform(), "pauseBtn", "II", {320, top}, {80, 80}, "", {0.2f, 0.2f, 0.25f, 0.8f});
    platform::Ref<Game> gameRef(game);
    pause->onClick.AddListener([gameRef] {
        if (Game* g = gameRef.Get()) g->OnPauseBtnClick();
    });
    hud->pauseBtn = pause;

    GameObject* board = UiFactory::Node(root, "BattleBoard", {0, -560}, {750, 220});
    UiFactory::AddImage(board, "", {0.12f, 0.1f, 0.1f, 0.85f});
    board->AddComponent<BattleBoard>();
    return root;
}

}  // namespace game
