/*
 * Declares the objects a monster switches between, one class per state, each tied to its monster
 * and to a MonsterStateEnum value. Control arrives through EnterState with a shared NewSkillData
 * and leaves through ExitState. States that keep a wait, a movement controller or skill data as a
 * member also override ExitState, while the rest inherit an empty one. CheckIsCanBreak is the
 * question asked about a state before another may interrupt it.
 */
#pragma once
// The ten monster states. Each reacts on entering and leaving only: the intelligence and the
// states' own completions decide when the next one starts.
#include <memory>

#include "battle/monster/MonsterBase.h"
#include "battle/role/StateMachineBase.h"
#include "framework/CountDownTimer.h"
#include "platform/scene/Wait.h"

namespace game {

// Forward declarations are enough here because a shared_ptr member may point to an incomplete
// type; files that create or use these objects need the full headers.
struct SkillData;
class RoleAppointDistanceMoveCtrl;
class RoleStrikeFlyBySpeedMoveCtrl;
class GameEffectBase;

class MonsterStateMachineBase : public StateMachineBase {
public:
    // The monster is held as a raw pointer and not owned, so it must outlive its state objects.
    MonsterStateMachineBase(MonsterBase* monster1, MonsterStateEnum state1) : monster(monster1), state(state1) {}
    MonsterBase* monster;
    MonsterStateEnum state;

    using StateMachineBase::EnterState;
    void KeepState() override {}
    void ExitState() override {}
    // Permissive default: a state that does not override this lets any other state interrupt it.
    virtual bool CheckIsCanBreak(MonsterStateEnum /*nextState*/) { return true; }
    // The ten states override the shared_ptr overload below, not this one, so entering one of them
    // with a plain SkillData runs this empty body.
    virtual void EnterState(const SkillData& /*releaseSkill*/) {}
    virtual void EnterState(std::shared_ptr<NewSkillData> /*skillData*/) {}
};

class MonsterStateIdle : public MonsterStateMachineBase {
public:
    using MonsterStateMachineBase::EnterState;
    using MonsterStateMachineBase::MonsterStateMachineBase;
    void EnterState(std::shared_ptr<NewSkillData> skillData) override;
};

class MonsterStatePatrol : public MonsterStateMachineBase {
public:
    // Declared here rather than inherited, unlike in the other states, so construction can do more
    // than store the two arguments.
    MonsterStatePatrol(MonsterBase* monster1, MonsterStateEnum state1);
    bool isPatrolToLeft = true;
    // The pause outlives the call that starts it, so its handle is a member that other methods can
    // reach.
    platform::WaitHandle patrolPauseRoutine;
    std::shared_ptr<RoleAppointDistanceMoveCtrl> walk;

    using MonsterStateMachineBase::EnterState;
    void EnterState(std::shared_ptr<NewSkillData> skillData) override;
    void ExitState() override;

private:
    void Walk();
    void OnWalkEnd();
};

class MonsterStateVigilance : public MonsterStateMachineBase {
public:
    using MonsterStateMachineBase::EnterState;
    using MonsterStateMachineBase::MonsterStateMachineBase;
    void EnterState(std::shared_ptr<NewSkillData> skillData) override;
    void ExitState() override;
};

class MonsterStateAtkWaiting : public MonsterStateMachineBase {
public:
    using MonsterStateMachineBase::EnterState;
    using MonsterStateMachineBase::MonsterStateMachineBase;
    void EnterState(std::shared_ptr<NewSkillData> skillData) override;
};

class MonsterStateAtk : public MonsterStateMachineBase {
public:
    using MonsterStateMachineBase::MonsterStateMachineBase;
    // Shares ownership of the data, so it stays valid after EnterState returns, for as long as
    // this state holds it. The parameter is named skillData1 to keep this member visible inside
    // the method.
    std::shared_ptr<NewSkillData> skillData;
    using MonsterStateMachineBase::EnterState;
    void EnterState(std::shared_ptr<NewSkillData> skillData1) override;
    void ExitState() override;
};

class MonsterStateSkill : public MonsterStateMachineBase {
public:
    using MonsterStateMachineBase::MonsterStateMachineBase;
    std::shared_ptr<NewSkillData> skillData;
    using MonsterStateMachineBase::EnterState;
    void EnterState(std::shared_ptr<NewSkillData> skillData1) override;
    void ExitState() override;
    // The one override among these states, so a skill is the only one that can refuse an
    // interruption, and the answer may depend on nextState.
    bool CheckIsCanBreak(MonsterStateEnum nextState) override;

private:
    void Release();
};

class MonsterStateBeHit : public MonsterStateMachineBase {
public:
    using MonsterStateMachineBase::EnterState;
    using MonsterStateMachineBase::MonsterStateMachineBase;
    void EnterState(std::shared_ptr<NewSkillData> skillData) override;
};

class MonsterStateBeControl : public MonsterStateMachineBase {
public:
    using MonsterStateMachineBase::MonsterStateMachineBase;
    // Kept so that ExitState can reach the wait when the control is left before its time is up.
    platform::WaitHandle controlEndRoutine;
    // The stars over the head for this control; stopped when the control ends first.
    platform::Ref<GameEffectBase> dizzyEffect;
    using MonsterStateMachineBase::EnterState;
    void EnterState(std::shared_ptr<NewSkillData> skillData) override;
    void ExitState() override;
};

class MonsterStateBeStrikeFly : public MonsterStateMachineBase {
public:
    using MonsterStateMachineBase::MonsterStateMachineBase;
    // Shared ownership keeps the flight's controller alive between EnterState and ExitState.
    std::shared_ptr<RoleStrikeFlyBySpeedMoveCtrl> moveCtrl;
    using MonsterStateMachineBase::EnterState;
    void EnterState(std::shared_ptr<NewSkillData> skillData) override;
    void ExitState() override;
};

class MonsterStateDie : public MonsterStateMachineBase {
public:
    using MonsterStateMachineBase::EnterState;
    using MonsterStateMachineBase::MonsterStateMachineBase;
    void EnterState(std::shared_ptr<NewSkillData> skillData) override;
};

}  // namespace game
