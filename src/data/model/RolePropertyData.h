/*
 * Holds the numbers a role starts from, as a plain value record that owns nothing. The field
 * defaults give an unfilled record definite values, and Ins overwrites all but three of them from
 * its arguments. RoleStateValueMgr::Init copies a record and seeds its running values from it, so
 * changes made there during battle do not write back here.
 */
#pragma once
// A role's base properties: a hero level row or a monster record, before equipment and buffs.
#include "foundation/CoreEnums.h"

namespace game {

struct RolePropertyData {
    int level = 1;
    float maxHp = 1;
    float maxMp = 10;
    float mpRecoverSpeed = 0.3f;
    float initMp = 1;
    float adAtkValue = 1;
    float apAtkValue = 1;
    float adDefenctValue = 1;
    float apDefenctValue = 1;
    // Init takes this as the role's current attack distance; minAtkDistance gets no running value
    // and just stays in the copied record.
    float maxAtkDistance = 0;
    float minAtkDistance = 0;
    float atkSpeed = 0;
    float detectDistance = 0;
    float atkInterval = 0;
    float dodgeRate = 0;
    float toughness = 0;
    float critRate = 0;
    float critDamagePercent = 1.5f;
    float sizeScale = 1;
    float moveSpeed = 2;
    // RoleStateValueMgr::Init does not read these two types from the record; it takes them as
    // separate arguments.
    WeaponType weaponType = WeaponType::None;
    ArmorType armorType = ArmorType::None;

    // For summoned roles; level, sizeScale and moveSpeed keep their defaults.
    static RolePropertyData Ins(float maxHp, float maxMp, float mpRecoverSpeed, float initMp, float adAtkValue,
                                float apAtkValue, float adDefenceValue, float apDefenceValue, float maxAtkDistance,
                                float minAtkDistance, float atkSpeed, float detectDistance, float atkInterval,
                                float dodgeRate, float toughness, float critRate, float critDamagePercent,
                                WeaponType weaponType, ArmorType armorType) {
        // The seventeen float parameters stand in a row, so the compiler accepts swapped
        // arguments; callers must keep the order, with maximum attack distance before minimum.
        RolePropertyData data;
        data.maxHp = maxHp;
        data.maxMp = maxMp;
        data.mpRecoverSpeed = mpRecoverSpeed;
        data.initMp = initMp;
        data.adAtkValue = adAtkValue;
        data.apAtkValue = apAtkValue;
        data.adDefenctValue = adDefenceValue;
        data.apDefenctValue = apDefenceValue;
        data.maxAtkDistance = maxAtkDistance;
        data.minAtkDistance = minAtkDistance;
        data.atkSpeed = atkSpeed;
        data.detectDistance = detectDistance;
        data.atkInterval = atkInterval;
        data.dodgeRate = dodgeRate;
        data.toughness = toughness;
        data.critRate = critRate;
        data.critDamagePercent = critDamagePercent;
        data.weaponType = weaponType;
        data.armorType = armorType;
        return data;
    }
};

}  // namespace game
