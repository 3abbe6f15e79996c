/*
 * Pauses the battle behind the defeat window and turns its buttons into ways home. Start pauses
 * and binds the buttons, RemoveEvent unbinds them, and TransOut resumes the game. Three of the
 * buttons go through GoHome, which leaves a value in MainMgr telling what should follow on the
 * main page; the close button goes home without setting one. The template at the end builds the
 * panel and fills the button references that Start binds.
 */
#include "battle/ui/LoseWindow.h"

#include "data/config/WindowPathConfig.h"
#include "framework/AudioMgr.h"
#include "framework/MainMgr.h"
#include "framework/WindowMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"

namespace game {

namespace {
// Stays silent when there is no AudioMgr.
void PlaySound(EffectSoundEnum sound) {
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(sound, 1);
}
}  // namespace

void LoseWindow::Awake() {
    WindowBase::Awake();
    PlaySound(EffectSoundEnum::Lose);
}

void LoseWindow::TransInCallBack() {
    WindowBase::TransInCallBack();
    PlaySound(EffectSoundEnum::Lose);
}

void LoseWindow::Start() {
    if (MainMgr::instance) MainMgr::instance->PauseGame();
    // The window is passed as the listener's owner, which is how RemoveEvent finds these listeners
    // again. A button missing from the template is skipped.
    if (auto* b = restartBtn.Get()) b->onClick.AddListener([this] { RestartAgain(); }, this);
    if (auto* b = closeBtn.Get()) b->onClick.AddListener([this] { CloseWindow(); }, this);
    if (auto* b = goEnhanceBtn.Get()) b->onClick.AddListener([this] { GoHomeAndGoEnhancePage(); }, this);
    if (auto* b = goChangeEqBtn.Get()) b->onClick.AddListener([this] { GoHomeAndGoRoleDetailPage(); }, this);
}

void LoseWindow::RemoveEvent() {
    for (auto* b : {restartBtn.Get(), closeBtn.Get(), goEnhanceBtn.Get(), goChangeEqBtn.Get()})
        if (b) b->onClick.RemoveListenersOf(this);
    WindowBase::RemoveEvent();
}

// Pairs with PauseGame in Start; no button handler here resumes the game itself. The resume
// follows the base call directly and is not tied to the complete callback.
void LoseWindow::TransOut(Action complete) {
    WindowBase::TransOut(std::move(complete));
    if (MainMgr::instance) MainMgr::instance->ResumeGame();
}

// Closes first, so the window goes away even when there is no MainMgr to go home with. The action
// is stored before MainMgr::GoHome is called, so it is already in place when the main page is
// reached.
void LoseWindow::GoHome(AfterGoMainPageHandleType action) {
    Close();
    if (!MainMgr::instance) return;
    MainMgr::instance->afterGoMainPageHandleType = action;
    MainMgr::instance->GoHome(nullptr);
}

void LoseWindow::RestartAgain() {
    PlaySound(EffectSoundEnum::Click);
    // The battle is not restarted here: the player goes home, and LoseAndContinue is left for the
    // code that handles the arrival.
    GoHome(AfterGoMainPageHandleType::LoseAndContinue);
}

void LoseWindow::CloseWindow() {
    PlaySound(EffectSoundEnum::Click);
    // Calls MainMgr directly instead of this class's GoHome, so afterGoMainPageHandleType keeps
    // whatever value it had.
    if (MainMgr::instance) MainMgr::instance->GoHome(nullptr);
    Close();
}

void LoseWindow::GoHomeAndGoEnhancePage() { GoHome(AfterGoMainPageHandleType::GoEnhancePage); }

void LoseWindow::GoHomeAndGoRoleDetailPage() { GoHome(AfterGoMainPageHandleType::GoRoleDetailPage); }

void LoseWindow::OnClickGoEnhanceBtn() {
    PlaySound(EffectSoundEnum::Click);
    Close();
}

// ---- template ------------------------------------------------------------------

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

REGISTER_WINDOW_TYPE(LoseWindow, WindowPathConfig::Lose);
void BuildLoseWindow(GameObject& root) {
    root.GetRectTransform()->Stretch();
    // Unlike decorative pictures, the backdrop keeps its raycast target, so presses beside the
    // panel stop here.
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "", {0, 0, 0, 0.7f});
    GameObject* body = UiFactory::Node(&root, "body", {0, 0}, {640, 760});
    UiFactory::AddPanel(body, {0.9f, 0.9f, 0.92f, 1});
    auto* w = root.AddComponent<LoseWindow>();
    w->body = body->GetTransform();
    UiFactory::AddText(UiFactory::Node(body, "title", {0, 300}, {400, 90}), "失败", 64, {0.55f, 0.2f, 0.2f, 1});
    UiFactory::AddText(UiFactory::Node(body, "tipText", {0, 190}, {560, 80}), "提升装备和等级后再来挑战吧", 30,
                       {0.25f, 0.22f, 0.2f, 1});
    // The two advice buttons share a row, centred at -140 and 140. Each is 240 wide, so they span
    // -260 to -20 and 20 to 260, leaving a gap of 40 inside the 640 wide body.
    w->goEnhanceBtn = UiFactory::MakeButton(body->GetTransform(), "goEnhanceBtn", "强化装备", {-140, 50}, {240, 90}, "",
                                            {0.3f, 0.65f, 0.95f, 1});
    w->goChangeEqBtn = UiFactory::MakeButton(body->GetTransform(), "goChangeEqBtn", "更换装备", {140, 50}, {240, 90}, "",
                                             {0.3f, 0.65f, 0.95f, 1});
    w->restartBtn = UiFactory::MakeButton(body->GetTransform(), "restartBtn", "再次挑战", {0, -110}, {320, 96});
    w->closeBtn = UiFactory::MakeButton(body->GetTransform(), "closeBtn", "返回主页", {0, -250}, {320, 90}, "",
                                        {0.6f, 0.6f, 0.6f, 1});
}

REGISTER_TEMPLATE(WindowPathConfig::Lose, true, BuildLoseWindow);

}  // namespace
}  // namespace game
