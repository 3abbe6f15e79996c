#pragma once
// The six states of the idle battle's roles, one object of each per role.
#include "battle/role/StateMachineBase.h"
#include "platform/core/Object.h"

namespace game {

class MainPageBattleRole;
class MainPageBattleMonster;

class MainPageBattleStateMachineBase : public StateMachineBase {
public:
    explicit MainPageBattleStateMachineBase(MainPageBattleRole* role1) : role(role1) {}
    // The role owns its states, so it outlives them.
    MainPageBattleRole* role;
};

class MainPageRoleStateIdle : public MainPageBattleStateMachineBase {
public:
    using MainPageBattleStateMachineBase::MainPageBattleStateMachineBase;
};

class MainPageRoleStateMove : public MainPageBattleStateMachineBase {
public:
    using MainPageBattleStateMachineBase::MainPageBattleStateMachineBase;
    void EnterState() override;
    void ExitState() override;
};

class MainPageRoleBeHit : public MainPageBattleStateMachineBase {
public:
    using MainPageBattleStateMachineBase::MainPageBattleStateMachineBase;
    void EnterState() override;
};

// Atk and Skill lock the role until their animation ends. A role that went on to Dead meanwhile
// (a fifth hit during an attack) stays dead: the ending animation only leaves its own state.
class MainPageRoleStateAtk : public MainPageBattleStateMachineBase {
public:
    using MainPageBattleStateMachineBase::MainPageBattleStateMachineBase;
    void EnterState() override;
};

class MainPageRoleSkill : public MainPageBattleStateMachineBase {
public:
    using MainPageBattleStateMachineBase::MainPageBattleStateMachineBase;
    void EnterState() override;
};

class MainPgetRoleStateDead : public MainPageBattleStateMachineBase {
public:
    using MainPageBattleStateMachineBase::MainPageBattleStateMachineBase;
    platform::Ref<MainPageBattleMonster> monster;
    void EnterState() override;

private:
    void StrikeFly1();
    void StrikeFly2();
    void PlayDieAnim();
};

}  // namespace game
