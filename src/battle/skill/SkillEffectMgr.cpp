#include "battle/skill/SkillEffectMgr.h"

#include "battle/role/RoleBase.h"
#include "data/model/HitData.h"

namespace game {

float SkillEffectMgr::ProcessBuffDamage(const HitData& hitData, RoleBase* targetRole) {
    if (!targetRole) return 0;
    HitData hit = hitData.Clone();
    hit.targetRole = targetRole;
    hit.damageMethod = DamageMethod::Buff;
    return targetRole->Hit(hit.damage, &hit);
}

}  // namespace game
