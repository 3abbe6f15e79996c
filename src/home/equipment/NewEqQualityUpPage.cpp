/*
 * Runs the quality-up flow from picking pieces to showing the result. The board offers a piece
 * through OnEqBoardSelect: the first one taken becomes the target and fixes the rule, later ones
 * fill the rule's material slots. Entry i of eqDataForMaterial, cell i of the centre area and item
 * i of the rule belong together, and confirming needs every entry filled. After EqSvr has done the
 * upgrade, the target's view still holds the old values; the success window relies on this to show
 * before and after, then recomputes the view.
 */
#include "home/equipment/NewEqQualityUpPage.h"

#include <optional>
#include <string>

#include "data/config/SkillConfigMgr.h"
#include "data/config/WindowPathConfig.h"
#include "data/svr/EqSvr.h"
#include "data/svr/RedPointSvr.h"
#include "foundation/ClassExpond.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumExpond.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/StringFormat.h"
#include "foundation/SvrEvent.h"
#include "framework/AudioMgr.h"
#include "framework/EqTexMgr.h"
#include "framework/TexMgr.h"
#include "framework/UiComponentExpond.h"
#include "framework/WindowMgr.h"
#include "home/common/CommonGetItemDataPage.h"
#include "home/equipment/EqDisplayBoard.h"
#include "home/main/CommonConfirmWindow.h"
#include "tutorial/TutorialMgr.h"

