/*
 * Carries out what a monster does in each state: movement, animation, lock and the way out. A
 * state is left from outside or by its own ending, which comes later through a callback of an
 * animation, a controller or a timer. An ending that switches state first clears
 * isLockStateByEnumOrder, so that the lock does not hold the switch back. As the monster may be
 * gone or in another state by then, these endings test for that or are stopped in ExitState. The
 * control states read curControlEffectData, which must be filled before the switch.
 */
#include "battle/monster/MonsterState.h"

#include "battle/GameEffectMgr.h"
#include "battle/effect/GameEffectBase.h"
#include "battle/monster/MonsterBloodBelt.h"
#include "battle/role/RoleCdMgr.h"
#include "battle/role/RoleMoveCtrl.h"
#include "battle/skill/SkillCtrlBase.h"
#include "battle/skill/SkillEffectMgr.h"
#include "data/model/RoleStateValueMgr.h"
#include "foundation/RandomUtil.h"
#include "framework/AudioMgr.h"
#include "framework/SkeDoFadeMgr.h"
#include "framework/TimeMgr.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace game {

namespace {
// Gives 0 when the monster has no store, so a state then runs with no speed, no attack range and
// no crit chance.
float Store(MonsterBase* m, float RoleStateValueMgr::*field) {
    return m->roleStateValueMgr ? (*m->roleStateValueMgr).*field : 0;
}
}  // namespace

void MonsterStateIdle::EnterState(std::shared_ptr<NewSkillData>) {
    monster->curMoveCtrl = nullptr;
    monster->PlayNormalAni(MonsterAniName::idle, true, nullptr);
}

// ---------------------------------------------------------------------------------------------

MonsterStatePatrol::MonsterStatePatrol(MonsterBase* monster1, MonsterStateEnum state1)
    : MonsterStateMachineBase(monster1, state1), isPatrolToLeft(RandomUtil::DoRand(0.5f)) {}

void MonsterStatePatrol::EnterState(std::shared_ptr<NewSkillData>) { Walk(); }

// Each walk covers patrolRadius one way, then the direction is turned for the next one, so the
// monster goes back and forth. The turn comes after SkeFlipX and UpdateData, which need the
// current direction.
void MonsterStatePatrol::Walk() {
    walk = std::make_shared<RoleAppointDistanceMoveCtrl>(monster);
    monster->SkeFlipX(isPatrolToLeft);
    const float speed = -Store(monster, &RoleStateValueMgr::curMoveSpeed);
    walk->UpdateData(speed, monster->patrolRadius, isPatrolToLeft, [this] { OnWalkEnd(); });
    monster->curMoveCtrl = walk;
    isPatrolToLeft = !isPatrolToLeft;
    monster->PlayAni(MonsterAniName::walk, true, nullptr);
}

void MonsterStatePatrol::OnWalkEnd() {
    monster->curMoveCtrl = nullptr;
    walk = nullptr;
    monster->PlayAni(MonsterAniName::idle, true, nullptr);
    // The handle of the pause is kept so that ExitState can stop it before it starts another walk.
    patrolPauseRoutine = monster->DelayDo(platform::Random::Range(1.0f, 2.0f), [this] {
        patrolPauseRoutine = {};
        Walk();
    });
}

void MonsterStatePatrol::ExitState() {
    // Patrol is the one state here that turns the body, so it faces left again for the states that
    // follow.
    monster->SkeFlipX(true);
    if (patrolPauseRoutine) monster->StopWait(patrolPauseRoutine);
    // The walk would otherwise go on under the next state and restart the pause from there.
    if (walk && monster->curMoveCtrl == walk) monster->curMoveCtrl = nullptr;
    walk = nullptr;
}

// ---------------------------------------------------------------------------------------------

void MonsterStateVigilance::EnterState(std::shared_ptr<NewSkillData>) {
    // In attack range there is no need to walk closer, and the movement and animation of the
    // monster are left as they are.
    if (monster->CheckIsHeroInDistance(Store(monster, &RoleStateValueMgr::curAtkDistance))) return;
    monster->curMoveCtrl = monster->normalMoveCtrl;
    monster->PlayNormalAni(MonsterAniName::walk, true, nullptr);
}

void MonsterStateVigilance::ExitState() {
    monster->curMoveCtrl = nullptr;
    monster->PlayNormalAni(MonsterAniName::idle, true, nullptr);
}

void MonsterStateAtkWaiting::EnterState(std::shared_ptr<NewSkillData>) {
    monster->PlayAni(MonsterAniName::idle, true, nullptr);
    monster->curMoveCtrl = nullptr;
}

// ---------------------------------------------------------------------------------------------

