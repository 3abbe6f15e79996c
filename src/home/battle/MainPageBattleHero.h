#pragma once
// The idle battle's hero, dressed in the worn pieces: strikes the first monster within 4 units,
// now and then plays a buff, is hit without ever changing state and never dies.
#include <memory>
#include <string>
#include <vector>

#include "battle/hero/HeroAniName.h"
#include "home/battle/MainPageBattleRole.h"

namespace game {

class HeroAnimationCtrl;
struct EqData;
struct WeaponData;
struct ArmorData;
struct SubWeaponData;

class MainPageBattleHero : public MainPageBattleRole {
public:
    platform::Ref<HeroAnimationCtrl> heroAnimationCtrl;
    std::shared_ptr<WeaponData> weaponData;
    std::shared_ptr<ArmorData> armorData;
    std::shared_ptr<SubWeaponData> subWeaponData;
    std::string curPlaySkillAnimName = HeroAniName::buff3;
    std::vector<std::string> heroAtkAnimNameList{HeroAniName::chopAttack};

    void UpdateData(std::shared_ptr<MonsterRoleData> monsterRoleData, MainPageBattleMgr* mainPageBattleMgr1) override;
    void PlayAnim(const std::string& animName, bool isLoop, Action complete) override;
    void CheckAndDoAtk() override;
    void HandleBeHit() override;
    void DoAtk(Action complete) override;
    std::string GetWalkAnimName() const override { return HeroAniName::run; }
    std::string GetSkillAnimName() const override { return curPlaySkillAnimName; }
    AnimationListener* GetAnimListener() const override;

    void OnWearEqChange(std::shared_ptr<EqData> eqData);
    // The hero's start, run by the manager right after its Init (the entry walk switches states
    // of the machine that Init builds): at 1-1 it only stands, else it walks in and starts fighting.
    void StartEntry();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PutOnWornEq();
};

}  // namespace game
