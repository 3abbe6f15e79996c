/*
 * Holds what the hero and the monsters of the idle battle share: the state table, the hit count,
 * the walk and the repeating attack check. UpdateData comes first, as it stores the manager and
 * builds the states. After that, CheckAtkPass calls the subclass's CheckAndDoAtk at random
 * intervals, and that in turn calls SwitchState, which leaves one state and enters the next. The
 * states hold a plain pointer back to the role that owns them.
 */
#include "home/battle/MainPageBattleRole.h"

#include <cmath>

#include "battle/hero/HeroAniName.h"
#include "data/model/RoleData.h"
#include "home/battle/MainPageBattleMgr.h"
#include "home/battle/MainPageBattleStateMachine.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace game {

MainPageBattleRole::MainPageBattleRole() = default;
MainPageBattleRole::~MainPageBattleRole() = default;

void MainPageBattleRole::UpdateData(std::shared_ptr<MonsterRoleData> /*monsterRoleData*/, MainPageBattleMgr* mainPageBattleMgr1) {
    mainPageBattleMgr = mainPageBattleMgr1;
    InitStateMachine();
}

// Starts the role afresh in Idle without calling EnterState, so nothing that Idle does on entry
// happens here. curStateMachine is a raw pointer into the table, so it has to be set again
// whenever the table is rebuilt.
void MainPageBattleRole::InitStateMachine() {
    stateDict.clear();
    stateDict[MainPageRoleStateEnum::Idle] = std::make_shared<MainPageRoleStateIdle>(this);
    stateDict[MainPageRoleStateEnum::Atk] = std::make_shared<MainPageRoleStateAtk>(this);
    stateDict[MainPageRoleStateEnum::Move] = std::make_shared<MainPageRoleStateMove>(this);
    stateDict[MainPageRoleStateEnum::BeHit] = std::make_shared<MainPageRoleBeHit>(this);
    stateDict[MainPageRoleStateEnum::Skill] = std::make_shared<MainPageRoleSkill>(this);
    stateDict[MainPageRoleStateEnum::Dead] = std::make_shared<MainPgetRoleStateDead>(this);
    curState = MainPageRoleStateEnum::Idle;
    curStateMachine = stateDict[MainPageRoleStateEnum::Idle].get();
    isLockStateByEnumOrder = false;
}

void MainPageBattleRole::Hit() {
    ++hitTime;
    HandleBeHit();
}

void MainPageBattleRole::DoAtk(Action /*complete*/) { SwitchState(MainPageRoleStateEnum::Atk); }

// Makes one check after a random wait. Unlike CheckAtkPass it does not repeat and does not look at
// the pause flag.
void MainPageBattleRole::DelayRandomTimeDoAtk() {
    StartWait(platform::Wait::ForSeconds(platform::Random::Range(0.0f, atkSpaceTime)), [this] { CheckAndDoAtk(); });
}

// The defaults are the hero's animations; a role with another skeleton has to override them, as
// the monster does.
std::string MainPageBattleRole::GetWalkAnimName() const { return HeroAniName::run; }
std::string MainPageBattleRole::GetIdleAnimName() const { return HeroAniName::idle2; }
std::string MainPageBattleRole::GetAtkAnimName() const { return HeroAniName::swordAttack; }
std::string MainPageBattleRole::GetBtHitAnimName() const { return HeroAniName::hit; }
std::string MainPageBattleRole::GetDieAnimName() const { return HeroAniName::dead; }

void MainPageBattleRole::SwitchState(MainPageRoleStateEnum state) {
    // While the lock is on, only a state later in the enum than the current one gets through.
    if (isLockStateByEnumOrder && static_cast<int>(curState) >= static_cast<int>(state)) return;
    if (state == curState) return;
    auto it = stateDict.find(state);
    if (it == stateDict.end()) return;
    if (curStateMachine) curStateMachine->ExitState();
    // The current state is recorded before EnterState runs, so a switch made from inside it starts
    // from the new state.
    curState = state;
    curStateMachine = it->second.get();
    auto keep = it->second;  // a state may end the role while entering
    keep->EnterState();
}

void MainPageBattleRole::Move(float x, Action complete) {
    SwitchState(MainPageRoleStateEnum::Move);
    // A completion, even an empty one, makes the hero's skeleton play at its battle speed.
    PlayAnim(GetWalkAnimName(), true, [] {});
    platform::Transform* t = GetTransform();
    // Speed stays the same for any distance: from -3 to -1 at a moveSpeed of 2 takes 1 second.
    const float duration = std::fabs(x - t->LocalPosition().x) / moveSpeed;
    platform::Ref<MainPageBattleRole> self(this);
    platform::Tweens::LocalMoveX(t, x, duration).OnComplete([self, complete = std::move(complete)] {
        MainPageBattleRole* role = self.Get();
        if (!role) return;
        // Idle comes before the check because the hero picks a buff only from Idle. The caller's
        // completion runs last, when the check may already have started an attack.
        role->SwitchState(MainPageRoleStateEnum::Idle);
        role->CheckAndDoAtk();
        if (complete) complete();
    });
}

void MainPageBattleRole::StartIntervalCheckAtk() {
    // Ends an earlier loop first, so that a second call does not leave two running and double the
    // rate of checks.
    StopWait(checkAtkRoutine_);
    CheckAtkPass();
}

void MainPageBattleRole::CheckAtkPass() {
    MainPageBattleMgr* mgr = mainPageBattleMgr.Get();
    // A pause skips the check but the next wait is still set, so the fight picks up by itself
    // within atkSpaceTime seconds after Show.
    if (!mgr || !mgr->isPause) CheckAndDoAtk();
    // The wait ends with this component, so the raw pointer never outlives it.
    checkAtkRoutine_ = StartWait(platform::Wait::ForSeconds(platform::Random::Range(0.0f, atkSpaceTime)), [this] { CheckAtkPass(); });
}

}  // namespace game
