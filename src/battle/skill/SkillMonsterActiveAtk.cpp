/*
 * Runs monsters' active skills: each plays the first configured animation and does its work when
 * that animation raises its events. The melee skills build a HitData from the config's value list
 * and let SkillDetectAndMakeDamage find the target within normal attack distance, and their cast
 * ends with the animation. The two shot skills share a base that fires a bullet instead; there the
 * damage waits for the bullet's touch and the cast for the end of its flight. The layout of the
 * value list differs from skill to skill, so an index has a meaning only within its own class.
 */
#include "battle/skill/SkillMonsterActiveAtk.h"

#include "battle/GameEffectMgr.h"
#include "battle/skill/BulletBase.h"
#include "battle/skill/SkillCtrlTemplates.h"
#include "battle/skill/SkillEffectMgr.h"
#include "data/config/SkillConfigExpond.h"
#include "data/model/HitData.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumExpond.h"
#include "framework/BulletMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

REGISTER_SKILL_CTRL("monster_close_single_atk_skill1", SkillMonsterCloseSingleAtkSkill1);
REGISTER_SKILL_CTRL("monster_common_multi_atk", SkillMonsterCommonMultiAtk);
REGISTER_SKILL_CTRL("monster_far_single_atk2", SkillMonsterFarSingleAtk2);
REGISTER_SKILL_CTRL("monster_far_single_atk_skill1", SkillMonsterFarSingleAtkSkill1);
REGISTER_SKILL_CTRL("monster_pig_boss_double_atk", SkillMonsterPigBossDoubleAtk);
REGISTER_SKILL_CTRL("monster_boss_bear_triple_hit", SkillMonsterBossBearTripleHit);

namespace {

constexpr const char* kNoBullet = "SkillNewFarNormalAtkBase OnRoleAnimFirstCallBack error, bullet game obj is null";

// The index in these readers is a position in the skill's value list. Position 3, for instance, is
// a damage type for the multi-attack, a percentage for the pig boss and a flight distance for the
// shots.
float P(const SkillConfig& c, int i) { return SkillConfigExpond::GetPercentFloatInValueList(c, i); }
PropertyTypeEnum A(const SkillConfig& c, int i) { return SkillConfigExpond::GetPropertyInValueList(c, i); }
DamageType D(const SkillConfig& c, int i) { return SkillConfigExpond::GetDamageTypeInValueList(c, i); }
float F(const SkillConfig& c, int i) { return SkillConfigExpond::GetFloatInValueList(c, i); }

// The end action of the skill animation: SkillComplete(0) while the controller lives. Holding
// only the reference, it fits in the callback without an allocation.
template <class C>
SkillCtrlBase::Action EndWith(C* self) {
    platform::Ref<SkillCtrlBase> ref(self);
    return [ref] {
        if (SkillCtrlBase* c = ref.Get()) c->SkillComplete(0);
    };
}

void MoveToRole(SkillCtrlBase* c) {
    RoleBase* r = c->role.Get();
    if (r && r->GetGameObject()) c->GetTransform()->SetPosition(r->GetTransform()->Position());
}

// Null once the role is gone, so callers test it before hooking events.
AnimationListener* Listener(SkillCtrlBase* c) {
    RoleBase* r = c->role.Get();
    return r ? r->roleAnimListener : nullptr;
}

}  // namespace

// Prefers the role's centre point and falls back to the position of its game object. A null role,
// or one with neither, yields the default vector, which callers cannot tell from a real position.
platform::Vec3 RoleCentre(const RoleBase* r) {
    if (!r) return {};
    const platform::GameObject* go = r->centerPoint ? r->centerPoint : r->GetGameObject();
    return go ? go->GetTransform()->Position() : platform::Vec3{};
}

// ---------------------------------------------------------------------------------------------

void SkillMonsterCloseSingleAtkSkill1::StartSkill(Action complete1) {
    SkillCtrlActiveSkillBase::StartSkill(std::move(complete1));
    PlayAnimInConfigAnimList(0, true, EndWith(this), false);
    if (AnimationListener* l = Listener(this))
        l->callBack1.AddListener(this, &SkillMonsterCloseSingleAtkSkill1::OnEvt1);
}

