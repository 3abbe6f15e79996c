/*
 * Shows one piece and runs its next upgrade step. UpdateData is the centre: it keeps the piece in
 * eqData1, fills the cell, battle value and property rows, then picks one of four button states
 * and lists the matching costs. The buttons act on eqData1 through EqSvr; after a successful
 * enhancement the piece is updated and UpdateData runs again, so the state is chosen anew. Recasts
 * come in through SvrEvent and redraw on the next frame. Awake and OnDestroy pair the listeners,
 * so an added button has to appear in both.
 */
#include "home/equipment/EqEnhanceProperty.h"

#include <cmath>

#include "battle/GameEffectMgr.h"
#include "data/config/GameConfig.h"
#include "data/model/ModelExpond.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "foundation/ClassExpond.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumExpond.h"
#include "foundation/StringFormat.h"
#include "foundation/SvrEvent.h"
#include "framework/AudioMgr.h"
#include "framework/TexMgr.h"
#include "framework/TimeMgr.h"
#include "framework/UiComponentExpond.h"
#include "framework/WindowMgr.h"
#include "home/equipment/EqBreakThroughWindow.h"
#include "home/equipment/EqEnhancePage.h"
#include "home/main/MainPage.h"
#include "platform/ui/Image.h"

namespace game {

using platform::Ref;

namespace {
void SetShown(platform::Component* c, bool shown) {
    if (c) c->GetGameObject()->SetActive(shown);
}
void SetSprite(platform::Button* btn, const std::shared_ptr<const platform::Sprite>& sprite) {
    if (!btn) return;
    if (auto* img = btn->GetComponent<platform::Image>()) img->sprite = sprite;
}
std::shared_ptr<const platform::Sprite> EnabledSprite() { return TexMgr::instance ? TexMgr::instance->enableBtnSprite : nullptr; }
std::shared_ptr<const platform::Sprite> DisabledSprite() { return TexMgr::instance ? TexMgr::instance->disableBtnSprite : nullptr; }
void Sound(EffectSoundEnum sound) {
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(sound, 1);
}
void ClickSound() {
    if (AudioMgr::instance) AudioMgr::instance->PlayCommonClickSound();
}
// The row's icon: an image among its children, not the row's own background.
platform::Image* ChildImage(platform::GameObject* row) {
    for (platform::Image* img : row->GetComponentsInChildren<platform::Image>(true))
        if (img->GetGameObject() != row) return img;
    return nullptr;
}
void Toast(const std::string& text) {
    if (WindowMgr::instance) WindowMgr::instance->ShowToast(text, 1);
}
void SetLabel(platform::Button* btn, const std::string& label) {
    if (!btn) return;
    if (auto* t = btn->GetGameObject()->GetComponentInChildren<platform::Text>(true)) t->text = label;
}
}  // namespace

// ---- EqEnhanceBaseProperty ----------------------------------------------------------------

void EqEnhanceBaseProperty::Awake() { TakePattern(); }

// The pattern is taken once, before the first fill. Since UpdateData overwrites the same text, a
// second capture would store a filled row, its placeholders gone, and later values would no longer
// appear.
void EqEnhanceBaseProperty::TakePattern() {
    if (!originContent.empty()) return;
    if (platform::Text* t = curValueText.Get()) originContent = t->text;
}

void EqEnhanceBaseProperty::UpdateData(PropertyTypeEnum propertyType, float value) {
    TakePattern();  // a row filled before it was ever shown has not been created yet
    platform::Text* t = curValueText.Get();
    if (!t) return;
    // Rounded up, so 12.1 is passed on as 13.
    t->text = Format(originContent, {EnumExpond::ToSimpleName(propertyType), ClassExpond::ToDisplayStr(std::ceil(value))});
}

// ---- EqEnhanceProperty --------------------------------------------------------------------

void EqEnhanceProperty::Awake() {
    if (auto* b = breakThroughBtn.Get()) b->onClick.AddListener([this] { BreakThroughBtnClick(); }, this);
    if (auto* b = enhanceBtn.Get()) b->onClick.AddListener([this] { EnhanceBtnClick(); }, this);
    if (auto* b = goEqQualityPageBtn.Get()) b->onClick.AddListener([this] { GoEqQualityPageBtnClick(); }, this);
    if (auto* b = oneClickEnhanceBtn.Get()) b->onClick.AddListener([this] { OneClickEnhanceBtnClick(); }, this);
    SvrEvent::EqRecast.AddListener(this, &EqEnhanceProperty::OnEqRecast);
}

void EqEnhanceProperty::OnDestroy() {
    SvrEvent::EqRecast.RemoveListener(this, &EqEnhanceProperty::OnEqRecast);
    for (auto* b : {breakThroughBtn.Get(), enhanceBtn.Get(), goEqQualityPageBtn.Get(), oneClickEnhanceBtn.Get()})
        if (b) b->onClick.RemoveListenersOf(this);
}

// Null is ignored and the panel keeps its former piece. The checks below run in a fixed order:
// break-through due, then level still below the highest, then quality still below the highest, and
// last fully upgraded. Each branch sets the visibility of all four buttons and the tip itself,
// because the panel goes from state to state without a reset.
void EqEnhanceProperty::UpdateData(std::shared_ptr<EqData> eqData) {
    if (!eqData) return;
    eqData1 = std::move(eqData);
    const EqData& eq = *eqData1;
    if (EqUiItem* cell = eqUiItem.Get()) cell->UpdateData(eqData1, this);
    if (platform::Text* t = battleValueText.Get()) t->text = ClassExpond::ConvertUnit(ModelExpond::GetBattleValue(eq));
    UpdateProperties(eq);

    platform::Button* enhance = enhanceBtn.Get();
    platform::Button* breakThrough = breakThroughBtn.Get();
    if (ModelExpond::CheckIsCanBreakThrough(eq)) {
        breakThroughNeedItemDataList = EqSvr::instance().GetBreakThroughNeedResourcesItemData(eq);
        UpdateRes(breakThroughNeedItemDataList);
        SetShown(goEqQualityPageBtn.Get(), false);
        SetShown(enhance, false);
        SetShown(breakThrough, true);
        UiComponentExpond::SwitchState(breakThrough, ItemSvr::instance().CheckIsItemEnough(breakThroughNeedItemDataList));
        SetShown(goBreakThroughTipText.Get(), false);
        SetShown(oneClickEnhanceBtn.Get(), false);
    } else if (!ModelExpond::CheckIsEqMaxLevel(eq)) {
        SetLabel(enhance, "强 化");
        // The enabled sprite has to be set before UpdateRes, which swaps in the disabled one when
        // a resource is short; in the reverse order the shortage would be painted over.
        SetSprite(enhance, EnabledSprite());
        SetShown(enhance, true);
        SetShown(oneClickEnhanceBtn.Get(), true);
        SetShown(goEqQualityPageBtn.Get(), false);
        SetShown(breakThrough, false);
        SetShown(goBreakThroughTipText.Get(), false);
        enhanceNeedItemDataList = EqSvr::instance().GetEnhanceNeedResourcesItemData(eq);
        UpdateRes(enhanceNeedItemDataList);
    } else if (!ModelExpond::CheskIsEqMaxQuality(eq)) {
        DebugLogUtil::Log("强化满级了但还可以升阶");
        SetShown(goEqQualityPageBtn.Get(), true);
        SetShown(goBreakThroughTipText.Get(), true);
        SetShown(enhance, false);
        SetShown(breakThrough, false);
        SetShown(oneClickEnhanceBtn.Get(), false);
        UpdateRes({});
    } else {
        DebugLogUtil::Log("已经升阶到最高阶");
        SetSprite(enhance, DisabledSprite());
        SetLabel(enhance, "已满级");
        UiComponentExpond::SwitchState(enhance, false);
        UpdateRes({});
        SetShown(enhance, true);
        SetShown(goEqQualityPageBtn.Get(), false);
        SetShown(breakThrough, false);
        SetShown(goBreakThroughTipText.Get(), false);
        SetShown(oneClickEnhanceBtn.Get(), false);
    }
}

// Rows are filled from the top with the enhanceable properties alone: k moves on for a property
// that gets a row, not for one that is skipped, so no gaps appear. With four rows and two such
// properties, k ends at 2 and the last two rows are hidden.
void EqEnhanceProperty::UpdateProperties(const EqData& eq) {
    if (!eq.eqConfig) return;
    const size_t rows = eqEnhanceBaseProperty.size();
    size_t k = 0;
    for (const auto& [type, value] : ModelExpond::GetBasePropertyAfterEnhance(*eq.eqConfig, eq.level)) {
        if (!EnumExpond::IsPropertyCanEnhance(type)) continue;
        if (k >= static_cast<size_t>(GameConfig::eqBasePropertyCount) || k >= rows) {
            DebugLogUtil::LogWarning(Format("装备基础属性大于3个, 装备id: {0}", {std::to_string(eq.itemId)}));
            return;
        }
        if (EqEnhanceBaseProperty* row = eqEnhanceBaseProperty[k].Get()) {
            row->GetGameObject()->SetActive(true);
            row->UpdateData(type, value);
        }
        ++k;
    }
    for (; k < rows; ++k) SetShown(eqEnhanceBaseProperty[k].Get(), false);
}

// Rows are hidden first and shown again as needed, so a shorter list leaves nothing from the last
// piece. Item i goes to row i; the first item beyond the rows is logged and ends the loop.
void EqEnhanceProperty::UpdateRes(const std::vector<ItemData>& list) {
    for (const auto& row : needResItemGameObjList)
        if (platform::GameObject* go = row.Get()) go->SetActive(false);
    ItemSvr& items = ItemSvr::instance();
    for (size_t i = 0; i < list.size(); ++i) {
        if (i >= needResItemGameObjList.size()) {
            DebugLogUtil::LogWarning(Format("enhance panel: no resource row for item {0}", {std::to_string(list[i].itemId)}));
            break;
        }
        platform::GameObject* row = needResItemGameObjList[i].Get();
        if (!row) continue;
        row->SetActive(true);
        auto owned = items.GetUserItemByIdSafe(list[i].itemId, QualityEnum::None);
        const int have = owned ? owned->num : 0;
        const int need = list[i].num;
        std::string text;
        // Need comes before holding. Needing 50 and holding 20 gives 50/20 with the 20 in red, and
        // both step buttons take the disabled sprite; one short item is enough for that, and a
        // later sufficient item does not undo it.
        if (have < need) {
            text = ClassExpond::ConvertUnit(need) + "/<color=red>" + ClassExpond::ConvertUnit(have) + "</color>";
            SetSprite(enhanceBtn.Get(), DisabledSprite());
            SetSprite(breakThroughBtn.Get(), DisabledSprite());
        } else {
            text = ClassExpond::ConvertUnit(need) + "/" + ClassExpond::ConvertUnit(have);
        }
        if (auto* t = row->GetComponentInChildren<platform::Text>(true)) t->text = text;
        if (auto* img = ChildImage(row))
            img->sprite = TexMgr::instance ? TexMgr::instance->GetItemIconById(list[i].itemId) : nullptr;
    }
}

void EqEnhanceProperty::EnhanceBtnClick() { EnhanceEq(); }

void EqEnhanceProperty::OneClickEnhanceBtnClick() { OneClickEnhanceEq(); }

bool EqEnhanceProperty::EnhanceEq() { return AfterEnhance(EqSvr::instance().EnhanceEq(eqData1)); }

bool EqEnhanceProperty::OneClickEnhanceEq() { return AfterEnhance(EqSvr::instance().OneClickEnhance(eqData1)); }

// Shared ending of single and one-click enhancement; returns true on success alone. The click
// sounds whatever the result, while failures other than missing money give no message.
bool EqEnhanceProperty::AfterEnhance(EnhanceResult result) {
    ClickSound();
    switch (result) {
        case EnhanceResult::Success: {
            // The piece is updated before the redraw, because UpdateData works out costs and
            // button state from it.
            eqData1->UpdateData();
            UpdateData(eqData1);
            Sound(EffectSoundEnum::Enhance);
            if (EqUiItem* cell = eqUiItem.Get(); cell && GameEffectMgr::instance) {
                platform::Transform* tr = cell->GetTransform();
                platform::Vec3 at = tr->Position();
                // Lowers the effect by half the cell's vertical scale plus 0.1: a scale of 1 puts
                // it 0.6 below the cell's position.
                at.y -= tr->LocalScale().y * 0.5f + 0.1f;
                GameEffectMgr::instance->PlayEnhanceEqEffect(at);
            }
            return true;
        }
        case EnhanceResult::NoEnoughMoney:
            Toast("强化资源不足");
            Sound(EffectSoundEnum::EnhanceFail);
            return false;
        default: return false;
    }
}

void EqEnhanceProperty::BreakThroughBtnClick() {
    // The resources are merely checked here; the break-through itself is left to the window, which
    // is given the piece and this panel.
    const bool enough = EqSvr::instance().CheckIsEqBreakThoughEnoughRes(eqData1);
    ClickSound();
    if (!enough) {
        Toast("突破资源不足");
        Sound(EffectSoundEnum::EnhanceFail);
        return;
    }
    if (!WindowMgr::instance) return;
    if (auto* w = WindowMgr::instance->Show<EqBreakThroughWindow>(false)) w->UpdateData(eqData1, this);
}

void EqEnhanceProperty::GoEqQualityPageBtnClick() {
    if (!eqData1 || !eqData1->userItem) return;
    // The piece's uuid has to be stored before the pages change, so that it is there when the
    // equipment page is shown. Going by way of the main page makes that a fresh showing, since
    // this panel is itself on the equipment tab.
    EqSvr::instance().SetQualityUpPagePreSelectEqUuid(eqData1->userItem->uuId);
    if (MainPage* page = MainPage::instance) {
        page->ShowPage(MainPageBottomPageIndex::MAIN_PAGE);
        page->ShowPage(MainPageBottomPageIndex::EQ_PAGE);
    }
}

void EqEnhanceProperty::OnEqRecast(std::shared_ptr<EqData> eqData) {
    if (!TimeMgr::instance) return;
    Ref<EqEnhanceProperty> self(this);
    // The lambda holds the piece by shared pointer but the panel through a Ref, as the panel may
    // be destroyed before the next frame.
    TimeMgr::instance->NextFrameDo([self, eqData] {
        EqEnhanceProperty* panel = self.Get();
        if (!panel) return;
        EqUiItem* cell = panel->eqUiItem.Get();
        // A recast of the shown piece brings its new data object; for another piece the current
        // one is redrawn, and a null eqData1 is ignored by UpdateData.
        if (eqData && cell && cell->SameUuid(eqData.get())) panel->UpdateData(eqData);
        else panel->UpdateData(panel->eqData1);
    });
}

void EqEnhanceProperty::HandleEqUiItemBeClick(std::shared_ptr<EqData>, EqUiItem*) {
    if (EqEnhancePage* page = eqEnhancePage.Get()) page->CancelSelectEq();
}

}  // namespace game
