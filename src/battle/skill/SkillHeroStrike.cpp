/*
 * Resolves the hero's strikes in two ways. The standing ones play one animation and, at its event,
 * search the normal attack reach once, then use the whole list or just the closest enemy. The
 * shield bash and the war charge move the hero while body detection watches for monsters, and a
 * flag reset at each start keeps a late report from acting on a cast already decided. Both also
 * end on the role's shutdown, and their shared Clear gives back the detection and the shutdown
 * listener.
 */
#include "battle/skill/SkillHeroStrike.h"

#include <vector>

#include "battle/GameEffectMgr.h"
#include "battle/effect/EffectLooks.h"
#include "battle/role/AnimationListener.h"
#include "battle/role/RoleMoveCtrl.h"
#include "battle/role/RolePushMgr.h"
#include "battle/skill/SkillCtrlTemplates.h"
#include "battle/skill/SkillEffectMgr.h"
#include "battle/skill/SkillMonsterActiveAtk.h"
#include "battle/skill/SkillSharedDefSupport.h"
#include "data/model/HitData.h"
#include "data/model/RoleStateValueMgr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"
#include "platform/core/Format.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"

namespace game {

REGISTER_SKILL_CTRL("charge1", SkillCharge1);
REGISTER_SKILL_CTRL("xing_jian", SkillXingJian);
REGISTER_SKILL_CTRL("zhan_ge", SkillZhanGe);

using shared_def::A;
using shared_def::F;
using shared_def::P;

namespace {

constexpr float kStrikeFxX = 0.7f;
constexpr float kStrikeFxY = -0.4f;
constexpr float kKnockSeconds = 0.5f;

// The two strikes with particles carry them as a child named after the field.
template <class T>
bool RegisterWithFx(const std::string& key, const char* className, platform::Color color) {
    SkillCtrlTemplates::Registered()[key] = className;
    // The builder captures the colour by value, so it can outlive this call; the child it makes is
    // placed and replayed by PlayStrikeParticles at the strike.
    return platform::Templates::Register(
        PrefabPathConfig::SKILL_CTRL_PATH + "Skill_" + key, [color](platform::GameObject& root) {
            auto* ctrl = root.AddComponent<T>();
            platform::GameObject* fx = platform::GameObject::Create("fx", root.GetTransform());
            ctrl->fx = effect_looks::AddBurst(*fx, {color, 16, 0, false, 0.4f, 2.2f, 0.1f});
        });
}
const bool chopRegistered = RegisterWithFx<SkillChop1>("chop1", "SkillChop1", {1, 0.85f, 0.5f, 1});
const bool reaperRegistered =
    RegisterWithFx<SkillSiShenZhanSha>("si_shen_zhan_sha", "SkillSiShenZhanSha", {0.6f, 0.3f, 0.9f, 1});

// The one-animation strikes: animation 0 whose end completes the cast, the hit at "Evt1", the
// controller at the hero.
template <class Self>
void StartOneAnimStrike(Self* self, void (Self::*onEvt1)()) {
    self->PlayAnimInConfigAnimList(0, false, shared_def::EndWithComplete(self, 0), false);
    if (AnimationListener* l = shared_def::Listener(self)) l->callBack1.AddListener(self, onEvt1);
    shared_def::MoveToReleaser(self);
}

// The enemies in the hero's reach and the closest of them.
struct Reach {
    std::vector<RoleBase*> targets;
    RoleBase* closest = nullptr;
};
Reach InReach(const SkillCtrlBase* self, RoleBase* r) {
    Reach reach;
    reach.targets = SkillEffectMgr::DetectSkillEffectAffectEnemy(0, self->GetRoleNormalAtkDistance(), r);
    // Callers take a null here as nobody in reach and stop before any damage.
    reach.closest = SkillEffectMgr::GetTheClosestEnemyInTargetList(r, reach.targets);
    return reach;
}

void PlayStrikeParticles(const SkillCtrlBase* self, platform::ParticleSystem* fx) {
    const RoleBase* r = self->role.Get();
    if (!fx || !r) return;
    platform::Transform* t = fx->GetTransform();
    self->SetFlipXByRoleType(t);
    // The side is chosen by the facing: 0.7 to the right, or -0.7 when the hero is flipped.
    t->SetLocalPosition({r->isFlipX ? -kStrikeFxX : kStrikeFxX, kStrikeFxY, 0});
    effect_looks::ReplayParticles(fx->GetGameObject());
}


HitData Record(const SkillCtrlBase* self, float damage, bool crit, DamageType type) {
    const RoleBase* r = self->role.Get();
    return HitData::InsCopy(self->role, damage, r ? r->weaponType : WeaponType::None, crit, type);
}

}  // namespace

// ---- the charges' common end ---------------------------------------------------------------------

void SkillHeroChargeBase::WatchShutDown() {
    RoleBase* r = role.Get();
    if (!r || !r->roleStateValueMgr) return;
    // The store is remembered apart from the role, so Clear removes the listener from the store it
    // was added to even when the role is gone or has another one; the weak pointer does not keep
    // it alive.
    watchedStore_ = r->roleStateValueMgr;
    platform::Ref<SkillHeroChargeBase> self(this);
    r->roleStateValueMgr->roleShutDownEvent.AddListener(this, "OnRoleShutDown", [self] {
        if (SkillHeroChargeBase* c = self.Get()) c->SkillRealComplete();
    });
}

void SkillHeroChargeBase::Clear() {
    // The listener goes first, so a shutdown raised while the rest is being cleared does not call
    // back into this controller.
    if (auto store = watchedStore_.lock()) store->roleShutDownEvent.RemoveListenersOf(this);
    watchedStore_.reset();
    SkillCtrlBase::Clear();
    if (RoleBase* r = role.Get()) r->StopDetectMonsterInFrontOfBodyEvent();
}

// ---- shield bash --------------------------------------------------------------------------------

void SkillCharge1::StartSkill(Action complete1) {
    SkillCtrlBase::StartSkill(std::move(complete1));
    touched_ = false;
    rolePushHandler = nullptr;
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    WatchShutDown();
    platform::Ref<SkillCharge1> self(this);
    if (RolePushMgr* pushes = RolePushMgr::instance) {
        pushCarrier_ = std::make_shared<RoleNormalMoveCtrl>(r);
        // In place before the push begins, so that the push's end callback finds it to take off.
        r->curMoveCtrl = pushCarrier_;
        // The push's end, whoever ends it, also ends the carrying.
        rolePushHandler = pushes->PushForward(
            r, F(*skillConfig, 0),
            [self] {
                if (SkillCharge1* c = self.Get()) c->DropPushCarrier();
            },
            F(*skillConfig, 1));
    }
    PlayAnimInConfigAnimList(0, false, shared_def::EndWithComplete(this, 0), false);
    shared_def::PlaySound(EffectSoundEnum::SkillCharge);
    r->StartDetectMonsterInFrontOfBody(
        [self](RoleBase* m) {
            if (SkillCharge1* c = self.Get()) c->OnMonsterEnter(m);
        },
        nullptr);
}

float SkillCharge1::GetDamage() {
    if (!skillConfig) return 0;
    // Worked out at the contact, from the hero's values at that time; the war charge fixes its
    // damage at the start instead.
    return ComputedFinalValueBySkillValue(F(*skillConfig, 2), P(*skillConfig, 3), A(*skillConfig, 4), role.Get());
}

void SkillCharge1::OnMonsterEnter(RoleBase* monster) {
    RoleBase* r = role.Get();
    if (touched_ || !monster || !r || !skillConfig) return;
    // Set first, so a further report, even one raised by the steps below, is ignored. Then
    // detection stops and the push ends, which also drops the carrier, and after that comes the
    // damage; a monster that survives is pushed back with the same F[1] the hero's own push used.
    touched_ = true;
    r->StopDetectMonsterInFrontOfBodyEvent();
    // The push may have run out and destroyed itself already: only a live one is ended.
    if (RolePushHandler* push = rolePushHandler.Get(); push && !push->IsDestroying()) push->End();
    rolePushHandler = nullptr;
    SkillEffectMgr::ProcessSkillDamage(Record(this, GetDamage(), false, DamageType::Ad), monster);
    if (!monster->IsDie() && RolePushMgr::instance)
        RolePushMgr::instance->PushBack(monster, F(*skillConfig, 5), nullptr, F(*skillConfig, 1));
}

void SkillCharge1::DropPushCarrier() {
    RoleBase* r = role.Get();
    // StopMove is called only while the carrier is still the current movement, so another one that
    // has taken over keeps running. The pointer is then emptied, so a second call, from Clear
    // after the push's end, does nothing.
    if (r && pushCarrier_ && r->curMoveCtrl == pushCarrier_) r->StopMove();
    pushCarrier_ = nullptr;
}

void SkillCharge1::Clear() {
    DropPushCarrier();
    rolePushHandler = nullptr;
    SkillHeroChargeBase::Clear();
}

// ---- chop ---------------------------------------------------------------------------------------

void SkillChop1::StartSkill(Action complete1) {
    SkillCtrlBase::StartSkill(std::move(complete1));
    StartOneAnimStrike(this, &SkillChop1::OnEvt1);
}

void SkillChop1::OnEvt1() {
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    const Reach reach = InReach(this, r);
    // With nobody in reach the chop leaves no trace: no damage, stun, particles or struck effect.
    if (!reach.closest) return;
    const float damage = ComputedFinalValueBySkillValue(0, P(*skillConfig, 0), A(*skillConfig, 1), r);
    SkillEffectMgr::ProcessSkillDamage(Record(this, damage, isCrit, DamageType::Ad), reach.closest);
    SkillEffectMgr::ProcessControlEffect(ControlType::Dizzy, F(*skillConfig, 2), r, {reach.closest}, 0);
    PlayStrikeParticles(this, fx.Get());
    PlayEffectAtStruck(reach.closest);
}

// ---- execution ----------------------------------------------------------------------------------

void SkillSiShenZhanSha::StartSkill(Action complete1) {
    SkillCtrlBase::StartSkill(std::move(complete1));
    StartOneAnimStrike(this, &SkillSiShenZhanSha::OnEvt1);
}

bool SkillSiShenZhanSha::CheckIsTargetHpLessThanKillLine(RoleBase* target, float killNeedMinHpRate) {
    if (!target || !target->roleStateValueMgr) return false;
    const RoleStateValueMgr& store = *target->roleStateValueMgr;
    DebugLogUtil::LogSkillDebugMsg(
        Format("{0}: CheckIsTargetHpLessThanKillLine {1}, {2}, {3}",
               {skillConfig ? skillConfig->skillName : std::string(), platform::ToShortestString(store.curHp),
                platform::ToShortestString(store.curMaxHp), platform::ToShortestString(killNeedMinHpRate)}));
    // Keeps a maximum of 0 from being divided by; such a target is never below the line.
    if (store.curMaxHp <= 0) return false;
    // Strictly below: at a line of 0.25, 50 of 200 HP does not count and 49 does.
    return store.curHp / store.curMaxHp < killNeedMinHpRate;
}

void SkillSiShenZhanSha::OnEvt1() {
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    const Reach reach = InReach(this, r);
    // The scythe swings whether or not it finds anyone.
    PlayStrikeParticles(this, fx.Get());
    PlayEffectAtStruck(reach.closest);
    if (!reach.closest) return;
    const float damage = ComputedFinalValueBySkillValue(0, P(*skillConfig, 1), A(*skillConfig, 0), r);
    HitData hit = Record(this, damage, false, DamageType::Real);
    // The closest enemy alone is tested, yet the result holds for the whole list: with P[2] at 25,
    // F[3] at 2 and a damage of 120, a closest enemy under a quarter of its HP raises the hit to
    // 240 for everyone in reach.
    if (CheckIsTargetHpLessThanKillLine(reach.closest, P(*skillConfig, 2) / 100)) {
        hit.damage *= F(*skillConfig, 3);
        hit.originDamage *= F(*skillConfig, 3);
    }
    SkillEffectMgr::ProcessSkillDamage(hit, reach.targets);
}

// ---- cleave -------------------------------------------------------------------------------------

void SkillXingJian::StartSkill(Action complete1) {
    SkillCtrlBase::StartSkill(std::move(complete1));
    StartOneAnimStrike(this, &SkillXingJian::OnEvt1);
}

void SkillXingJian::OnEvt1() {
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    const Reach reach = InReach(this, r);
    if (!reach.closest) return;
    const float damage = ComputedFinalValueBySkillValue(0, P(*skillConfig, 0), A(*skillConfig, 1), r);
    // The damage reaches the whole list, while the effect and the knock back below go to the
    // closest enemy only.
    SkillEffectMgr::ProcessSkillDamage(Record(this, damage, isCrit, DamageType::Ad), reach.targets);
    PlayEffectAtStruck(reach.closest);
    // A blow that killed leaves the body where it fell.
    if (!reach.closest->IsDie()) reach.closest->StrikeFlyByDistance(F(*skillConfig, 2), kKnockSeconds);
}

// ---- war charge ---------------------------------------------------------------------------------

void SkillZhanGe::StartSkill(Action complete1) {
    SkillCtrlBase::StartSkill(std::move(complete1));
    completed_ = false;
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    // Damage and knock distance are fixed at the start, so each monster of a run is struck with
    // the same values even if the hero's properties change on the way.
    damage_ = ComputedFinalValueBySkillValue(F(*skillConfig, 2), P(*skillConfig, 3), A(*skillConfig, 4), r);
    knockDistance_ = F(*skillConfig, 5);
    WatchShutDown();
    // No end callback: this cast is ended by the movement, a contact or the shutdown, not by the
    // animation.
    PlayAnimInConfigAnimList(0, true, nullptr, false);
    shared_def::PlaySound(EffectSoundEnum::SkillCharge);
    platform::Ref<SkillZhanGe> self(this);
    chargeMove_ = std::make_shared<RoleChargeMoveCtrl>(r);
    chargeMove_->UpdateData(GetChargeSpeed(), GetDistance(), r->isFlipX, [self] {
        if (SkillZhanGe* c = self.Get()) c->CompleteCharge();
    });
    r->curMoveCtrl = chargeMove_;
    // Below kRunThroughLevel the first contact ends the charge, through the enter callback. From
    // that level on the stay callback is used instead, which does not complete the cast, so the
    // hero runs on until the movement ends.
    if (skillConfig->level < kRunThroughLevel)
        r->StartDetectMonsterInFrontOfBody(
            [self](RoleBase* m) {
                if (SkillZhanGe* c = self.Get()) c->OnMonsterEnter(m);
            },
            nullptr);
    else
        r->StartDetectMonsterInFrontOfBody(nullptr, [self](RoleBase* m) {
            if (SkillZhanGe* c = self.Get()) c->OnMonsterStay(m);
        });
}

float SkillZhanGe::GetChargeSpeed() { return skillConfig ? F(*skillConfig, 0) : 0; }
float SkillZhanGe::GetDistance() { return skillConfig ? F(*skillConfig, 1) : 0; }

void SkillZhanGe::CompleteCharge() {
    // The movement's end and a contact can both arrive; the later one stops here.
    if (completed_) return;
    completed_ = true;
    SkillComplete(0);
}

void SkillZhanGe::OnMonsterEnter(RoleBase* monster) {
    // A second monster of the same step finds the charge over.
    if (completed_ || !monster || monster->IsDie() || !role.Get()) return;
    SkillEffectMgr::ProcessSkillDamage(Record(this, damage_, false, DamageType::Ad), monster);
    if (!monster->IsDie()) monster->StrikeFlyByDistance(knockDistance_, kKnockSeconds);
    CompleteCharge();
}

void SkillZhanGe::OnMonsterStay(RoleBase* monster) {
    // A monster already in flight is passed over, so contact reported again during the 0.5 seconds
    // of a knock deals no second hit; once it has landed it can be struck again.
    if (completed_ || !monster || monster->IsDie() || !role.Get() || monster->CheckIsStrikingFly()) return;
    SkillEffectMgr::ProcessSkillDamage(Record(this, damage_, false, DamageType::Ad), monster);
    // Thrown at the charge's own speed, so it travels as fast as the hero behind it.
    if (!monster->IsDie()) monster->StrikeFlyBySpeed(GetChargeSpeed(), kKnockSeconds);
}

void SkillZhanGe::Clear() {
    RoleBase* r = role.Get();
    // Only the charge's own movement: a knock-up that ended the charge has already replaced it.
    if (r && chargeMove_ && r->curMoveCtrl == chargeMove_) r->StopMove();
    chargeMove_ = nullptr;
    SkillHeroChargeBase::Clear();
}

}  // namespace game
