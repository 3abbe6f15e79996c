/*
 * Lets the player pick several spare pieces, previews their combined refund and breaks them down
 * together. UpdateData builds one cell per eligible piece; single clicks and the one-click button
 * both go through OnEqUiItemSelect, which keeps curSelectingEqUiItemList in step with the cells'
 * own marks. The preview and the confirm step read their pieces from that list through
 * GetSelectingEqData. After a confirm the cells are thrown away and the list is built again from
 * the owned equipment.
 */
#include "home/equipment/EqResolveWindow.h"

#include <algorithm>
#include <optional>

#include "data/config/WindowPathConfig.h"
#include "data/svr/EqSvr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumExpond.h"
#include "foundation/ItemIdEnum.h"
#include "framework/TexMgr.h"
#include "framework/WindowMgr.h"
#include "home/common/CommonGetItemDataPage.h"
#include "home/equipment/EqRefundWindowLook.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"

namespace game {

namespace {
void SetShown(platform::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

// The first fill. UpdateData only adds cells, so a later caller has to remove the old ones first,
// as OnConfirmBtnClick does.
void EqResolveWindow::Start() { UpdateData(); }

void EqResolveWindow::AddEvent() {
    if (auto* b = oneBtnSelectbtn.Get()) b->onClick.AddListener([this] { OnOneClickPickBtnClick(); }, this);
    if (auto* b = resolveBtn.Get()) b->onClick.AddListener([this] { OnConfirmBtnClick(); }, this);
    if (auto* b = closeBtn.Get()) b->onClick.AddListener([this] { OnClickBtnClick(); }, this);
    if (auto* b = infoBtn.Get()) b->onClick.AddListener([this] { OnClickBtnInfoBtn(); }, this);
}

void EqResolveWindow::RemoveEvent() {
    // The one-click button has its own type; the cast gives the braced list a single element type,
    // without which it wouldn't compile.
    for (platform::Button* b : {static_cast<platform::Button*>(oneBtnSelectbtn.Get()), resolveBtn.Get(), closeBtn.Get(), infoBtn.Get()})
        if (b) b->onClick.RemoveListenersOf(this);
    WindowBase::RemoveEvent();
}

void EqResolveWindow::UpdateData() {
    EqSvr& eq = EqSvr::instance();
    std::vector<std::shared_ptr<EqData>> list = eq.ListOwnEqData(false, true);
    // Goes from the end so that erasing doesn't shift entries still to be checked.
    for (size_t i = list.size(); i-- > 0;) {
        const auto& piece = list[i];
        // The order matters: piece and userItem are tested before the uuId is read through them. A
        // piece being worn is dropped whatever its quality, so it can't be broken down from here.
        const bool keep = piece && piece->userItem && EnumExpond::IsQualityCanResolve(ItemIdEnum::GetItemQuality(piece->itemId)) &&
                          !eq.CheckIsUUidWearing(piece->userItem->uuId);
        if (!keep) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The message and the one-click button are opposites: with an empty list the text shows and
    // the button is disabled.
    if (auto* t = noCanResolveTipsText.Get()) t->GetGameObject()->SetActive(list.empty());
    if (auto* b = oneBtnSelectbtn.Get()) b->SwitchState(!list.empty());
    for (const auto& piece : list) GenItem(piece);
    UpdateGetResContainer();
}

void EqResolveWindow::GenItem(std::shared_ptr<EqData> eqData) {
    platform::GameObject* go = platform::Templates::Instantiate(eqUiItemPrefab, container.Get());
    EqUiItem* cell = go ? go->GetComponent<EqUiItem>() : nullptr;
    // Nothing enters eqUiItemList on failure, so the list holds only cells that were really made;
    // a half-made object is destroyed.
    if (!cell) {
        DebugLogUtil::LogError("EqResolveWindow: no cell template at " + eqUiItemPrefab);
        if (go) platform::Destroy(go);
        return;
    }
    cell->UpdateData(std::move(eqData), this);
    go->SetActive(true);
    eqUiItemList.emplace_back(cell);
}

void EqResolveWindow::HandleEqUiItemBeClick(std::shared_ptr<EqData>, EqUiItem* eqUiItem) {
    if (!eqUiItem) return;
    // Each click flips the mark, so a second click takes the piece out again. The line below reads
    // the mark after the flip and passes on the new state.
    eqUiItem->SwitchSelectState(!eqUiItem->isSelecting);
    OnEqUiItemSelect(eqUiItem, eqUiItem->isSelecting, true);
}

void EqResolveWindow::OnEqUiItemSelect(EqUiItem* eqUiItem, bool isSelect, bool isNeedToUpdateGetRes) {
    auto same = [eqUiItem](const platform::Ref<EqUiItem>& c) { return c.Get() == eqUiItem; };
    if (isSelect) {
        // Keeps each cell in the list at most once. Picking a piece by hand and then pressing
        // one-click would otherwise enter it twice and hand it to the resolve call twice.
        if (std::none_of(curSelectingEqUiItemList.begin(), curSelectingEqUiItemList.end(), same))
            curSelectingEqUiItemList.emplace_back(eqUiItem);
    } else {
        std::erase_if(curSelectingEqUiItemList, same);
    }
    // Bulk callers pass false and refresh once themselves.
    if (isNeedToUpdateGetRes) UpdateGetResContainer();
}

std::vector<std::shared_ptr<EqData>> EqResolveWindow::GetSelectingEqData() const {
    std::vector<std::shared_ptr<EqData>> pieces;
    // Cells that are gone or hold no piece are left out, so the result can be shorter than the
    // pick list.
    for (const auto& c : curSelectingEqUiItemList)
        if (EqUiItem* cell = c.Get(); cell && cell->eqData) pieces.push_back(cell->eqData);
    return pieces;
}

// Adds to the pick and never clears it, so pressing it again changes nothing. The refund is worked
// out once after the loop: 20 cells cost one calculation, not 20.
void EqResolveWindow::OnOneClickPickBtnClick() {
    for (const auto& c : eqUiItemList) {
        EqUiItem* cell = c.Get();
        if (!cell) continue;
        cell->SwitchSelectState(true);
        OnEqUiItemSelect(cell, true, false);
    }
    UpdateGetResContainer();
}

void EqResolveWindow::UpdateGetResContainer() {
    const std::vector<std::shared_ptr<EqData>> selected = GetSelectingEqData();
    // With nothing picked the service isn't asked; the empty refund hides all the cells below.
    const std::vector<ItemData> refund = selected.empty() ? std::vector<ItemData>{} : EqSvr::instance().GetEqResolveGetRes(selected);
    for (size_t i = 0; i < commonUiItemList.size(); ++i) {
        CommonUiItem* cell = commonUiItemList[i].Get();
        if (!cell) continue;
        if (i < refund.size()) cell->UpdateData(refund[i]);
        cell->GetGameObject()->SetActive(i < refund.size());
    }
}

void EqResolveWindow::OnConfirmBtnClick() {
    // Taken before any cell is destroyed; the shared pointers keep the pieces alive after their
    // cells have gone.
    const std::vector<std::shared_ptr<EqData>> selected = GetSelectingEqData();
    if (selected.empty()) return;
    const std::vector<ItemData> refund = EqSvr::instance().ResolveEq(selected).value_or(std::vector<ItemData>{});
    // All cells go, not just the picked ones, because UpdateData creates a cell for every piece
    // that remains and would otherwise double them.
    for (const auto& c : eqUiItemList)
        if (EqUiItem* cell = c.Get()) platform::Destroy(cell->GetGameObject());
    eqUiItemList.clear();
    // Cleared before the refresh, so that no destroyed cell counts as picked.
    curSelectingEqUiItemList.clear();
    UpdateGetResContainer();
    UpdateData();
    if (auto* page = WindowMgr::instance ? WindowMgr::instance->Show<CommonGetItemDataPage>(false) : nullptr)
        page->UdpateData(kTitle, &refund, false, nullptr);
}

void EqResolveWindow::OnClickBtnClick() { Close(); }

void EqResolveWindow::OnClickBtnInfoBtn() { SetShown(uiTips.Get(), true); }

// ---- template ------------------------------------------------------------------------------

namespace {

using platform::GameObject;
using platform::UiFactory;

REGISTER_WINDOW_TYPE(EqResolveWindow, WindowPathConfig::EQ_RESOLVE_WINDOW);

void BuildEqResolveWindow(GameObject& root) {
    eqrefundlook::Frame f = eqrefundlook::Build(root, "装备分解",
                                                "分解普通品质的装备可获得金币和突破石，\n强化过的装备还会返还强化消耗。", "分解获得");
    auto* w = root.AddComponent<EqResolveWindow>();
    w->body = f.body->GetTransform();
    w->closeBtn = f.closeBtn;
    w->infoBtn = f.infoBtn;
    w->container = f.container;
    w->uiTips = f.uiTips;
    w->noCanResolveTipsText = eqrefundlook::EmptyText(f, "noCanResolveTipsText", "没有可以分解的普通装备");
    GameObject* cells = UiFactory::Node(f.refundRow, "commonUiItemList", {0, -14}, {480, 140});
    // Three cells at -170, 0 and 170, hidden until there is a refund to show.
    for (int i = 0; i < 3; ++i) {
        GameObject* cell = platform::Templates::Instantiate(CommonUiItem::kTemplatePath, cells->GetTransform());
        if (!cell) continue;
        cell->GetRectTransform()->SetAnchoredPosition({-170.0f + 170.0f * static_cast<float>(i), 0});
        cell->SetActive(false);
        w->commonUiItemList.emplace_back(cell->GetComponent<CommonUiItem>());
    }
    GameObject* all = eqrefundlook::ActionButton(f.body->GetTransform(), "oneBtnSelectbtn", "一键选择", {-150, -490});
    // UpdateData switches this button off when the list is empty, so it needs the kind that can be
    // disabled, with its own grey sprite and text colour.
    auto* allBtn = all->AddComponent<CanDisableBtn>();
    allBtn->disableBgSprite = platform::Resources::LoadSprite("Texture/common/btn_disable");
    allBtn->disableTextColor = {0.85f, 0.85f, 0.85f, 1};
    w->oneBtnSelectbtn = allBtn;
    GameObject* resolve = eqrefundlook::ActionButton(f.body->GetTransform(), "resolveBtn", "分解", {150, -490});
    // A plain button is enough here: it stays clickable with nothing picked, and OnConfirmBtnClick
    // then returns at once.
    w->resolveBtn = resolve->AddComponent<platform::Button>();
}

// Registers the builder under the same path as the window type above, so the path leads to both.
REGISTER_TEMPLATE(WindowPathConfig::EQ_RESOLVE_WINDOW, true, BuildEqResolveWindow);

}  // namespace
}  // namespace game
