/*
 * Applies passive effects when StartSkill runs. One controller adds to a property of its owner at
 * once; the other two register with the owner as listeners, and OnNormalAtkAfter then acts on the
 * target of a normal attack. Their figures are read once at the start and kept in fields, and
 * OnDestroy takes them off the owner's list again.
 */
#include "battle/skill/WeaponPassiveSkill.h"

#include "battle/skill/SkillCtrlTemplates.h"
#include "data/config/BuffConfigMgr.h"
#include "data/config/SkillConfigExpond.h"
#include "data/model/BuffCustomData.h"
#include "data/model/HitData.h"
#include "data/model/RoleStateValueMgr.h"
#include "foundation/RandomUtil.h"

namespace game {

REGISTER_SKILL_CTRL("ap_weapon_passive", ApWeaponPassiveSkill);
REGISTER_SKILL_CTRL("heavy_weapon_passive", HeavyWeaponPassiveSkill);
// The ranged passive has no class of its own; the knock chance serves.
REGISTER_SKILL_CTRL("far_weapon_passive", HeavyWeaponPassiveSkill);
REGISTER_SKILL_CTRL("light_weapon_passive", LightWeaponPassiveSkill);

void ApWeaponPassiveSkill::StartSkill(Action complete1) {
    SkillCtrlBase::StartSkill(std::move(complete1));
    RoleBase* r = role.Get();
    if (!r || !r->roleStateValueMgr || !skillConfig) return;
    // Added to the present value, not set, so a second start would raise it again.
    r->roleStateValueMgr->AddPropertyValueByPropertyName(PropertyTypeEnum::MpRecoverSpeed,
                                                         SkillConfigExpond::GetFloatInValueList(*skillConfig, 0));
}

void HeavyWeaponPassiveSkill::StartSkill(Action complete1) {
    SkillCtrlBase::StartSkill(std::move(complete1));
    RoleBase* r = role.Get();
    if (!r) return;
    // Removed first so that a repeated start leaves a single registration.
    r->RemoveNormalAtkAfterListener(this);
    r->AddNormalAtkAfterListener(this);
    strikeFlyRate = GetStrikeFlyRate();
}

// Turns a percentage into a fraction for DoRand: 25 becomes 0.25.
float HeavyWeaponPassiveSkill::GetStrikeFlyRate() const {
    return skillConfig ? SkillConfigExpond::GetPercentFloatInValueList(*skillConfig, 0) / 100 : 0;
}

void HeavyWeaponPassiveSkill::OnNormalAtkAfter(HitData* hitData) {
    RoleBase* target = hitData ? hitData->targetRole.Get() : nullptr;
    if (target && RandomUtil::DoRand(strikeFlyRate)) target->StrikeFlyByDistance(1, 0.5f);
}

void HeavyWeaponPassiveSkill::OnDestroy() {
    // The owner must not keep calling a listener that is being destroyed.
    if (RoleBase* r = role.Get()) r->RemoveNormalAtkAfterListener(this);
    SkillCtrlBase::OnDestroy();
}

void LightWeaponPassiveSkill::StartSkill(Action complete1) {
    SkillCtrlBase::StartSkill(std::move(complete1));
    RoleBase* r = role.Get();
    if (!r) return;
    r->RemoveNormalAtkAfterListener(this);
    r->AddNormalAtkAfterListener(this);
    // Taken now: later changes to the owner's property do not alter the bleed until StartSkill
    // runs again.
    buffDamageValue = GetDamageValue();
    duration = GetDuration();
}

float LightWeaponPassiveSkill::GetDamageValue() const {
    const RoleBase* r = role.Get();
    if (!r || !skillConfig) return 0;
    const float percent = SkillConfigExpond::GetPercentFloatInValueList(*skillConfig, 1);
    // 30 percent of a property of 40 gives 12.
    return percent * r->GetPropertyByType(SkillConfigExpond::GetPropertyInValueList(*skillConfig, 0)) / 100;
}

float LightWeaponPassiveSkill::GetDuration() const {
    return skillConfig ? SkillConfigExpond::GetFloatInValueList(*skillConfig, 2) : 0;
}

void LightWeaponPassiveSkill::OnNormalAtkAfter(HitData* hitData) {
    // hitData may be null and its target may be gone by now; either way nothing is applied.
    RoleBase* target = hitData ? hitData->targetRole.Get() : nullptr;
    if (!target) return;
    // Through the buff system: the legacy per-second entry gives nothing.
    auto bleed = BuffConfigMgr::instance().GetBuffConfigByType(static_cast<int>(BuffEffectType::PerSecWork),
                                                              static_cast<int>(PerSecWorkBuffSubType::Blood));
    if (!bleed) return;
    // Made anew per hit, so no two bleeds given here share one record.
    auto custom = std::make_shared<BuffCustomData>();
    custom->value = buffDamageValue;
    custom->duration = duration;
    custom->fromRole = role;
    target->GiveBuffByBuffConfig(bleed, role.Get(), custom);
}

void LightWeaponPassiveSkill::OnDestroy() {
    if (RoleBase* r = role.Get()) r->RemoveNormalAtkAfterListener(this);
    SkillCtrlBase::OnDestroy();
}

}  // namespace game
