/*
 * Performs a ranged normal attack in two steps: the animation's callBack1 takes a bullet and
 * shoots it, and the bullet's touch builds the hit and deals it. The animation's end completes the
 * attack without waiting for the bullet. Damage, speed, range and type come from virtual getters,
 * asked at the shot for the flight and at the touch for the hit, so a subclass can change them
 * without touching the flow.
 */
#include "battle/skill/SkillNewFarNormalAtkBase.h"

#include "battle/role/AnimationListener.h"
#include "battle/skill/BulletBase.h"
#include "battle/skill/SkillCtrlTemplates.h"
#include "battle/skill/SkillEffectMgr.h"
#include "battle/skill/SkillMonsterActiveAtk.h"
#include "data/config/SkillConfigExpond.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumExpond.h"
#include "framework/BulletMgr.h"
#include "framework/ObjPoolMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

REGISTER_SKILL_CTRL("far_normal_atk_base", SkillNewFarNormalAtkBase);

void SkillNewFarNormalAtkBase::DoNormalAtk(bool isCrit1, Action complete1) {
    SkillCtrlNormalAtkBase::DoNormalAtk(isCrit1, std::move(complete1));
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    // Both callbacks hold a Ref, since the animation or the bullet may report after this
    // controller is gone.
    platform::Ref<SkillCtrlBase> self(this);
    PlayNormalAtkAnim(
        [self] {
            if (SkillCtrlBase* c = self.Get()) c->SkillComplete(0);
        },
        0);
    // Playing clears the listener's events, so the shot subscribes afterwards.
    if (r->roleAnimListener) r->roleAnimListener->callBack1.AddListener(this, &SkillNewFarNormalAtkBase::OnEvt1);
}

void SkillNewFarNormalAtkBase::OnEvt1() {
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    BulletBase* bullet = TakeSkillBullet();
    if (!bullet) {
        DebugLogUtil::LogError("SkillNewFarNormalAtkBase OnRoleAnimFirstCallBack error, bullet game obj is null");
        return;
    }
    platform::Vec3 from = r->GetTransform()->Position();
    from.x += r->isFlipX ? -r->GetHalfBodyWidth() : r->GetHalfBodyWidth();
    // Starts from the role's own position rather than its centre, shifted to the edge it faces,
    // with depth flattened to 0.
    from.z = 0;
    bullet->Shoot(from, GetFlySpeed(), r->isFlipX, EnumExpond::GetEnemyRoleType(r->camp), GetMaxAtkDistance(),
                  skillConfig->skillEffect);
    platform::Ref<SkillNewFarNormalAtkBase> ref(this);
    bullet->BindTouchEnemyEvent([ref](BulletBase* b, RoleBase* target) {
        if (SkillNewFarNormalAtkBase* c = ref.Get()) c->OnBulletTouchEnemy(b, target);
    });
}

void SkillNewFarNormalAtkBase::OnBulletTouchEnemy(BulletBase* bulletBase, RoleBase* touchRole) {
    // An arrow hits one enemy only.
    if (!bulletBase || bulletBase->isTouchFirstTarget) return;
    if (role.Get() && touchRole && skillConfig) {
        HitData hit = GetHitData();
        const platform::Vec3 b = bulletBase->GetTransform()->Position(), t = RoleCentre(touchRole);
        // A third of the distance from the target's centre to the bullet, so a gap of 0.9 shifts
        // the hit effect by 0.3 towards the impact.
        hit.hitEffectOffset = {(b.x - t.x) / 3, (b.y - t.y) / 3, (b.z - t.z) / 3};
        SkillEffectMgr::ProcessNormalAtkDamage(hit, touchRole);
    }
    // Reached even if the releaser or the config is gone: the bullet ends without dealing damage.
    bulletBase->Complete();
}

HitData SkillNewFarNormalAtkBase::GetHitData() {
    HitData hit =
        HitData::InsCopy(role, GetDamage(), role.Get() ? role->weaponType : WeaponType::None, isCrit, GetDamageType());
    hit.beHitEffect = GetBeHitEffectName();
    return hit;
}

DamageType SkillNewFarNormalAtkBase::GetDamageType() {
    // Without a config the hit counts as Ad, while the damage still comes from GetDamage.
    return skillConfig ? SkillConfigExpond::GetDamageTypeInValueList(*skillConfig, 2) : DamageType::Ad;
}

}  // namespace game
