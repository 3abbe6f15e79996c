/*
 * Offers diamonds either as a plain gift or in return for watching an advert, and builds the
 * window's template. UpdateData fixes the mode in isAd, and OnAcceptBtnClick reads it later to
 * choose the path. A gift raises acceptEvent and closes at once; an advert offer stays open until
 * one of the two advert callbacks runs. The window adds no diamonds itself: that is left to
 * acceptEvent's listeners, and the flying diamonds are only an effect.
 */
#include "home/main/CatReceiveDiamondWindow.h"

#include <string>

#include "battle/GameEffectMgr.h"
#include "data/config/WindowPathConfig.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"
#include "framework/AdMgr.h"
#include "framework/AnalysisMgr.h"
#include "framework/TimeMgr.h"
#include "framework/WindowMgr.h"
#include "home/main/MainPageTopBar.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"

namespace game {

REGISTER_WINDOW_TYPE(CatReceiveDiamondWindow, WindowPathConfig::CAT_RECEIVE_DIAMOND_WINDOW);

namespace {
// Uses the live top bar's diamond position when there is one and a static position otherwise, so
// the flight has a target even without the bar.
platform::Vec3 DiamondPos() {
    return MainPageTopBar::instance ? MainPageTopBar::instance->GetDiamondPos() : MainPageTopBar::GetDiamondIconPos();
}
void FailToast() {
    if (WindowMgr::instance) WindowMgr::instance->ShowToast("观看广告失败", 1);
}
}  // namespace

void CatReceiveDiamondWindow::AddEvent() {
    if (auto* b = acceptBtn.Get()) b->onClick.AddListener([this] { OnAcceptBtnClick(); }, this);
    if (auto* b = refuseBtn.Get()) b->onClick.AddListener([this] { OnRefuseBtnClick(); }, this);
}

void CatReceiveDiamondWindow::RemoveEvent() {
    if (auto* b = acceptBtn.Get()) b->onClick.RemoveListenersOf(this);
    if (auto* b = refuseBtn.Get()) b->onClick.RemoveListenersOf(this);
}

// Gift mode hides the refuse button and centres the accept button by changing only its x: the
// template's (140, -220) becomes (0, -220). The advert branch changes nothing but the words and
// relies on the layout the template built.
void CatReceiveDiamondWindow::UpdateData(bool isAd1, int diamondNum) {
    isAd = isAd1;
    if (isAd) {
        if (platform::Text* t = wordText.Get()) t->text = "观看一小段广告就可以获得我珍藏的钻石哦~";
    } else {
        if (platform::Button* b = refuseBtn.Get()) b->GetGameObject()->SetActive(false);
        if (platform::Button* b = acceptBtn.Get()) {
            platform::RectTransform* rt = b->GetGameObject()->GetRectTransform();
            rt->SetAnchoredPosition({0, rt->AnchoredPosition().y});
        }
        if (platform::Text* t = wordText.Get()) t->text = "这些是我珍藏的钻石，看在你救了我的份上，就送给你吧";
    }
    if (AnalysisMgr::instance) AnalysisMgr::instance->ShowShopGetDiamondAdBtn();
    if (platform::Text* t = diamondNumText.Get()) t->text = Format("{0}", {std::to_string(diamondNum)});
}

void CatReceiveDiamondWindow::FlyDiamonds() {
    if (GameEffectMgr::instance) GameEffectMgr::instance->PlayFlyManyResEffect(DiamondPos(), nullptr, nullptr);
}

void CatReceiveDiamondWindow::OnAcceptBtnClick() {
    if (AnalysisMgr::instance) AnalysisMgr::instance->ClickShopGetDiamondAdBtn();
    if (!isAd) {
        acceptEvent.Invoke();
        Close();
        // The flight starts 0.2 seconds after closing. The lambda captures nothing, so it does not
        // depend on the window still existing by then.
        if (TimeMgr::instance) TimeMgr::instance->DelayDo(0.2f, [] {
                if (GameEffectMgr::instance) GameEffectMgr::instance->PlayFlyManyResEffect(DiamondPos(), nullptr, nullptr);
            });
        return;
    }
    // The window stays open under the advert; one advert per offer.
    if (watchingAd_) return;
    // Without a manager neither callback would ever arrive to close the window, so the offer ends
    // here, before watchingAd_ is set.
    if (!AdMgr::instance) {
        DebugLogUtil::LogWarning("CatReceiveDiamondWindow: no advert manager");
        FailToast();
        Close();
        return;
    }
    // Blocks further presses while the advert runs. Nothing resets it, because both callbacks end
    // by closing the window.
    watchingAd_ = true;
    // The callbacks run later, when the window may already be destroyed. They hold this reference
    // instead of a raw pointer and test it before touching a member.
    platform::Ref<CatReceiveDiamondWindow> self(this);
    AdMgr::instance->WatchRewardAd(
        [self] {
            CatReceiveDiamondWindow* w = self.Get();
            if (!w) {
                DebugLogUtil::LogWarning("CatReceiveDiamondWindow: closed before the advert ended");
                return;
            }
            // Granted at once, not when the flight lands: leaving during the flight keeps them.
            w->acceptEvent.Invoke();
            w->Close();
            w->FlyDiamonds();
        },
        [self] {
            // The toast needs no window, so a failed advert is reported even if the offer has
            // gone; only the closing depends on it.
            FailToast();
            if (CatReceiveDiamondWindow* w = self.Get()) w->Close();
        });
}

void CatReceiveDiamondWindow::OnRefuseBtnClick() {
    // Raised before Close, so listeners run while the window is still open.
    refuseEvent.Invoke();
    Close();
}

// ---- template ------------------------------------------------------------------

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

const Color kInk{0.35f, 0.22f, 0.1f, 1};

// Builds the layout and fills the references that AddEvent and UpdateData use later. A control
// left unassigned here raises no error, as both test for null, but it would stay dead or
// unchanged. The two buttons are 230 wide and centred at -140 and 140, so they end at -25 and
// start at 25, leaving a gap of 50.
void BuildCatReceiveDiamondWindow(GameObject& root) {
    root.GetRectTransform()->Stretch();
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "", {0, 0, 0, 0.6f});
    auto* w = root.AddComponent<CatReceiveDiamondWindow>();
    GameObject* body = UiFactory::Node(&root, "body", {0, 0}, {620, 640});
    w->body = body->GetTransform();
    UiFactory::AddPanel(UiFactory::Node(body, "panel", {0, 0}, {620, 640}), {0.98f, 0.95f, 0.88f, 1});
    GameObject* ribbon = UiFactory::Node(body, "ribbon", {0, 300}, {520, 124});
    // Decoration takes no part in hit testing, so it cannot catch a press.
    UiFactory::AddImage(ribbon, "Texture/widgets/title_ribbon")->raycastTarget = false;
    UiFactory::AddText(UiFactory::Node(ribbon, "title", {0, 12}, {400, 70}), "招财猫", 44, {1, 0.95f, 0.8f, 1})->raycastTarget = false;

