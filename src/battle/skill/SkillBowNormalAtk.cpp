/*
 * Supplies the numbers of the bow shot: property, percent, damage type and speed come from slots 0
 * to 3 of the skill's value list, the reach from the role's live state.
 */
#include "battle/skill/SkillBowNormalAtk.h"

#include "battle/skill/SkillCtrlTemplates.h"
#include "data/config/SkillConfigExpond.h"
#include "data/model/RoleStateValueMgr.h"

namespace game {

REGISTER_SKILL_CTRL("bow_normal_atk", SkillBowNormalAtk);

DamageType SkillBowNormalAtk::GetDamageType() {
    return skillConfig ? SkillConfigExpond::GetDamageTypeInValueList(*skillConfig, 2) : DamageType::Ad;
}

float SkillBowNormalAtk::GetDamage() {
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return 0;
    // The percent is divided by 100: 150 on a property worth 40 gives 60.
    return SkillConfigExpond::GetPercentFloatInValueList(*skillConfig, 1) *
           r->GetPropertyByType(SkillConfigExpond::GetPropertyInValueList(*skillConfig, 0)) / 100;
}

float SkillBowNormalAtk::GetFlySpeed() {
    return skillConfig ? SkillConfigExpond::GetFloatInValueList(*skillConfig, 3) : 0;
}

float SkillBowNormalAtk::GetMaxAtkDistance() {
    RoleBase* r = role.Get();
    return r && r->roleStateValueMgr ? r->roleStateValueMgr->curAtkDistance : 0;
}

}  // namespace game
