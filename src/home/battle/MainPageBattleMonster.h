#pragma once
// A monster of the idle battle: a battle monster's model without its battle component. It strikes
// the hero at every check, staggers when hit outside an attack and dies on its fifth hit.
#include <memory>

#include "home/battle/MainPageBattleRole.h"

namespace platform {
class SkeletonAnimation;
}

namespace game {

class MainPageBattleMonster : public MainPageBattleRole {
public:
    platform::Ref<platform::SkeletonAnimation> skeAnim;
    platform::Ref<AnimationListener> animationListener;
    std::shared_ptr<MonsterRoleData> monsterData;

    void UpdateData(std::shared_ptr<MonsterRoleData> monsterRoleData, MainPageBattleMgr* mainPageBattleMgr1) override;
    void PlayAnim(const std::string& animName, bool isLoop, Action complete) override;
    void CheckAndDoAtk() override;
    void HandleBeHit() override;
    void DoAtk(Action complete) override;
    std::string GetWalkAnimName() const override;
    std::string GetIdleAnimName() const override;
    std::string GetAtkAnimName() const override;
    std::string GetBtHitAnimName() const override;
    std::string GetDieAnimName() const override;
    void Remove() override;
    AnimationListener* GetAnimListener() const override { return animationListener.Get(); }

    void Die() { SwitchState(MainPageRoleStateEnum::Dead); }
    // Starts the attack-check loop after `delayTime` seconds of game time.
    void StartAction(float delayTime);

protected:
    void Awake() override;
};

}  // namespace game
