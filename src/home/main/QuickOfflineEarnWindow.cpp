/*
 * Offers instant offline earnings, either free or after an advert, and passes the received items
 * to a congratulation page. Awake keeps the texts with their placeholders; UpdateData fills them
 * from OfflineEarnSvr and lets UpdateBtn pick the button to offer, so Awake has to come before
 * UpdateData. Both ways of claiming close the window and end in ShowItems. The builder at the
 * bottom makes the widgets and wires them into the fields that these methods read through null
 * checks.
 */
#include "home/main/QuickOfflineEarnWindow.h"

#include "battle/GameEffectMgr.h"
#include "data/config/GameConfig.h"
#include "data/config/WindowPathConfig.h"
#include "data/svr/OfflineEarnSvr.h"
#include "data/svr/RedPointSvr.h"
#include "foundation/StringFormat.h"
#include "framework/AnalysisMgr.h"
#include "framework/TimeMgr.h"
#include "framework/WindowMgr.h"
#include "home/common/RewardAdCdBtn.h"
#include "home/main/ShopPageOpenGoldChestCongratulationPage.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"

namespace game {

REGISTER_WINDOW_TYPE(QuickOfflineEarnWindow, WindowPathConfig::QUICK_OFFLINE_EARN_WINDOW);

namespace {
// Replaces the first "{0}" and returns the text unchanged if there is none. The npos check matters
// because std::string::replace throws for a position past the end.
std::string Fill(const std::string& text, const std::string& value) {
    std::string out = text;
    const size_t at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, value);
    return out;
}
void SetShown(platform::Component* c, bool shown) {
    if (c) c->GetGameObject()->SetActive(shown);
}
}  // namespace

// Copies the texts while they still hold "{0}". If UpdateData wrote first, the placeholder would
// be gone and later values could not be filled in.
void QuickOfflineEarnWindow::Awake() {
    if (platform::Text* t = offlineTipsText.Get()) offlineTipsTemplate_ = t->text;
    if (platform::Text* t = remainTimeText.Get()) remainTimeTemplate_ = t->text;
    if (platform::Text* t = recoverTimeText.Get()) recoverTimeTemplate_ = t->text;
    WindowBase::Awake();
}

void QuickOfflineEarnWindow::AddEvent() {
    if (auto* b = closeBtn.Get()) b->onClick.AddListener([this] { Close(); }, this);
    if (RewardAdCdBtn* ad = rewardAdCdBtn.Get()) {
        ad->watchAdSuccess.AddListener(this, &QuickOfflineEarnWindow::OnWatchAdSuccess);
        ad->onClick.AddListener(this, &QuickOfflineEarnWindow::RewardBtnOnClick);
    }
    if (auto* b = freeQuickOfflineEarnBtn.Get()) b->onClick.AddListener([this] { OnFreeQuickOfflineEarnBtnClick(); }, this);
}

// Repeated calls give correct texts, since each is rebuilt from its kept template and not from
// what is on screen. The red point is cleared as soon as the offer is shown, even if nothing is
// claimed.
void QuickOfflineEarnWindow::UpdateData() {
    RedPointSvr::instance().CleanQuickOfflineEarnRedPoint();
    OfflineEarnSvr& svr = OfflineEarnSvr::instance();
    if (platform::Text* t = offlineTipsText.Get()) t->text = Fill(offlineTipsTemplate_, std::to_string(svr.GetQuickOfflineEarnMinute()));
    if (platform::Text* t = remainTimeText.Get()) t->text = Fill(remainTimeTemplate_, std::to_string(svr.GetTodayRemainQuickOfflineEarnTime()));
    // An hour of 5 becomes "05:00" here, and the line then reads "每日05:00重置次数".
    if (platform::Text* t = recoverTimeText.Get())
        t->text = Fill(recoverTimeTemplate_, Format("0{0}:00", {std::to_string(GameConfig::everyDayRefreshDataOClock)}));
    UpdateBtn();
}

// The free payment comes first: while it is available, the advert button and its two texts stay
// hidden even with advert turns left. With no free payment and 2 turns left, adLeft is true and
// the advert parts replace the free button. With 0 turns the return skips the advert setup and its
// statistics.
void QuickOfflineEarnWindow::UpdateBtn() {
    OfflineEarnSvr& svr = OfflineEarnSvr::instance();
    const bool free = svr.GetIsHasFreeQuickOfflineEarn();
    const bool adLeft = !free && svr.GetTodayRemainQuickOfflineEarnTime() > 0;
    SetShown(freeQuickOfflineEarnBtn.Get(), free);
    SetShown(rewardAdCdBtn.Get(), adLeft);
    SetShown(remainTimeText.Get(), adLeft);
    SetShown(resetTimeTipsText.Get(), adLeft);
    if (!adLeft) return;
    if (RewardAdCdBtn* ad = rewardAdCdBtn.Get()) ad->UpdateData(AdBtnPosEnum::QuickOfflineEarn, "领 取");
    if (AnalysisMgr::instance) AnalysisMgr::instance->ShowQuickOffLineEarnAdBtn();
}

void QuickOfflineEarnWindow::RewardBtnOnClick() {
    if (AnalysisMgr::instance) AnalysisMgr::instance->ClickQuickOffLineEarnAdBtn();
}

