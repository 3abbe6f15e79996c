/*
 * Turns a percentage of one caster property into an area hit when the animation event fires. The
 * list of targets returned by that hit drives what follows, first the struck effect on the closest
 * one and then the stun on the whole list. Each getter reads its own config position and falls
 * back to a default without a config.
 */
#include "battle/skill/SkillHeavySlash.h"

#include "battle/role/AnimationListener.h"
#include "battle/skill/SkillCtrlTemplates.h"
#include "battle/skill/SkillEffectMgr.h"
#include "data/config/SkillConfigExpond.h"
#include "platform/scene/Transform.h"

namespace game {

REGISTER_SKILL_CTRL("heavy_slash", SkillHeavySlash);

void SkillHeavySlash::StartSkill(Action complete1) {
    SkillCtrlActiveSkillBase::StartSkill(std::move(complete1));
    PlayFirstAnimAndHookEvt1(this, &SkillHeavySlash::OnEvt1, 0);
    if (RoleBase* r = role.Get()) GetTransform()->SetPosition(r->GetTransform()->Position());
}

void SkillHeavySlash::OnEvt1() {
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    HitData hit = GetHitData();
    // Search and damage are one call; using its result below stuns the same roles that were hit,
    // without a second search that could find others.
    auto targets = SkillDetectAndMakeDamage(hit, GetRoleNormalAtkDistance(), GetAreaType(), 0, 0);
    PlayEffectAtStruck(SkillEffectMgr::GetTheClosestEnemyInTargetList(r, targets));
    SkillEffectMgr::ProcessControlEffect(ControlType::Dizzy, GetDizzyTime(), r, targets, 0);
}

HitData SkillHeavySlash::GetHitData() {
    RoleBase* r = role.Get();
    const float value = ComputedFinalValueBySkillValue(0, GetChangeValuePercent(), GetPropertyType(), r);
    return HitData::InsCopy(role, value, r ? r->weaponType : WeaponType::None, isCrit, GetDamageType());
}

DamageType SkillHeavySlash::GetDamageType() const {
    return skillConfig ? SkillConfigExpond::GetDamageTypeInValueList(*skillConfig, 0) : DamageType::Ad;
}
PropertyTypeEnum SkillHeavySlash::GetPropertyType() const {
    return skillConfig ? SkillConfigExpond::GetPropertyInValueList(*skillConfig, 1) : PropertyTypeEnum::None;
}
// Stays a plain percentage, as ComputedFinalValueBySkillValue is given it undivided.
float SkillHeavySlash::GetChangeValuePercent() const {
    return skillConfig ? SkillConfigExpond::GetPercentFloatInValueList(*skillConfig, 2) : 0;
}
float SkillHeavySlash::GetDizzyTime() const {
    return skillConfig ? SkillConfigExpond::GetFloatInValueList(*skillConfig, 3) : 0;
}
SkillAreaType SkillHeavySlash::GetAreaType() const {
    return skillConfig ? SkillConfigExpond::GetAreaTypeInValueList(*skillConfig, 4) : SkillAreaType::Single;
}

}  // namespace game