void SkillMonsterCloseSingleAtkSkill1::OnEvt1() {
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    const SkillConfig& c = *skillConfig;
    if (GameEffectMgr* fx = GameEffectMgr::instance) {
        platform::Vec3 at = RoleCentre(r);
        // The effect is moved three half-widths towards negative x: with a centre at 4 and a
        // half-width of 0.5 it plays at 2.5.
        at.x -= 3 * r->GetHalfBodyWidth();
        fx->PlaySkillShortEffect(GetEffectName(), at);
    }
    // Layout for this skill: percentage at 0, property at 1, damage type at 2.
    HitData hit = HitData::InsCopy(r, ComputedFinalValueBySkillValue(P(c, 0), A(c, 1), r), r->weaponType, false, D(c, 2));
    hit.beHitEffect = GetBeHitEffectName();
    SkillDetectAndMakeDamage(hit, GetRoleNormalAtkDistance(), SkillAreaType::Single, 0, 0);
}

// ---------------------------------------------------------------------------------------------

void SkillMonsterCommonMultiAtk::StartSkill(Action complete1) {
    SkillCtrlActiveSkillBase::StartSkill(std::move(complete1));
    PlayAnimInConfigAnimList(0, false, EndWith(this), false);
    if (AnimationListener* l = Listener(this)) l->callBack1.AddListener(this, &SkillMonsterCommonMultiAtk::OnEvt1);
}

void SkillMonsterCommonMultiAtk::OnEvt1() {
    if (!skillConfig) return;
    // The hit count is a float in the config and is cut to a whole number, so 3.9 gives three
    // hits. Zero or less gives none, and the cast still ends with the animation.
    const int n = static_cast<int>(F(*skillConfig, 0));
    if (n > 0) HitOnce(0, n);
}

// Makes one hit and then schedules the next, so a single wait is pending at a time. With a total
// of 3 it runs for index 0, 1 and 2, and the last run returns before starting another wait.
void SkillMonsterCommonMultiAtk::HitOnce(int index, int total) {
    // The wait that led here has already fired. Its handle is dropped first, so that no path out
    // of this method leaves Clear a spent one to stop.
    hits_ = {};
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    const SkillConfig& c = *skillConfig;
    // Built anew for each hit, so a change in the monster's properties between hits affects the
    // later ones.
    HitData hit = HitData::InsCopy(r, ComputedFinalValueBySkillValue(P(c, 2), A(c, 1), r), r->weaponType, false, D(c, 3));
    // Only the first hit of the series shows the configured effect on its target.
    hit.beHitEffect = index == 0 ? GetBeHitEffectName() : "none";
    SkillDetectAndMakeDamage(hit, GetRoleNormalAtkDistance(), SkillAreaType::Single, 0, 0);
    if (index + 1 >= total) return;
    // The callback holds a bare this rather than a checked reference, so the handle must be kept
    // for Clear to stop the wait.
    hits_ = StartWait(platform::Wait::ForSeconds(kHitInterval), [this, index, total] { HitOnce(index + 1, total); });
}

void SkillMonsterCommonMultiAtk::Clear() {
    // Hits that would fall after the animation's end are not made.
    if (hits_) StopWait(hits_);
    hits_ = {};
    SkillCtrlActiveSkillBase::Clear();
}

// ---------------------------------------------------------------------------------------------

void SkillMonsterFarShotBase::StartSkill(Action complete1) {
    SkillCtrlActiveSkillBase::StartSkill(std::move(complete1));
    // Reset on each start, or a failed shot in an earlier cast would make this one complete
    // without waiting for its bullet.
    noBullet_ = false;
    platform::Ref<SkillMonsterFarShotBase> ref(this);
    PlayAnimInConfigAnimList(
        0, false,
        [ref] {
            // A shot that never flew has no flight end to wait for.
            if (SkillMonsterFarShotBase* c = ref.Get()) c->SkillComplete(c->noBullet_ ? 0 : -1);
        },
        false);
    if (AnimationListener* l = Listener(this)) l->callBack1.AddListener(this, &SkillMonsterFarShotBase::OnEvt1);
    MoveToRole(this);
}