void MonsterStateAtk::EnterState(std::shared_ptr<NewSkillData> skillData1) {
    skillData = std::move(skillData1);
    monster->isLockStateByEnumOrder = true;
    const bool crit = RandomUtil::DoRand(Store(monster, &RoleStateValueMgr::curCritRate));
    MonsterBase* m = monster;
    if (SkillCtrlNormalAtkBase* ctrl = m->normalAtkCtrl.Get()) {
        platform::Ref<MonsterBase> ref(m);
        ctrl->DoNormalAtk(crit, [ref] {
            MonsterBase* mm = ref.Get();
            // An attack broken off by another state may still report its end; without this check
            // the report would clear the new state's lock.
            if (!mm || mm->curState != MonsterStateEnum::Atk) return;
            mm->isLockStateByEnumOrder = false;
            mm->SwitchState(MonsterStateEnum::Vigilance);
        });
    }
    // The cooldown counts from the start of the attack, not from its end.
    if (m->normalAtkCdMgr) m->normalAtkCdMgr->StartCd(false, nullptr);
    if (!m->normalAtkCtrl.Get()) {
        // Without its attack's controller nothing would ever end the attack and free the lock.
        m->isLockStateByEnumOrder = false;
        m->SwitchState(MonsterStateEnum::Vigilance);
    }
}

void MonsterStateAtk::ExitState() { monster->isLockStateByEnumOrder = false; }

// ---------------------------------------------------------------------------------------------

void MonsterStateSkill::EnterState(std::shared_ptr<NewSkillData> skillData1) {
    skillData = std::move(skillData1);
    monster->PlayAni(MonsterAniName::idle, true, nullptr);
    monster->curMoveCtrl = nullptr;
    monster->isLockStateByEnumOrder = true;
    const SkillConfig* config = skillData ? skillData->skillConfig.get() : nullptr;
    if (config) monster->ShowWord(config->singWord, 2);
    const float sing = config ? config->singTime : 0;
    // The bar calls Release when the cast time is over, at once for a time of 0; the branches
    // below do the same without a bar.
    if (MonsterBloodBelt* bar = monster->bloodBeltSprite.Get())
        bar->DoSing(sing, [this] { Release(); });
    else if (sing <= 0)
        Release();
    else
        monster->DelayDo(sing, [this] {
            // This wait is not stopped on exit, so the state is tested here; the bar's cast needs
            // no test, as ExitState drops it.
            if (monster->curState == MonsterStateEnum::Skill) Release();
        });
}

void MonsterStateSkill::Release() {
    MonsterBase* m = monster;
    SkillCtrlBase* ctrl =
        SkillEffectMgr::instance && skillData ? SkillEffectMgr::instance->GetSkillCtrl(*skillData, m, false) : nullptr;
    // Stored even when null, so that no controller of an earlier skill stays behind.
    m->curReleaseSkillCtrlBase = ctrl;
    if (!ctrl) {
        // No controller (missing template or class): give up the skill; its cooldown stays.
        m->isLockStateByEnumOrder = false;
        m->SwitchState(MonsterStateEnum::Vigilance);
        return;
    }
    platform::Ref<MonsterBase> ref(m);
    ctrl->StartSkill([ref] {
        MonsterBase* mm = ref.Get();
        if (!mm || mm->curState != MonsterStateEnum::Skill) return;
        mm->isLockStateByEnumOrder = false;
        mm->SwitchState(MonsterStateEnum::Vigilance);
    });
}

// Drops the bar's pending completion, so it does not call Release after the skill state has been
// left.
void MonsterStateSkill::ExitState() {
    if (MonsterBloodBelt* bar = monster->bloodBeltSprite.Get()) bar->TryBreakSing();
}

// Only the cast itself can be protected, not the skill after it. With singNoBreak and a 2 s cast,
// a knock-up gets false at 1 s and true at 3 s; death gets true at either time. Without a bar
// nothing is protected.
bool MonsterStateSkill::CheckIsCanBreak(MonsterStateEnum nextState) {
    if (nextState == MonsterStateEnum::Die) return true;
    const MonsterBloodBelt* bar = monster->bloodBeltSprite.Get();
    const bool noBreak = skillData && skillData->skillConfig && skillData->skillConfig->singNoBreak;
    return !(noBreak && bar && bar->isSinging());
}

// ---------------------------------------------------------------------------------------------

void MonsterStateBeHit::EnterState(std::shared_ptr<NewSkillData>) {
    monster->isLockStateByEnumOrder = true;
    platform::Ref<MonsterBase> ref(monster);
    // The hit lasts as long as its animation, whose end frees the lock.
    monster->PlayNormalAni(MonsterAniName::beHit, false, [ref] {
        MonsterBase* m = ref.Get();
        if (!m || m->curState != MonsterStateEnum::BeHit) return;
        m->isLockStateByEnumOrder = false;
        m->SwitchState(MonsterStateEnum::Idle);
    });
}

