/*
 * Lists the owned pieces that can be recast, previews what the picked one gives back and carries
 * out the recast. Awake fills the list once; after that each cell reports its click to the window,
 * which keeps the single pick in curSelectingEqUiItem. The refund row and the confirm button are
 * derived from that pick, so UpdateGetResContainer has to run after every change to it. A
 * successful recast removes just the one cell instead of rebuilding the list. The builder at the
 * end creates the objects these methods work on.
 */
#include "home/equipment/EqRecastWindow.h"

#include <algorithm>
#include <optional>

#include "data/config/WindowPathConfig.h"
#include "data/svr/EqSvr.h"
#include "data/svr/RedPointSvr.h"
#include "foundation/DebugLogUtil.h"
#include "framework/UiComponentExpond.h"
#include "framework/WindowMgr.h"
#include "home/common/CommonGetItemDataPage.h"
#include "home/equipment/EqRefundWindowLook.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"
#include "tutorial/TutorialMgr.h"

namespace game {

namespace {
// The parts are references that may be unset, for instance when a template is absent, so null is
// skipped.
void SetShown(platform::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void EqRecastWindow::Awake() {
    WindowBase::Awake();
    UpdateData();
    // Has to come after UpdateData, which hides the explanation and would undo the first-time
    // showing.
    TryShowTipsInfoInFirstTime();
    UiComponentExpond::SwitchState(confirmBtn.Get(), false);
}

void EqRecastWindow::AddEvent() {
    if (auto* b = confirmBtn.Get()) b->onClick.AddListener([this] { OnConfirmBtnClick(); }, this);
    if (auto* b = closeBtn.Get()) b->onClick.AddListener([this] { Close(); }, this);
    if (auto* b = infoBtn.Get()) b->onClick.AddListener([this] { OnClickBtnInfoBtn(); }, this);
}

void EqRecastWindow::RemoveEvent() {
    // Listeners are removed by owner, so those that others put on the same buttons stay.
    for (auto* b : {confirmBtn.Get(), closeBtn.Get(), infoBtn.Get()})
        if (b) b->onClick.RemoveListenersOf(this);
    WindowBase::RemoveEvent();
}

void EqRecastWindow::UpdateData() {
    SetShown(uiTips.Get(), false);
    std::vector<std::shared_ptr<EqData>> list = EqSvr::instance().ListOwnEqData(false, false);
    // Walks backwards so that an erase shifts only entries already checked. Levels 1, 5, 1, 3
    // leave 5 and 3; a piece at level 1 has no enhancing to give back.
    for (size_t i = list.size(); i-- > 0;)
        if (!list[i] || list[i]->level <= 1) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    for (const auto& piece : list) GenItem(piece);
    CheckIsShowNoEqCanRecastWindow();
    UpdateGetResContainer();
}

void EqRecastWindow::GenItem(std::shared_ptr<EqData> eqData) {
    platform::GameObject* go = platform::Templates::Instantiate(eqUiItemPrefab, container.Get());
    EqUiItem* cell = go ? go->GetComponent<EqUiItem>() : nullptr;
    // Covers both a missing template and one without the cell component; in the second case the
    // object exists already and must be destroyed, or it would stay in the grid as a blank.
    if (!cell) {
        DebugLogUtil::LogError("EqRecastWindow: no cell template at " + eqUiItemPrefab);
        if (go) platform::Destroy(go);
        return;
    }
    // Passing the window makes it the receiver of the cell's clicks, through
    // HandleEqUiItemBeClick.
    cell->UpdateData(std::move(eqData), this);
    go->SetActive(true);
    eqUiItemList.emplace_back(cell);
}

void EqRecastWindow::CheckIsShowNoEqCanRecastWindow() {
    // Counts live cells, not entries, so references to destroyed cells don't hide the message. An
    // empty list also gives true.
    const bool none = std::none_of(eqUiItemList.begin(), eqUiItemList.end(), [](const auto& c) { return c.Get() != nullptr; });
    SetShown(noCanRecastEqWindow.Get(), none);
}

void EqRecastWindow::TryShowTipsInfoInFirstTime() {
    RedPointSvr& redPoint = RedPointSvr::instance();
    // While recasting is still locked the red point is left alone, so the explanation can still
    // appear at a later opening. It is cleared only once the text has been shown.
    if (!redPoint.ShouldShowRecastInfo() || !TutorialMgr::instance().CheckIsFunctionUnlock(FunctionEntranceEnum::Recast)) return;
    SetShown(uiTips.Get(), true);
    redPoint.CleanRecastRedPoint();
}

void EqRecastWindow::OnClickBtnInfoBtn() { SetShown(uiTips.Get(), true); }

void EqRecastWindow::UpdateGetResContainer() {
    EqUiItem* selected = curSelectingEqUiItem.Get();
    if (!selected || !selected->eqData) {
        for (const auto& cell : getResUiItemList)
            if (auto* c = cell.Get()) c->GetGameObject()->SetActive(false);
        UiComponentExpond::SwitchState(confirmBtn.Get(), false);
        return;
    }
    const std::vector<ItemData> refund = EqSvr::instance().GetRecastGetRes(*selected->eqData);
    for (size_t i = 0; i < getResUiItemList.size(); ++i) {
        ItemCellNoEqBg* cell = getResUiItemList[i].Get();
        // A missing cell is skipped but keeps its index, so later entries don't move up. With two
        // refund entries, cells 0 and 1 are filled and cell 2 is hidden.
        if (!cell) continue;
        if (i < refund.size()) cell->UpdateData(refund[i]);
        cell->GetGameObject()->SetActive(i < refund.size());
    }
    UiComponentExpond::SwitchState(confirmBtn.Get(), true);
}

void EqRecastWindow::HandleEqUiItemBeClick(std::shared_ptr<EqData>, EqUiItem* eqUiItem) {
    // Clicking the picked cell again changes nothing, which also keeps the deselect below from
    // hitting the cell just selected.
    if (!eqUiItem || eqUiItem == curSelectingEqUiItem.Get()) return;
    eqUiItem->SwitchSelectState(true);
    if (EqUiItem* previous = curSelectingEqUiItem.Get()) previous->SwitchSelectState(false);
    curSelectingEqUiItem = platform::Ref<EqUiItem>(eqUiItem);
    UpdateGetResContainer();
}

void EqRecastWindow::OnConfirmBtnClick() {
    EqUiItem* selected = curSelectingEqUiItem.Get();
    if (!selected || !selected->eqData) return;
    std::optional<std::vector<ItemData>> refund = EqSvr::instance().RecastEq(selected->eqData);
    // No result means no recast: the pick, the cell and the preview all stay as they were.
    if (!refund) return;
    if (auto* page = WindowMgr::instance ? WindowMgr::instance->Show<CommonGetItemDataPage>(false) : nullptr)
        page->UdpateData(kTitle, &*refund, false, nullptr);
    // Taken out of the list before the destroy, so the emptiness check below doesn't depend on
    // when the object really goes.
    std::erase_if(eqUiItemList, [selected](const auto& c) { return c.Get() == selected || !c; });
    platform::Destroy(selected->GetGameObject());
    // The pick must be empty before the refresh; that is what clears the preview and disables the
    // button.
    curSelectingEqUiItem = {};
    UpdateGetResContainer();
    CheckIsShowNoEqCanRecastWindow();
}

// ---- template ------------------------------------------------------------------------------

namespace {

using platform::GameObject;
using platform::UiFactory;

REGISTER_WINDOW_TYPE(EqRecastWindow, WindowPathConfig::EQ_RECAST_WINDOW);

void BuildEqRecastWindow(GameObject& root) {
    eqrefundlook::Frame f = eqrefundlook::Build(root, "装备重铸",
                                                "重铸会把装备恢复到1级，\n并返还强化和突破消耗的全部材料。", "重铸返还");
    auto* w = root.AddComponent<EqRecastWindow>();
    w->body = f.body->GetTransform();
    w->closeBtn = f.closeBtn;
    w->infoBtn = f.infoBtn;
    w->container = f.container;
    w->uiTips = f.uiTips;
    w->noCanRecastEqWindow = eqrefundlook::EmptyText(f, "noCanRecastEqWindow", "没有可以重铸的装备")->GetGameObject();
    GameObject* cells = UiFactory::Node(f.refundRow, "getResUiItemList", {0, -14}, {480, 140});
    // Cells stand at -170, 0 and 170 and start hidden until a pick fills them.
    for (int i = 0; i < 3; ++i) {
        GameObject* cell = platform::Templates::Instantiate(ItemCellNoEqBg::kTemplatePath, cells->GetTransform());
        if (!cell) continue;
        cell->GetRectTransform()->SetAnchoredPosition({-170.0f + 170.0f * static_cast<float>(i), 0});
        cell->SetActive(false);
        w->getResUiItemList.emplace_back(cell->GetComponent<ItemCellNoEqBg>());
    }
    GameObject* confirm = eqrefundlook::ActionButton(f.body->GetTransform(), "confirmBtn", "重铸", {0, -490});
    w->confirmBtn = confirm->AddComponent<platform::Button>();
}

REGISTER_TEMPLATE(WindowPathConfig::EQ_RECAST_WINDOW, true, BuildEqRecastWindow);

}  // namespace
}  // namespace game
