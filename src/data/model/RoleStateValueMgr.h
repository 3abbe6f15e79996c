#pragma once
// A role's battle properties: base values plus worn equipment, a snapshot of the starting values,
// single-property changes for buffs and skills, hits, heals and battle value. Not copyable: its
// buff manager points back at it.
#include <memory>
#include <vector>

#include "battle/role/RoleBase.h"
#include "battle/role/RoleBuffMgr.h"
#include "data/model/EqData.h"
#include "data/model/HitData.h"
#include "data/model/RolePropertyData.h"
#include "foundation/CoreEnums.h"
#include "foundation/TypedEvents.h"
#include "platform/core/Object.h"

namespace game {

class RoleStateValueMgr {
public:
    RoleStateValueMgr();
    RoleStateValueMgr(const RoleStateValueMgr&) = delete;
    RoleStateValueMgr& operator=(const RoleStateValueMgr&) = delete;

    Event<> roleDieEvent;
    FloatEvent roleGetHurtEvent;
    FloatEvent roleTreatEvent;
    Event<> onDestroyEvent;
    Event<> beControlEvent;
    Event<> hpShieldChangeEvent;
    Event<> roleShutDownEvent;
    RolePropertyEvent rolePropertyChangeByBuffEvent;

    std::vector<std::shared_ptr<EqData>> wearEqList;

    float curHp = 0, curMaxHp = 0, curMp = 0, curMaxMp = 0, curMpRecoverSpeed = 0, curInitMp = 0;
    float curAdAtkValue = 0, curApAtkValue = 0, curAdDefenceValue = 0, curApDefenceValue = 0;
    float curAtkSpeed = 0, curAtkDistance = 0, curMoveSpeed = 0, curDamageReductionPercent = 0;
    float curCdTimeReductionRate = 0, curAtkInterval = 0, curCritRate = 0, curCritDamageRate = 0;
    float curDodgeRate = 0, curDetectDistance = 0, curToughness = 0, curDamageDeepenedRate = 0;

    float originMaxHp = 0, originMp = 0, originMaxMp = 0, originMpRecoverSpeed = 0, originInitMp = 0;
    float originAdAtkValue = 0, originApAtkValue = 0, originAdDefenceValue = 0, originApDefenceValue = 0;
    float originAtkSpeed = 0, originAtkDistance = 0, originMoveSpeed = 0, originDamageReductionPercent = 0;
    float originCdTimeReductionPercent = 0, originAtkInterval = 0, originCritRate = 0, originCritDamageRate = 0;
    float originDodgeRate = 0, originToughness = 0;

    RolePropertyData rolePropertyData;
    platform::Ref<RoleBase> role;  // may be gone while its hits are still in flight
    RoleBuffMgr roleBuffMgr;
    WeaponType weaponType = WeaponType::None;
    ArmorType armorType = ArmorType::None;

    // eqList null: no equipment, and curMp stays as it was.
    void Init(platform::Ref<RoleBase> roleBase, const RolePropertyData& rolePropertyData1, WeaponType weaponType1,
              ArmorType armorType1, const std::vector<std::shared_ptr<EqData>>* eqList);

    bool isDie() const { return curHp <= 0; }
    float GetPropertyByPropertyName(PropertyTypeEnum propertyName) const;
    float AddPropertyValueByPropertyName(PropertyTypeEnum propertyName, float value);
    float ReducePropertyValueByPropertyName(PropertyTypeEnum propertyName, float value);
    void AssignPropertyValueByPropertyName(PropertyTypeEnum propertyName, float value);
    float GetOriginPropertyValue(PropertyTypeEnum propertyType) const;
    float ConsumeHpShield(float damage) { return roleBuffMgr.ConsumeHpShield(damage); }
    // Takes hitData.damage off the HP; nothing once dead.
    void Hit(const HitData& hitData);
    float Treat(float value, bool isTreatAfterDie);
    void ReduceMp(float mp) { curMp -= mp; }
    void EmitPropertyChangeEvent(PropertyTypeEnum changeProperty) { rolePropertyChangeByBuffEvent.Invoke(changeProperty); }
    int ComputedBattleValue() const;

private:
    float* Field(PropertyTypeEnum propertyName);
};

}  // namespace game
