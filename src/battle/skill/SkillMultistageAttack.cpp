/*
 * Plays a skill's animations one after another as stages. StartSkill resets the index and calls
 * NextStage, which plays an animation whose end calls NextStage again, until the stage count is
 * reached and the skill completes. During a stage, callBack1 triggers a hit on the closest enemy
 * in reach, so the target is chosen afresh for each stage. Damage goes through virtual getters
 * that a subclass can replace.
 */
#include "battle/skill/SkillMultistageAttack.h"

#include <algorithm>

#include "battle/role/AnimationListener.h"
#include "battle/skill/SkillCtrlTemplates.h"
#include "battle/skill/SkillEffectMgr.h"
#include "data/config/SkillConfigExpond.h"
#include "platform/scene/Transform.h"

namespace game {

REGISTER_SKILL_CTRL("multistage_attack", SkillMultistageAttack);
REGISTER_SKILL_CTRL("triple_attack1", SkillTripleAttack1);

void SkillMultistageAttack::StartSkill(Action complete1) {
    SkillCtrlActiveSkillBase::StartSkill(std::move(complete1));
    // NextStage increments before it plays, so -1 makes the first stage index 0.
    curAniIndex = -1;
    GetTransform()->SetLocalPosition({0, 0, 0});
    NextStage();
}

int SkillMultistageAttack::StageCount() const {
    const RoleBase* r = role.Get();
    if (!r || !skillConfig) return 0;
    const size_t hero = skillConfig->heroAnim.size();
    const size_t own = r->camp == CampEnum::Evil ? skillConfig->monsterAnim.size() : hero;
    // For a monster with 3 hero animations and 2 monster animations this gives 2; for other camps
    // both sizes are the hero's.
    return static_cast<int>(std::min(hero, own));
}

void SkillMultistageAttack::NextStage() {
    ++curAniIndex;
    // Also covers an empty list: index 0 is not below a count of 0, so the skill completes at
    // once.
    if (curAniIndex >= StageCount()) {
        SkillComplete(0);
        return;
    }
    platform::Ref<SkillMultistageAttack> self(this);
    PlayAnimInConfigAnimList(
        curAniIndex, true,
        [self] {
            if (SkillMultistageAttack* c = self.Get()) c->NextStage();
        },
        false);
    // Renewed for each stage, because starting an animation clears the listener's events.
    if (RoleBase* r = role.Get(); r && r->roleAnimListener)
        r->roleAnimListener->callBack1.AddListener(this, &SkillMultistageAttack::OnEvt1);
}

void SkillMultistageAttack::OnEvt1() {
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    auto candidates = SkillEffectMgr::DetectSkillEffectAffectEnemy(0, GetRoleNormalAtkDistance(), r);
    RoleBase* target = SkillEffectMgr::GetTheClosestEnemyInTargetList(r, candidates);
    if (!target) return;
    SkillEffectMgr::ProcessNormalAtkDamage(GetHitData(), target);
    PlayEffectAtStruck(target);
    target->ShakeSkeBody();
}

HitData SkillMultistageAttack::GetHitData() {
    RoleBase* r = role.Get();
    return HitData::InsCopy(role, GetFinalDamage(), r ? r->weaponType : WeaponType::None, isCrit, GetDamageType());
}

float SkillMultistageAttack::GetFinalDamage() {
    // Value list order here: percentage at 0, property at 1, damage type at 2.
    return ComputedFinalValueBySkillValue(0, GetChangeValuePercent(), GetPropertyType(), role.Get());
}

DamageType SkillMultistageAttack::GetDamageType() {
    return skillConfig ? SkillConfigExpond::GetDamageTypeInValueList(*skillConfig, 2) : DamageType::Ad;
}
float SkillMultistageAttack::GetChangeValuePercent() {
    return skillConfig ? SkillConfigExpond::GetPercentFloatInValueList(*skillConfig, 0) : 0;
}
PropertyTypeEnum SkillMultistageAttack::GetPropertyType() {
    return skillConfig ? SkillConfigExpond::GetPropertyInValueList(*skillConfig, 1) : PropertyTypeEnum::None;
}

}  // namespace game
