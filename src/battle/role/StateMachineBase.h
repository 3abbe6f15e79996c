#pragma once
// The plain base of the monster states and of the idle home battle's states.
namespace game {

class StateMachineBase {
public:
    virtual ~StateMachineBase() = default;
    virtual void EnterState() {}
    virtual void KeepState() {}
    virtual void ExitState() {}
};

}  // namespace game
