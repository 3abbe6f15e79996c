/*
 * Chooses which one of five gold chest buttons shows, and opens the reward page once a chest has
 * been granted. UpdateBtn is the hub: it runs on Init, when the cooldown reaches zero and when the
 * reward page closes. The free, ticket and advert paths all end in OpenGoldChestPage, which reads
 * the reward from the shop service, so the granting call has to come before it.
 */
#include "home/main/ShopEqChestModuleGoldItem.h"

#include "data/svr/ShopSvr.h"
#include "foundation/AudioEnums.h"
#include "foundation/DateUtil.h"
#include "foundation/DebugLogUtil.h"
#include "framework/AdMgr.h"
#include "framework/AnalysisMgr.h"
#include "framework/AudioMgr.h"
#include "framework/RewardAdBtnCdMgr.h"
#include "framework/WindowMgr.h"
#include "home/main/ShopPageOpenGoldChestPage.h"
#include "platform/scene/GameObject.h"

namespace game {

using platform::Ref;

namespace {
void SetShown(platform::Component* c, bool shown) {
    if (c) c->GetGameObject()->SetActive(shown);
}
void ClickSound() {
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(EffectSoundEnum::Click, 1);
}
// With no cooldown manager the advert counts as ready, so its button shows.
bool AdInCd() {
    return RewardAdBtnCdMgr::instance && RewardAdBtnCdMgr::instance->CheckAdBtnIsInCd(AdBtnPosEnum::ShopGoldChest);
}
}  // namespace

// The cooldown and none-left buttons get no listener: they only inform.
void ShopEqChestModuleGoldItem::Awake() {
    if (auto* b = freeBtn.Get()) b->onClick.AddListener([this] { OnFreeBtnClick(); }, this);
    if (auto* b = ticketBtn.Get()) b->onClick.AddListener([this] { OnTicketBtnClick(); }, this);
    if (auto* b = adBtn.Get()) b->onClick.AddListener([this] { OnAdBtnClick(); }, this);
}

void ShopEqChestModuleGoldItem::OnDisable() {
    // Waits end with the object's deactivation: the next UpdateBtn starts the countdown again.
    counting_ = false;
}

void ShopEqChestModuleGoldItem::OnDestroy() {
    for (auto* b : {freeBtn.Get(), ticketBtn.Get(), adBtn.Get()})
        if (b) b->onClick.RemoveListenersOf(this);
}

// The order of the tests is the priority. A player with both a free chest and a ticket sees the
// free button, so the ticket is kept; with no adverts left today, none-left wins even while a
// cooldown runs, and no countdown starts.
void ShopEqChestModuleGoldItem::UpdateBtn() {
    ShopSvr& shop = ShopSvr::instance();
    enum class Row { Free, Ticket, NoneLeft, Cooldown, Ad };
    Row row = Row::Ad;
    if (shop.GetIsHasFreeGoldChest()) row = Row::Free;
    else if (shop.CheckIsGoldChestTicketEnough()) row = Row::Ticket;
    else if (shop.GetWatchAdToOpenGoldChestRemainTime() <= 0) row = Row::NoneLeft;
    else if (AdInCd()) row = Row::Cooldown;
    SetShown(freeBtn.Get(), row == Row::Free);
    SetShown(ticketBtn.Get(), row == Row::Ticket);
    SetShown(adBtn.Get(), row == Row::Ad);
    SetShown(adInCdBtn.Get(), row == Row::Cooldown);
    SetShown(noAdTimeBtn.Get(), row == Row::NoneLeft);
    // Comes last because the cooldown may end between the test above and the first reading; the
    // countdown then calls UpdateBtn again, and that inner pass must have the final word on the
    // buttons.
    if (row == Row::Cooldown) StartAdBtnCountDown();
}

void ShopEqChestModuleGoldItem::StartAdBtnCountDown() {
    // One routine at a time: a refresh during the cooldown restarts it.
    StopWait(countDown_);
    // Set before the first reading, since only a set flag lets a reading of zero go on to
    // UpdateBtn.
    counting_ = true;
    IntervalUpdateRemainTimeText();
}

// Asks the manager anew at each step instead of counting down itself, so a late wait cannot make
// the text drift. With 3 seconds left it draws 3, 2 and 1, and the fourth call finds zero and
// refreshes the buttons.
void ShopEqChestModuleGoldItem::IntervalUpdateRemainTimeText() {
    const int remaining =
        RewardAdBtnCdMgr::instance ? RewardAdBtnCdMgr::instance->GetAdBtnCdRemainSec(AdBtnPosEnum::ShopGoldChest) : 0;
    if (remaining > 0) {
        if (auto* t = remainMainTimeText.Get()) t->text = DateUtil::SecToFormatMinStr(remaining);
        countDown_ = StartWait(platform::Wait::ForSeconds(kCountDownStep), [this] { IntervalUpdateRemainTimeText(); });
        return;
    }
    // A call outside a running countdown ends here and refreshes nothing.
    if (!counting_) return;
    // Flag and handle are cleared before UpdateBtn, which may start a new countdown; clearing them
    // afterwards would wipe that one out.
    counting_ = false;
    countDown_ = {};
    UpdateBtn();
}

// The service decides whether the free chest is still due; on a refusal no page opens and the
// buttons stay as they are.
void ShopEqChestModuleGoldItem::OnFreeBtnClick() {
    ClickSound();
    if (ShopSvr::instance().ReceiveFreeGoldChest()) ShowOpenGoldChestPage();
}

void ShopEqChestModuleGoldItem::OnTicketBtnClick() {
    ClickSound();
    if (ShopSvr::instance().OpenGoldChestByTicket()) ShowOpenGoldChestPage();
    else DebugLogUtil::Log("不够券");
}

void ShopEqChestModuleGoldItem::OnAdBtnClick() {
    ClickSound();
    // Reported for each press, before it is known whether an advert can be shown.
    if (AnalysisMgr::instance) AnalysisMgr::instance->ClickShopGoldChest();
    auto fail = [] {
        if (WindowMgr::instance) WindowMgr::instance->ShowToast("观看广告失败", 1);
    };
    if (!AdMgr::instance) {
        DebugLogUtil::LogWarning("ShopEqChestModuleGoldItem: no advert manager");
        fail();
        return;
    }
    // The component may be destroyed while the advert plays, so the callback holds a checked
    // reference and its own share of the page template.
    Ref<ShopEqChestModuleGoldItem> self(this);
    AdMgr::instance->WatchRewardAd(
        [self, prefab = openChestPagePrefab] {
            // The use is counted and the cooldown started before the page opens, so the refresh on
            // its closing sees both.
            ShopSvr::instance().WatchAdToOpenGoldChest();
            if (RewardAdBtnCdMgr::instance)
                RewardAdBtnCdMgr::instance->WatchRewardAd(AdBtnPosEnum::ShopGoldChest, RewardAdCdTime::SHOP_GOLD_CHEST_AD_CD);
            // The advert was watched and counted: the chest opens even if the shop tab was left meanwhile.
            if (ShopEqChestModuleGoldItem* item = self.Get()) item->ShowOpenGoldChestPage();
            else OpenGoldChestPage(prefab, nullptr);
        },
        fail);
}

ShopPageOpenGoldChestPage* ShopEqChestModuleGoldItem::ShowOpenGoldChestPage() { return OpenGoldChestPage(openChestPagePrefab, this); }

// Static, so that it also works once the component is gone; a null item means there are no buttons
// to refresh on close.
ShopPageOpenGoldChestPage* ShopEqChestModuleGoldItem::OpenGoldChestPage(const std::shared_ptr<const platform::TemplateAsset>& prefab,
                                                                        ShopEqChestModuleGoldItem* item) {
    if (!WindowMgr::instance) return nullptr;
    platform::GameObject* go = WindowMgr::instance->ShowPage(prefab, false);
    auto* page = go ? go->GetComponent<ShopPageOpenGoldChestPage>() : nullptr;
    if (!page) {
        DebugLogUtil::LogError("ShopEqChestModuleGoldItem: no gold chest page");
        if (go) platform::Destroy(go);
        return nullptr;
    }
    page->UpdateData(ShopSvr::instance().GetGoldChestReward());
    // The buttons may be gone before the page closes (the shop tab left).
    if (item) {
        Ref<ShopEqChestModuleGoldItem> self(item);
        page->onPageClose.AddListener(item, "UpdateBtn", [self] {
            if (self) self->UpdateBtn();
        });
    }
    return page;
}

}  // namespace game
