/*
 * Creates hit records and computes what a hit does to its target. In the stepwise path
 * ComputedDamageNoArmorValue applies the weapon-against-armour factor and the random spread, and
 * ComputedDamageWithArmorValue then reduces the amount the caller hands it by the target's
 * defence. ComputedRealDamageValue is a separate formula that does both from originDamage in one
 * go. None of them writes the result into the record, so storing it is up to the caller.
 */
#include "data/model/HitData.h"

#include "data/config/GameConfig.h"
#include "data/model/RoleStateValueMgr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumExpond.h"
#include "foundation/EnumNames.h"
#include "framework/ObjPoolMgr.h"
#include "platform/core/Random.h"

namespace game {

namespace {
// Null for a missing role; callers then count its defence or attack as 0 and its type as None.
const RoleStateValueMgr* StoreOf(const RoleBase* role) { return role ? role->roleStateValueMgr.get() : nullptr; }
float Divisor() {
    if (GameConfig::damgeDivideConstant != 0) return GameConfig::damgeDivideConstant;
    DebugLogUtil::LogWarning("damgeDivideConstant is 0, 1 used");
    return 1;
}
}  // namespace

HitData* HitData::Ins(platform::Ref<RoleBase> fromRole1, float damage, WeaponType weaponType, bool isCrit,
                      DamageType damageType) {
    HitData* hit = ObjPoolMgr::hitDataObjPool.Get();
    *hit = HitData();
    // Both fields start equal; ComputedDamageNoArmorValue reads `damage`, while
    // ComputedRealDamageValue reads `originDamage`, so later changes to `damage` do not reach the
    // latter.
    hit->damage = damage;
    hit->originDamage = damage;
    hit->type = damageType;
    hit->weaponType = weaponType;
    hit->fromRole = fromRole1;
    hit->isCrit = isCrit;
    // The spread is 90 to 100 percent of the damage; a hit can lose up to a tenth but gains
    // nothing.
    hit->minRamdomPercent = 0.9f;
    hit->maxRandomPercent = 1;
    return hit;
}

HitData HitData::InsCopy(platform::Ref<RoleBase> fromRole1, float damage, WeaponType weaponType, bool isCrit,
                         DamageType damageType) {
    HitData* pooled = Ins(std::move(fromRole1), damage, weaponType, isCrit, damageType);
    // The value is copied before the record goes back, since the pool may hand it out again.
    HitData hit = *pooled;
    ObjPoolMgr::hitDataObjPool.Free(pooled);
    return hit;
}

float HitData::ComputedDamageNoArmorValue(const RoleBase* target) {
    const RoleStateValueMgr* store = StoreOf(target);
    // The factor is kept in the record, which is why this method is not const. Each call also
    // draws a new spread, so two calls on the same hit can differ.
    suppressValue = EnumExpond::GetSuppressValue(weaponType, store ? store->armorType : ArmorType::None);
    const float r = platform::Random::Range(minRamdomPercent, maxRandomPercent);
    return damage / Divisor() * suppressValue * r;
}

float HitData::ComputedDamageWithArmorValue(const RoleBase* target, float d) const {
    // Real damage skips the defence step entirely.
    if (type == DamageType::Real) return d;
    if (type != DamageType::Ad && type != DamageType::Ap) {
        DebugLogUtil::LogWarning("ComputedDamageWithArmorValue error, unknow dammage type: " + EnumName(type));
        return d;
    }
    const RoleStateValueMgr* targetStore = StoreOf(target);
    // The attacker may be gone by now (damage over time, reflected hits): then it adds no attack.
    const RoleBase* attacker = fromRole.Get();
    const RoleStateValueMgr* fromStore = StoreOf(attacker);
    const float def = targetStore ? (type == DamageType::Ad ? targetStore->curAdDefenceValue : targetStore->curApDefenceValue) : 0;
    const float atk = fromStore ? (type == DamageType::Ad ? fromStore->curAdAtkValue : fromStore->curApAtkValue) : 0;
    const float rate = EnumExpond::GetAtkSpeedRate(fromStore ? fromStore->weaponType : WeaponType::None);
    const float denominator = def + atk * rate * 0.2f;
    if (denominator <= 0) return d;  // nothing sane to divide by: pass the damage unchanged
    // With defence 20, attack 100 and rate 1 the denominator is 20 + 20 = 40, so 47.5 percent is
    // taken off and 100 becomes 52.5. With no attack at all any positive defence takes off the
    // full 95 percent.
    return d * (1 - 0.95f * def / denominator);
}

float HitData::ComputedRealDamageValue(const RoleBase* target) const {
    const RoleStateValueMgr* store = StoreOf(target);
    const float def = store ? store->curAdDefenceValue : 0;
    const float k = GetWeaponDamageConstant();
    const float s = EnumExpond::GetSuppressValue(weaponType, store ? store->armorType : ArmorType::None);
    const float r = platform::Random::Range(minRamdomPercent, maxRandomPercent);
    const float denominator = def + k * originDamage * 0.5f;
    // With defence 333, a Heavy weapon and originDamage 200 the denominator is 333 + 333 = 666, so
    // the reduction is 0.4. A larger hit is reduced by a smaller share, and the share stays below
    // 0.8 while damage is positive.
    const float reduce = denominator <= 0 ? 0 : 0.8f * def / denominator;
    return r * s * (originDamage / Divisor()) * (1 - reduce);
}

float HitData::GetWeaponDamageConstant() const {
    switch (weaponType) {
        case WeaponType::Heavy: return 3.33f;
        case WeaponType::Light: return 1.43f;
        case WeaponType::Ap: return 4.76f;
        case WeaponType::Far: return 1.89f;
        default:
            DebugLogUtil::LogWarning("Get WeaponDamageContant error, weapon type is:" + EnumName(weaponType));
            return 1;
    }
}

// Copied field by field so that targetRole and the computed results stay at their defaults; a new
// input field must be added here by hand.
HitData HitData::Clone() const {
    HitData copy;
    copy.damage = damage;
    copy.originDamage = originDamage;
    copy.isCrit = isCrit;
    copy.type = type;
    copy.weaponType = weaponType;
    copy.fromRole = fromRole;
    copy.damageMethod = damageMethod;
    copy.minRamdomPercent = minRamdomPercent;
    copy.maxRandomPercent = maxRandomPercent;
    copy.beHitEffect = beHitEffect;
    copy.hitEffectOffset = hitEffectOffset;
    copy.isReflected = isReflected;
    return copy;
}

}  // namespace game
