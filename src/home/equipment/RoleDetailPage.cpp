/*
 * Keeps the three worn pieces and a property store computed from them, and redraws the cells,
 * texts, hero and board from that cached state. UpdateEqData has to run before the other update
 * steps, because they read the cached pointers and not EqSvr; UpdateStateValue in turn has to
 * precede UpdateSimpleProperty. Show enters through Init, which does the full set-up once and a
 * refresh on later calls. Wearing or strengthening a piece reruns the steps it affects.
 */
#include "home/equipment/RoleDetailPage.h"

#include "battle/hero/HeroAnimationCtrl.h"
#include "data/svr/EqSvr.h"
#include "data/svr/HeroPropertySvr.h"
#include "foundation/ClassExpond.h"
#include "foundation/EnumExpond.h"
#include "foundation/SvrEvent.h"
#include "framework/AudioMgr.h"
#include "framework/TimeMgr.h"
#include "framework/WindowMgr.h"
#include "home/equipment/EqDisplayBoard.h"
#include "home/equipment/EqDetailWindow.h"

namespace game {

namespace {

// Seconds to wait before dressing the hero when there is no TimeMgr to offer a next-frame call.
constexpr float kFirstDressDelay = 0.1f;

void PlayCommonClick() {
    if (AudioMgr::instance) AudioMgr::instance->PlayCommonClickSound();
}

// Lets callers fill a text without checking whether the page has it; a missing one is skipped.
template <class T>
void SetText(const platform::Ref<platform::Text>& text, T&& value) {
    if (platform::Text* t = text.Get()) t->text = std::forward<T>(value);
}

}  // namespace

// EqStronger does not belong to this page, so a listener left on it could be called after the page
// is gone. The board is looked up again because it may have been destroyed first.
void RoleDetailPage::OnDestroy() {
    SvrEvent::EqStronger.RemoveListenersOf(this);
    if (EqDisplayBoardForHeroDetailPage* board = eqDisplayBoard.Get()) board->eqSelectEvent.RemoveListenersOf(this);
}

void RoleDetailPage::Show() {
    GetGameObject()->SetActive(true);
    Init();
}

void RoleDetailPage::Hide() { GetGameObject()->SetActive(false); }

// The first call builds the board and binds the events; hasInit keeps later calls from binding
// them twice. Later calls rebuild the board's content and dress the hero at once instead of
// waiting.
void RoleDetailPage::Init() {
    if (!hasInit) {
        hasInit = true;
        UpdateData();
        BindEvent();
        return;
    }
    if (EqDisplayBoardForHeroDetailPage* board = eqDisplayBoard.Get()) board->ClearAndReBuild();
    UpdateEqData();
    UpdateStateValue();
    UpdateSimpleProperty();
    UpdateEqUiItem();
    UpdateEqDisplayBoardSelectingEq();
    UpdateHeroDisplay();
}

void RoleDetailPage::UpdateData() {
    UpdateEqData();
    UpdateStateValue();
    UpdateSimpleProperty();
    UpdateEqUiItem();
    if (EqDisplayBoardForHeroDetailPage* board = eqDisplayBoard.Get()) board->Init();
    UpdateEqDisplayBoardSelectingEq();
    // The dressing runs later, when the page may already be destroyed, so the callback holds a Ref
    // and tests it rather than capturing this.
    platform::Ref<RoleDetailPage> self(this);
    auto dress = [self] {
        if (RoleDetailPage* page = self.Get()) page->UpdateHeroDisplay();
    };
    if (TimeMgr::instance) TimeMgr::instance->NextFrameDo(dress);
    else StartWait(platform::Wait::ForSeconds(kFirstDressDelay), dress);
}

void RoleDetailPage::BindEvent() {
    if (EqDisplayBoardForHeroDetailPage* board = eqDisplayBoard.Get())
        board->eqSelectEvent.AddListener(this, &RoleDetailPage::OnEqSelect);
    SvrEvent::EqStronger.AddListener(this, &RoleDetailPage::OnEqStronger);
    if (auto* b = fullScreenBtn.Get()) b->onClick.AddListener([this] { OnFullScreenBtnClick(); }, this);
    if (auto* b = propertyDetailBtn.Get()) b->onClick.AddListener([this] { OnPropertyDetailBtnClick(); }, this);
}

// Takes a fresh snapshot of what is worn. Any of the three may be null, and the steps that use
// them allow for it.
void RoleDetailPage::UpdateEqData() {
    EqSvr& eq = EqSvr::instance();
    weaponData = eq.GetCurWearWeaponData();
    armorData = eq.GetCurWearArmorData();
    subWeaponData = eq.GetCurWearSubWeaponData();
}

// Builds a new store each time, so nothing from a piece taken off can linger. With a weapon and
// armour but no sub-weapon, the list holds two entries; an empty weapon or armour place counts as
// type None.
void RoleDetailPage::UpdateStateValue() {
    // A piece without a view (its table row is gone) adds nothing.
    std::vector<std::shared_ptr<EqData>> list;
    for (std::shared_ptr<EqData> eq :
         {std::shared_ptr<EqData>(weaponData), std::shared_ptr<EqData>(armorData), std::shared_ptr<EqData>(subWeaponData)})
        if (eq) list.push_back(std::move(eq));
    roleStateValueMgr = std::make_unique<RoleStateValueMgr>();
    roleStateValueMgr->Init(nullptr, HeroPropertySvr::instance().GetHeroRolePropertyData(),
                            weaponData ? weaponData->weaponType : WeaponType::None, armorData ? armorData->armorType : ArmorType::None,
                            &list);
}

void RoleDetailPage::UpdateSimpleProperty() {
    if (!roleStateValueMgr) return;
    auto line = [this](const char* label, PropertyTypeEnum type) {
        return std::string(label) + ClassExpond::ToDisplayStr(roleStateValueMgr->GetPropertyByPropertyName(type));
    };
    SetText(maxHpText, line("生命:  ", PropertyTypeEnum::MaxHp));
    SetText(adAtkText, line("物攻:  ", PropertyTypeEnum::AdAtkValue));
    SetText(apAtkText, line("法攻:  ", PropertyTypeEnum::ApAtkValue));
    SetText(adDefenceText, line("物防:  ", PropertyTypeEnum::AdDefenceValue));
    SetText(apDefenceText, line("法防:  ", PropertyTypeEnum::ApDefenceValue));
}

void RoleDetailPage::UpdateEqUiItem() {
    auto fill = [this](const Ref<EqUiItem>& ref, std::shared_ptr<EqData> eq) {
        EqUiItem* cell = ref.Get();
        if (!cell) return;
        // A piece without a view shows as an empty place.
        cell->GetGameObject()->SetActive(eq != nullptr);
        // Passing this makes the page the cell's click handler, so a click arrives in
        // HandleEqUiItemBeClick and opens the same window as a pick on the board.
        if (eq) cell->UpdateData(std::move(eq), this);
        else cell->Clear();
    };
    fill(weaponEqUiItem, weaponData);
    fill(armorEqUiItem, armorData);
    fill(subWeaponEqUiItem, subWeaponData);
}

// Has to follow the board's Init or ClearAndReBuild, since the marks go on the cells those calls
// set up.
void RoleDetailPage::UpdateEqDisplayBoardSelectingEq() {
    EqDisplayBoardForHeroDetailPage* board = eqDisplayBoard.Get();
    if (!board) return;
    board->SetEqUiItemSelect(weaponData);
    board->SetEqUiItemSelect(armorData);
    board->SetEqUiItemSelect(subWeaponData);
}

// An empty place is passed on as null. The raw pointers stay valid during the calls because the
// page's shared pointers own the pieces.
void RoleDetailPage::UpdateHeroDisplay() {
    HeroAnimationCtrl* ctrl = heroDisplay.Get();
    if (!ctrl) return;
    ctrl->SetWeaponAppear(weaponData.get());
    ctrl->SetArmorAppear(armorData.get());
    ctrl->SetSubWeaponAppear(subWeaponData.get());
}

// Both the board's selection event and the worn cells end here. Without a window manager or a
// window the click does nothing.
void RoleDetailPage::OnEqSelect(std::shared_ptr<EqData> eqData) {
    EqDetailWindow* window = WindowMgr::instance ? WindowMgr::instance->Show<EqDetailWindow>(false) : nullptr;
    if (!window) return;
    window->UpdateData(eqData);
    window->wearBtnClickEvent.AddListener(this, &RoleDetailPage::OnEqDetailWindowWearBtnClick);
}

void RoleDetailPage::HandleEqUiItemBeClick(std::shared_ptr<EqData> eqData, EqUiItem*) { OnEqSelect(std::move(eqData)); }

void RoleDetailPage::OnEqDetailWindowWearBtnClick(std::shared_ptr<EqData> eqData) {
    // The change goes to EqSvr first; UpdateEqData then reads the result back, and everything
    // after it draws from that.
    EqSvr::instance().ChangeWearingEq(eqData);
    UpdateEqData();
    UpdateEqUiItem();
    UpdateHeroDisplay();
    UpdateEqDisplayBoardSelectingEq();
    UpdateStateValue();
    UpdateSimpleProperty();
}

// The strengthened piece need not be a worn one, so the board's entry for it is refreshed as well.
// The hero model and the worn marks are left alone, as the set of worn pieces has not changed.
void RoleDetailPage::OnEqStronger(std::shared_ptr<EqData> eqData) {
    UpdateEqData();
    UpdateStateValue();
    UpdateSimpleProperty();
    UpdateEqUiItem();
    if (EqDisplayBoardForHeroDetailPage* board = eqDisplayBoard.Get()) board->RefreshTargetEqData(eqData);
}

// The ten lines are filled only here, at opening, from the store as it stands. Without a store the
// board still opens with the text it had.
void RoleDetailPage::OnPropertyDetailBtnClick() {
    PlayCommonClick();
    if (platform::GameObject* board = detailPropertyBoard.Get()) board->SetActive(true);
    if (roleStateValueMgr) {
        const RoleStateValueMgr& store = *roleStateValueMgr;
        // The factor turns a fraction into a percentage before formatting: a stored dodge of 0.25
        // is passed on as 25, while health, attack and defence go through unchanged with 1.
        auto line = [&store](PropertyTypeEnum type, float times) {
            return EnumExpond::ToSimpleName(type) + ":  " + EnumExpond::GetDisplayStr(type, store.GetPropertyByPropertyName(type) * times);
        };
        using P = PropertyTypeEnum;
        SetText(detailHpText, line(P::MaxHp, 1));
        SetText(detailAdAtkText, line(P::AdAtkValue, 1));
        SetText(detailAdDefenceText, line(P::AdDefenceValue, 1));
        SetText(detailApAtkText, line(P::ApAtkValue, 1));
        SetText(detailApADefenceText, line(P::ApDefenceValue, 1));
        SetText(detailDodgeText, line(P::Dodge, 100));
        SetText(detailCritRateText, line(P::CritRate, 100));
        SetText(detailCritEffectext, line(P::CritDamageRate, 100));
        SetText(detailToughnessText, line(P::Toughness, 100));
        SetText(detailDamageReduceRateText, line(P::DamageReductionPercent, 100));
    }
    // Shown together with the board, because a click on this button is what closes it;
    // OnFullScreenBtnClick hides both again.
    if (auto* b = fullScreenBtn.Get()) b->GetGameObject()->SetActive(true);
}

void RoleDetailPage::OnFullScreenBtnClick() {
    PlayCommonClick();
    if (platform::GameObject* board = detailPropertyBoard.Get()) board->SetActive(false);
    if (auto* b = fullScreenBtn.Get()) b->GetGameObject()->SetActive(false);
}

}  // namespace game
