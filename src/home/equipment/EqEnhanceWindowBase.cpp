/*
 * Runs the enhance window for one piece. Refresh redraws it from eqData and picks one of three
 * states: break-through due, highest level reached, or ready to enhance; it runs again after a
 * successful enhancement or break-through, once the piece itself is updated. Holding the enhance
 * button repeats EnhanceEq through a chain of single waits kept in repeat_, which ends on release,
 * on a failed try or in RemoveEvent. A derived window can change the cost text and the closing,
 * and enhanceEvent tells listeners about successes.
 */
#include "home/equipment/EqEnhanceWindowBase.h"

#include <cmath>

#include "data/config/GameConfig.h"
#include "data/model/ModelExpond.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "foundation/ClassExpond.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumExpond.h"
#include "foundation/EnumNames.h"
#include "foundation/StringFormat.h"
#include "framework/AudioMgr.h"
#include "framework/TexMgr.h"
#include "framework/WindowMgr.h"
#include "home/main/MainPage.h"
#include "platform/ui/Layout.h"

namespace game {

namespace {
const platform::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const platform::Color kBrown{0.45f, 0.27f, 0.15f, 1};
const platform::Color kGreen{0, 0.55f, 0, 1};

void SetShown(platform::Component* c, bool shown) {
    if (c) c->GetGameObject()->SetActive(shown);
}
void SetShown(platform::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
void SetText(const platform::Ref<platform::Text>& ref, const std::string& text, const platform::Color* color = nullptr) {
    platform::Text* t = ref.Get();
    if (!t) return;
    t->text = text;
    if (color) t->color = *color;
}
void Sound(EffectSoundEnum sound) {
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(sound, 1);
}
// The row's icon: an image among its children, not the row's own background.
platform::Image* ChildImage(platform::GameObject* row) {
    for (platform::Image* img : row->GetComponentsInChildren<platform::Image>(true))
        if (img->GetGameObject() != row) return img;
    return nullptr;
}
// Rounds down, so 12.9 is shown as 12.
std::string Whole(float v) { return std::to_string(static_cast<long long>(std::floor(v))); }
// The quality of the saved record, which a quality-up changes.
QualityEnum QualityOf(const EqData& eq) { return eq.userItem ? eq.userItem->quality : eq.quality(); }
// The saved record's level wins over the one held in eq, as with the quality above; without a
// record eq's own is used.
int LevelOf(const EqData& eq) { return eq.userItem ? eq.userItem->level : eq.level; }
}  // namespace

// ---- rows ---------------------------------------------------------------------------------

void EqEnhanceBasePropertyItem::UpdateData(const EqData& eqData, PropertyTypeEnum propertyType, float value,
                                           bool isShowPropertyAfterEnhance) {
    SetText(titleText, EnumExpond::ToSimpleName(propertyType) + ":");
    SetText(curValueText, Whole(value));
    // The next level's value is written even when the lines below hide it; the preview reads level
    // + 1, so at level 4 it is the value for level 5.
    if (eqData.eqConfig)
        SetText(valueAfterEnhanceText, Whole(ModelExpond::GetEqBasePropertyByLevel(*eqData.eqConfig, propertyType, eqData.level + 1)));
    SetShown(arrowImg.Get(), isShowPropertyAfterEnhance);
    SetShown(valueAfterEnhanceText.Get(), isShowPropertyAfterEnhance);
}

// Shows a type that the coming step does not raise. A locked step has its value with the lock and
// the level that opens it, such as Lv.20; when nothing more opens at this quality, MAX replaces
// the level and the lock goes.
void EqEnhanceBreakThroughPropertyItem::UpdateDataForEnhance(const EqNewBreakThroughData& data, bool isMaxLevel) {
    GetGameObject()->SetActive(true);
    SetText(nameText, EnumExpond::ToName(data.type), &kGrey);
    SetShown(oldText.Get(), true);
    SetText(oldText, "+" + ModelExpond::GetValueStr(data.type, data.value), &kGrey);
    SetShown(arrowImg.Get(), false);
    SetText(newText, isMaxLevel ? std::string("MAX") : Format("Lv.{0}", {std::to_string(data.level)}), &kGrey);
    SetShown(lockImg.Get(), !isMaxLevel);
    SetShown(upImg.Get(), false);
    SetShown(newTag.Get(), false);
    Relayout();
}

void EqEnhanceBreakThroughPropertyItem::UpdateDataForBreakThrough(const EqData&, const EqNewBreakThroughData& oldData,
                                                                  const EqNewBreakThroughData& newData) {
    // An old value of zero means the type had no bonus so far, so the row is marked as new and not
    // merely as raised.
    SetShown(newTag.Get(), ClassExpond::IsEqual0(oldData.value));
    GetGameObject()->SetActive(true);
    SetText(nameText, EnumExpond::ToName(newData.type), &kBrown);
    SetShown(oldText.Get(), true);
    SetText(oldText, "+" + ModelExpond::GetValueStr(oldData.type, oldData.value), &kBrown);
    SetShown(arrowImg.Get(), true);
    SetText(newText, "+" + ModelExpond::GetValueStr(newData.type, newData.value), &kGreen);
    SetShown(lockImg.Get(), false);
    SetShown(upImg.Get(), false);
    Relayout();
}

void EqEnhanceBreakThroughPropertyItem::Relayout() {
    // The texts have just changed length, so the layout is rebuilt at once and does not keep the
    // old sizes until the next layout pass.
    if (platform::RectTransform* rt = contentSizeFitter.Get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

// ---- the window ---------------------------------------------------------------------------

void EqEnhanceWindowBase::Awake() {
    WindowBase::Awake();
    if (TouchStartAndTouchEndBtn* b = enhanceBtn.Get()) {
        b->onTouchStart.AddListener(this, &EqEnhanceWindowBase::OnEnhanceBtnDown);
        b->onTouchEnd.AddListener(this, &EqEnhanceWindowBase::OnEnhanceBtnUp);
    }
    if (auto* b = closeBtn.Get()) b->onClick.AddListener([this] { CloseBtnClick(); }, this);
    if (auto* b = breakThroughBtn.Get()) b->onClick.AddListener([this] { OnBreakThroughBtnClick(); }, this);
    if (auto* b = maxBtn.Get()) b->onClick.AddListener([this] { MaxBtnClick(); }, this);
}

void EqEnhanceWindowBase::RemoveEvent() {
    // Ends a repeat in progress first, so no wait calls EnhanceEq after the events are gone.
    StopRepeat();
    if (TouchStartAndTouchEndBtn* b = enhanceBtn.Get()) {
        b->onTouchStart.RemoveListenersOf(this);
        b->onTouchEnd.RemoveListenersOf(this);
    }
    for (auto* b : {closeBtn.Get(), breakThroughBtn.Get(), maxBtn.Get()})
        if (b) b->onClick.RemoveListenersOf(this);
    WindowBase::RemoveEvent();
}

// Needs eqData to be set; without it the window is left as it is. The break-through check comes
// before the highest-level one, and both of those states return early, so exactly one of the three
// button layouts applies.
void EqEnhanceWindowBase::Refresh() {
    if (!eqData) return;
    const EqData& eq = *eqData;
    if (EqUiItem* cell = eqUiItem.Get()) cell->UpdateData(eqData, this);
    SetText(battleValueText, std::to_string(ModelExpond::GetBattleValue(eq)));
    SetText(nameText, eq.name);
    SetText(subTypeText, ModelExpond::GetEqSubTypeName(eq));
    // Cleared first so that a piece without a config keeps no types from the former piece. The
    // list decides which type goes to which row: type i is shown in row i.
    breakThroughIncludePropertyType.clear();
    if (eq.eqConfig)
        breakThroughIncludePropertyType =
            ModelExpond::GetBreakThroughIncludeProperty(*eq.eqConfig, EnumExpond::GetEqMaxLevel(QualityOf(eq)));

    TouchStartAndTouchEndBtn* enhance = enhanceBtn.Get();
    platform::Button* breakThrough = breakThroughBtn.Get();
    ItemSvr& items = ItemSvr::instance();
    const bool maxLevel = ModelExpond::CheckIsEqMaxLevel(eq);
    // Only the highest level shows the maximum marks and hides the cost.
    SetShown(needRes.Get(), !maxLevel);
    SetShown(maxImg.Get(), false);
    SetShown(maxText.Get(), false);
    SetShown(maxBtn.Get(), false);
    if (ModelExpond::CheckIsCanBreakThrough(eq)) {
        breakThroughNeedItemDataList = EqSvr::instance().GetBreakThroughNeedResourcesItemData(eq);
        UpdateBasePorpertyMsg(false);
        UpdateEnhanceNeedResItem(breakThroughNeedItemDataList);
        SetShown(breakThrough, true);
        if (breakThrough) breakThrough->interactable = items.CheckIsItemEnough(breakThroughNeedItemDataList);
        SetShown(enhance, false);
        UpdateBreakThroughPropertyListForBreakThrough();
        return;
    }
    if (maxLevel) {
        UpdateBasePorpertyMsg(false);
        UpdateEnhanceNeedResItem({});
        SetShown(enhance, false);
        SetShown(breakThrough, false);
        if (enhance) enhance->SwitchCanSelectState(false);
        if (QualityOf(eq) == EnumExpond::GetMaxQuality(QualityOf(eq))) {
            SetShown(maxImg.Get(), true);
        } else {
            SetShown(maxText.Get(), true);
            SetShown(maxBtn.Get(), true);
        }
        UpdateBreakThroughPropertyListForEnhance();
        return;
    }
    enhanceNeedItemDataList = EqSvr::instance().GetEnhanceNeedResourcesItemData(eq);
    UpdateBasePorpertyMsg(true);
    UpdateEnhanceNeedResItem(enhanceNeedItemDataList);
    SetShown(enhance, true);
    if (enhance) enhance->SwitchCanSelectState(items.CheckIsItemEnough(enhanceNeedItemDataList));
    SetShown(breakThrough, false);
    UpdateBreakThroughPropertyListForEnhance();
}

// Writes the enhanceable properties to the rows from the top and hides the rest. A skipped
// property does not move k, so five properties of which three can be enhanced fill rows 0 to 2.
void EqEnhanceWindowBase::UpdateBasePorpertyMsg(bool isShowPropertyAfterEnhance) {
    if (!eqData || !eqData->eqConfig) return;
    const size_t rows = enhanceBasePropertyItemList.size();
    size_t k = 0;
    for (const auto& [type, value] : ModelExpond::GetBasePropertyAfterEnhance(*eqData->eqConfig, eqData->level)) {
        if (!EnumExpond::IsPropertyCanEnhance(type)) continue;
        if (k > static_cast<size_t>(GameConfig::eqBasePropertyCount - 1) || k >= rows) {
            DebugLogUtil::LogWarning(Format("装备基础属性大于3个, 装备id: {0}", {std::to_string(eqData->itemId)}));
            return;
        }
        if (EqEnhanceBasePropertyItem* row = enhanceBasePropertyItemList[k].Get()) {
            row->GetGameObject()->SetActive(true);
            row->UpdateData(*eqData, type, value, isShowPropertyAfterEnhance);
        }
        ++k;
    }
    for (; k < rows; ++k) SetShown(enhanceBasePropertyItemList[k].Get(), false);
}

void EqEnhanceWindowBase::UpdateEnhanceNeedResItem(const std::vector<ItemData>& list) {
    for (const auto& slot : needResItemGameObjList) SetShown(slot.Get(), false);
    ItemSvr& items = ItemSvr::instance();
    for (size_t i = 0; i < list.size(); ++i) {
        if (i >= needResItemGameObjList.size()) {
            DebugLogUtil::LogWarning(Format("enhance window: no cost slot for item {0}", {std::to_string(list[i].itemId)}));
            break;
        }
        platform::GameObject* slot = needResItemGameObjList[i].Get();
        if (!slot) continue;
        slot->SetActive(true);
        if (auto* img = ChildImage(slot))
            img->sprite = TexMgr::instance ? TexMgr::instance->GetItemIconById(list[i].itemId) : nullptr;
        auto owned = items.GetUserItemByIdSafe(list[i].itemId, QualityEnum::None);
        if (auto* t = slot->GetComponentInChildren<platform::Text>(true)) t->text = CostText(list[i].num, owned ? owned->num : 0);
    }
}

// Null both for an index past the list and for an empty entry, so callers have to check.
EqEnhanceBreakThroughPropertyItem* EqEnhanceWindowBase::BreakThroughRow(size_t i) const {
    return i < enhanceBreakThroughPropertyItemList.size() ? enhanceBreakThroughPropertyItemList[i].Get() : nullptr;
}

// Starting at or past the end does nothing, so callers can pass the number of used rows directly.
void EqEnhanceWindowBase::HideBreakThroughRowsFrom(size_t i) {
    for (; i < enhanceBreakThroughPropertyItemList.size(); ++i) SetShown(BreakThroughRow(i), false);
}

void EqEnhanceWindowBase::UpdateBreakThroughPropertyListForEnhance() {
    for (size_t i = 0; i < breakThroughIncludePropertyType.size(); ++i)
        UpdateBreakThroughPropertyForCommon(breakThroughIncludePropertyType[i], static_cast<int>(i));
    HideBreakThroughRowsFrom(breakThroughIncludePropertyType.size());
}

// Finds the first step of the type above the present level. With steps at 10, 20 and 30 and a
// highest level of 20, level 10 gives the 20 step as still locked; at level 20 the next one, 30,
// lies beyond the quality, so the last loop settles on 20 and marks it MAX.
void EqEnhanceWindowBase::UpdateBreakThroughPropertyForCommon(BreakThroughPropertyType type, int i) {
    if (!eqData || !eqData->eqConfig) return;
    const auto& dict = ModelExpond::GetNewPropertyDict(ModelExpond::GetEqBreakThroughConfig(*eqData->eqConfig));
    auto it = dict.find(type);
    if (it == dict.end()) {
        DebugLogUtil::LogError(Format("breakThroughDataDict has not key {0}", {EnumName(type)}));
        return;
    }
    EqEnhanceBreakThroughPropertyItem* row = BreakThroughRow(static_cast<size_t>(i));
    if (!row) return;
    const int level = LevelOf(*eqData);
    const int maxLevel = EnumExpond::GetEqMaxLevel(QualityOf(*eqData));
    const auto& steps = it->second;
    for (const auto& step : steps) {
        if (!step || step->level <= level) continue;
        if (step->level <= maxLevel) {
            row->UpdateDataForEnhance(*step, false);
            return;
        }
        // Stopping here, as in the loop below, relies on the steps being in ascending order of
        // level.
        break;
    }
    // Every step of the type up to the highest level is unlocked: the last of them.
    std::shared_ptr<EqNewBreakThroughData> last;
    for (const auto& step : steps) {
        if (!step) continue;
        if (step->level > maxLevel) break;
        last = step;
    }
    if (last) row->UpdateDataForEnhance(*last, true);
}

// Row i again belongs to type i. The type of the coming step shows its old and new value, while
// the others keep the look used for enhancing. This needs a config and a coming step.
void EqEnhanceWindowBase::UpdateBreakThroughPropertyListForBreakThrough() {
    if (!eqData || !eqData->eqConfig) return;
    std::shared_ptr<EqNewBreakThroughData> next = EqSvr::instance().GetCurBreakThroughData(*eqData);
    if (!next || next->type == BreakThroughPropertyType::None) return;
    const auto& dict = ModelExpond::GetNewPropertyDict(ModelExpond::GetEqBreakThroughConfig(*eqData->eqConfig));
    for (size_t i = 0; i < breakThroughIncludePropertyType.size(); ++i) {
        const BreakThroughPropertyType type = breakThroughIncludePropertyType[i];
        if (type != next->type) {
            UpdateBreakThroughPropertyForCommon(type, static_cast<int>(i));
            continue;
        }
        EqEnhanceBreakThroughPropertyItem* row = BreakThroughRow(i);
        if (!row) continue;
        // Starts as a plain record of the type and stays so when the coming step is the type's
        // first.
        EqNewBreakThroughData old;
        old.type = type;
        if (auto it = dict.find(type); it != dict.end()) {
            const auto& steps = it->second;
            // Begins at 1 because each step is looked at together with the one before it: if the
            // steps give 5 and then 8, and 8 is next, old becomes 5. The comparison is by pointer,
            // so next has to be the very object held in the table.
            for (size_t s = 1; s < steps.size(); ++s)
                if (steps[s] == next && steps[s - 1]) old = *steps[s - 1];
        }
        row->UpdateDataForBreakThrough(*eqData, old, *next);
    }
    HideBreakThroughRowsFrom(breakThroughIncludePropertyType.size());
}

bool EqEnhanceWindowBase::EnhanceEq() {
    const EnhanceResult r = EqSvr::instance().EnhanceEq(eqData);
    Sound(EffectSoundEnum::Click);
    switch (r) {
        case EnhanceResult::Success:
            // The piece is updated before the redraw, and listeners are told after both, so that
            // they meet the new state.
            eqData->UpdateData();
            Refresh();
            enhanceEvent.Invoke();
            Sound(EffectSoundEnum::Enhance);
            break;
        case EnhanceResult::NoEnoughMoney:
            if (WindowMgr::instance) WindowMgr::instance->ShowToast("强化资源不足", 1);
            Sound(EffectSoundEnum::EnhanceFail);
            break;
        default: break;
    }
    return r == EnhanceResult::Success;
}

// Drops any earlier wait before starting, so two chains never run side by side. The first
// enhancement comes at once; the repeat waits kRepeatFirstDelay, which lets a short press count as
// one.
void EqEnhanceWindowBase::OnEnhanceBtnDown() {
    StopRepeat();
    isEnhanceBtnClicking = true;
    EnhanceEq();
    repeat_ = StartWait(platform::Wait::ForSeconds(kRepeatFirstDelay), [this] { RepeatStep(); });
}

void EqEnhanceWindowBase::RepeatStep() {
    // This wait has just run out, so its handle is dropped before StopRepeat could try to stop it.
    repeat_ = {};
    // The try comes first in the condition, then the button; a failure, such as missing resources,
    // ends the chain even while the button is still held.
    if (!EnhanceEq() || !isEnhanceBtnClicking) {
        isEnhanceBtnClicking = false;
        return;
    }
    repeat_ = StartWait(platform::Wait::ForSeconds(kRepeatDelay), [this] { RepeatStep(); });
}

void EqEnhanceWindowBase::OnEnhanceBtnUp() {
    StopRepeat();
    isEnhanceBtnClicking = false;
}

void EqEnhanceWindowBase::StopRepeat() {
    if (repeat_) StopWait(repeat_);
    repeat_ = {};
}

void EqEnhanceWindowBase::OnBreakThroughBtnClick() {
    const bool ok = EqSvr::instance().BreakThroughEq(eqData);
    Sound(EffectSoundEnum::Click);
    if (!ok) {
        if (WindowMgr::instance) WindowMgr::instance->ShowToast("突破资源不足", 1);
        Sound(EffectSoundEnum::EnhanceFail);
        return;
    }
    eqData->UpdateData();
    Refresh();
    Sound(EffectSoundEnum::BreakThrough);
    enhanceEvent.Invoke();
    AfterBreakThrough();
}

void EqEnhanceWindowBase::MaxBtnClick() {
    // The window closes first. The uuid is then stored before the pages change, so it is in place
    // when the equipment page is shown; the main page comes in between so that the equipment page
    // is shown anew even if it was the current one.
    Close();
    if (eqData && eqData->userItem) EqSvr::instance().SetQualityUpPagePreSelectEqUuid(eqData->userItem->uuId);
    if (MainPage* page = MainPage::instance) {
        page->ShowPage(MainPageBottomPageIndex::MAIN_PAGE);
        page->ShowPage(MainPageBottomPageIndex::EQ_PAGE);
    }
}

void EqEnhanceWindowBase::CloseBtnClick() {
    Sound(EffectSoundEnum::Click);
    Close();
}

}  // namespace game
