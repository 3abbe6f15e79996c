/*
 * Gives each hero state its entry and exit work: picking the movement controller, playing the
 * animation and holding the order lock. HeroMain owns one object per state and calls ExitState on
 * the old one before EnterState on the new one. Attack, skill and knock-up take the lock and
 * return it when their work ends, while death keeps it until the hero clears it from outside.
 */
#pragma once
// The hero's states. The numbers are the order of the lock: while it is on, only a state of a
// higher number can be entered.
#include <memory>

#include "foundation/BattleEnums.h"
#include "platform/core/Object.h"

namespace game {

class HeroMain;
class RoleStrikeFlyBySpeedMoveCtrl;
class SkillCtrlBase;
class SkillCtrlNormalAtkBase;
struct NewSkillData;

// HeroStateEnum (Idle 0 .. Die 6) lives with the shared battle enumerations.

class HeroStateMachineBase {
public:
    HeroStateMachineBase(HeroMain* hero1, HeroStateEnum state1) : hero(hero1), state(state1) {}
    virtual ~HeroStateMachineBase() = default;
    HeroMain* hero;
    HeroStateEnum state;

    virtual void EnterState(std::shared_ptr<NewSkillData> /*skillData*/) {}
    virtual void KeepState() {}
    virtual void ExitState() {}
    // The flag lives on the hero, so all states share one lock.
    void SwitchLockStateByOrder(bool lock);
};

class HeroStateIdle : public HeroStateMachineBase {
public:
    explicit HeroStateIdle(HeroMain* h) : HeroStateMachineBase(h, HeroStateEnum::Idle) {}
    void EnterState(std::shared_ptr<NewSkillData> skillData) override;
};

class HeroStateGoAhead : public HeroStateMachineBase {
public:
    explicit HeroStateGoAhead(HeroMain* h) : HeroStateMachineBase(h, HeroStateEnum::GoAhead) {}
    void EnterState(std::shared_ptr<NewSkillData> skillData) override;
    // Drops the walking controller, so the hero stops when an attack begins.
    void ExitState() override;
};

// Inherits the empty hooks: entering it changes neither animation nor lock.
class HeroStateBeHit : public HeroStateMachineBase {
public:
    explicit HeroStateBeHit(HeroMain* h) : HeroStateMachineBase(h, HeroStateEnum::BeHit) {}
};

class HeroStateAtk : public HeroStateMachineBase {
public:
    explicit HeroStateAtk(HeroMain* h) : HeroStateMachineBase(h, HeroStateEnum::Atk) {}
    std::shared_ptr<NewSkillData> skillData;
    // Chosen anew on each entry by the crit roll.
    platform::Ref<SkillCtrlNormalAtkBase> skillCtrlBase;
    void EnterState(std::shared_ptr<NewSkillData> skillData1) override;
    void ExitState() override;
};

class HeroStateReleaseSkill : public HeroStateMachineBase {
public:
    explicit HeroStateReleaseSkill(HeroMain* h) : HeroStateMachineBase(h, HeroStateEnum::ReleaseSkill) {}
    // The clear listener captures this object, so it must be removed first.
    ~HeroStateReleaseSkill() override;
    std::shared_ptr<NewSkillData> skillData;
    platform::Ref<SkillCtrlBase> skillCtrlBase;
    void EnterState(std::shared_ptr<NewSkillData> skillData1) override;

private:
    void Unwatch();
    // Counts entries, so a clear event from release 1 cannot unlock release 2.
    int release_ = 0;
    // The controller still being listened to; skillCtrlBase may already name the next one.
    platform::Ref<SkillCtrlBase> watched_;
};

class HeroStateStrikeFly : public HeroStateMachineBase {
public:
    explicit HeroStateStrikeFly(HeroMain* h) : HeroStateMachineBase(h, HeroStateEnum::StrikeFly) {}
    std::shared_ptr<RoleStrikeFlyBySpeedMoveCtrl> moveCtrl;
    void EnterState(std::shared_ptr<NewSkillData> skillData) override;
    void ExitState() override;

private:
    // The delayed landing holds this weakly, so a new knock-up or the state's destruction cancels
    // the older wait.
    std::shared_ptr<int> knock_;
};

class HeroStateDie : public HeroStateMachineBase {
public:
    explicit HeroStateDie(HeroMain* h) : HeroStateMachineBase(h, HeroStateEnum::Die) {}
    void EnterState(std::shared_ptr<NewSkillData> skillData) override;
};

}  // namespace game