namespace game {

namespace {

void SetShown(const platform::Ref<platform::GameObject>& go, bool shown) {
    if (auto* g = go.Get()) g->SetActive(shown);
}
void SetShown(platform::Component* c, bool shown) {
    // Switches the whole object that carries the component, whereas SetSprite only enables or
    // disables the image itself.
    if (c) c->GetGameObject()->SetActive(shown);
}
void SetSprite(const platform::Ref<platform::Image>& img, SpritePtr sprite) {
    if (auto* i = img.Get()) {
        // The null test has to come before the move, which leaves sprite empty.
        i->SetEnabled(sprite != nullptr);
        i->sprite = std::move(sprite);
    }
}
SpritePtr SubTypeIcon(EqType eqType, int eqSubType) {
    // Sub-weapons are looked up with sub-type 0, whatever their configured sub-type is.
    return TexMgr::instance ? TexMgr::instance->GetEqSubTypeIcon(static_cast<int>(eqType), eqType == EqType::SubWeapon ? 0 : eqSubType)
                            : nullptr;
}
SpritePtr Bottom(QualityEnum quality) { return TexMgr::instance ? TexMgr::instance->GetEqUiItemBottomByQuality(quality) : nullptr; }
SpritePtr EqPicture(const EqData& eq) {
    EqTexMgr* tex = EqTexMgr::instance;
    if (!tex) return nullptr;
    switch (eq.eqType) {
        case EqType::Weapon:
            return tex->GetWeaponSprite(eq.icon);
        case EqType::Armor:
            return tex->GetArmorSprite(eq.icon);
        case EqType::SubWeapon:
            return tex->GetSubWeaponSprite(eq.icon);
        default:
            return nullptr;
    }
}
int ConfiguredSubType(const EqData& eq) { return eq.eqConfig ? eq.eqConfig->subType : 0; }
bool SameRecord(const std::shared_ptr<EqData>& a, const std::shared_ptr<EqData>& b) {
    // Compares the uuId of the user records, not the pointers, so two separate views of one owned
    // piece match. A view without a userItem matches nothing.
    return a && b && a->userItem && b->userItem && a->userItem->uuId == b->userItem->uuId;
}

}  // namespace

// ---- the centre cells ---------------------------------------------------------------------

void EqQualityUpCenterEqUiItem::Start() {
    if (auto* b = btn.Get()) b->onClick.AddListener([this] { OnClick(); }, this);
}

void EqQualityUpCenterEqUiItem::OnDestroy() {
    if (auto* b = btn.Get()) b->onClick.RemoveListenersOf(this);
}

void EqQualityUpCenterEqUiItem::UpdateDataWithEqData(std::shared_ptr<EqData> eqData1) {
    eqData = std::move(eqData1);
    if (!eqData) return;
    SetSprite(bgImg, Bottom(eqData->quality()));
    SetSprite(eqSubTypeImg, SubTypeIcon(eqData->eqType, ConfiguredSubType(*eqData)));
    SetSprite(eqImg, EqPicture(*eqData));
    SetShown(addImg.Get(), false);
    SetShown(eqImg.Get(), true);
    SetShown(eqSubTypeImg.Get(), true);
    // The level in the user's record wins; the view's own level is used only when there is no
    // record.
    if (auto* t = levelText.Get()) t->text = Format("Lv.{0}", {std::to_string(eqData->userItem ? eqData->userItem->level : eqData->level)});
}

void EqQualityUpCenterEqUiItem::UpdateDataWithEmptyEqData(QualityEnum quality, EqType eqType, int eqSubType) {
    SetSprite(bgImg, Bottom(quality));
    SetSprite(eqSubTypeImg, SubTypeIcon(eqType, eqSubType));
    SetShown(addImg.Get(), true);
    SetShown(eqImg.Get(), false);
    SetShown(eqSubTypeImg.Get(), true);
    // A null eqData is what marks the cell as empty, for isEmpty and for the click handlers.
    eqData = nullptr;
}

void EqQualityUpCenterEqUiItem::SetEmpty() {
    if (!eqData) return;
    // The emptied cell keeps the quality and type of the piece it held. For a material slot that
    // is again what the slot asks for, since PickMaterial accepts only the exact quality. The
    // arguments are evaluated before the call clears eqData.
    UpdateDataWithEmptyEqData(eqData->quality(), eqData->eqType, ConfiguredSubType(*eqData));
}

void EqQualityUpCenterEqUiItem::UpdateData(NewEqQualityUpPage* page) { qualityUpPage = platform::Ref<NewEqQualityUpPage>(page); }

void EqQualityUpCenterEqUiItem::OnClick() {
    if (!eqData) return;
    if (auto* page = qualityUpPage.Get()) page->OnCenterEqUiItemClick(this);
}

// ---- the page -----------------------------------------------------------------------------

void NewEqQualityUpPage::OnDestroy() {
    for (auto* b : {confirmBtn.Get(), infoBtn.Get()})
        if (b) b->onClick.RemoveListenersOf(this);
    // The event is not owned by the page, so the subscription has to be taken back here. The flag
    // is set only by the first Init, so a page that was never shown has nothing to remove.
    if (recastBound_) SvrEvent::EqRecast.RemoveListenersOf(this);
}

void NewEqQualityUpPage::Init() {
    SetShown(uiTips, false);
    TryShowTipsInfo();
    EqDisplayBoardForQualityUpPage* board = eqDisplayBoardForQualityUpPage.Get();
    // The first run fills the board and adds the listeners; later runs only rebuild the board and
    // drop the old picks. Adding the listeners again would make one click act twice.
    if (!hasInit) {
        hasInit = true;
        if (board) {
            board->GetAllOwnEqDataList();
            board->InsAllEqUiItem();
            board->BindEvent();
        }
        HandlePreSetEqUuid();
        if (auto* b = confirmBtn.Get()) b->onClick.AddListener([this] { OnConfirmBtnClick(); }, this);
        if (auto* b = infoBtn.Get()) b->onClick.AddListener([this] { SetShown(uiTips, true); }, this);
        SvrEvent::EqRecast.AddListener(this, &NewEqQualityUpPage::OnEqRecast);
        recastBound_ = true;
        return;
    }
    if (board) board->ClearAndReBuild();
    RemoveAllCenterSelecting();
    // Must follow the clearing above, which would otherwise wipe out a target chosen through the
    // preselection.
    HandlePreSetEqUuid();
}

void NewEqQualityUpPage::TryShowTipsInfo() {
    RedPointSvr& redPoint = RedPointSvr::instance();
    // The tips open by themselves only while RedPointSvr asks for it and the quality-up function
    // is unlocked. The mark is cleaned only after they are shown, so a locked function does not
    // use it up.
    if (!redPoint.ShouldShowQualityPageInfo() || !TutorialMgr::instance().CheckIsFunctionUnlock(FunctionEntranceEnum::QualityUp)) return;
    SetShown(uiTips, true);
    redPoint.CleanQualityUpRedPoint();
}

void NewEqQualityUpPage::HandlePreSetEqUuid() {
    EqSvr& svr = EqSvr::instance();
    const int uuid = svr.GetQualityUpPagePreSelectEqUuid();
    if (uuid == -1) return;
    // -1 means that no piece is requested. Resetting before the selection makes the request count
    // once, so showing the page again does not repeat it.
    svr.SetQualityUpPagePreSelectEqUuid(-1);
    if (auto* board = eqDisplayBoardForQualityUpPage.Get()) board->SelectEqByUuid(uuid);
}

EqQualityUpCenterEqUiItem* NewEqQualityUpPage::Slot(size_t i) const {
    // Null for an index past the built cells as well as for a cell that is gone, so callers test
    // the result.
    return i < centerEqUiItemsForMaterial.size() ? centerEqUiItemsForMaterial[i].Get() : nullptr;
}

// Returns true when the piece was taken as target or material. The offer is recorded before the
// checks, so refused pieces are in boardSelectList too.
bool NewEqQualityUpPage::OnEqBoardSelect(std::shared_ptr<EqData> eqData) {
    boardSelectList.push_back(eqData);
    if (!acceptBoardSelect || !eqData) return false;
    if (!curSelectingEq) {
        PickTarget(eqData);
        return true;
    }
    return PickMaterial(eqData);
}

void NewEqQualityUpPage::PickTarget(const std::shared_ptr<EqData>& eqData) {
    curSelectingEq = eqData;
    eqDataForMaterial.clear();
    // Only the address of the rule is kept, so the rule object has to outlive the selection.
    ruleConfig = &EnumExpond::GetEqQualityUpRuleConfig(eqData->quality());
    SetShown(centerEqUiItemContainer, true);
    SetShown(confirmBtn.Get(), true);
    SetShown(tips, false);
    if (auto* target = selectToQualityUpEqUiItem.Get()) target->UpdateDataWithEqData(eqData);
    // Hides all cells first, then shows one per rule item. With two cells and a rule of one item,
    // only cell 0 stays visible and eqDataForMaterial becomes a single null entry.
    for (size_t i = 0; i < centerEqUiItemsForMaterial.size(); ++i) SetShown(Slot(i), false);
    for (size_t i = 0; i < ruleConfig->itemList.size(); ++i) {
        eqDataForMaterial.push_back(nullptr);
        SetShown(Slot(i), true);
    }
    // Needs the null entries pushed by the loop above: the call refuses to run while
    // eqDataForMaterial is shorter than the rule's list.
    UpdateCenterEqUiItemForMaterial();
    if (auto* board = eqDisplayBoardForQualityUpPage.Get()) board->BlockTheEqBoardNotConformToRule(eqData);
    // The button was made visible above, but it stays disabled while a slot is still null.
    ProcessIsConfirmBtnCanClick();
}

void NewEqQualityUpPage::UpdateCenterEqUiItemForMaterial() {
    if (!curSelectingEq || !ruleConfig || eqDataForMaterial.size() < ruleConfig->itemList.size()) {
        DebugLogUtil::LogError("UpdateCenterEqUiItemForMaterial error");
        return;
    }
    for (size_t i = 0; i < ruleConfig->itemList.size(); ++i)
        if (auto* slot = Slot(i))
            slot->UpdateDataWithEmptyEqData(ruleConfig->itemList[i].needQuality, curSelectingEq->eqType, ConfiguredSubType(*curSelectingEq));
}

// Looks for an empty slot of exactly this quality first, and falls back to replacing an occupied
// one. With two slots that both need R, the first R piece goes to slot 0, the second to slot 1,
// and a third replaces the one in slot 0. Type and sub-type are not compared here.
bool NewEqQualityUpPage::PickMaterial(const std::shared_ptr<EqData>& eqData) {
    if (!ruleConfig) return false;
    const QualityEnum quality = eqData->quality();
    const auto& slots = ruleConfig->itemList;
    std::optional<size_t> index;
    for (size_t i = 0; i < slots.size() && i < eqDataForMaterial.size() && !index; ++i)
        if (!eqDataForMaterial[i] && slots[i].needQuality == quality) index = i;
    if (!index) {
        for (size_t i = 0; i < slots.size() && i < eqDataForMaterial.size() && !index; ++i)
            if (slots[i].needQuality == quality) index = i;
        if (!index) return false;
        // An index from the second pass points at a filled slot, since the first pass would have
        // taken an empty one. The old piece goes back to the board before the assignment below,
        // because previous refers to the very entry that is overwritten.
        if (const auto& previous = eqDataForMaterial[*index])
            if (auto* board = eqDisplayBoardForQualityUpPage.Get()) board->ResumeEqUiItemByEqData(previous);
    }
    eqDataForMaterial[*index] = eqData;
    if (auto* slot = Slot(*index)) slot->UpdateDataWithEqData(eqData);
    ProcessIsConfirmBtnCanClick();
    return true;
}

void NewEqQualityUpPage::OnCenterEqUiItemClick(EqQualityUpCenterEqUiItem* item) {
    if (!item) return;
    // Clicking the target cancels the whole selection, materials included, because the slots
    // depend on the target's rule. Clicking a material frees only its own slot.
    if (item == selectToQualityUpEqUiItem.Get()) {
        RemoveAllCenterSelecting();
        return;
    }
    for (size_t i = 0; i < centerEqUiItemsForMaterial.size(); ++i) {
        if (Slot(i) != item || !item->eqData) continue;
        // Has to run before SetEmpty, which clears item->eqData and with it the only argument the
        // board could be given.
        if (auto* board = eqDisplayBoardForQualityUpPage.Get()) board->ResumeEqUiItemByEqData(item->eqData);
        item->SetEmpty();
        if (i < eqDataForMaterial.size()) eqDataForMaterial[i] = nullptr;
        ProcessIsConfirmBtnCanClick();
        return;
    }
}

void NewEqQualityUpPage::RemoveAllCenterSelecting() {
    SetShown(centerEqUiItemContainer, false);
    // The entries are emptied but not removed; the vector gets its new length in the next
    // PickTarget. With curSelectingEq null, the confirm handlers return early whatever it holds.
    for (auto& entry : eqDataForMaterial) entry = nullptr;
    ruleConfig = nullptr;
    curSelectingEq = nullptr;
    boardSelectList.clear();
    SetShown(tips, true);
    SetShown(confirmBtn.Get(), false);
    if (auto* board = eqDisplayBoardForQualityUpPage.Get()) board->ResumeAllEqUiItem();
}

bool NewEqQualityUpPage::ProcessIsConfirmBtnCanClick() {
    // An empty list counts as full, so the result means something only after PickTarget has sized
    // the list.
    bool full = true;
    for (const auto& entry : eqDataForMaterial) full = full && entry != nullptr;
    if (auto* b = confirmBtn.Get()) {
        b->interactable = full;
        UiComponentExpond::SwitchState(b, full);
    }
    return full;
}

void NewEqQualityUpPage::OnEqRecast(std::shared_ptr<EqData> eqData) {
    if (!eqData) return;
    if (auto* board = eqDisplayBoardForQualityUpPage.Get()) board->RefreshTargetEqData(eqData);
    if (auto* target = selectToQualityUpEqUiItem.Get(); target && SameRecord(target->eqData, eqData)) target->Refresh(eqData);
    for (size_t i = 0; i < centerEqUiItemsForMaterial.size(); ++i) {
        EqQualityUpCenterEqUiItem* slot = Slot(i);
        if (slot && SameRecord(slot->eqData, eqData)) slot->Refresh(eqData);
    }
}

void NewEqQualityUpPage::OnConfirmBtnClick() {
    if (!curSelectingEq || !ProcessIsConfirmBtnCanClick()) return;
    // Starting at R means that only a material above R sets the name and quality for the question.
    // The comparison is strict, so among equals the first is named: two SR pieces A and B give A.
    QualityEnum best = QualityEnum::R;
    std::string name;
    for (const auto& material : eqDataForMaterial) {
        if (!material || material->quality() <= best) continue;
        best = material->quality();
        name = material->name;
    }
    // No material reached SR, so the upgrade goes ahead without asking.
    if (best < QualityEnum::SR) {
        RealConfirmQualityUp();
        return;
    }
    auto* confirm = WindowMgr::instance ? WindowMgr::instance->Show<ConfirmQualityUpWindow>(false) : nullptr;
    if (!confirm) return;
    confirm->UpdateData(name, best);
    // The window outlives a scene switch; the page may not.
    platform::Ref<NewEqQualityUpPage> self(this);
    confirm->agreeBtnClickEvent.AddListener(this, "qualityUp", [self] {
        if (NewEqQualityUpPage* page = self.Get()) page->RealConfirmQualityUp();
    });
}

void NewEqQualityUpPage::RealConfirmQualityUp() {
    if (!curSelectingEq) return;
    std::optional<std::vector<ItemData>> returned;
    // A refused upgrade leaves the picks, the board and the button as they are.
    if (!EqSvr::instance().EqQualityUp(curSelectingEq, eqDataForMaterial, returned)) return;
    if (auto* window = WindowMgr::instance ? WindowMgr::instance->Show<EqQualityUpSuccessWindow>(false) : nullptr) {
        WindowBase::Action onClose;
        if (returned && !returned->empty())
            onClose = [items = *returned] {
                if (auto* page = WindowMgr::instance ? WindowMgr::instance->Show<CommonGetItemDataPage>(false) : nullptr)
                    page->UdpateData(kReturnedTitle, &items, false, nullptr);
            };
        // Must run before the selection is cleared below, while curSelectingEq still points at the
        // upgraded piece.
        window->UpdateData(curSelectingEq, std::move(onClose));
    }
    if (auto* board = eqDisplayBoardForQualityUpPage.Get()) {
        // The consumed materials are gone and the target has changed quality, so the board is
        // emptied and its list read again before the cells are created.
        board->Clear();
        board->GetAllOwnEqDataList();
        board->InsAllEqUiItem();
    }
    // Comes after the rebuild, so that the board's resume call reaches the new cells.
    RemoveAllCenterSelecting();
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(EffectSoundEnum::QualityUp, 1);
}

// ---- the success window -------------------------------------------------------------------

void EqQualityUpSuccessWindowPropertyItem::UpdateData(const std::string& propertyName, float oldValue, float newValue) {
    if (auto* t = nameText.Get()) t->text = propertyName;
    if (auto* t = oldValueText.Get()) t->text = ClassExpond::ToDisplayStr(oldValue);
    if (auto* t = newValueText.Get()) t->text = ClassExpond::ToDisplayStr(newValue);
}

void EqQualityUpSuccessWindow::AddEvent() {
    // Goes through CloseWindow instead of Close, so that the close callback gets its turn.
    if (auto* b = closeBtn.Get()) b->onClick.AddListener([this] { CloseWindow(); }, this);
}

void EqQualityUpSuccessWindow::RemoveEvent() {
    if (auto* b = closeBtn.Get()) b->onClick.RemoveListenersOf(this);
    WindowBase::RemoveEvent();
}

void EqQualityUpSuccessWindow::UpdateData(std::shared_ptr<EqData> oldEqdata, Action closeCallBack) {
    closeCallBack1 = std::move(closeCallBack);
    eqData = std::move(oldEqdata);
    if (!eqData) return;
    // The old cell keeps a copy of the stale view: the view itself is recomputed below.
    if (auto* cell = oldEqUiItem.Get()) cell->UpdateData(std::make_shared<EqData>(*eqData), this);
    // The old properties and level cap have to be read before eqData->UpdateData(), which replaces
    // them with the values after the upgrade.
    oldEqPropertyDataList = eqData->GetCanEnhanceProperty();
    oldMaxLevel = EnumExpond::GetEqMaxLevel(eqData->quality());

    // Recomputes the shared view in place, so everyone else holding this pointer sees the new
    // values too.
    eqData->UpdateData();
    newEqPropertyDataList = eqData->GetCanEnhanceProperty();
    if (auto* cell = newEqUiItem.Get()) cell->UpdateData(eqData, this);
    newMaxLevel = EnumExpond::GetEqMaxLevel(eqData->quality());

    size_t row = 0;
    // Keeps the last row free for the level cap: four rows leave three for properties.
    const size_t propertyRows = propertyItemList.empty() ? 0 : propertyItemList.size() - 1;
    for (size_t i = 0; i < oldEqPropertyDataList.size() && i < newEqPropertyDataList.size(); ++i) {
        const EqPropertyData& before = oldEqPropertyDataList[i];
        const EqPropertyData& after = newEqPropertyDataList[i];
        // Only properties that rose get a row, and row advances only for those, so no gaps appear.
        // With changes of +10, 0 and +5, rows 0 and 1 are used and the level cap lands in row 2.
        if (!(after.value > before.value)) continue;
        if (row >= propertyRows) {
            DebugLogUtil::LogError("UpdatePropertyList error, curIndex > 2");
            break;
        }
        if (auto* item = propertyItemList[row].Get()) {
            item->GetGameObject()->SetActive(true);
            item->UpdateData(EnumExpond::ToSimpleName(after.type), before.value, after.value);
        }
        ++row;
    }
    // The cap follows directly after the last property shown. The loop never takes row past
    // propertyRows, so this test fails only for an empty list.
    if (row < propertyItemList.size())
        if (auto* item = propertyItemList[row].Get()) {
            item->GetGameObject()->SetActive(true);
            item->UpdateData(kLevelCapName, static_cast<float>(oldMaxLevel), static_cast<float>(newMaxLevel));
        }

    // The stored skill level counts from zero: 0 is shown as Lv.1.
    if (auto* t = skillText.Get()) t->text = "Lv." + std::to_string(eqData->GetActiveSkillLevel() + 1);
    if (eqData->eqConfig)
        if (auto skill = SkillConfigMgr::instance().GetSkillConfigById(eqData->eqConfig->activeSkillId))
            if (auto* img = skillImg.Get(); img && TexMgr::instance) img->sprite = TexMgr::instance->GetSkillsIcon(skill->icon);
}

void EqQualityUpSuccessWindow::CloseWindow() {
    if (IsClosing()) return;
    if (closeCallBack1) {
        // Moved out and cleared before it runs, so a nested call to CloseWindow cannot run it a
        // second time.
        Action run = std::move(closeCallBack1);
        closeCallBack1 = nullptr;
        run();
    }
    Close();
}

}  // namespace game
