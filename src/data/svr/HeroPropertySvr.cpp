/*
 * Works out the hero's battle value by feeding the property row of the current level and the worn
 * weapon, armor and sub-weapon into a RoleStateValueMgr. Init fetches the worn pieces from EqSvr
 * and subscribes to the equipment and level events, so EqSvr must be able to name them by then.
 * The equipment handlers first bring the cached piece up to date, then recompute curBattleValue
 * and announce it through BattleValueChange. The level handler has no cache to refresh and goes
 * straight to the recompute.
 */
#include "data/svr/HeroPropertySvr.h"

#include "data/config/HeroPropertyConfigMgr.h"
#include "data/model/ModelExpond.h"
#include "data/svr/EqSvr.h"
#include "data/svr/UserSvr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"
#include "foundation/SvrEvent.h"

namespace game {

HeroPropertySvr& HeroPropertySvr::instance() {
    static HeroPropertySvr svr;
    return svr;
}

void HeroPropertySvr::ResetInstance() {
    // The singleton keeps its address when a new value is assigned, so registrations left in place
    // would go on calling it after the reset.
    instance().RemoveEvent();
    instance() = HeroPropertySvr();
}

void HeroPropertySvr::Init() {
    EqSvr& eq = EqSvr::instance();
    wearWeapon = eq.GetCurWearWeaponData();
    wearArmor = eq.GetCurWearArmorData();
    wearSubWeapon = eq.GetCurWearSubWeaponData();
    // Dropping earlier registrations first lets Init run again without an event being handled
    // twice.
    RemoveEvent();
    SvrEvent::EqChange.AddListener(this, &HeroPropertySvr::OnEqChange);
    SvrEvent::EqStronger.AddListener(this, &HeroPropertySvr::OnEqStronger);
    SvrEvent::EqRecast.AddListener(this, &HeroPropertySvr::OnEqRecast);
    SvrEvent::UserLevelUp.AddListener(this, &HeroPropertySvr::OnUserLevelUp);
}

void HeroPropertySvr::RemoveEvent() {
    SvrEvent::EqChange.RemoveListenersOf(this);
    SvrEvent::EqStronger.RemoveListenersOf(this);
    SvrEvent::EqRecast.RemoveListenersOf(this);
    SvrEvent::UserLevelUp.RemoveListenersOf(this);
}

RolePropertyData HeroPropertySvr::GetHeroRolePropertyData() { return GetHeroRolePropertyData(UserSvr::instance().GetCurLevel()); }

RolePropertyData HeroPropertySvr::GetHeroRolePropertyData(int level) {
    auto config = HeroPropertyConfigMgr::instance().GetHeroPropertyConfigByLevel(level);
    if (!config) {
        DebugLogUtil::LogWarning(Format("GetHeroRolePropertyData: no hero row for level {0}", {std::to_string(level)}));
        return RolePropertyData();
    }
    return ModelExpond::ToRolePropertyData(*config);
}

std::unique_ptr<RoleStateValueMgr> HeroPropertySvr::GetRoleStateValueMgr(const std::shared_ptr<EqData>& eqData) {
    // Local copies: trying a piece on changes the returned store and leaves the worn cache alone.
    std::shared_ptr<EqData> weapon = wearWeapon, armor = wearArmor, subWeapon = wearSubWeapon;
    WeaponType weaponType = wearWeapon ? wearWeapon->weaponType : WeaponType::None;
    ArmorType armorType = wearArmor ? wearArmor->armorType : ArmorType::None;
    if (eqData) {
        // A tried-on piece takes its weapon or armor type from the configured subType, or 0
        // without configuration. A sub-weapon replaces only its slot, so both types stay as worn.
        const int subType = eqData->eqConfig ? eqData->eqConfig->subType : 0;
        switch (eqData->eqType) {
            case EqType::Weapon:
                weapon = eqData;
                weaponType = static_cast<WeaponType>(subType);
                break;
            case EqType::Armor:
                armor = eqData;
                armorType = static_cast<ArmorType>(subType);
                break;
            case EqType::SubWeapon: subWeapon = eqData; break;
            default: break;
        }
    }
    // A slot whose view could not be built adds nothing.
    std::vector<std::shared_ptr<EqData>> list{weapon, armor, subWeapon};
    auto store = std::make_unique<RoleStateValueMgr>();
    store->Init(nullptr, GetHeroRolePropertyData(), weaponType, armorType, &list);
    return store;
}

void HeroPropertySvr::ComputedHeroCurBattleValue() { curBattleValue = GetRoleStateValueMgr(nullptr)->ComputedBattleValue(); }

// Recomputes on every call, so the answer does not wait for an event, and raises no
// BattleValueChange. Until the first computation the field holds -1.
int HeroPropertySvr::GetHeroCurBattleValue() {
    ComputedHeroCurBattleValue();
    return curBattleValue;
}

void HeroPropertySvr::OnEqChange(std::shared_ptr<EqData> eqData) {
    if (!eqData) return;
    EqSvr& eq = EqSvr::instance();
    switch (eqData->eqType) {
        case EqType::SubWeapon: wearSubWeapon = eq.GetCurWearSubWeaponData(); break;
        case EqType::Armor: wearArmor = eq.GetCurWearArmorData(); break;
        case EqType::Weapon: wearWeapon = eq.GetCurWearWeaponData(); break;
        // Other types have no slot here, so they cause neither a recompute nor an event.
        default: return;
    }
    ComputedHeroCurBattleValue();
    SvrEvent::BattleValueChange.Invoke(curBattleValue);
}

void HeroPropertySvr::RefreshWornPiece(const std::shared_ptr<EqData>& eqData) {
    if (!eqData || !eqData->userItem) return;
    // Matching goes by uuid, because the event may carry another EqData object for the same owned
    // record. The cached object is the one refreshed, and a piece that is not worn changes
    // nothing.
    const int uuid = eqData->userItem->uuId;
    EqData* worn = nullptr;
    if (wearWeapon && wearWeapon->userItem && wearWeapon->userItem->uuId == uuid) worn = wearWeapon.get();
    else if (wearArmor && wearArmor->userItem && wearArmor->userItem->uuId == uuid) worn = wearArmor.get();
    else if (wearSubWeapon && wearSubWeapon->userItem && wearSubWeapon->userItem->uuId == uuid) worn = wearSubWeapon.get();
    if (!worn) return;
    worn->UpdateData();
    ComputedHeroCurBattleValue();
    SvrEvent::BattleValueChange.Invoke(curBattleValue);
}

void HeroPropertySvr::OnEqStronger(std::shared_ptr<EqData> eqData) { RefreshWornPiece(eqData); }
void HeroPropertySvr::OnEqRecast(std::shared_ptr<EqData> eqData) { RefreshWornPiece(eqData); }

// The payload is ignored: the recompute reads the level from UserSvr, which must already hold the
// new one when this event fires.
void HeroPropertySvr::OnUserLevelUp(const UserLevelUpData& /*data*/) {
    ComputedHeroCurBattleValue();
    SvrEvent::BattleValueChange.Invoke(curBattleValue);
}

}  // namespace game
