/*
 * Resolves a cast in one moment: the first animation event draws between two value sets, builds
 * one hit record from the chosen set and deals it to the area. The same flag runs through
 * GetHitData and GetDamage, so the struck effect and the damage come from the same set. Values are
 * read from skillConfig by position when the event fires, and the getters return neutral defaults
 * without a config.
 */
#include "battle/skill/SkillFengXueWuChang.h"

#include "battle/role/AnimationListener.h"
#include "battle/skill/SkillCtrlTemplates.h"
#include "data/config/SkillConfigExpond.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/RandomUtil.h"
#include "framework/AudioMgr.h"
#include "platform/scene/Transform.h"

namespace game {

REGISTER_SKILL_CTRL("feng_xue_wu_chang", SkillFengXueWuChang);

void SkillFengXueWuChang::StartSkill(Action complete1) {
    SkillCtrlActiveSkillBase::StartSkill(std::move(complete1));
    PlayFirstAnimAndHookEvt1(this, &SkillFengXueWuChang::OnEvt1, 0);
    if (RoleBase* r = role.Get()) GetTransform()->SetPosition(r->GetTransform()->Position());
}

void SkillFengXueWuChang::OnEvt1() {
    if (!role.Get() || !skillConfig) return;
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(EffectSoundEnum::SkillShield, 1);
    // The chance is kept as a percentage and divided here: a configured 30 gives DoRand 0.3. The
    // draw is made once for the whole area, not for each target.
    const bool variantA = RandomUtil::DoRand(GetChanceOfA() / 100);
    HitData hit = GetHitData(variantA);
    DebugLogUtil::Log(std::string(variantA ? "概率A" : "概率B") + " " + hit.beHitEffect);
    SkillDetectAndMakeDamage(hit, GetRoleNormalAtkDistance(), GetAreaType(), 0, 0);
}

HitData SkillFengXueWuChang::GetHitData(bool variantA) {
    RoleBase* r = role.Get();
    // The crit flag is fixed at false for both variants.
    HitData hit = HitData::InsCopy(role, GetDamage(variantA), r ? r->weaponType : WeaponType::None, false,
                                   GetDamageType());
    if (skillConfig)
        hit.beHitEffect = variantA ? SkillConfigExpond::GetFirstBeHitEffect(*skillConfig)
                                   : SkillConfigExpond::GetSecondBeHitEffect(*skillConfig);
    return hit;
}

float SkillFengXueWuChang::GetDamage(bool variantA) {
    if (!skillConfig) return 0;
    const SkillConfig& c = *skillConfig;
    // Each variant owns two pairs of property and percentage: A pairs 3 with 4 and 5 with 6, B
    // pairs 7 with 8 and 9 with 10.
    const int first = variantA ? 3 : 7;
    RoleBase* r = role.Get();
    return ComputedFinalValueBySkillValue(0, SkillConfigExpond::GetPercentFloatInValueList(c, first + 1),
                                          SkillConfigExpond::GetPropertyInValueList(c, first), r) +
           ComputedFinalValueBySkillValue(0, SkillConfigExpond::GetPercentFloatInValueList(c, first + 3),
                                          SkillConfigExpond::GetPropertyInValueList(c, first + 2), r);
}

SkillAreaType SkillFengXueWuChang::GetAreaType() const {
    return skillConfig ? SkillConfigExpond::GetAreaTypeInValueList(*skillConfig, 0) : SkillAreaType::Single;
}
DamageType SkillFengXueWuChang::GetDamageType() const {
    return skillConfig ? SkillConfigExpond::GetDamageTypeInValueList(*skillConfig, 1) : DamageType::Ad;
}
float SkillFengXueWuChang::GetChanceOfA() const {
    return skillConfig ? SkillConfigExpond::GetPercentFloatInValueList(*skillConfig, 2) : 0;
}

}  // namespace game
