/*
 * Shows the owned equipment as a scrolling grid of cells under four type tags and reports the
 * piece a player picks. Init reads the owned pieces, makes one cell for each from a template and
 * then binds the tag buttons and server events; a rebuild destroys the cells and repeats the first
 * two steps. Each cell gets the board as its click handler, which passes the piece on through
 * eqSelectEvent. The variants differ mainly in how they remember and mark chosen cells, and the
 * quality-up board also keeps its own cell list. The templates at the end build the shared layout.
 */
#include "home/equipment/EqDisplayBoard.h"

#include <algorithm>

#include "data/config/GameConfig.h"
#include "data/model/ModelExpond.h"
#include "data/svr/EqSvr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/SvrEvent.h"
#include "framework/AudioMgr.h"
#include "home/equipment/NewEqQualityUpPage.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"

namespace game {

using platform::Ref;

namespace {
// Stays silent while no AudioMgr instance exists.
void PlayEffect(EffectSoundEnum sound) {
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(sound, 1);
}
}  // namespace

// ---- the base board -----------------------------------------------------------------------

void EqDisplayBoard::Init() {
    // The order matters: the cells are made from the list that this call fills.
    GetAllOwnEqDataList();
    InsAllEqUiItem();
    BindEvent();
}

void EqDisplayBoard::BindEvent() {
    // Once per board: a second binding would answer every press and event twice.
    if (bound_) return;
    bound_ = true;
    for (size_t i = 0; i < tagUnSelectBtnList.size(); ++i)
        if (auto* b = tagUnSelectBtnList[i].Get()) {
            // Copied into the lambda by value, because the loop counter is gone by the time the
            // button is pressed.
            const int index = static_cast<int>(i);
            b->onClick.AddListener([this, index] { OnTagBtnSelect(index); }, this);
        }
    SvrEvent::EqStronger.AddListener(this, &EqDisplayBoard::OnEqStronger);
    SvrEvent::EqUserItemRemove.AddListener(this, &EqDisplayBoard::OnEqRemove);
}

// These events do not belong to the board and can outlive it, so its listeners are taken off by
// owner.
void EqDisplayBoard::RemoveEvent() {
    SvrEvent::EqStronger.RemoveListenersOf(this);
    SvrEvent::EqUserItemRemove.RemoveListenersOf(this);
}

void EqDisplayBoard::GetAllOwnEqDataList() { allOwnEqDataList = EqSvr::instance().ListOwnEqData(true, true); }

void EqDisplayBoard::InsAllEqUiItem() {
    for (const auto& eq : allOwnEqDataList) GenEqUiItem(eq);
}

EqUiItem* EqDisplayBoard::GenEqUiItem(const std::shared_ptr<EqData>& eqData) {
    platform::GameObject* go = platform::Templates::Instantiate(eqUIItemPrefab, EqItemContainer.Get());
    EqUiItem* cell = go ? go->GetComponent<EqUiItem>() : nullptr;
    if (!cell) {
        DebugLogUtil::LogError("EqDisplayBoard: no equipment cell template at " + eqUIItemPrefab);
        // An instance without the cell component is of no use here and would otherwise stay in the
        // grid as a stray object.
        if (go) platform::Destroy(go);
        return nullptr;
    }
    // Filled before it is activated below, so the cell is not shown without its piece. Passing the
    // board makes it the receiver of the cell's clicks.
    cell->UpdateData(eqData, this);
    eqUiItemList.emplace_back(cell);
    go->SetActive(true);
    return cell;
}

std::vector<EqUiItem*> EqDisplayBoard::GetEqUiItemList() {
    std::vector<EqUiItem*> cells;
    // References whose cell is gone are skipped, as are cells already marked for destruction, so
    // callers can use the pointers without a null check.
    for (const auto& ref : eqUiItemList)
        if (EqUiItem* c = ref.Get(); c && !c->GetGameObject()->IsDestroying()) cells.push_back(c);
    return cells;
}

// The base board only reports the click; marking a chosen cell is left to the variants.
void EqDisplayBoard::HandleEqUiItemBeClick(std::shared_ptr<EqData> eqData, EqUiItem*) { eqSelectEvent.Invoke(eqData); }

// Each tag has two buttons in the same place, of which one is shown. Selecting tag 2 hides
// tagUnSelectBtnList[2] and shows tagSelectedBtnList[2].
void EqDisplayBoard::ShowTagLook(int index, bool selected) {
    auto show = [](const std::vector<Ref<platform::Button>>& list, int i, bool shown) {
        if (i < 0 || i >= static_cast<int>(list.size())) return;
        if (auto* b = list[i].Get()) b->GetGameObject()->SetActive(shown);
    };
    show(tagUnSelectBtnList, index, !selected);
    show(tagSelectedBtnList, index, selected);
}

void EqDisplayBoard::OnTagBtnSelect(int index) {
    if (index < 0 || index >= kTagCount) {
        DebugLogUtil::LogWarning("EqDisplayBoard: no tag " + std::to_string(index));
        return;
    }
    if (AudioMgr::instance) AudioMgr::instance->PlayCommonClickSound();
    // The old tag is reset before the new one is marked, so pressing the current tag again still
    // leaves it marked.
    ShowTagLook(curShowTagIndex, false);
    curShowTagIndex = index;
    UpdateEqUiItemContainer(index);
    ShowTagLook(curShowTagIndex, true);
}

void EqDisplayBoard::UpdateEqUiItemContainer(int curShowEqType) {
    for (EqUiItem* cell : GetEqUiItemList()) {
        // Tag 0 shows everything. The other tag indexes are compared directly with the numeric
        // value of eqType, so the tag order must follow that enum; a cell without data appears
        // only under tag 0.
        const bool shown = curShowEqType == 0 || (cell->eqData && static_cast<int>(cell->eqData->eqType) == curShowEqType);
        cell->GetGameObject()->SetActive(shown);
    }
}

void EqDisplayBoard::DestroyCell(EqUiItem* cell) {
    if (!cell) return;
    // Hidden first, because a cell can still exist for a while in the destroying state that
    // GetEqUiItemList filters out.
    cell->GetGameObject()->SetActive(false);
    platform::Destroy(cell->GetGameObject());
}

void EqDisplayBoard::ClearAndReBuild() {
    // New cells start active whatever their type, so the board goes back to tag 0, under which all
    // of them belong.
    OnTagBtnSelect(0);
    for (const auto& ref : eqUiItemList) DestroyCell(ref.Get());
    // GenEqUiItem appends to this list, so the old references have to go before the new cells are
    // made.
    eqUiItemList.clear();
    GetAllOwnEqDataList();
    InsAllEqUiItem();
}

void EqDisplayBoard::RefreshTargetEqData(const std::shared_ptr<EqData>& eqData) {
    // The qualified call reads eqUiItemList, whatever list a variant keeps for itself. Pieces are
    // matched by uuid, so another EqData object for the same piece also finds its cell.
    for (EqUiItem* cell : EqDisplayBoard::GetEqUiItemList())
        if (cell->SameUuid(eqData.get())) cell->Refresh();
}

void EqDisplayBoard::OnEqStronger(std::shared_ptr<EqData> eqData) {
    for (EqUiItem* cell : EqDisplayBoard::GetEqUiItemList())
        if (cell->SameUuid(eqData.get())) {
            cell->Refresh();
            return;
        }
}

void EqDisplayBoard::OnEqRemove(std::shared_ptr<UserItem> userItem) {
    if (!userItem) return;
    auto it = std::find_if(eqUiItemList.begin(), eqUiItemList.end(), [&](const Ref<EqUiItem>& ref) {
        EqUiItem* c = ref.Get();
        return c && c->Uuid() == userItem->uuId;
    });
    if (it == eqUiItemList.end()) return;
    // Taken before the erase, which makes the iterator invalid.
    EqUiItem* cell = it->Get();
    eqUiItemList.erase(it);
    DestroyCell(cell);
}

// With several pieces of one item id the first cell in list order wins; without any the result is
// null.
EqUiItem* EqDisplayBoard::FindCellByItemId(int itemId) {
    for (EqUiItem* cell : EqDisplayBoard::GetEqUiItemList())
        if (cell->eqData && cell->eqData->itemId == itemId) return cell;
    return nullptr;
}

// Only the order in the scene changes, which moves the cell to the front of the grid; its position
// in eqUiItemList stays the same. Null is accepted, so the result of a failed search can be passed
// straight in.
void EqDisplayBoard::MoveToFirstPlace(EqUiItem* cell) {
    if (cell) cell->GetTransform()->SetAsFirstSibling();
}

EqUiItem* EqDisplayBoard::GetNewerArmorEqUiItem() { return FindCellByItemId(GameConfig::initNewerArmorId); }

EqUiItem* EqDisplayBoard::GetNewerSubWeaponEqUiItem() { return FindCellByItemId(GameConfig::initNewerSubWeaponId); }

EqUiItem* EqDisplayBoard::GetFirstQuickWeaponEqUiItem() {
    EqUiItem* cell = FindCellByItemId(GameConfig::firstQuickWeaponIdInC1L12);
    MoveToFirstPlace(cell);
    return cell;
}

// ---- battle prepare -------------------------------------------------------------------------

void EqDisplayBoardForBattlePrepare::ClearAndReBuild() {
    // Must come before InsAllEqUiItem, which records the worn cells in this same map; clearing it
    // later would lose their marks.
    curSelectEqItemDict.clear();
    EqDisplayBoard::ClearAndReBuild();
}

void EqDisplayBoardForBattlePrepare::InsAllEqUiItem() {
    EqDisplayBoard::InsAllEqUiItem();
    EqSvr& svr = EqSvr::instance();
    std::vector<int> worn;
    // An empty slot gives null and is skipped, so between zero and three uuids are collected.
    for (const auto& item : {svr.GetCurWearWeaponUserEqItem(), svr.GetCurWearArmorUserEqItem(), svr.GetCurWearSubWeaponUserEqItem()})
        if (item) worn.push_back(item->uuId);
    for (EqUiItem* cell : GetEqUiItemList()) {
        if (std::find(worn.begin(), worn.end(), cell->Uuid()) == worn.end()) continue;
        // One cell per type is remembered, so a later click on another piece of that type knows
        // which mark to remove.
        curSelectEqItemDict[cell->eqData->eqType] = cell;
        cell->SwitchSelectState(true);
    }
}

void EqDisplayBoardForBattlePrepare::HandleEqUiItemBeClick(std::shared_ptr<EqData> eqData, EqUiItem* eqUiItem) {
    PlayEffect(EffectSoundEnum::ChangeEq);
    if (eqUiItem && eqUiItem->eqData) {
        const EqType key = eqUiItem->eqData->eqType;
        // Indexing creates an empty reference for a type that had no choice yet, and its null
        // result skips the reset. Unmarking comes before marking, so clicking the chosen cell
        // again leaves it marked.
        if (EqUiItem* before = curSelectEqItemDict[key].Get()) before->SwitchSelectState(false);
        curSelectEqItemDict[key] = eqUiItem;
        eqUiItem->SwitchSelectState(true);
    }
    eqSelectEvent.Invoke(eqData);
}

// ---- enhance page ---------------------------------------------------------------------------

void EqDisplayBoardForEqEnhancePage::HandleEqUiItemBeClick(std::shared_ptr<EqData> eqData, EqUiItem* eqUiItem) {
    // Listeners run before the mark moves, so curSelectItem still refers to the previous cell
    // during the event. A listener that calls UnSelectEqUiitem does not prevent the new cell from
    // being marked afterwards.
    eqSelectEvent.Invoke(eqData);
    if (EqUiItem* before = curSelectItem.Get()) before->SwitchSelectState(false);
    curSelectItem = eqUiItem;
    if (eqUiItem) eqUiItem->SwitchSelectState(true);
}

void EqDisplayBoardForEqEnhancePage::UnSelectEqUiitem() {
    if (EqUiItem* cell = curSelectItem.Get()) cell->SwitchSelectState(false);
    curSelectItem.Reset();
}

EqUiItem* EqDisplayBoardForEqEnhancePage::GetNewerSwordEqUiItemForTutorial() {
    EqUiItem* cell = FindCellByItemId(GameConfig::initNewerWeaponId);
    MoveToFirstPlace(cell);
    return cell;
}

// Considers worn pieces only. The strict comparison keeps the first of equals: worn levels 5, 3
// and 3 give the first cell at level 3. An empty board returns null without logging.
EqUiItem* EqDisplayBoardForEqEnhancePage::GetLowestLevelAndWearingEqUiItem() {
    std::vector<EqUiItem*> cells = GetEqUiItemList();
    if (cells.empty()) return nullptr;
    EqUiItem* lowest = nullptr;
    for (EqUiItem* cell : cells) {
        if (!cell->eqData || !EqSvr::instance().CheckIsUUidWearing(cell->Uuid())) continue;
        if (!lowest || cell->eqData->level < lowest->eqData->level) lowest = cell;
    }
    if (!lowest) DebugLogUtil::LogError("GetLowestLevelAndWearingEqUiItem error, eqUiItemList length is 0");
    return lowest;
}

// ---- role detail page -----------------------------------------------------------------------

void EqDisplayBoardForHeroDetailPage::HandleEqUiItemBeClick(std::shared_ptr<EqData> eqData, EqUiItem*) {
    // The click marks nothing here; the mark is set by SetEqUiItemSelect.
    eqSelectEvent.Invoke(eqData);
}

void EqDisplayBoardForHeroDetailPage::ClearAndReBuild() {
    EqDisplayBoard::ClearAndReBuild();
    // The remembered cells were destroyed by the rebuild, so no piece is marked until
    // SetEqUiItemSelect is called again.
    selectingEqDict.clear();
}

void EqDisplayBoardForHeroDetailPage::SetEqUiItemSelect(const std::shared_ptr<EqData>& eqData) {
    if (!eqData) return;
    EqUiItem* found = nullptr;
    for (EqUiItem* cell : GetEqUiItemList())
        if (cell->SameUuid(eqData.get())) {
            found = cell;
            break;
        }
    // A piece without a cell leaves the earlier choice and its mark as they were.
    if (!found) return;
    // One choice is kept per type, so selecting a weapon does not unmark the armor.
    auto it = selectingEqDict.find(eqData->eqType);
    if (it != selectingEqDict.end()) {
        if (EqUiItem* before = it->second.Get()) before->SwitchSelectState(false);
        it->second = found;
    } else {
        selectingEqDict.emplace(eqData->eqType, found);
    }
    found->SwitchSelectState(true);
}

// ---- quality-up page ------------------------------------------------------------------------

void EqDisplayBoardForQualityUpPage::GetAllOwnEqDataList() {
    EqDisplayBoard::GetAllOwnEqDataList();
    auto& list = allOwnEqDataList;
    // From the back, so the pieces moved to the end are never met again.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        // Copied because the erase below drops the list's own reference before the piece is added
        // again. For A (highest), B (N), C (neither) and D (highest) the loop ends with C, D, A: B
        // is gone, and the highest-quality pieces come last in reverse order.
        std::shared_ptr<EqData> eq = list[i];
        if (eq->quality() == QualityEnum::N) {
            list.erase(list.begin() + i);
        } else if (ModelExpond::CheskIsEqMaxQuality(*eq)) {
            list.erase(list.begin() + i);
            list.push_back(std::move(eq));
        }
    }
}

