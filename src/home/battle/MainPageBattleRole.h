/*
 * The state objects drive the role through the virtual hooks below, and the role holds the shared
 * data they work on: curState and the lock are public because the states read and change them.
 * Several hooks are empty here, so a derived role supplies the animation and the removal. A hook
 * that takes a completion callback must run it at the end, since the states wait for it to move
 * on.
 */
#pragma once
// A fighter of the home page's idle battle: six states with a lock by their numeric order, hits
// counted but no damage, and an attack-check loop. Nothing here touches the player's state.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundation/BattleEnums.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace game {

class AnimationListener;
class MainPageBattleMgr;
class MainPageBattleStateMachineBase;
struct MonsterRoleData;

class MainPageBattleRole : public platform::Component {
public:
    using Action = std::function<void()>;

    MainPageBattleRole();
    ~MainPageBattleRole() override;

    platform::Ref<MainPageBattleRole> targetAtkRole;
    float moveSpeed = 2;
    platform::Ref<MainPageBattleMgr> mainPageBattleMgr;
    float atkSpaceTime = 1.5f;
    MainPageRoleStateEnum curState = MainPageRoleStateEnum::None;
    // Owns nothing; the shared pointers in stateDict keep the state objects alive.
    MainPageBattleStateMachineBase* curStateMachine = nullptr;
    std::map<MainPageRoleStateEnum, std::shared_ptr<MainPageBattleStateMachineBase>> stateDict;
    bool isLockStateByEnumOrder = false;
    int hitTime = 0;

    virtual void UpdateData(std::shared_ptr<MonsterRoleData> monsterRoleData, MainPageBattleMgr* mainPageBattleMgr1);
    // The empty base drops the callback. A role that keeps it and enters Skill is never unlocked,
    // because only that callback clears the lock.
    virtual void PlayAnim(const std::string& /*animName*/, bool /*isLoop*/, Action /*complete*/) {}
    virtual void CheckAndDoAtk() {}
    virtual void Hit();
    virtual void HandleBeHit() {}
    virtual void DoAtk(Action complete);
    virtual void DelayRandomTimeDoAtk();
    virtual std::string GetWalkAnimName() const;
    virtual std::string GetIdleAnimName() const;
    virtual std::string GetAtkAnimName() const;
    virtual std::string GetBtHitAnimName() const;
    virtual std::string GetSkillAnimName() const { return "attack"; }
    virtual std::string GetDieAnimName() const;
    virtual void Remove() {}
    // With null here the death animation ends in Remove at once, without a fade.
    virtual AnimationListener* GetAnimListener() const { return nullptr; }

    void SwitchState(MainPageRoleStateEnum state);
    void Move(float x, Action complete);
    void StartIntervalCheckAtk();

protected:
    void InitStateMachine();

private:
    void CheckAtkPass();
    platform::WaitHandle checkAtkRoutine_;
};

}  // namespace game
