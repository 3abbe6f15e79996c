/*
 * Keeps the running numbers of one role. Init seeds the cur values from the base record, adds the
 * worn equipment and then stores the result as the origin values, so it has to run before the
 * other methods give meaningful answers. The read, add, reduce and assign methods all reach the
 * cur values through Field, while Hit and Treat change hp directly and tell listeners through
 * events.
 */
#include "data/model/RoleStateValueMgr.h"

#include <algorithm>

#include "foundation/BattleValueComputedUtil.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumExpond.h"
#include "foundation/EnumNames.h"
#include "foundation/StringFormat.h"

namespace game {

RoleStateValueMgr::RoleStateValueMgr() = default;

void RoleStateValueMgr::Init(platform::Ref<RoleBase> roleBase, const RolePropertyData& p, WeaponType weaponType1,
                             ArmorType armorType1, const std::vector<std::shared_ptr<EqData>>* eqList) {
    roleBuffMgr.Init(this);
    weaponType = weaponType1;
    armorType = armorType1;
    // A null list counts as no equipment. The vector is copied but its EqData objects stay shared
    // with the caller.
    wearEqList = eqList ? *eqList : std::vector<std::shared_ptr<EqData>>{};
    rolePropertyData = p;
    role = roleBase;

    curMaxHp = p.maxHp;
    curMaxMp = p.maxMp;
    curMpRecoverSpeed = p.mpRecoverSpeed;
    curInitMp = p.initMp;
    curAdAtkValue = p.adAtkValue;
    curApAtkValue = p.apAtkValue;
    curAdDefenceValue = p.adDefenctValue;
    curApDefenceValue = p.apDefenctValue;
    curAtkDistance = p.maxAtkDistance;
    curAtkSpeed = p.atkSpeed;
    curDetectDistance = p.detectDistance;
    curAtkInterval = p.atkInterval;
    curDodgeRate = p.dodgeRate;
    curToughness = p.toughness;
    curCritRate = p.critRate;
    curCritDamageRate = p.critDamagePercent;
    curHp = p.maxHp;
    curMoveSpeed = p.moveSpeed;
    // These three rates have no field in the base record, so they start at 0 and grow only from
    // equipment or later changes.
    curDamageReductionPercent = 0;
    curCdTimeReductionRate = 0;
    curDamageDeepenedRate = 0;

    if (eqList) {
        for (const auto& eq : *eqList) {
            if (!eq) continue;
            // Values are plain sums on top of the base: a base maxHp of 100 and a piece giving 50
            // make curMaxHp 150.
            for (const auto& [property, value] : eq->propertyDict) AddPropertyValueByPropertyName(property, value);
        }
        // Equipment may have raised the maximum after curHp was seeded, so hp is filled again: 100
        // becomes 150 in the example above.
        curHp = curMaxHp;
        curMp = curInitMp;
    }

    // Taken after the equipment loop, so the origin values include equipment; changes made later
    // through Field leave them alone.
    originMaxHp = curMaxHp;
    originMp = curMp;
    originMaxMp = curMaxMp;
    originMpRecoverSpeed = curMpRecoverSpeed;
    originInitMp = curInitMp;
    originAdAtkValue = curAdAtkValue;
    originApAtkValue = curApAtkValue;
    originAdDefenceValue = curAdDefenceValue;
    originApDefenceValue = curApDefenceValue;
    originAtkSpeed = curAtkSpeed;
    originAtkDistance = curAtkDistance;
    originMoveSpeed = curMoveSpeed;
    originDamageReductionPercent = curDamageReductionPercent;
    originCdTimeReductionPercent = curCdTimeReductionRate;
    originAtkInterval = curAtkInterval;
    originCritRate = curCritRate;
    originCritDamageRate = curCritDamageRate;
    originDodgeRate = curDodgeRate;
    originToughness = curToughness;
}

// Maps a property's number to the live member, so writing through the pointer changes the role.
// Numbers outside 1 to 21 give null, which each caller tests before use. GetOriginPropertyValue
// relies on the same numbering.
float* RoleStateValueMgr::Field(PropertyTypeEnum propertyName) {
    switch (static_cast<int>(propertyName)) {
        case 1: return &curHp;
        case 2: return &curMp;
        case 3: return &curMaxHp;
        case 4: return &curMaxMp;
        case 5: return &curAdAtkValue;
        case 6: return &curApAtkValue;
        case 7: return &curAdDefenceValue;
        case 8: return &curApDefenceValue;
        case 9: return &curAtkSpeed;
        case 10: return &curAtkInterval;
        case 11: return &curAtkDistance;
        case 12: return &curDamageReductionPercent;
        case 13: return &curDodgeRate;
        case 14: return &curCritRate;
        case 15: return &curCritDamageRate;
        case 16: return &curToughness;
        case 17: return &curCdTimeReductionRate;
        case 18: return &curMpRecoverSpeed;
        case 19: return &curInitMp;
        case 20: return &curDamageDeepenedRate;
        case 21: return &curMoveSpeed;
        default: return nullptr;
    }
}

float RoleStateValueMgr::GetPropertyByPropertyName(PropertyTypeEnum propertyName) const {
    if (propertyName == PropertyTypeEnum::None) return 0;
    // The cast lets this const method share Field's switch; the value is only read.
    if (const float* f = const_cast<RoleStateValueMgr*>(this)->Field(propertyName)) return *f;
    DebugLogUtil::LogWarning(
        Format("GetPropertyByPropertyName error, property name is: {0}", {EnumName(propertyName)}));
    return 0;
}

// Returns the new total, or -1 when the property has no field. Nothing is clamped and no event is
// raised: adding 20 to an hp of 90 gives 110 even if the maximum is 100, where Treat would stop at
// 100.
float RoleStateValueMgr::AddPropertyValueByPropertyName(PropertyTypeEnum propertyName, float value) {
    float* f = Field(propertyName);
    if (!f) {
        DebugLogUtil::LogWarning(
            Format("AddPropertyValueByPropertyName error, property name is: {0}", {EnumName(propertyName)}));
        return -1;
    }
    if (propertyName == PropertyTypeEnum::MoveSpeed) DebugLogUtil::Log(std::to_string(curMoveSpeed));
    *f += value;
    return *f;
}

// Takes back what an earlier add of the same value gave, again without a lower limit.
float RoleStateValueMgr::ReducePropertyValueByPropertyName(PropertyTypeEnum propertyName, float value) {
    float* f = Field(propertyName);
    if (!f) {
        DebugLogUtil::LogWarning(
            Format("AddPropertyValueByPropertyName error, property name is: {0}", {EnumName(propertyName)}));
        return -1;
    }
    *f -= value;
    return *f;
}

void RoleStateValueMgr::AssignPropertyValueByPropertyName(PropertyTypeEnum propertyName, float value) {
    float* f = Field(propertyName);
    if (!f) {
        DebugLogUtil::LogWarning(
            Format("AddPropertyValueByPropertyName error, property name is: {0}", {EnumName(propertyName)}));
        return;
    }
    *f = value;
}

// Current hp and mp (1 and 2) answer with the origin maximum, the same as 3 and 4.
float RoleStateValueMgr::GetOriginPropertyValue(PropertyTypeEnum propertyType) const {
    switch (static_cast<int>(propertyType)) {
        case 1: return originMaxHp;
        case 2: return originMaxMp;
        case 3: return originMaxHp;
        case 4: return originMaxMp;
        case 5: return originAdAtkValue;
        case 6: return originApAtkValue;
        case 7: return originAdDefenceValue;
        case 8: return originApDefenceValue;
        case 9: return originAtkSpeed;
        case 10: return originAtkInterval;
        case 11: return originAtkDistance;
        case 12: return originDamageReductionPercent;
        case 13: return originDodgeRate;
        case 14: return originCritRate;
        case 15: return originCritDamageRate;
        case 16: return originToughness;
        case 17: return originCdTimeReductionPercent;
        case 18: return originMpRecoverSpeed;
        case 19: return originInitMp;
        case 21: return originMoveSpeed;
        default: return 0;
    }
}

void RoleStateValueMgr::Hit(const HitData& hitData) {
    const float damage = hitData.damage;
    // A role already at 0 ignores further hits, so the death events are raised once per death.
    if (curHp <= 0) return;
    curHp -= damage;
    if (curHp <= 0) {
        curHp = 0;
        // With 30 hp and 50 damage, hp stops at 0, then the die, shut-down and hurt events run in
        // that order, and the hurt event carries the full 50.
        roleDieEvent.Invoke();
        roleShutDownEvent.Invoke();
    }
    roleGetHurtEvent.Invoke(damage);
}

// A role at 0 hp is refused with 0 unless isTreatAfterDie is set. At 90 of 100 hp a treatment of
// 30 returns 100, while the event still reports 30.
float RoleStateValueMgr::Treat(float value, bool isTreatAfterDie) {
    if (curHp <= 0 && !isTreatAfterDie) return 0;
    curHp = std::min(curMaxHp, curHp + value);
    roleTreatEvent.Invoke(value);
    return curHp;
}

// Works on the cur values, so later property changes count, but attack speed comes from the weapon
// type's rate and not from curAtkSpeed.
int RoleStateValueMgr::ComputedBattleValue() const {
    return BattleValueComputedUtil::ComputedBattleValue(curAdAtkValue, curApAtkValue, curAdDefenceValue,
                                                        curApDefenceValue, curMaxHp, curDodgeRate, curCritRate,
                                                        curCritDamageRate, EnumExpond::GetAtkSpeedRate(weaponType),
                                                        curToughness, 0);
}

}  // namespace game