EqUiItem* EqDisplayBoardForQualityUpPage::GenEqUiItem(const std::shared_ptr<EqData>& eqData) {
    platform::GameObject* go = platform::Templates::Instantiate(eqUIItemPrefab, EqItemContainer.Get());
    auto* cell = go ? go->GetComponent<EqUiItemForQualityUp>() : nullptr;
    if (!cell) {
        DebugLogUtil::LogError("EqDisplayBoardForQualityUpPage: no quality-up cell template at " + eqUIItemPrefab);
        if (go) platform::Destroy(go);
        return nullptr;
    }
    cell->UpdateData(eqData, this);
    // Kept in a separate list with the derived type, because locking and resuming are called on
    // EqUiItemForQualityUp.
    eqUiItemCanLockList.emplace_back(cell);
    go->SetActive(true);
    if (eqData && ModelExpond::CheskIsEqMaxQuality(*eqData)) cell->ShowHighestQualityMask();
    return cell;
}

std::vector<EqUiItem*> EqDisplayBoardForQualityUpPage::GetEqUiItemList() {
    std::vector<EqUiItem*> cells;
    for (const auto& ref : eqUiItemCanLockList)
        if (EqUiItem* c = ref.Get(); c && !c->GetGameObject()->IsDestroying()) cells.push_back(c);
    return cells;
}

