/*
 * Shows three goods picked by ShopSvr, a countdown to the next redraw, and an advert button that
 * can redraw them early. Init is the full redraw: it fills the cells, sets the countdown and ends
 * in UpdateBtn; it runs again when the countdown ends and after a successful advert refresh.
 * UpdateBtn chooses between the refresh button, the cooldown button and the used-up notice. During
 * a cooldown IntervalUpdateBtnRemainTimeText reschedules itself each second, then hands back to
 * UpdateBtn. The builder at the end creates the object tree and fills the refs, which the methods
 * test before use.
 */
#include "home/main/ShopSelectionModule.h"

#include "data/config/ShopModuleConfig.h"
#include "data/svr/ShopSvr.h"
#include "foundation/AudioEnums.h"
#include "foundation/DateUtil.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"
#include "framework/AdMgr.h"
#include "framework/AnalysisMgr.h"
#include "framework/AudioMgr.h"
#include "framework/RewardAdBtnCdMgr.h"
#include "framework/WindowMgr.h"
#include "home/common/RemainTimeCountDownText.h"
#include "home/main/ShopSelectionItem.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"

namespace game {

namespace {
// Takes null, so callers can pass a ref's Get() straight in.
void SetShown(platform::Component* c, bool shown) {
    if (c) c->GetGameObject()->SetActive(shown);
}
// Shared by both failure paths, no advert manager and a failed advert. It uses nothing of the
// module, so it still works once the module is gone.
void FailToast() {
    if (WindowMgr::instance) WindowMgr::instance->ShowToast("观看广告失败", 1);
}
}  // namespace

void ShopSelectionModule::Awake() {
    // The label's initial text is the pattern with {0} and {1}. It is saved before UpdateBtn
    // writes over it, because a filled label has no placeholders left; Awake therefore has to run
    // before the first UpdateBtn.
    if (platform::Text* t = adRefreshBtnText.Get()) originAdRefreshBtnTextStr = t->text;
    if (auto* b = adRefreshBtn.Get()) b->onClick.AddListener([this] { OnAdRefreshBtnClick(); }, this);
    if (auto* b = adCdBtn.Get()) b->onClick.AddListener([this] { OnCdRefreshBtnClick(); }, this);
}

void ShopSelectionModule::OnDestroy() {
    // The click lambdas hold a bare this and were added with this as their owner, so the same key
    // takes them off before the pointer goes stale.
    for (auto* b : {adRefreshBtn.Get(), adCdBtn.Get()})
        if (b) b->onClick.RemoveListenersOf(this);
}

// The countdown receives this object as its IGetRemainTime, so it and Init read the same service
// value.
int ShopSelectionModule::GetRemainTime() { return ShopSvr::instance().GetRefreshSelectionRemainSec(); }

void ShopSelectionModule::Init() {
    const auto& goods = ShopSvr::instance().GetShopSelectionGoodDatas();
    for (int i = 0; i < kCellCount; ++i) {
        ShopSelectionItem* cell = selectionItems[i].Get();
        // The builder leaves a ref empty when a cell's template could not be instantiated.
        if (!cell) continue;
        // A short list (a damaged save) leaves the cell out rather than reading past the end.
        const bool has = static_cast<size_t>(i) < goods.size() && goods[i];
        cell->GetGameObject()->SetActive(has);
        if (has) cell->UpdateData(goods[i]);
        else DebugLogUtil::LogWarning("ShopSelectionModule: no selection " + std::to_string(i));
    }
    if (RemainTimeCountDownText* countDown = remainTimeCountDownText.Get()) {
        // With no time left the countdown is hidden and given no new end callback, so Init is not
        // asked to run again from here.
        if (GetRemainTime() <= 0) {
            countDown->GetGameObject()->SetActive(false);
        } else {
            countDown->GetGameObject()->SetActive(true);
            // The callback may fire after the module is destroyed. It holds a Ref and asks it
            // again at that moment instead of keeping a bare this.
            platform::Ref<ShopSelectionModule> self(this);
            countDown->UpdateData(platform::Ref<IGetRemainTime>(this), [self] {
                if (ShopSelectionModule* m = self.Get()) m->Init();
            });
        }
    }
    UpdateBtn();
}

void ShopSelectionModule::UpdateBtn() {
    const int left = ShopSvr::instance().GetCurRemainRefreshSelectionTime();
    const bool inCd = RewardAdBtnCdMgr::instance && RewardAdBtnCdMgr::instance->CheckAdBtnIsInCd(AdBtnPosEnum::ShopSelectionsRefresh);
    // The used-up state is tested before the cooldown: with 0 refreshes left the notice shows even
    // if a cooldown is still running.
    if (left <= 0) {
        SetShown(adRefreshBtn.Get(), false);
        SetShown(adCdBtn.Get(), false);
        if (platform::GameObject* none = noAdTimeText.Get()) none->SetActive(true);
        return;
    }
    if (platform::GameObject* none = noAdTimeText.Get()) none->SetActive(false);
    if (inCd) {
        SetShown(adRefreshBtn.Get(), false);
        SetShown(adCdBtn.Get(), true);
        // A label routine may already be pending, and starting a second would leave two chains
        // ticking. The handle must also be empty before the call below: if that finds 0 seconds
        // left, an empty handle makes it return instead of calling UpdateBtn again, which would
        // recurse.
        StopWait(cdLabelRoutine);
        cdLabelRoutine = {};
        IntervalUpdateBtnRemainTimeText();
        return;
    }
    SetShown(adRefreshBtn.Get(), true);
    SetShown(adCdBtn.Get(), false);
    // With 3 refreshes left of a daily 5, the pattern "刷新({0}/{1})" becomes "刷新(3/5)".
    if (platform::Text* t = adRefreshBtnText.Get())
        t->text = Format(originAdRefreshBtnTextStr,
                         {std::to_string(left), std::to_string(ShopModuleConfig::selectionEveryDayMaxRefreshTime)});
}

void ShopSelectionModule::IntervalUpdateBtnRemainTimeText() {
    const int remaining =
        RewardAdBtnCdMgr::instance ? RewardAdBtnCdMgr::instance->GetAdBtnCdRemainSec(AdBtnPosEnum::ShopSelectionsRefresh) : 0;
    if (remaining > 0) {
        if (platform::Text* t = adCdBtnText.Get()) t->text = DateUtil::SecToFormatHourStr(remaining);
        // Each step books the next one, so the handle stays set for as long as the chain runs.
        // From 2 seconds left it writes 2, then 1, then finds 0 and falls through to the end of
        // the cooldown.
        cdLabelRoutine = StartWait(platform::Wait::ForSeconds(1), [this] { IntervalUpdateBtnRemainTimeText(); });
        return;
    }
    // A set handle means a tick brought us here, so the buttons need choosing again. An empty one
    // means UpdateBtn made the call itself and has already set them.
    if (!cdLabelRoutine) return;
    cdLabelRoutine = {};
    UpdateBtn();
}

void ShopSelectionModule::OnAdRefreshBtnClick() {
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(EffectSoundEnum::Click, 1);
    if (AnalysisMgr::instance) AnalysisMgr::instance->ClickRefreshSelectionByAd();
    if (!AdMgr::instance) {
        DebugLogUtil::LogWarning("ShopSelectionModule: no advert manager");
        FailToast();
        return;
    }
    // The advert can outlast this module, so only the last step of the success callback needs it;
    // the service and the cooldown manager are reached without it.
    platform::Ref<ShopSelectionModule> self(this);
    AdMgr::instance->WatchRewardAd(
        [self] {
            // The advert was watched: the redraw counts even if the tab was left meanwhile.
            if (!ShopSvr::instance().WatchAdRefreshSelection()) return;
            // The cooldown starts before Init, because Init ends in UpdateBtn, which asks this
            // manager whether the button is cooling down. A redraw refused by the service starts
            // no cooldown.
            if (RewardAdBtnCdMgr::instance)
                RewardAdBtnCdMgr::instance->WatchRewardAd(AdBtnPosEnum::ShopSelectionsRefresh, ShopModuleConfig::selectionsAdCdSec);
            if (ShopSelectionModule* m = self.Get()) m->Init();
        },
        FailToast);
}

// ---- template ------------------------------------------------------------------

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

platform::Text* Label(GameObject* parent, const std::string& name, const std::string& text, platform::Vec2 pos, platform::Vec2 size,
                      int fontSize, Color color) {
    platform::Text* t = UiFactory::AddText(UiFactory::Node(parent, name, pos, size), text, fontSize, color);
    // Labels lie on top of buttons here; taking them out of the raycast lets the click reach the
    // button.
    t->raycastTarget = false;
    return t;
}

void BuildShopSelectionModule(GameObject& root) {
    root.GetRectTransform()->SetSizeDelta({710, 340});
    UiFactory::AddImage(&root, "Texture/shop/selection_bg")->raycastTarget = false;
    auto* module = root.AddComponent<ShopSelectionModule>();
    Label(&root, "title", "每日精选", {-240, 138}, {200, 50}, 34, {1, 0.95f, 0.82f, 1});
    // Nothing drives it: the countdown beside it tells the time.
    module->remainTimeText = Label(&root, "remainTimeText", "刷新", {-82, 138}, {80, 40}, 24, {1, 0.9f, 0.7f, 1});
    // If the countdown's template is not available its ref stays empty and Init skips that part.
    if (GameObject* cd = platform::Templates::Instantiate(RemainTimeCountDownText::kTemplatePath, root.GetTransform())) {
        cd->SetName("remainTimeCountDownText");
        cd->GetRectTransform()->SetAnchoredPosition({40, 138});
        cd->GetRectTransform()->SetSizeDelta({160, 44});
        module->remainTimeCountDownText = cd->GetComponent<RemainTimeCountDownText>();
    }

    // The refresh button, the cooldown button and the notice share the place right of the title,
    // so UpdateBtn must show just one of them at a time.
    module->adRefreshBtn = UiFactory::MakeButton(root.GetTransform(), "adRefreshBtn", "", {246, 138}, {200, 60}, "", {0.3f, 0.65f, 0.95f, 1});
    UiFactory::AddImage(UiFactory::Node(module->adRefreshBtn->GetGameObject(), "icon", {-70, 1}, {40, 40}), "Texture/chests/ad_mark")
        ->raycastTarget = false;
    module->adRefreshBtnText = Label(module->adRefreshBtn->GetGameObject(), "adRefreshBtnText", "刷新({0}/{1})", {18, 1}, {150, 44}, 26,
                                     Color::White());
    module->adCdBtn = UiFactory::MakeButton(root.GetTransform(), "adCdBtn", "", {246, 138}, {200, 60}, "", {0.62f, 0.64f, 0.66f, 1});
    module->adCdBtnText = Label(module->adCdBtn->GetGameObject(), "adCdBtnText", "00:00:00", {0, 1}, {180, 44}, 26, Color::White());
    GameObject* none = UiFactory::Node(&root, "noAdTimeText", {236, 138}, {220, 50});
    Label(none, "Text", "今日刷新已用完", {0, 0}, {220, 50}, 24, {1, 0.9f, 0.7f, 1});
    module->noAdTimeText = none;
    // Until the first UpdateBtn only the refresh button of the three is showing.
    module->adCdBtn->GetGameObject()->SetActive(false);
    none->SetActive(false);

    for (int i = 0; i < ShopSelectionModule::kCellCount; ++i) {
        GameObject* cell = platform::Templates::Instantiate(ShopSelectionItem::kTemplatePath, root.GetTransform());
        if (!cell) continue;
        cell->SetName("selectionItem" + std::to_string(i));
        // Cells are 228 apart and centred on the panel: x is -228, 0 and 228 for i = 0, 1 and 2.
        cell->GetRectTransform()->SetAnchoredPosition({-228.0f + 228 * i, -26});
        module->selectionItems[i] = cell->GetComponent<ShopSelectionItem>();
    }
}

REGISTER_TEMPLATE(ShopSelectionModule::kTemplatePath, true, BuildShopSelectionModule);

}  // namespace
}  // namespace game
