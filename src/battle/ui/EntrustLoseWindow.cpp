/*
 * Shows the result of a failed entrust task and offers two ways home. UpdateData fills the shared
 * result widgets and binds the buttons. Both handlers use the same flag, so the first press
 * decides and a second one, on either button, does nothing. Continuing closes the window first and
 * goes home after a delay; abandoning starts the way home at once.
 */
#include "battle/ui/EntrustLoseWindow.h"

#include "battle/ui/EntrustWinWindow.h"
#include "data/config/WindowPathConfig.h"
#include "framework/MainMgr.h"
#include "framework/TimeMgr.h"
#include "framework/WindowMgr.h"
#include "home/main/EntrustTaskWindow.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"

namespace game {

void EntrustLoseWindow::UpdateData(std::shared_ptr<EntrustTaskData> task) {
    entrustTaskData = std::move(task);
    // The false picks the lose text for the monster's bubble.
    EntrustResultFill::Fill(entrustTaskData, false, monsterHeadImg.Get(), decsText.Get(), bubbleText.Get(),
                            rewardIconImg.Get(), rewardNumText.Get());
    if (auto* b = continueBtn.Get()) {
        // Removed before being added, so a second UpdateData does not make one press count twice.
        b->onClick.RemoveListenersOf(this);
        b->onClick.AddListener([this] { OnContinueBtnClick(); }, this);
    }
    if (auto* b = abandonBtn.Get()) {
        b->onClick.RemoveListenersOf(this);
        b->onClick.AddListener([this] { OnAbandonBtn(); }, this);
    }
}

void EntrustLoseWindow::RemoveEvent() {
    for (auto* b : {continueBtn.Get(), abandonBtn.Get()})
        if (b) b->onClick.RemoveListenersOf(this);
}

void EntrustLoseWindow::OnContinueBtnClick() {
    // Also refuses presses while the window is already closing for another reason.
    if (left_ || IsClosing()) return;
    left_ = true;
    Close();
    if (!TimeMgr::instance) return;
    // The callback captures nothing of this window, which was closed half a second earlier and may
    // be gone. The managers are looked up again when it runs.
    TimeMgr::instance->DelayDo(kGoHomeDelay, [] {
        if (MainMgr::instance) MainMgr::instance->GoHome(nullptr);
        // Opened under the closing cover; the window canvas lives on the application object, so
        // the board is still there when the home scene shows.
        if (WindowMgr::instance) WindowMgr::instance->Show<EntrustTaskWindow>();
    });
}

void EntrustLoseWindow::OnAbandonBtn() {
    if (left_ || IsClosing()) return;
    left_ = true;
    if (MainMgr::instance) MainMgr::instance->GoHome(nullptr);
    Close();
}

namespace {

using platform::GameObject;
using platform::UiFactory;

REGISTER_WINDOW_TYPE(EntrustLoseWindow, WindowPathConfig::ENTRUST_LOSE_WINDOW);

void BuildTemplate(GameObject& root) {
    auto* w = root.AddComponent<EntrustLoseWindow>();
    // Creates the common widgets and stores them in the references passed in, the same ones
    // UpdateData later hands to Fill.
    GameObject* body = BuildEntrustResultPanel(root, "委托失败", {0.45f, 0.45f, 0.5f, 1}, w->monsterHeadImg, w->decsText,
                                               w->bubbleText, w->rewardIconImg, w->rewardNumText);
    w->body = body->GetTransform();
    // The two buttons are 260 wide at x -150 and 150, which leaves a gap of 40 between them.
    w->abandonBtn = UiFactory::MakeButton(body->GetTransform(), "abandonBtn", "返回主页", {-150, -340}, {260, 96}, "",
                                          {0.5f, 0.5f, 0.55f, 1});
    w->continueBtn = UiFactory::MakeButton(body->GetTransform(), "continueBtn", "继续委托", {150, -340}, {260, 96}, "",
                                           {0.85f, 0.55f, 0.15f, 1});
}

REGISTER_TEMPLATE(WindowPathConfig::ENTRUST_LOSE_WINDOW, true, BuildTemplate);

}  // namespace
}  // namespace game
