/*
 * Runs three monster normal attacks on one shared cycle: DoNormalAtk passes the crit flag and
 * completion to the base class, plays the attack animation and subscribes a handler to the
 * listener's callBack1. The handler reads its numbers by position from the skill's value list,
 * then either strikes in reach at once or shoots a bullet whose touch deals the damage later. The
 * animation's end and the damage are separate paths, so an attack can be reported over while its
 * bullet is still flying.
 */
#include "battle/skill/SkillMonsterNormalAtk.h"

#include "battle/skill/BulletBase.h"
#include "battle/skill/SkillCtrlTemplates.h"
#include "battle/skill/SkillEffectMgr.h"
#include "battle/skill/SkillMonsterActiveAtk.h"
#include "data/config/SkillConfigExpond.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumExpond.h"
#include "framework/BulletMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

REGISTER_SKILL_CTRL("monster_close_normal_atk", SkillMonsterCloseNormalAtk);
REGISTER_SKILL_CTRL("monster_far_normal_atk", SkillMonsterFarNormalAtk);
REGISTER_SKILL_CTRL("monster_normal_atk", MonsterNormalAtk);

namespace {

// One cycle: the attack animation (its end reports the attack over) and the hit on "Evt1".
template <class C>
void StartCycle(C* self, void (C::*onEvt1)()) {
    // The animation's end can arrive after the controller is gone, so the callback holds a Ref and
    // checks it instead of capturing the raw pointer.
    platform::Ref<SkillCtrlBase> ref(self);
    self->PlayNormalAtkAnim(
        [ref] {
            if (SkillCtrlBase* c = ref.Get()) c->SkillComplete(0);
        },
        0);
    RoleBase* r = self->role.Get();
    // Subscribe after the animation has been started: playing clears the listener's events, so an
    // earlier subscription would be lost and the attack would deal no damage.
    if (r && r->roleAnimListener) r->roleAnimListener->callBack1.AddListener(self, onEvt1);
}

}  // namespace

void SkillMonsterCloseNormalAtk::DoNormalAtk(bool isCrit1, Action complete1) {
    SkillCtrlNormalAtkBase::DoNormalAtk(isCrit1, std::move(complete1));
    StartCycle(this, &SkillMonsterCloseNormalAtk::OnEvt1);
}

void SkillMonsterCloseNormalAtk::OnEvt1() {
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    const SkillConfig& c = *skillConfig;
    // Positions in the value list: 0 is the property, 1 its percentage, 2 the damage type.
    // MonsterNormalAtk swaps the first two.
    const float damage = ComputedFinalValueBySkillValue(SkillConfigExpond::GetPercentFloatInValueList(c, 1),
                                                        SkillConfigExpond::GetPropertyInValueList(c, 0), r);
    HitData hit = HitData::InsCopy(r, damage, r->weaponType, isCrit, SkillConfigExpond::GetDamageTypeInValueList(c, 2));
    NormalAtkDetectAndMakeDamage(hit, GetRoleNormalAtkDistance(), SkillAreaType::Single);
}

// ---------------------------------------------------------------------------------------------

void SkillMonsterFarNormalAtk::DoNormalAtk(bool isCrit1, Action complete1) {
    SkillCtrlNormalAtkBase::DoNormalAtk(isCrit1, std::move(complete1));
    StartCycle(this, &SkillMonsterFarNormalAtk::OnEvt1);
}

void SkillMonsterFarNormalAtk::OnEvt1() {
    RoleBase* r = role.Get();
    if (!r || !skillConfig || !BulletMgr::instance) return;
    platform::GameObject* go = BulletMgr::instance->GetBulletBySkillEffect(skillConfig->skillEffect);
    if (!go) {
        DebugLogUtil::LogWarning("SkillNewFarNormalAtkBase OnRoleAnimFirstCallBack error, bullet game obj is null");
        // The default bullet stands in when the skill's own effect yields none. If that fails too,
        // or the object has no BulletBase, the attack ends without a shot.
        go = BulletMgr::instance->GetBulletBySkillEffect(BulletMgr::kDefaultBullet);
    }
    BulletBase* bullet = go ? go->GetComponent<BulletBase>() : nullptr;
    if (!bullet) return;
    platform::Vec3 from = RoleCentre(r);
    // The shot leaves from the body's edge on the side the role faces: with the centre at x 5 and
    // a half width of 0.5 it starts at 4.5 when flipped, otherwise at 5.5.
    from.x += r->isFlipX ? -r->GetHalfBodyWidth() : r->GetHalfBodyWidth();
    bullet->Shoot(from, GetFlySpeed(), r->isFlipX, EnumExpond::GetEnemyRoleType(r->camp), GetMaxAtkDistance(),
                  skillConfig->skillEffect);
    platform::Ref<SkillMonsterFarNormalAtk> ref(this);
    bullet->BindTouchEnemyEvent([ref](BulletBase* b, RoleBase* target) {
        if (SkillMonsterFarNormalAtk* c = ref.Get()) c->OnBulletTouchEnemy(b, target);
    });
}