void QuickOfflineEarnWindow::OnFreeQuickOfflineEarnBtnClick() {
    const std::vector<ItemData> items = OfflineEarnSvr::instance().ReceiveFreeQuickOfflineEarn();
    Close();
    ShowItems(items);
}

void QuickOfflineEarnWindow::OnWatchAdSuccess() {
    Close();
    ShowItems(OfflineEarnSvr::instance().ReceiveAdQuickOfflineEarn());
}

// Displays items that the callers have already received from OfflineEarnSvr, so a missing manager,
// template or page component skips the display and nothing else.
void QuickOfflineEarnWindow::ShowItems(const std::vector<ItemData>& items) {
    if (!WindowMgr::instance || !congratulationPage) return;
    platform::GameObject* go = WindowMgr::instance->ShowPage(congratulationPage, false);
    auto* page = go ? go->GetComponent<ShopPageOpenGoldChestCongratulationPage>() : nullptr;
    if (!page) return;
    // The callbacks capture nothing because this window is already closed when they run; each
    // looks its manager up again at that moment.
    page->UpdateData(items, [] {
        if (TimeMgr::instance)
            TimeMgr::instance->DelayDo(0.2f, [] {
                if (GameEffectMgr::instance) GameEffectMgr::instance->FlyManyOreAndCoinEffect();
            });
    });
}

// ---- template ------------------------------------------------------------------

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

const Color kPanel{0.98f, 0.95f, 0.88f, 1};
const Color kInk{0.35f, 0.22f, 0.1f, 1};

platform::Text* Label(GameObject* parent, const std::string& name, const std::string& text, platform::Vec2 pos, platform::Vec2 size,
                      int fontSize, Color color = kInk) {
    platform::Text* t = UiFactory::AddText(UiFactory::Node(parent, name, pos, size), text, fontSize, color);
    t->raycastTarget = false;
    return t;
}

// Positions are offsets from the parent's centre. The body is 720 high, so its top edge lies at
// 360; the ribbon, 124 high at 340, reaches from 278 to 402 and straddles that edge.
void BuildQuickOfflineEarnWindow(GameObject& root) {
    root.GetRectTransform()->Stretch();
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "", {0, 0, 0, 0.6f});
    auto* w = root.AddComponent<QuickOfflineEarnWindow>();
    GameObject* body = UiFactory::Node(&root, "body", {0, 0}, {620, 720});
    w->body = body->GetTransform();
    UiFactory::AddPanel(UiFactory::Node(body, "panel", {0, 0}, {620, 720}), kPanel);
    GameObject* ribbon = UiFactory::Node(body, "ribbon", {0, 340}, {520, 124});
    UiFactory::AddImage(ribbon, "Texture/widgets/title_ribbon")->raycastTarget = false;
    Label(ribbon, "title", "快速挂机", {0, 12}, {400, 70}, 44, {1, 0.95f, 0.8f, 1});
    w->closeBtn = UiFactory::MakeButton(body->GetTransform(), "closeBtn", "X", {280, 340}, {70, 70}, "", {0.85f, 0.35f, 0.3f, 1});

    UiFactory::AddImage(UiFactory::Node(body, "icon", {0, 170}, {150, 150}), "Texture/home/btn_quick_offline")->raycastTarget = false;
    w->offlineTipsText = Label(body, "offlineTipsText", "立即获得{0}分钟的挂机收益", {0, 50}, {560, 50}, 30);
    w->recoverTimeText = Label(body, "recoverTimeText", "每日{0}重置次数", {0, 0}, {560, 40}, 24, {0.55f, 0.42f, 0.3f, 1});
    w->remainTimeText = Label(body, "remainTimeText", "今日剩余次数：{0}", {0, -60}, {560, 44}, 28);
    w->resetTimeTipsText = Label(body, "resetTimeTipsText", "观看广告即可领取", {0, -105}, {560, 36}, 22, {0.55f, 0.42f, 0.3f, 1});
    w->noWatchRewardTimeText = Label(body, "noWatchRewardTimeText", "今日次数已用完", {0, -60}, {560, 44}, 28);
    w->noWatchRewardTimeText->GetGameObject()->SetActive(false);

    // Shares its place with the advert button made next; UpdateBtn shows at most one of them.
    w->freeQuickOfflineEarnBtn =
        UiFactory::MakeButton(body->GetTransform(), "freeQuickOfflineEarnBtn", "免费领取", {0, -230}, {300, 96}, "", {0.4f, 0.78f, 0.4f, 1});
    GameObject* ad = platform::Templates::Instantiate(RewardAdCdBtn::kTemplatePath, body->GetTransform());
    if (ad) {
        ad->SetName("rewardAdCdBtn");
        ad->GetRectTransform()->SetAnchoredPosition({0, -230});
        w->rewardAdCdBtn = ad->GetComponent<RewardAdCdBtn>();
    }
    w->congratulationPage = platform::Resources::LoadTemplate(WindowPathConfig::CONGRATULATION_GET_ITEM_PAGE);
}

REGISTER_TEMPLATE(WindowPathConfig::QUICK_OFFLINE_EARN_WINDOW, true, BuildQuickOfflineEarnWindow);

}  // namespace
}  // namespace game