    UiFactory::AddImage(UiFactory::Node(body, "cat", {-130, 110}, {230, 230}), "Texture/shop/cat")->raycastTarget = false;
    GameObject* amount = UiFactory::Node(body, "amount", {130, 110}, {240, 150});
    UiFactory::AddImage(UiFactory::Node(amount, "light", {0, 0}, {220, 220}), "Texture/widgets/reward_light")->raycastTarget = false;
    UiFactory::AddImage(UiFactory::Node(amount, "icon", {0, 14}, {110, 110}), "Texture/item_icon/diamond")->raycastTarget = false;
    // The "{0}" is only a placeholder: UpdateData overwrites the whole text with the number and
    // does not read this one as a format.
    w->diamondNumText = UiFactory::AddText(UiFactory::Node(amount, "diamondNumText", {0, -62}, {220, 56}), "{0}", 44, {0.3f, 0.55f, 0.95f, 1});
    w->diamondNumText->raycastTarget = false;
    w->wordText = UiFactory::AddText(UiFactory::Node(body, "wordText", {0, -70}, {540, 120}), "", 30, kInk);
    w->wordText->raycastTarget = false;

    w->refuseBtn = UiFactory::MakeButton(body->GetTransform(), "refuseBtn", "不要了", {-140, -220}, {230, 86}, "", {0.62f, 0.64f, 0.66f, 1});
    w->acceptBtn = UiFactory::MakeButton(body->GetTransform(), "acceptBtn", "领 取", {140, -220}, {230, 86}, "", {0.3f, 0.75f, 0.4f, 1});
}

REGISTER_TEMPLATE(WindowPathConfig::CAT_RECEIVE_DIAMOND_WINDOW, true, BuildCatReceiveDiamondWindow);

}  // namespace
}  // namespace game