void MonsterStateBeControl::EnterState(std::shared_ptr<NewSkillData>) {
    monster->isLockStateByEnumOrder = true;
    monster->PlayNormalAni(MonsterAniName::control, false, nullptr);
    if (GameEffectMgr* fx = GameEffectMgr::instance)
        dizzyEffect = fx->PlayDizzyOverHeadEffect(monster, monster->curControlEffectData.duration);
    if (!TimeMgr::instance) return;
    platform::Ref<MonsterBase> ref(monster);
    // The timer runs on TimeMgr, not on the monster, and can outlive it. This state is held by the
    // monster, so ref is tested before any member is touched.
    controlEndRoutine = TimeMgr::instance->DelayDo(monster->curControlEffectData.duration, [this, ref] {
        MonsterBase* m = ref.Get();
        if (!m) return;
        if (!m->IsDie()) {
            m->isLockStateByEnumOrder = false;
            m->SwitchState(MonsterStateEnum::Idle);
        }
        controlEndRoutine = {};
    });
}

void MonsterStateBeControl::ExitState() {
    monster->isLockStateByEnumOrder = false;
    // Stops the timer when the control is cut short; otherwise it would fire later and push the
    // monster out of the state it is in by then.
    if (controlEndRoutine && TimeMgr::instance) TimeMgr::instance->StopDelayCor(controlEndRoutine);
    controlEndRoutine = {};
    // A control cut short (death, a knock-up) takes its stars along. Stars that already ended
    // are back in their pool, perhaps over another role: those are not this control's to stop.
    GameEffectBase* stars = dizzyEffect.Get();
    if (stars && stars->GetTransform()->Parent() == monster->GetTransform()) stars->Stop();
    dizzyEffect = nullptr;
}

void MonsterStateBeStrikeFly::EnterState(std::shared_ptr<NewSkillData>) {
    monster->isLockStateByEnumOrder = true;
    const SkillEffectData& data = monster->curControlEffectData;
    moveCtrl = std::make_shared<RoleStrikeFlyBySpeedMoveCtrl>(monster);
    moveCtrl->UpdateData(data.value, data.duration);
    monster->curMoveCtrl = moveCtrl;
    monster->PlayNormalAni(MonsterAniName::control, false, nullptr);
    if (!TimeMgr::instance) return;
    platform::Ref<MonsterBase> ref(monster);
    // No handle is kept, so the timer still fires after a flight that was cut short; the state
    // test keeps it from ending a different state.
    TimeMgr::instance->DelayDo(data.duration, [ref] {
        MonsterBase* m = ref.Get();
        if (!m || m->curState != MonsterStateEnum::BeStrikeFly) return;
        m->isLockStateByEnumOrder = false;
        // Needed because vigilance leaves the movement alone when the hero is in attack range, and
        // the flight's controller would stay in place.
        m->curMoveCtrl = nullptr;
        m->SwitchState(MonsterStateEnum::Vigilance);
    });
}

void MonsterStateBeStrikeFly::ExitState() {
    if (moveCtrl) moveCtrl->Complete();
}

void MonsterStateDie::EnterState(std::shared_ptr<NewSkillData>) {
    // The body stops colliding at once, while the removal waits for the animation and the fade.
    if (platform::CircleCollider2D* c = monster->bodyCollider.Get()) c->SetEnabled(false);
    // Nothing in this state clears the lock again, as death is the last state.
    monster->isLockStateByEnumOrder = true;
    if (MonsterBloodBelt* bar = monster->bloodBeltSprite.Get()) bar->GetGameObject()->SetActive(false);
    platform::Ref<MonsterBase> ref(monster);
    monster->PlayNormalAni(MonsterAniName::dead, false, [ref] {
        MonsterBase* m = ref.Get();
        if (!m) return;
        if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(EffectSoundEnum::MonsterDie, 1);
        // The fade's end removes the monster. Without a fade manager or a skeleton there is
        // nothing to wait for, so it is removed right away.
        if (SkeDoFadeMgr::instance && m->skeAnim.Get())
            SkeDoFadeMgr::instance->SkeDoFade(
                m->GetGameObject(), platform::Ref<platform::IColored>::FromOwner(m->skeAnim.Get(), m->skeAnim.Get()),
                [ref] {
                    if (MonsterBase* mm = ref.Get()) mm->Remove();
                });
        else
            m->Remove();
    });
}

}  // namespace game