void SkillMonsterFarShotBase::OnEvt1() {
    RoleBase* r = role.Get();
    // The config check also covers FlySpeed and MaxDistance, which dereference it without a test
    // of their own.
    if (!r || !skillConfig) return;
    BulletBase* bullet = TakeSkillBullet();
    if (!bullet) {
        DebugLogUtil::LogError(kNoBullet);
        noBullet_ = true;
        return;
    }
    bullet->Shoot(ShotOrigin(r), FlySpeed(), r->isFlipX, EnumExpond::GetEnemyRoleType(r->camp), MaxDistance(),
                  skillConfig->skillEffect);
    platform::Ref<SkillMonsterFarShotBase> ref(this);
    // The bullet flies on its own and may outlast the controller, so both its callbacks go through
    // a checked reference.
    bullet->BindTouchEnemyEvent([ref](BulletBase* b, RoleBase* target) {
        if (SkillMonsterFarShotBase* c = ref.Get()) c->OnBulletTouchEnemy(b, target);
    });
    // The end of the flight finishes the cast, whereas in the melee skills the end of the
    // animation does.
    bullet->BindBulletOverEvent([ref](BulletBase*) {
        if (SkillMonsterFarShotBase* c = ref.Get()) c->SkillRealComplete();
    });
}

// Callers must have checked skillConfig, as it is dereferenced at once. The const_cast is there
// because the damage calculation is called from a const method. Both shot skills call this at the
// touch, so the damage follows the shooter's properties at that moment, not at the shot.
HitData SkillMonsterFarShotBase::MakeHit(RoleBase* r) const {
    const SkillConfig& c = *skillConfig;
    auto* self = const_cast<SkillMonsterFarShotBase*>(this);
    return HitData::InsCopy(r, self->ComputedFinalValueBySkillValue(P(c, 0), A(c, 1), r), r->weaponType, isCrit, D(c, 2));
}

platform::Vec3 SkillMonsterFarSingleAtk2::ShotOrigin(RoleBase* r) const {
    platform::Vec3 p = r->GetTransform()->Position();
    // The bullet leaves from the edge of the body on the facing side: at x = 5 with a half-width
    // of 0.5, from 5.5, or from 4.5 when flipped.
    p.x += r->isFlipX ? -r->GetHalfBodyWidth() : r->GetHalfBodyWidth();
    return p;
}
// Both shot skills keep speed at position 4 and distance at 3, but this one reads them with the
// percentage reader and the other with the plain float reader.
float SkillMonsterFarSingleAtk2::FlySpeed() const { return P(*skillConfig, 4); }
float SkillMonsterFarSingleAtk2::MaxDistance() const { return P(*skillConfig, 3); }

void SkillMonsterFarSingleAtk2::OnBulletTouchEnemy(BulletBase* bulletBase, RoleBase* touchRole) {
    RoleBase* r = role.Get();
    if (r && touchRole && skillConfig) {
        HitData hit = MakeHit(r);
        // Damage comes before the control effect, whose duration is read from position 5.
        SkillEffectMgr::ProcessNormalAtkDamage(hit, touchRole);
        // The dizziness lands even on a dodged shot.
        SkillEffectMgr::ProcessControlEffect(ControlType::Dizzy, P(*skillConfig, 5), r, {touchRole}, 0);
    }
    // Called even when the shooter or target is gone, so the bullet ends at its first touch in any
    // case.
    if (bulletBase) bulletBase->Complete();
}

platform::Vec3 SkillMonsterFarSingleAtkSkill1::ShotOrigin(RoleBase* r) const {
    // Starts from the body's centre, where the other shot skill starts from the role's own
    // position.
    platform::Vec3 p = RoleCentre(r);
    p.x += r->isFlipX ? -r->GetHalfBodyWidth() : r->GetHalfBodyWidth();
    return p;
}
float SkillMonsterFarSingleAtkSkill1::FlySpeed() const { return F(*skillConfig, 4); }
float SkillMonsterFarSingleAtkSkill1::MaxDistance() const { return F(*skillConfig, 3); }

