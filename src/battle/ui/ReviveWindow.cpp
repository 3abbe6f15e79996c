/*
 * Offers one revive against a countdown while the battle is paused. UpdateData takes the two
 * outcome callbacks, and Start wires the buttons, starts the ring tween and pauses the game. The
 * tween's completion decides that time is up, while Update only keeps the seconds text in step
 * with it. Asking for the advert stops both clocks; from then on the window ends through the
 * advert's reward or the close button. Both outcomes resume the game before their callback runs.
 */
#include "battle/ui/ReviveWindow.h"

#include <cmath>
#include <string>

#include "battle/Game.h"
#include "data/config/WindowPathConfig.h"
#include "data/svr/BattleSvr.h"
#include "foundation/DebugLogUtil.h"
#include "framework/AdMgr.h"
#include "framework/AnalysisMgr.h"
#include "framework/WindowMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiFactory.h"

namespace game {

using platform::Ref;

void ReviveWindow::UpdateData(Action comfirmRevive1, Action refuseRevive1) {
    comfirmRevive = std::move(comfirmRevive1);
    refuseRevive = std::move(refuseRevive1);
    if (auto* t = remainTimeText.Get()) {
        const std::string times = std::to_string(BattleSvr::instance().GetNormalStageRemainReviveTimes());
        std::string s = t->text;
        // The search goes on after the inserted number, so the new text is not scanned again. With
        // 2 revives left, "今日剩余复活次数：{0}" becomes "今日剩余复活次数：2". The placeholder is used up by this,
        // so the label is filled once.
        for (size_t at = s.find("{0}"); at != std::string::npos; at = s.find("{0}", at + times.size())) s.replace(at, 3, times);
        t->text = s;
    }
    if (AnalysisMgr::instance) AnalysisMgr::instance->ShowReviveAdBtn();
}

void ReviveWindow::Start() {
    if (auto* b = confirmBtn.Get()) b->onClick.AddListener([this] { ClickConfirmBtn(); }, this);
    if (auto* b = closeBtn.Get()) b->onClick.AddListener([this] { OnCloseBtnClick(); }, this);
    // The ring is a tween, so it runs on real time like the text: the battle is paused behind.
    Ref<platform::Image> ring = countDownRate;
    // The tween holds Refs to the ring and the window, so its callbacks do nothing once either has
    // been destroyed.
    Ref<ReviveWindow> self(this);
    // Runs from the ring's current fill down to 0 over remainSec, at a linear pace so that the
    // ring and the seconds text agree.
    cycleTweener = platform::Tweens::To([ring] { return ring ? ring->fillAmount : 0.0f; },
                                        [ring](float v) {
                                            if (ring) ring->fillAmount = v;
                                        },
                                        0, remainSec)
                       .SetTarget(this)
                       .SetEase(platform::Ease::Linear)
                       .OnComplete([self] {
                           if (self) self->LoseGame();
                       });
    isCountingDown = true;
    // Replaces the template's text at once, without waiting for the first Update.
    UpdateCountDownText();
    Game::PauseGame();
}

void ReviveWindow::Update() {
    if (!isCountingDown) return;
    // Unscaled time is needed because the paused game would otherwise hold the countdown still.
    remainSec -= platform::Time::UnscaledDeltaTime();
    UpdateCountDownText();
    // Only the text stops here; losing the stage is left to the tween's OnComplete.
    if (remainSec <= 0) isCountingDown = false;
}

void ReviveWindow::UpdateCountDownText() {
    // Rounded up, so 4.2 shows "5s" and 0.3 still shows "1s". The clamp keeps a last step below
    // zero at "0s".
    if (auto* t = countDownText.Get()) t->text = std::to_string(static_cast<int>(std::ceil(std::max(remainSec, 0.0f)))) + "s";
}

void ReviveWindow::RemoveEvent() {
    for (auto* b : {confirmBtn.Get(), closeBtn.Get()})
        if (b) b->onClick.RemoveListenersOf(this);
    // A tween left running could still reach its OnComplete and call LoseGame after the window's
    // events are gone.
    cycleTweener.Kill();
    WindowBase::RemoveEvent();
}

// Stops the countdown so that it can't lose the stage while an advert plays. The close button
// appears at the same moment, because with the clock stopped the player needs another way to give
// up.
void ReviveWindow::ClickConfirmBtn() {
    if (AnalysisMgr::instance) AnalysisMgr::instance->ClickReviveAdBtn();
    if (auto* b = closeBtn.Get()) b->GetGameObject()->SetActive(true);
    isCountingDown = false;
    cycleTweener.Kill();
    // The window stays open here with its countdown stopped, and the close button is the way out.
    if (!AdMgr::instance) {
        DebugLogUtil::LogWarning("ReviveWindow: no advert manager");
        return;
    }
    Ref<ReviveWindow> self(this);
    AdMgr::instance->WatchRewardAd(
        [self] {
            ReviveWindow* w = self.Get();
            // The reward may arrive after the player has given up or the window has gone; it then
            // revives nobody.
            if (!w || w->IsClosing()) return;
            Game::ResumeGame();
            w->Close();
            if (w->comfirmRevive) w->comfirmRevive();
        },
        [] { DebugLogUtil::Log("观看广告失败"); });
}

// Shared end for the ring running out and the close button. The closing check keeps refuseRevive
// from running again if both happen close together. Unlike the advert path, the callback runs
// before Close.
void ReviveWindow::LoseGame() {
    if (IsClosing()) return;
    isCountingDown = false;
    Game::ResumeGame();
    if (refuseRevive) refuseRevive();
    Close();
}

void ReviveWindow::OnCloseBtnClick() {
    DebugLogUtil::LogWarning("revive click close btn");
    LoseGame();
}

// ---- template ------------------------------------------------------------------

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

REGISTER_WINDOW_TYPE(ReviveWindow, WindowPathConfig::REVIVE_WINDOW);
void BuildReviveWindow(GameObject& root) {
    root.GetRectTransform()->Stretch();
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "", {0, 0, 0, 0.7f});
    GameObject* body = UiFactory::Node(&root, "body", {0, 0}, {620, 760});
    UiFactory::AddPanel(body, {0.98f, 0.95f, 0.88f, 1});
    auto* w = root.AddComponent<ReviveWindow>();
    w->body = body->GetTransform();
    const Color ink{0.35f, 0.22f, 0.1f, 1};
    UiFactory::AddText(UiFactory::Node(body, "title", {0, 300}, {400, 80}), "复活", 56, ink);

