/*
 * Carries out what a role does on entering a state. Entering starts an animation, an attack or
 * tweens and hands over a callback, which later returns the role to Idle or, after death, removes
 * it. The callbacks can run after the role is destroyed, so they hold a Ref and do nothing when it
 * is empty. Atk, Skill and Dead raise the role's lock, and only LeaveLockedState lowers it here.
 */
#include "home/battle/MainPageBattleStateMachine.h"

#include "battle/GameEffectMgr.h"
#include "battle/role/AnimationListener.h"
#include "framework/SkeDoFadeMgr.h"
#include "home/battle/MainPageBattleMgr.h"
#include "home/battle/MainPageBattleMonster.h"
#include "home/battle/MainPageBattleRole.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
using State = MainPageRoleStateEnum;

// The end of a locked state's animation: unlocks and idles only if the role is still in it.
void LeaveLockedState(const platform::Ref<MainPageBattleRole>& self, State from) {
    MainPageBattleRole* role = self.Get();
    if (!role || role->curState != from) return;
    // Lowered before the switch, so that the request for Idle is not judged under the lock.
    role->isLockStateByEnumOrder = false;
    role->SwitchState(State::Idle);
}
}  // namespace

void MainPageRoleStateMove::EnterState() { role->PlayAnim(role->GetWalkAnimName(), true, nullptr); }

// The Idle state has no EnterState of its own, so leaving Move is what replaces the looping walk.
void MainPageRoleStateMove::ExitState() { role->PlayAnim(role->GetIdleAnimName(), false, nullptr); }

// Raises no lock, so the callback has none to clear and asks for Idle directly.
void MainPageRoleBeHit::EnterState() {
    platform::Ref<MainPageBattleRole> self(role);
    role->PlayAnim(role->GetBtHitAnimName(), false, [self] {
        if (MainPageBattleRole* r = self.Get()) r->SwitchState(State::Idle);
    });
}

void MainPageRoleStateAtk::EnterState() {
    // Raised before DoAtk: if the completion ran inside that call, raising the lock afterwards
    // would leave the role locked.
    role->isLockStateByEnumOrder = true;
    platform::Ref<MainPageBattleRole> self(role);
    role->DoAtk([self] { LeaveLockedState(self, State::Atk); });
}

void MainPageRoleSkill::EnterState() {
    role->isLockStateByEnumOrder = true;
    if (GameEffectMgr::instance) GameEffectMgr::instance->PlaySkillShortEffect("MagicBuffYellow", role->GetTransform()->Position());
    platform::Ref<MainPageBattleRole> self(role);
    role->PlayAnim(role->GetSkillAnimName(), false, [self] { LeaveLockedState(self, State::Skill); });
}

// Nothing here lowers this lock again, as LeaveLockedState is called for Atk and Skill only.
void MainPgetRoleStateDead::EnterState() {
    role->isLockStateByEnumOrder = true;
    monster = dynamic_cast<MainPageBattleMonster*>(role);
    MainPageBattleMonster* m = monster.Get();
    if (!m) return;  // only monsters die
    // The manager hears of the death at once, before the flight or the death animation has run.
    if (MainPageBattleMgr* mgr = m->mainPageBattleMgr.Get()) mgr->OnMonsterDie(m);
    // Two in five fly off flat, two spin away, one plays its death.
    switch (platform::Random::Range(0, 5)) {
        case 0:
        case 1: StrikeFly1(); break;
        case 2:
        case 3: StrikeFly2(); break;
        default: PlayDieAnim(); break;
    }
}

void MainPgetRoleStateDead::StrikeFly1() {
    platform::Transform* t = role->GetTransform();
    // The tweens take end positions, so the height is worked out first: a role at y -0.3 rises to
    // 1.7. The x of 5 lies past the right edge of the 7.5 wide view, which is at 3.75.
    const float y = t->Position().y + 2;
    platform::Ref<MainPageBattleRole> self(role);
    platform::Tweens::LocalRotateZ(t, -45, 0.3f);
    platform::Tweens::MoveX(t, 5, 0.5f);
    // Removal hangs on this tween because none of the three lasts longer: the turn takes 0.3 s,
    // both moves 0.5 s.
    platform::Tweens::MoveY(t, y, 0.5f).SetEase(platform::Ease::OutCubic).OnComplete([self] {
        if (MainPageBattleRole* r = self.Get()) r->Remove();
    });
}

void MainPgetRoleStateDead::StrikeFly2() {
    platform::Transform* t = role->GetTransform();
    const float y = t->Position().y + 2;
    platform::Ref<MainPageBattleRole> self(role);
    // Two full turns while shrinking to nothing in 0.7 s. The moves take 1 s, so the role is
    // removed 0.3 s after it has vanished.
    platform::Tweens::RotateZBy(t, -720, 0.7f);
    platform::Tweens::Scale(t, 0.0f, 0.7f);
    platform::Tweens::MoveX(t, 4, 1);
    platform::Tweens::MoveY(t, y, 1).SetEase(platform::Ease::OutCubic).OnComplete([self] {
        if (MainPageBattleRole* r = self.Get()) r->Remove();
    });
}

void MainPgetRoleStateDead::PlayDieAnim() {
    platform::Ref<MainPageBattleRole> self(role);
    role->PlayAnim(role->GetDieAnimName(), false, [self] {
        MainPageBattleRole* r = self.Get();
        if (!r) return;
        AnimationListener* listener = r->GetAnimListener();
        platform::SkeletonAnimation* ske = listener ? listener->skeAnim.Get() : nullptr;
        // Without a fade manager or a skeleton no fade would ever call back, so the role is
        // removed here instead.
        if (!SkeDoFadeMgr::instance || !ske) {
            r->Remove();
            return;
        }
        SkeDoFadeMgr::instance->SkeDoFade(r->GetGameObject(), platform::Ref<platform::IColored>::FromOwner(ske, ske), [self] {
            if (MainPageBattleRole* role1 = self.Get()) role1->Remove();
        });
    });
}

}  // namespace game