void EqDisplayBoardForQualityUpPage::Clear() {
    for (const auto& ref : eqUiItemCanLockList) DestroyCell(ref.Get());
    eqUiItemCanLockList.clear();
    // The chosen cells were among those just destroyed.
    selectingEqUiItemList.clear();
}

// Clear replaces the base clean-up because this board's cells are in eqUiItemCanLockList. It must
// run first, as the new cells are appended to that list.
void EqDisplayBoardForQualityUpPage::ClearAndReBuild() {
    Clear();
    GetAllOwnEqDataList();
    InsAllEqUiItem();
}

void EqDisplayBoardForQualityUpPage::RefreshTargetEqData(const std::shared_ptr<EqData>& eqData) {
    for (EqUiItem* cell : GetEqUiItemList())
        if (cell->SameUuid(eqData.get())) cell->Refresh();
}

void EqDisplayBoardForQualityUpPage::SelectEqByUuid(int uuid) {
    for (EqUiItem* cell : GetEqUiItemList())
        if (cell->Uuid() == uuid) HandleEqUiItemBeClick(cell->eqData, cell);
}

void EqDisplayBoardForQualityUpPage::BlockTheEqBoardNotConformToRule(const std::shared_ptr<EqData>& qualityUpEqData) {
    for (const auto& ref : eqUiItemCanLockList) {
        EqUiItemForQualityUp* cell = ref.Get();
        if (!cell || !cell->eqData) continue;
        // Without a piece to upgrade every cell that holds data gets locked. Otherwise a usable
        // cell is resumed, which lets this be called again for another piece without unlocking
        // first.
        if (qualityUpEqData && EqSvr::instance().CheckIsEqCanUseForOtherEqQualityUp(*qualityUpEqData, *cell->eqData))
            cell->ResumeState();
        else
            cell->SwitchLockState(true);
    }
}

