/*
 * Runs the letter as a two-step sequence on one button by swapping that button's listener.
 * AddEvent binds the opening step; OnCloseToOpenClick unbinds it and starts the reward's tweens;
 * OnRewardShown binds the closing step once they end. Between the two the button has no listener
 * from this window, so extra taps do nothing. UpdateData supplies the reward and the completion
 * that these steps use later.
 */
#include "battle/ui/LetterWindow.h"

#include "data/config/WindowPathConfig.h"
#include "framework/TexMgr.h"
#include "framework/WindowMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiFactory.h"

namespace game {

using platform::Ref;

namespace {
// Accepts null, so callers can pass a Ref's Get() without checking it first.
void SetShown(platform::Component* c, bool shown) {
    if (c) c->GetGameObject()->SetActive(shown);
}
}  // namespace

void LetterWindow::AddEvent() {
    if (auto* b = clickToContinueBtn.Get()) b->onClick.AddListener([this] { OnCloseToOpenClick(); }, this);
}

void LetterWindow::RemoveEvent() {
    if (auto* b = clickToContinueBtn.Get()) b->onClick.RemoveListenersOf(this);
}

// Nothing of the reward is drawn yet: the items and the completion are kept until the taps need
// them. The shake loops without end.
void LetterWindow::UpdateData(std::vector<ItemData> rewardItems, Action complete1) {
    rewardItem = std::move(rewardItems);
    complete = std::move(complete1);
    if (auto* letter = letterImg.Get())
        platform::Tweens::ShakeRotation(letter->GetTransform(), 2, 30, 5).SetLoops(-1);
}

void LetterWindow::OnCloseToOpenClick() {
    // The button waits while the reward is on its way.
    if (auto* b = clickToContinueBtn.Get()) b->onClick.RemoveListenersOf(this);
    SetShown(lightImg.Get(), false);
    SetShown(lightBgImg.Get(), false);
    SetShown(letterImg.Get(), false);
    if (auto* t = continueText.Get()) t->SetActive(false);
    SetShown(letterOpenImg.Get(), true);
    // Without a reward cell there is no tween to wait for, so the closing step is bound at once.
    // Returning without that call would leave the window with no way to close by tapping.
    platform::Image* cell = letterRewardBgImg.Get();
    if (!cell) {
        OnRewardShown();
        return;
    }
    // Just the first item gets a picture and a number, even if the list holds more. With an empty
    // list the cell keeps its template look and still jumps, so the sequence goes on to the second
    // tap.
    if (!rewardItem.empty()) {
        const ItemData& first = rewardItem.front();
        if (TexMgr* tex = TexMgr::instance) {
            cell->sprite = tex->GetNormalItemBgByQuality(first.quality());
            if (auto* icon = letterRewardItemImg.Get()) icon->sprite = tex->GetItemIconById(first.itemId);
        }
        if (auto* num = letterRewardItemNumText.Get()) num->text = std::to_string(first.num);
    }
    cell->GetGameObject()->SetActive(true);
    platform::Transform* t = cell->GetTransform();
    // The cell grows from nothing while it jumps. Both tweens last kRewardShowSeconds, so the end
    // of the scaling also marks the landing, and the completion hangs on that one alone.
    t->SetLocalScale({0, 0, 0});
    platform::Tweens::LocalJump(t, kRewardLandPos, 1, 1, kRewardShowSeconds);
    // The tween can outlive the window, so the callback holds a Ref and tests it instead of
    // capturing a bare this.
    Ref<LetterWindow> self(this);
    platform::Tweens::Scale(t, 1, kRewardShowSeconds).OnComplete([self] {
        if (self) self->OnRewardShown();
    });
}

void LetterWindow::OnRewardShown() {
    // The landing can come after closing has begun; a closing window must not get a new listener
    // or an endless light tween.
    if (IsClosing()) return;
    if (auto* t = continueText.Get()) t->SetActive(true);
    SetShown(lightBgImg.Get(), true);
    SetShown(lightImg.Get(), true);
    // One turn of 360 degrees in 10 seconds is 36 degrees a second. Linear easing keeps that speed
    // across the loop's seam, where another ease would slow down and speed up on each turn.
    if (auto* light = lightImg.Get())
        platform::Tweens::RotateZBy(light->GetTransform(), 360, kLightTurnSeconds).SetEase(platform::Ease::Linear).SetLoops(-1);
    if (auto* b = clickToContinueBtn.Get()) b->onClick.AddListener([this] { OnSecondClick(); }, this);
}

void LetterWindow::OnSecondClick() {
    // Unbound before the completion runs, so a further tap cannot run this step twice.
    if (auto* b = clickToContinueBtn.Get()) b->onClick.RemoveListenersOf(this);
    // The completion is moved out of the member and may be null. It runs before Close, so the
    // window is still open while it does its work.
    Action done = std::move(complete);
    if (done) done();
    Close();
}

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

platform::Image* Decor(GameObject* parent, const char* name, platform::Vec2 pos, platform::Vec2 size, Color color) {
    platform::Image* img = UiFactory::AddImage(UiFactory::Node(parent, name, pos, size), "", color);
    img->raycastTarget = false;
    return img;
}

REGISTER_WINDOW_TYPE(LetterWindow, WindowPathConfig::LETTER_WINDOW);

// The whole window is one button under a dark backdrop; the light, the letter, the opened letter
// and the reward cell sit above it and let presses through.
void BuildTemplate(GameObject& root) {
    root.GetRectTransform()->Stretch();
    auto* w = root.AddComponent<LetterWindow>();
    GameObject* full = UiFactory::FullScreen(&root, "clickToContinueBtn");
    // This image is both the dark backdrop and the surface on which the button receives presses.
    UiFactory::AddImage(full, "", {0, 0, 0, 0.85f});
    w->clickToContinueBtn = full->AddComponent<platform::Button>();
    GameObject* body = UiFactory::Node(&root, "body", {0, 0}, {750, 1000});
    w->body = body->GetTransform();
    w->lightBgImg = Decor(body, "lightBgImg", {0, 60}, {560, 560}, {1, 0.9f, 0.5f, 0.25f});
    w->lightImg = Decor(body, "lightImg", {0, 60}, {420, 420}, {1, 0.85f, 0.3f, 0.45f});
    w->letterImg = Decor(body, "letterImg", {0, 60}, {300, 200}, {0.95f, 0.88f, 0.7f, 1});
    // A child of the letter, so it shakes and hides together with it.
    Decor(w->letterImg->GetGameObject(), "seal", {0, -10}, {60, 60}, {0.8f, 0.15f, 0.1f, 1});
    w->letterOpenImg = Decor(body, "letterOpenImg", {0, -40}, {320, 240}, {0.98f, 0.94f, 0.8f, 1});
    w->letterOpenImg->GetGameObject()->SetActive(false);
    w->letterRewardBgImg = Decor(body, "letterRewardBgImg", {0, 0}, {150, 150}, {0.8f, 0.72f, 0.55f, 1});
    // The icon and the number are children of the cell, so they jump, scale and appear with it and
    // need no tweens of their own.
    w->letterRewardItemImg = Decor(w->letterRewardBgImg->GetGameObject(), "letterRewardItemImg", {0, 0}, {120, 120},
                                   Color::White());
    w->letterRewardItemNumText = UiFactory::AddText(
        UiFactory::Node(w->letterRewardBgImg->GetGameObject(), "letterRewardItemNumText", {0, -100}, {200, 50}), "", 34,
        Color::White());
    w->letterRewardItemNumText->raycastTarget = false;
    w->letterRewardBgImg->GetGameObject()->SetActive(false);
    GameObject* cont = UiFactory::Node(body, "continueText", {0, -400}, {500, 60});
    UiFactory::AddText(cont, "点击继续", 34, {1, 1, 1, 0.9f})->raycastTarget = false;
    // Visible from the start, hidden by the first tap and shown again when the reward has landed.
    w->continueText = cont;
}

REGISTER_TEMPLATE(WindowPathConfig::LETTER_WINDOW, true, BuildTemplate);

}  // namespace
}  // namespace game
