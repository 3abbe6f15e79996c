/*
 * Plays a normal attack as a chain of stages: DoNormalAtk resets the index, DoNextAni plays the
 * animation at that index, and OnStageEnd either goes on to the next one or completes the attack.
 * OnHit runs from the animation callback in between, picks the closest enemy in range and deals
 * the damage.
 */
#include "battle/skill/SkillSwordNormalAtk.h"

#include "battle/hero/HeroMain.h"
#include "battle/role/AnimationListener.h"
#include "battle/skill/SkillCtrlTemplates.h"
#include "battle/skill/SkillEffectMgr.h"
#include "data/config/SkillConfigExpond.h"
#include "data/model/HitData.h"
#include "framework/ObjPoolMgr.h"
#include "platform/scene/Transform.h"

namespace game {

REGISTER_SKILL_CTRL("sword_normal_atk", SkillSwordNormalAtk);

void SkillSwordNormalAtk::DoNormalAtk(bool isCrit1, Action complete1) {
    SkillCtrlNormalAtkBase::DoNormalAtk(isCrit1, std::move(complete1));
    // DoNextAni counts up before it plays, so -1 makes the first stage index 0.
    curAniIndex = -1;
    GetTransform()->SetLocalPosition({0, 0, 0});
    DoNextAni();
}

void SkillSwordNormalAtk::DoNextAni() {
    ++curAniIndex;
    RoleBase* r = role.Get();
    // With three animations the indices 0, 1 and 2 play; the next call sees 3 and completes the
    // attack.
    if (!r || !skillConfig || curAniIndex >= static_cast<int>(skillConfig->heroAnim.size())) {
        SkillComplete(0);
        return;
    }
    platform::Ref<SkillSwordNormalAtk> self(this);
    PlayNormalAtkAnim(
        [self] {
            if (SkillSwordNormalAtk* c = self.Get()) c->OnStageEnd();
        },
        curAniIndex);
    if (r->roleAnimListener) r->roleAnimListener->callBack1.AddListener(this, &SkillSwordNormalAtk::OnHit);
}

void SkillSwordNormalAtk::OnStageEnd() {
    const auto* hero = dynamic_cast<const HeroMain*>(role.Get());
    // An owner that is not a HeroMain fails the cast and stops after one stage.
    if (!hero || !hero->GetMonsterInAtkDistance())
        SkillComplete(0);
    else
        DoNextAni();
}

void SkillSwordNormalAtk::OnHit() {
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    auto targets = SkillEffectMgr::DetectSkillEffectAffectEnemy(0, GetRoleNormalAtkDistance(), r);
    RoleBase* closest = SkillEffectMgr::GetTheClosestEnemyInTargetList(r, targets);
    if (!closest) return;
    const float percent = SkillConfigExpond::GetPercentFloatInValueList(*skillConfig, 0);
    const PropertyTypeEnum property = SkillConfigExpond::GetPropertyInValueList(*skillConfig, 1);
    // A percent of 120 and a property of 50 give 60.
    HitData hit = HitData::InsCopy(role, percent * r->GetPropertyByType(property) / 100, r->weaponType, isCrit,
                                  DamageType::Ad);
    SkillEffectMgr::ProcessNormalAtkDamage(hit, closest);
    closest->TryStiff();
    for (RoleBase* t : targets)
        if (t) t->ShakeSkeBody();
}

}  // namespace game