void SkillMonsterFarSingleAtkSkill1::OnBulletTouchEnemy(BulletBase* bulletBase, RoleBase* touchRole) {
    RoleBase* r = role.Get();
    if (r && touchRole && skillConfig && bulletBase) {
        HitData hit = MakeHit(r);
        hit.beHitEffect = GetBeHitEffectName();
        const platform::Vec3 b = bulletBase->GetTransform()->Position(), t = RoleCentre(touchRole);
        // Places the hit effect a third of the way from the target's centre to the bullet: with
        // the bullet at x = 6 and the centre at 4.5, the offset is 0.5. The bullet's position has
        // to be read before Complete is called on it.
        hit.hitEffectOffset = {(b.x - t.x) / 3, (b.y - t.y) / 3, (b.z - t.z) / 3};
        SkillEffectMgr::ProcessNormalAtkDamage(hit, touchRole);
    }
    if (bulletBase) bulletBase->Complete();
}

// ---------------------------------------------------------------------------------------------

void SkillMonsterPigBossDoubleAtk::StartSkill(Action complete1) {
    SkillCtrlActiveSkillBase::StartSkill(std::move(complete1));
    PlayAnimInConfigAnimList(0, false, EndWith(this), false);
    AnimationListener* l = Listener(this);
    if (!l) return;
    platform::Ref<SkillMonsterPigBossDoubleAtk> ref(this);
    // The two events differ only in the position of their percentage: 2 for the first hit, 3 for
    // the second.
    l->callBack1.AddListener(this, "Evt1", [ref] {
        if (auto* c = ref.Get()) c->Hit(2);
    });
    l->callBack2.AddListener(this, "Evt2", [ref] {
        if (auto* c = ref.Get()) c->Hit(3);
    });
}

void SkillMonsterPigBossDoubleAtk::Hit(int percentIndex) {
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    const SkillConfig& c = *skillConfig;
    // Both hits take the damage type at position 0; position 3 is only the second percentage.
    HitData hit =
        HitData::InsCopy(r, ComputedFinalValueBySkillValue(P(c, percentIndex), A(c, 1), r), r->weaponType, false, D(c, 0));
    hit.beHitEffect = GetBeHitEffectName();
    SkillDetectAndMakeDamage(hit, GetRoleNormalAtkDistance(), SkillAreaType::Single, 0, 0);
}

void SkillMonsterBossBearTripleHit::StartSkill(Action complete1) {
    SkillCtrlActiveSkillBase::StartSkill(std::move(complete1));
    PlayAnimInConfigAnimList(0, false, EndWith(this), false);
    // The controller is placed on the monster once, at the start, and is not moved along with it
    // here.
    MoveToRole(this);
    AnimationListener* l = Listener(this);
    if (!l) return;
    platform::Ref<SkillMonsterBossBearTripleHit> ref(this);
    // The three events take their percentages from positions 2, 3 and 4, with the property at 1
    // and the damage type at 0 common to all.
    l->callBack1.AddListener(this, "Evt1", [ref] {
        if (auto* c = ref.Get()) c->Hit(2);
    });
    l->callBack2.AddListener(this, "Evt2", [ref] {
        if (auto* c = ref.Get()) c->Hit(3);
    });
    l->callBack3.AddListener(this, "Evt3", [ref] {
        if (auto* c = ref.Get()) c->Hit(4);
    });
}

void SkillMonsterBossBearTripleHit::Hit(int percentIndex) {
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    const SkillConfig& c = *skillConfig;
    // The cast's isCrit is passed on for all three hits, whereas the pig boss's hits pass false.
    HitData hit = HitData::InsCopy(r, ComputedFinalValueBySkillValue(P(c, percentIndex), A(c, 1), r), r->weaponType,
                                isCrit, D(c, 0));
    hit.beHitEffect = GetBeHitEffectName();
    SkillDetectAndMakeDamage(hit, GetRoleNormalAtkDistance(), SkillAreaType::Single, 0, 0);
}

}  // namespace game
