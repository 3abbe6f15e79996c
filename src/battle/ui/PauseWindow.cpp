/*
 * Lets the player continue, restart or leave a battle that is held paused behind the window. The
 * pause starts when the opening transition ends, and each button handler lifts it before closing.
 * Restart and exit then go home through the application manager, and differ only in the after-home
 * action that restart sets.
 */
#include "battle/ui/PauseWindow.h"

#include "battle/Game.h"
#include "data/config/WindowPathConfig.h"
#include "framework/MainMgr.h"
#include "framework/WindowMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"

namespace game {

// Listeners are registered with this window as their owner, which is the key RemoveEvent uses to
// drop them.
void PauseWindow::AddEvent() {
    if (auto* b = exitBtn.Get()) b->onClick.AddListener([this] { ExitBtnEvent(); }, this);
    if (auto* b = restartBtn.Get()) b->onClick.AddListener([this] { RestartBtnEvent(); }, this);
    if (auto* b = continueBtn.Get()) b->onClick.AddListener([this] { ContinueBtnEvent(); }, this);
}

void PauseWindow::RemoveEvent() {
    for (auto* b : {exitBtn.Get(), restartBtn.Get(), continueBtn.Get()})
        if (b) b->onClick.RemoveListenersOf(this);
}

void PauseWindow::TransInCallBack() {
    // A button pressed during the opening has already resumed: pausing now would leave the
    // battle frozen behind a closing window.
    if (IsClosing()) return;
    Game::PauseGame();
}

// The closing check makes a second press during the closing transition do nothing, here and in the
// other two handlers. A press during the opening gets here before any pause, and the closing state
// then keeps TransInCallBack from pausing.
void PauseWindow::ContinueBtnEvent() {
    if (IsClosing()) return;
    Game::ResumeGame();
    Close();
}

void PauseWindow::RestartBtnEvent() {
    if (IsClosing()) return;
    Game::ResumeGame();
    Close();
    if (MainMgr* app = MainMgr::instance) {
        // Set before GoHome, so the action is already in place when the trip home begins.
        app->afterGoMainPageHandleType = AfterGoMainPageHandleType::PauseWindowRestart;
        app->GoHome(nullptr);
    }
}

void PauseWindow::ExitBtnEvent() {
    if (IsClosing()) return;
    Game::ResumeGame();
    Close();
    if (MainMgr::instance) MainMgr::instance->GoHome(nullptr);
}

namespace {

using platform::GameObject;
using platform::UiFactory;

REGISTER_WINDOW_TYPE(PauseWindow, WindowPathConfig::PAUSE_WINDOW);

// A dimmed screen that takes every press and a panel with the three actions, one under another.
void BuildTemplate(GameObject& root) {
    root.GetRectTransform()->Stretch();
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "", {0, 0, 0, 0.6f});
    GameObject* body = UiFactory::Node(&root, "body", {0, 0}, {560, 640});
    UiFactory::AddPanel(body, {0.98f, 0.95f, 0.88f, 1});
    UiFactory::AddText(UiFactory::Node(body, "title", {0, 240}, {500, 80}), "暂停", 44, {0.35f, 0.22f, 0.1f, 1});
    auto* w = root.AddComponent<PauseWindow>();
    w->body = body->GetTransform();
    // The buttons are 100 high at steps of 140 (90, -50, -190), which leaves gaps of 40.
    w->continueBtn = UiFactory::MakeButton(body->GetTransform(), "continueBtn", "继续游戏", {0, 90}, {380, 100}, "",
                                           {0.85f, 0.55f, 0.15f, 1});
    w->restartBtn = UiFactory::MakeButton(body->GetTransform(), "restartBtn", "重新开始", {0, -50}, {380, 100}, "",
                                          {0.25f, 0.5f, 0.8f, 1});
    w->exitBtn = UiFactory::MakeButton(body->GetTransform(), "exitBtn", "退出战斗", {0, -190}, {380, 100}, "",
                                       {0.75f, 0.3f, 0.25f, 1});
}

REGISTER_TEMPLATE(WindowPathConfig::PAUSE_WINDOW, true, BuildTemplate);

}  // namespace
}  // namespace game