void EqDisplayBoardForQualityUpPage::ResumeAllEqUiItem() {
    for (const auto& ref : eqUiItemCanLockList)
        if (EqUiItemForQualityUp* cell = ref.Get()) cell->ResumeState();
    // Resumed cells no longer count as chosen, so they can be clicked again.
    selectingEqUiItemList.clear();
}

void EqDisplayBoardForQualityUpPage::ResumeEqUiItemByEqData(const std::shared_ptr<EqData>& eqData) {
    auto it = std::find_if(selectingEqUiItemList.begin(), selectingEqUiItemList.end(), [&](const Ref<EqUiItemForQualityUp>& ref) {
        EqUiItemForQualityUp* c = ref.Get();
        // Compares the EqData object itself, not the uuid, so the caller must pass the same shared
        // object the cell holds. A null piece matches nothing and ends in the error below.
        return c && eqData && c->eqData == eqData;
    });
    if (it == selectingEqUiItemList.end()) {
        DebugLogUtil::LogError("ResumeEqUiItemByEqData error, eqData not found");
        return;
    }
    // Read before the erase invalidates the iterator. The cell leaves the chosen list, so
    // IsSelecting lets it be picked again.
    EqUiItemForQualityUp* cell = it->Get();
    selectingEqUiItemList.erase(it);
    cell->ResumeState();
}