    // The gold ring empties radially from the top over its pale track.
    UiFactory::AddImage(UiFactory::Node(body, "countDownTrack", {0, 100}, {240, 240}), "Texture/smallwin/revive_ring_track")
        ->raycastTarget = false;
    GameObject* ring = UiFactory::Node(body, "countDownRate", {0, 100}, {240, 240});
    w->countDownRate = UiFactory::AddImage(ring, "Texture/smallwin/revive_ring");
    // The fill amount that the tween drives shows as a ring emptying only with the filled type and
    // the radial method.
    w->countDownRate->type = platform::Image::Type::Filled;
    w->countDownRate->fillMethod = platform::Image::FillMethod::Radial360;
    w->countDownRate->fillOrigin = platform::Image::RadialTop;
    w->countDownRate->raycastTarget = false;
    // A child of the ring, so the seconds stay centred in it.
    w->countDownText = UiFactory::AddText(UiFactory::Node(ring, "countDownText", {0, 0}, {180, 100}), "5s", 64, ink);
    w->countDownText->raycastTarget = false;

    w->remainTimeText = UiFactory::AddText(UiFactory::Node(body, "remainTimeText", {0, -80}, {540, 50}), "今日剩余复活次数：{0}", 30, ink);
    w->confirmBtn = UiFactory::MakeButton(body->GetTransform(), "confirmBtn", "看广告复活", {0, -200}, {340, 96}, "",
                                          {0.3f, 0.65f, 0.95f, 1});
    // Offered once an advert was asked for.
    w->closeBtn = UiFactory::MakeButton(body->GetTransform(), "closeBtn", "放弃", {0, -320}, {240, 80}, "", {0.6f, 0.6f, 0.6f, 1});
    w->closeBtn->GetGameObject()->SetActive(false);
}

REGISTER_TEMPLATE(WindowPathConfig::REVIVE_WINDOW, true, BuildReviveWindow);

}  // namespace
}  // namespace game
