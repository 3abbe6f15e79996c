/*
 * Drives the shop cat that gives diamonds for free or for an advert, with a limited number of
 * adverts and a cooldown between them. Init reads ShopSvr and picks one of four looks: free,
 * advert ready, advert cooling down, or nothing left. The free and advert clicks open a
 * CatReceiveDiamondWindow, whose events change ShopSvr and call Init again. During a cooldown a
 * routine ticks each second, held in cdRoutine so that a single one runs, and returns to Init at
 * zero. The widgets come from the builder at the end.
 */
#include "home/main/ShopCatModule.h"

#include "data/svr/ShopSvr.h"
#include "foundation/AudioEnums.h"
#include "foundation/DateUtil.h"
#include "framework/AudioMgr.h"
#include "framework/WindowMgr.h"
#include "home/main/CatReceiveDiamondWindow.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"

namespace game {

namespace {
void SetShown(platform::Component* c, bool shown) {
    if (c) c->GetGameObject()->SetActive(shown);
}
void SetShown(platform::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
void ClickSound() {
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(EffectSoundEnum::Click, 1);
}
}  // namespace

void ShopCatModule::Awake() {
    if (auto* b = freeBtn.Get()) b->onClick.AddListener([this] { OnFreeBtnClick(); }, this);
    if (auto* b = adBtn.Get()) b->onClick.AddListener([this] { OnAdBtnClick(); }, this);
    if (auto* b = noAdBtn.Get()) b->onClick.AddListener([this] { OnNoAdBtn(); }, this);
}

// The click handlers hold a bare this, so they must leave the buttons before the module goes. A
// button may already be gone by then, hence the null check.
void ShopCatModule::OnDestroy() {
    for (auto* b : {freeBtn.Get(), adBtn.Get(), noAdBtn.Get()})
        if (b) b->onClick.RemoveListenersOf(this);
}

// Free wins over everything: with free true, the cooldown is not even asked. With free false, 2
// adverts left and a cooldown running, the time strip shows; once the cooldown is over, the same 2
// bring back the advert button and the bubble. With 0 left, noAdBtn and runOutOfRewardTime take
// over.
void ShopCatModule::Init() {
    ShopSvr& shop = ShopSvr::instance();
    const bool free = shop.GetIsCatFree();
    const bool adsLeft = shop.GetWatchAdToGetCatDiamondRemainTime() > 0;
    if (!free && adsLeft && shop.CheckIsReceiveCatAdDiamondInCd()) {
        // The offer buttons keep their looks: the time stands in the bubble's place.
        SetShown(catWordGameObj.Get(), false);
        SetShown(coinPipeGameObj.Get(), false);
        SetShown(time.Get(), true);
        SetShown(runOutOfRewardTime.Get(), false);
        StopStarFlashAnim();
        UpdateRemainTimeTextAndBtnIfHasAdTime();
        // Leaves before the StopWait below, which would cancel the countdown just started.
        return;
    }
    // Another look: a countdown still running has nothing left to count.
    StopWait(cdRoutine);
    cdRoutine = {};
    const bool offer = free || adsLeft;
    SetShown(freeBtn.Get(), free);
    SetShown(adBtn.Get(), !free && adsLeft);
    SetShown(noAdBtn.Get(), !offer);
    SetShown(catWordGameObj.Get(), offer);
    SetShown(coinPipeGameObj.Get(), offer);
    SetShown(time.Get(), false);
    SetShown(runOutOfRewardTime.Get(), !offer);
    if (offer) PlayStarFlashAnim();
    else StopStarFlashAnim();
}

void ShopCatModule::PlayStarFlashAnim() { SetShown(flashStarContainer.Get(), true); }
void ShopCatModule::StopStarFlashAnim() { SetShown(flashStarContainer.Get(), false); }

void ShopCatModule::UpdateRemainTimeTextAndBtnIfHasAdTime() {
    // One routine at a time: a second would call Init twice at zero.
    StopWait(cdRoutine);
    cdRoutine = {};
    IntervalUpdateRemainTimeText();
}

// Reads the remaining time afresh on each tick, so late ticks do not add up to a wrong display.
// From 2 seconds left it shows 2, then 1, and the third call finds 0 and redraws the module.
void ShopCatModule::IntervalUpdateRemainTimeText() {
    const int remaining = ShopSvr::instance().GetCatAdDiamondCdTime();
    if (remaining > 0) {
        if (platform::Text* t = timeText.Get()) t->text = DateUtil::SecToFormatHourStr(remaining);
        cdRoutine = StartWait(platform::Wait::ForSeconds(1), [this] { IntervalUpdateRemainTimeText(); });
        return;
    }
    // Empty on the first call, which comes straight from Init through
    // UpdateRemainTimeTextAndBtnIfHasAdTime; going back into Init from there could recurse without
    // end if the service reported a cooldown with 0 left. On later ticks the handle of the wait
    // that just fired is still stored, which tells the two cases apart.
    if (!cdRoutine) return;
    cdRoutine = {};
    Init();
}

void ShopCatModule::OnFreeBtnClick() {
    ClickSound();
    auto* w = WindowMgr::instance ? WindowMgr::instance->Show<CatReceiveDiamondWindow>(false) : nullptr;
    if (!w) return;
    w->UpdateData(false, ShopSvr::instance().GetCatDiamondNum());
    // OnDestroy takes listeners off the three buttons and not off this window, so the handler may
    // run after the module is gone. The Ref then yields null and the redraw alone is skipped.
    platform::Ref<ShopCatModule> self(this);
    w->acceptEvent.AddListener(this, "accept", [self] {
        ShopSvr::instance().AcceptFreeCatDiamond();
        if (ShopCatModule* cat = self.Get()) cat->Init();
    });
}

// The button can stay on screen during a cooldown, so the click has to check for one itself and
// answers with a toast.
void ShopCatModule::OnAdBtnClick() {
    ClickSound();
    ShopSvr& shop = ShopSvr::instance();
    if (shop.CheckIsReceiveCatAdDiamondInCd()) {
        if (WindowMgr::instance) WindowMgr::instance->ShowToast("广告冷却中", 1);
        return;
    }
    auto* w = WindowMgr::instance ? WindowMgr::instance->Show<CatReceiveDiamondWindow>(false) : nullptr;
    if (!w) return;
    w->UpdateData(true, shop.GetCatDiamondNum());
    // The grant must not depend on this page: the tab may be left while the advert plays.
    platform::Ref<ShopCatModule> self(this);
    w->acceptEvent.AddListener(this, "accept", [self] {
        ShopSvr::instance().AcceptAdCatDiamond();
        if (ShopCatModule* cat = self.Get()) cat->Init();
    });
    w->refuseEvent.AddListener(this, "refuse", [self] {
        ShopSvr::instance().RefuseAdCatDiamond();
        if (ShopCatModule* cat = self.Get()) cat->Init();
    });
}

void ShopCatModule::OnNoAdBtn() {
    ClickSound();
    if (WindowMgr::instance) WindowMgr::instance->ShowToast("今日领取钻石次数已用尽", 1);
}

// ---- template ------------------------------------------------------------------

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

const Color kInk{0.35f, 0.22f, 0.1f, 1};

platform::Text* Label(GameObject* parent, const std::string& name, const std::string& text, platform::Vec2 pos, platform::Vec2 size,
                      int fontSize, Color color) {
    platform::Text* t = UiFactory::AddText(UiFactory::Node(parent, name, pos, size), text, fontSize, color);
    t->raycastTarget = false;
    return t;
}

// Pictures let clicks through: the advert mark lies on top of adBtn and would otherwise cover part
// of it.
platform::Image* Picture(GameObject* parent, const std::string& name, const std::string& sprite, platform::Vec2 pos, platform::Vec2 size) {
    platform::Image* img = UiFactory::AddImage(UiFactory::Node(parent, name, pos, size), sprite);
    img->raycastTarget = false;
    return img;
}

void BuildShopCatModule(GameObject& root) {
    root.GetRectTransform()->SetSizeDelta({710, 240});
    UiFactory::AddImage(&root, "Texture/shop/cat_bg")->raycastTarget = false;
    auto* cat = root.AddComponent<ShopCatModule>();
    Picture(&root, "cat", "Texture/shop/cat", {-225, 0}, {220, 220});

    GameObject* stars = UiFactory::Node(&root, "flashStarContainer", {-225, 0}, {260, 240});
    Picture(stars, "star1", "Texture/shop/flash_star", {-95, 80}, {44, 44});
    Picture(stars, "star2", "Texture/shop/flash_star", {100, 70}, {34, 34});
    Picture(stars, "star3", "Texture/shop/flash_star", {110, -60}, {40, 40});
    cat->flashStarContainer = stars;
    GameObject* pile = UiFactory::Node(&root, "coinPipeGameObj", {-110, -70}, {120, 84});
    UiFactory::AddImage(pile, "Texture/shop/coin_pipe")->raycastTarget = false;
    cat->coinPipeGameObj = pile;

    GameObject* bubble = UiFactory::Node(&root, "catWordGameObj", {120, 48}, {400, 116});
    UiFactory::AddImage(bubble, "Texture/shop/cat_bubble")->raycastTarget = false;
    Label(bubble, "word", "喵~ 我这里有钻石哦！", {8, 4}, {340, 60}, 28, kInk);
    cat->catWordGameObj = bubble;

    // The time strip, the bubble and runOutOfRewardTime share the spot at {120, 48}; Init leaves
    // exactly one of them visible.
    GameObject* time = UiFactory::Node(&root, "time", {120, 48}, {400, 100});
    UiFactory::AddImage(time, "Texture/widgets/strip_bg")->raycastTarget = false;
    Label(time, "label", "下次领取", {0, 22}, {360, 40}, 26, {1, 0.9f, 0.6f, 1});
    cat->timeText = Label(time, "timeText", "00:00:00", {0, -18}, {360, 50}, 36, Color::White());
    cat->time = time;
    GameObject* runOut = UiFactory::Node(&root, "runOutOfRewardTime", {120, 48}, {400, 100});
    UiFactory::AddImage(runOut, "Texture/widgets/strip_bg")->raycastTarget = false;
    Label(runOut, "label", "今天的钻石都送完啦，明天再来吧", {0, 0}, {380, 60}, 26, {1, 0.92f, 0.75f, 1});
    cat->runOutOfRewardTime = runOut;

    // The three buttons lie on top of each other at {120, -66}; outside a cooldown Init shows
    // exactly one.
    cat->freeBtn = UiFactory::MakeButton(root.GetTransform(), "freeBtn", "免费领取", {120, -66}, {280, 86}, "", {0.3f, 0.75f, 0.4f, 1});
    cat->adBtn = UiFactory::MakeButton(root.GetTransform(), "adBtn", "", {120, -66}, {280, 86}, "", {0.3f, 0.65f, 0.95f, 1});
    Picture(cat->adBtn->GetGameObject(), "icon", "Texture/chests/ad_mark", {-86, 2}, {56, 56});
    Label(cat->adBtn->GetGameObject(), "label", "领取钻石", {26, 2}, {180, 60}, 32, Color::White());
    cat->noAdBtn = UiFactory::MakeButton(root.GetTransform(), "noAdBtn", "明日再来", {120, -66}, {280, 86}, "", {0.62f, 0.64f, 0.66f, 1});
    // A new player's look until Init.
    for (platform::Button* b : {cat->adBtn.Get(), cat->noAdBtn.Get()}) b->GetGameObject()->SetActive(false);
    time->SetActive(false);
    runOut->SetActive(false);
}

REGISTER_TEMPLATE(ShopCatModule::kTemplatePath, true, BuildShopCatModule);

}  // namespace
}  // namespace game