bool EqDisplayBoardForQualityUpPage::IsSelecting(const EqUiItem* cell) const {
    return std::any_of(selectingEqUiItemList.begin(), selectingEqUiItemList.end(),
                       [&](const Ref<EqUiItemForQualityUp>& ref) { return ref.Get() == cell; });
}

void EqDisplayBoardForQualityUpPage::HandleEqUiItemBeClick(std::shared_ptr<EqData> eqData, EqUiItem* eqUiItem) {
    auto* cell = dynamic_cast<EqUiItemForQualityUp*>(eqUiItem);
    // A chosen cell ignores further clicks; it is released through the Resume methods or Clear,
    // not by a second press.
    if (!cell || IsSelecting(cell)) return;
    NewEqQualityUpPage* page = newEqQualityUpPage.Get();
    // Only the page knows what may be chosen: without one nothing is.
    if (!page) {
        DebugLogUtil::LogWarning("EqDisplayBoardForQualityUpPage: no quality-up page to ask");
        return;
    }
    // The page decides before anything changes, so a refused piece causes no event and gets no
    // mark.
    if (!page->OnEqBoardSelect(eqData)) return;
    eqSelectEvent.Invoke(eqData);
    // Recorded and marked after both calls, so cells resumed by the page or a listener during them
    // cannot wipe the new mark.
    selectingEqUiItemList.emplace_back(cell);
    cell->SwitchSelectState(true);
}

// ---- templates ----------------------------------------------------------------------------

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

constexpr platform::Vec2 kBoardSize{720, 800};
// The position is the tag index that UpdateEqUiItemContainer compares with eqType; only the first
// entry means no filter.
constexpr const char* kTagNames[EqDisplayBoard::kTagCount] = {"全部", "武器", "护甲", "副武器"};
constexpr float kTagY = 350;
constexpr platform::Vec2 kTagSize{164, 70};

