/*
 * Shows the offline earnings and receives them as part of filling the window. UpdateData reads the
 * time away, starts the ticking clock, writes the amounts and then receives the items, which also
 * yields the optional list of resolved equipment. The accept button uses the stored minutes and
 * that list to choose what follows, so closing with the X skips the effects but not the receipt.
 * The second half builds the window's node tree and hands the widgets to the component that the
 * methods work on.
 */
#include "home/main/OfflineEarnWindow.h"

#include "battle/GameEffectMgr.h"
#include "data/config/GameConfig.h"
#include "data/config/WindowPathConfig.h"
#include "data/svr/OfflineEarnSvr.h"
#include "foundation/StringFormat.h"
#include "framework/AnalysisMgr.h"
#include "framework/WindowMgr.h"
#include "home/battle/MainPageBattleCoinPile.h"
#include "home/common/CommonGetItemDataPage.h"
#include "home/common/CommonUiItem.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Wait.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UiFactory.h"

namespace game {

// The template at the end of the file is registered under the same path constant, so change both
// together.
REGISTER_WINDOW_TYPE(OfflineEarnWindow, WindowPathConfig::OFFLINE_EARN_WINDOW);

namespace {
// Meant for values from 0 up: 7 becomes "07" and 12 stays "12".
std::string TwoDigits(int64_t n) { return n <= 9 ? "0" + std::to_string(n) : std::to_string(n); }

// The flight to the top bar and the pile shrinking to the now empty earnings.
void AfterAccept() {
    // The two effects are independent: if one of the instances does not exist, the other effect
    // still runs.
    if (GameEffectMgr::instance) GameEffectMgr::instance->FlyALittleCoinAndOreEffect();
    if (MainPageBattleCoinPile::instance) MainPageBattleCoinPile::instance->InitCoinPileScale();
}
}  // namespace

std::string OfflineEarnWindow::FormatOfflineTime(int64_t seconds) {
    // Splits off whole hours, then the minutes left over, then the seconds: 3725 gives 1, 2 and 5,
    // shown as "01:02:05".
    const int64_t h = seconds / 3600, m = (seconds % 3600) / 60, s = seconds % 60;
    // The cap is not padded, so it matches the width of the other times only while it has two
    // digits.
    if (h > GameConfig::maxOfflineHour) return Format("{0}:00:00", {std::to_string(GameConfig::maxOfflineHour)});
    return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

void OfflineEarnWindow::AddEvent() {
    if (auto* b = closeBtn.Get()) b->onClick.AddListener([this] { OnCloseClick(); }, this);
    if (auto* b = acceptBtn.Get()) b->onClick.AddListener([this] { OnAcceptBtnClick(); }, this);
}

// The order matters: UpdateUiItem receives the earnings, so the time and the totals have to be
// read from the service before it runs.
void OfflineEarnWindow::UpdateData() {
    OfflineEarnSvr& svr = OfflineEarnSvr::instance();
    curOfflineSec = svr.GetOfflineSec();
    offLineTime = svr.GetOfflineMinute();
    StartIntervalUpdateTimeText();
    UpdateText();
    UpdateUiItem();
}

// Shows the current value, counts one up and schedules itself again, so the first text is the
// value read from the service and the next one comes a second later. Each outside call begins
// another chain on the same counter, so start it once per window.
void OfflineEarnWindow::StartIntervalUpdateTimeText() {
    UpdateTimeText();
    ++curOfflineSec;
    StartWait(platform::Wait::ForSeconds(1), [this] { StartIntervalUpdateTimeText(); });
}

void OfflineEarnWindow::UpdateTimeText() {
    if (platform::Text* t = offlineTimeText.Get()) t->text = FormatOfflineTime(curOfflineSec);
}

void OfflineEarnWindow::UpdateText() {
    OfflineEarnSvr& svr = OfflineEarnSvr::instance();
    // With no whole offline minutes there is no total to show, so the texts give the rate per
    // minute and the button confirms instead of claiming.
    const bool away = offLineTime > 0;
    if (platform::Text* t = getCoinText.Get())
        t->text = away ? std::to_string(svr.GetOfflineTotalGetCoin()) : Format("{0}/min", {std::to_string(svr.GetOfflineEachMinuteGetCoin())});
    if (platform::Text* t = getEnhanceText.Get())
        t->text = away ? std::to_string(svr.GetOfflineTotalGetEnhanceRes())
                       : Format("{0}/min", {std::to_string(svr.GetOfflineEachMinuteGetEnhanceRes())});
    if (platform::Text* t = acceptBtnText.Get()) t->text = away ? "领 取" : "确 定";
}

void OfflineEarnWindow::UpdateUiItem() {
    // Cleared first, so a list left from an earlier fill cannot bring up the resolve page on
    // accept.
    autoResolveNEqGetItemList.reset();
    // Called before the container and template are checked, so the earnings are received even if
    // no cell can be drawn.
    const std::vector<ItemData> items = OfflineEarnSvr::instance().ReceiveOfflineEarn(autoResolveNEqGetItemList);
    platform::GameObject* parent = uiItemContainer.Get();
    if (parent && commonUiItemPrefab) {
        // Cells are only added here, so the container is expected to be empty beforehand.
        for (const ItemData& item : items) {
            platform::GameObject* cell = commonUiItemPrefab->Instantiate(parent->GetTransform());
            if (!cell) continue;
            cell->SetActive(true);
            if (auto* ui = cell->GetComponent<CommonUiItem>()) ui->UpdateData(item);
        }
    }
    if (platform::GameObject* none = noGetResText.Get()) none->SetActive(items.empty());
}

void OfflineEarnWindow::OnAcceptBtnClick() {
    // Without offline minutes nothing flies; the press is still reported and the window still
    // closes.
    if (offLineTime > 0) {
        // The page stays null when nothing was resolved, when there is no window manager or when
        // showing it fails. In those cases the effects run at once instead of being handed to the
        // page as a callback.
        CommonGetItemDataPage* page = autoResolveNEqGetItemList && WindowMgr::instance
                                          ? WindowMgr::instance->Show<CommonGetItemDataPage>(false)
                                          : nullptr;
        // The resolve results first; their confirm flies too, so the flight plays twice then.
        if (page) page->UdpateData("分解获得", &*autoResolveNEqGetItemList, true, AfterAccept);
        else AfterAccept();
    }
    if (AnalysisMgr::instance) AnalysisMgr::instance->AcceptOfflineEarn();
    Close();
}

// ---- template ------------------------------------------------------------------

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

const Color kPanel{0.98f, 0.95f, 0.88f, 1};
const Color kInk{0.35f, 0.22f, 0.1f, 1};

// Labels do not take part in raycasts, so a press on the text reaches whatever lies under it.
platform::Text* Label(GameObject* parent, const std::string& name, const std::string& text, platform::Vec2 pos, platform::Vec2 size,
                      int fontSize, Color color, platform::TextAnchor anchor = platform::TextAnchor::MiddleCenter) {
    platform::Text* t = UiFactory::AddText(UiFactory::Node(parent, name, pos, size), text, fontSize, color, anchor);
    t->raycastTarget = false;
    return t;
}

// An earnings row: the resource's icon, its name and the amount.
platform::Text* EarnRow(GameObject* body, const std::string& name, const std::string& icon, const std::string& label, float y) {
    // The row node gets the suffix "Row", which leaves the plain name to the amount text inside
    // it. That text is returned so the window can fill it later.
    GameObject* row = UiFactory::Node(body, name + "Row", {0, y}, {520, 64});
    UiFactory::AddImage(row, "Texture/widgets/strip_bg")->raycastTarget = false;
    UiFactory::AddImage(UiFactory::Node(row, "icon", {-220, 0}, {60, 60}), icon)->raycastTarget = false;
    Label(row, "label", label, {-110, 0}, {150, 50}, 28, {1, 0.9f, 0.6f, 1});
    return Label(row, name, "0", {110, 0}, {260, 50}, 32, Color::White());
}

void BuildOfflineEarnWindow(GameObject& root) {
    root.GetRectTransform()->Stretch();
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "", {0, 0, 0, 0.6f});
    // Added before the widgets are built, so each one can be stored in its field as soon as it
    // exists.
    auto* w = root.AddComponent<OfflineEarnWindow>();
    GameObject* body = UiFactory::Node(&root, "body", {0, 0}, {640, 900});
    w->body = body->GetTransform();
    UiFactory::AddPanel(UiFactory::Node(body, "panel", {0, 0}, {640, 900}), kPanel);
    GameObject* ribbon = UiFactory::Node(body, "ribbon", {0, 420}, {520, 124});
    UiFactory::AddImage(ribbon, "Texture/widgets/title_ribbon")->raycastTarget = false;
    Label(ribbon, "title", "离线收益", {0, 12}, {400, 70}, 44, {1, 0.95f, 0.8f, 1});

    Label(body, "offlineTimeLabel", "离线时长", {0, 320}, {400, 44}, 28, kInk);
    w->offlineTimeText = Label(body, "offlineTimeText", "00:00:00", {0, 270}, {400, 60}, 48, kInk);
    // Fixed text: keep it in step with GameConfig::maxOfflineHour, which sets the cap in
    // FormatOfflineTime.
    Label(body, "capHint", "最多累计12小时", {0, 225}, {400, 36}, 22, {0.55f, 0.42f, 0.3f, 1});
    w->getCoinText = EarnRow(body, "getCoinText", "Texture/item_icon/coin", "金币", 150);
    w->getEnhanceText = EarnRow(body, "getEnhanceText", "Texture/item_icon/enhance_ore", "强化石", 70);

    GameObject* container = UiFactory::Node(body, "uiItemContainer", {0, -110}, {560, 240});
    // Four columns of 120 with three gaps of 12 take 516 of the container's 560 units of width.
    auto* grid = container->AddComponent<platform::GridLayoutGroup>();
    grid->cellSize = {120, 120};
    grid->spacing = {12, 12};
    grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    grid->childAlignment = platform::TextAnchor::UpperCenter;
    w->uiItemContainer = container;
    w->commonUiItemPrefab = platform::Resources::LoadTemplate(CommonUiItem::kTemplatePath);
    // Sits at the same place as the item container; UpdateUiItem shows it when the item list is
    // empty.
    GameObject* none = UiFactory::Node(body, "noGetResText", {0, -110}, {520, 50});
    Label(none, "Text", "离线时间太短，暂无收益", {0, 0}, {520, 50}, 28, {0.55f, 0.42f, 0.3f, 1});
    w->noGetResText = none;

    w->acceptBtn = UiFactory::MakeButton(body->GetTransform(), "acceptBtn", "领 取", {0, -340}, {300, 96});
    // Unchecked chain: it relies on MakeButton giving the button a child named "Text" that carries
    // the label. UpdateText rewrites this label.
    w->acceptBtnText = w->acceptBtn->GetGameObject()->GetTransform()->Find("Text")->GetGameObject()->GetComponent<platform::Text>();
    w->closeBtn = UiFactory::MakeButton(body->GetTransform(), "closeBtn", "X", {280, 420}, {70, 70}, "", {0.85f, 0.35f, 0.3f, 1});
}

REGISTER_TEMPLATE(WindowPathConfig::OFFLINE_EARN_WINDOW, true, BuildOfflineEarnWindow);

}  // namespace
}  // namespace game
