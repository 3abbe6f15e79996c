/*
 * Plays one melee swing and deals its damage from the animation event. DoNormalAtk stores the crit
 * flag and callback, picks an animation and hooks OnEvt1, which works out the hit from the role's
 * figures at that moment. The end of the animation reports completion separately from the hit.
 */
#include "battle/skill/SkillCloseNormalAtk.h"

#include "battle/role/AnimationListener.h"
#include "battle/skill/SkillCtrlTemplates.h"
#include "data/config/SkillConfigExpond.h"
#include "data/model/HitData.h"
#include "framework/ObjPoolMgr.h"
#include "platform/core/Random.h"

namespace game {

REGISTER_SKILL_CTRL("close_normal_atk", SkillCloseNormalAtk);

void SkillCloseNormalAtk::DoNormalAtk(bool isCrit1, Action complete1) {
    SkillCtrlNormalAtkBase::DoNormalAtk(isCrit1, std::move(complete1));
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    const int count = static_cast<int>(skillConfig->heroAnim.size());
    int index = 0;
    // The count belongs to heroAnim, while an Evil role plays from monsterAnim, so that camp stays
    // at index 0.
    if (r->camp != CampEnum::Evil && count > 1) index = platform::Random::Range(0, count);
    platform::Ref<SkillCtrlBase> self(this);
    PlayNormalAtkAnim(
        [self] {
            if (SkillCtrlBase* c = self.Get()) c->SkillComplete(0);
        },
        index);
    if (r->roleAnimListener) r->roleAnimListener->callBack1.AddListener(this, &SkillCloseNormalAtk::OnEvt1);
}

void SkillCloseNormalAtk::OnEvt1() {
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    // The qualified call selects the plain formula without weapon or armour factors: 120 percent
    // of 50 is 60.
    const float value = SkillCtrlBase::ComputedFinalValueBySkillValue(0, GetChangeValuePercent(), GetPropertyType(), r);
    HitData hit = HitData::InsCopy(role, value, r->weaponType, isCrit, GetDamageType());
    NormalAtkDetectAndMakeDamage(hit, GetRoleNormalAtkDistance(), GetAreaType());
}

// This getter and the three below dereference skillConfig directly; callers check it first, as
// OnEvt1 does.
PropertyTypeEnum SkillCloseNormalAtk::GetPropertyType() const {
    return SkillConfigExpond::GetPropertyInValueList(*skillConfig, 0);
}
float SkillCloseNormalAtk::GetChangeValuePercent() const {
    return SkillConfigExpond::GetPercentFloatInValueList(*skillConfig, 1);
}
DamageType SkillCloseNormalAtk::GetDamageType() const {
    return SkillConfigExpond::GetDamageTypeInValueList(*skillConfig, 2);
}
SkillAreaType SkillCloseNormalAtk::GetAreaType() const {
    return SkillConfigExpond::GetAreaTypeInValueList(*skillConfig, 3);
}

}  // namespace game