void SkillMonsterFarNormalAtk::OnBulletTouchEnemy(BulletBase* bulletBase, RoleBase* touchRole) {
    if (role.Get() && touchRole && bulletBase && skillConfig) {
        // The hit is built at the touch, not at the shot, so the getters are evaluated when the
        // bullet lands.
        HitData hit = GetHitData();
        const platform::Vec3 b = bulletBase->GetTransform()->Position(), t = RoleCentre(touchRole);
        // Puts the hit effect a third of the way from the target's centre to the bullet: bullet at
        // x 4 and centre at x 1 give an offset of 1.
        hit.hitEffectOffset = {(b.x - t.x) / 3, (b.y - t.y) / 3, (b.z - t.z) / 3};
        SkillEffectMgr::ProcessNormalAtkDamage(hit, touchRole);
    }
    // Outside the damage check, so the bullet is finished even when no hit could be dealt.
    if (bulletBase) bulletBase->Complete();
}

HitData SkillMonsterFarNormalAtk::GetHitData() {
    HitData hit =
        HitData::InsCopy(role, GetDamage(), role.Get() ? role->weaponType : WeaponType::None, isCrit, GetDamageType());
    hit.beHitEffect = GetBeHitEffectName();
    return hit;
}

DamageType SkillMonsterFarNormalAtk::GetDamageType() {
    return skillConfig ? SkillConfigExpond::GetDamageTypeInValueList(*skillConfig, 2) : DamageType::Ad;
}

float SkillMonsterFarNormalAtk::GetDamage() {
    if (!skillConfig) return 0;
    return ComputedFinalValueBySkillValue(SkillConfigExpond::GetPercentFloatInValueList(*skillConfig, 1),
                                          SkillConfigExpond::GetPropertyInValueList(*skillConfig, 0), role.Get());
}

float SkillMonsterFarNormalAtk::GetFlySpeed() {
    return skillConfig ? SkillConfigExpond::GetFloatInValueList(*skillConfig, 4) : 0;
}

float SkillMonsterFarNormalAtk::GetMaxAtkDistance() {
    return skillConfig ? SkillConfigExpond::GetFloatInValueList(*skillConfig, 3) : 0;
}

// ---------------------------------------------------------------------------------------------

void MonsterNormalAtk::DoNormalAtk(bool isCrit1, Action complete1) {
    SkillCtrlNormalAtkBase::DoNormalAtk(isCrit1, std::move(complete1));
    StartCycle(this, &MonsterNormalAtk::OnEvt1);
}

void MonsterNormalAtk::OnEvt1() {
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    // The percentage is a whole number, hence the division: 150 percent of a property of 40 is 150
    // * 40 / 100 = 60.
    const float damage = SkillConfigExpond::GetPercentFloatInValueList(*skillConfig, 0) *
                         r->GetPropertyByType(SkillConfigExpond::GetPropertyInValueList(*skillConfig, 1)) / 100;
    // Picks one target, the closest between 0 and the role's reach; with nobody there the swing
    // misses.
    RoleBase* target = SkillEffectMgr::GetTheClosestEnemyInDistance(0, GetRoleNormalAtkDistance(), r);
    if (!target) return;
    HitData hit = HitData::InsCopy(r, damage, r->weaponType, isCrit, DamageType::Ad);
    SkillEffectMgr::ProcessNormalAtkDamage(hit, target);
}

}  // namespace game