platform::Button* TagButton(GameObject& root, const std::string& name, int i, bool selected) {
    // Centers fall at -261, -87, 87 and 261, symmetric about the middle. With a width of 164 and a
    // step of 174, neighbors are 10 apart.
    const platform::Vec2 pos{-261 + 174.0f * i, kTagY};
    platform::Button* b = UiFactory::MakeButton(root.GetTransform(), name + "_" + std::to_string(i), kTagNames[i], pos, kTagSize,
                                                selected ? "Texture/eqboard/tag_on" : "Texture/eqboard/tag_off");
    if (auto* label = b->GetGameObject()->GetTransform()->Find("Text")) {
        auto* text = label->GetGameObject()->GetComponent<platform::Text>();
        text->fontSize = 30;
        text->color = selected ? Color{0.36f, 0.2f, 0.04f, 1} : Color{0.93f, 0.88f, 0.78f, 1};
    }
    return b;
}

// A framed board: the four tags on top (all shown at first), the grid in a scroll view below.
template <class T>
void BuildBoard(GameObject& root) {
    root.GetRectTransform()->SetSizeDelta(kBoardSize);
    platform::Image* bg = UiFactory::AddImage(&root, "Texture/eqboard/board_bg");
    bg->type = platform::Image::Type::Sliced;
    bg->border = {56, 56, 56, 56};
    auto* board = root.AddComponent<T>();
    for (int i = 0; i < EqDisplayBoard::kTagCount; ++i) {
        platform::Button* off = TagButton(root, "tagUnSelectBtnList", i, false);
        platform::Button* on = TagButton(root, "tagSelectedBtnList", i, true);
        // Matches the starting state in which tag 0 is chosen and every cell is visible.
        off->GetGameObject()->SetActive(i != 0);
        on->GetGameObject()->SetActive(i == 0);
        // Both lists are filled in the same round, so one index addresses both looks of a tag.
        board->tagUnSelectBtnList.emplace_back(off);
        board->tagSelectedBtnList.emplace_back(on);
    }

    // With centered pivots the view reaches from -388 to 312, just below the tags, whose lower
    // edge is at 315.
    GameObject* view = UiFactory::Node(&root, "scrollView", {0, -38}, {696, 700});
    platform::Image* well = UiFactory::AddImage(view, "Texture/eqboard/board_well");
    well->type = platform::Image::Type::Sliced;
    well->border = {24, 24, 24, 24};
    // Clips the cells that are scrolled beyond the view.
    view->AddComponent<platform::Mask>();
    auto* scroll = view->AddComponent<platform::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = platform::ScrollRect::MovementType::Clamped;

    GameObject* content = UiFactory::Node(view, "EqItemContainer", {0, 0}, {696, 0});
    auto* rt = content->GetRectTransform();
    // Anchors and pivot sit on the top edge, so the content grows downward from there as rows are
    // added.
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetAnchoredPosition({0, 0});
    auto* grid = content->AddComponent<platform::GridLayoutGroup>();
    grid->cellSize = {124, 124};
    grid->spacing = {13, 16};
    grid->padding = {0, 0, 16, 16};
    grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    // Five cells of 124 and four gaps of 13 take 672 of the 696 available.
    grid->constraintCount = 5;
    grid->childAlignment = platform::TextAnchor::UpperCenter;
    // The content starts with height 0 and takes its height from the grid: two rows need 16 + 124
    // + 16 + 124 + 16 = 296. The scroll view depends on this height to know how far it can move.
    content->AddComponent<platform::ContentSizeFitter>()->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = rt;
    // GenEqUiItem puts new cells under this transform, so it has to be the object that carries the
    // grid.
    board->EqItemContainer = rt;
}

// The four registrations share one layout; the template argument decides which board component is
// attached and so how clicks are handled.
REGISTER_TEMPLATE(EqDisplayBoardForBattlePrepare::kPrefabPath, true, BuildBoard<EqDisplayBoardForBattlePrepare>);
REGISTER_TEMPLATE(EqDisplayBoardForEqEnhancePage::kPrefabPath, true, BuildBoard<EqDisplayBoardForEqEnhancePage>);
REGISTER_TEMPLATE(EqDisplayBoardForHeroDetailPage::kPrefabPath, true, BuildBoard<EqDisplayBoardForHeroDetailPage>);
REGISTER_TEMPLATE(EqDisplayBoardForQualityUpPage::kPrefabPath, true, BuildBoard<EqDisplayBoardForQualityUpPage>);

}  // namespace
}  // namespace game
