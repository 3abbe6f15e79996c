#pragma once
// One hit: the attacker's damage and how it is carried through the weapon-against-armour and
// spread step and the defence step. Roles are weak references: damage over time and reflected
// hits can land after the attacker is gone.
#include <string>

#include "battle/role/RoleBase.h"
#include "foundation/BattleEnums.h"
#include "foundation/CoreEnums.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace game {

struct HitData {
    float damage = 0;
    float originDamage = 0;
    float finalDamage = 0;
    bool isCrit = false;
    DamageType type = DamageType::Ad;
    WeaponType weaponType = WeaponType::None;
    platform::Ref<RoleBase> fromRole;
    platform::Ref<RoleBase> targetRole;
    float minRamdomPercent = 0;
    float maxRandomPercent = 0;
    DamageMethod damageMethod = DamageMethod::NormalAtk;
    float suppressValue = 0;
    float damageBeforeConsumeWithShield = 0;
    float damageAfterConsumeWithShield = 0;
    bool isBeDodge = false;
    platform::Vec3 hitEffectOffset{};
    std::string beHitEffect = "Def";
    bool isReflected = false;  // sent back by a reflecting buff or skill; the revenge counter never answers it

    // A record from the pool, reset to the constructor defaults first.
    static HitData* Ins(platform::Ref<RoleBase> fromRole1, float damage, WeaponType weaponType, bool isCrit,
                        DamageType damageType);
    // The same record by value, its pooled copy given back at once.
    static HitData InsCopy(platform::Ref<RoleBase> fromRole1, float damage, WeaponType weaponType, bool isCrit,
                           DamageType damageType);
    float ComputedDamageNoArmorValue(const RoleBase* target);
    float ComputedDamageWithArmorValue(const RoleBase* target, float damageAfterConsumeByHpShield) const;
    float ComputedRealDamageValue(const RoleBase* target) const;
    float GetWeaponDamageConstant() const;
    // A new record, not from the pool, without target or results.
    HitData Clone() const;
};

}  // namespace game
