#pragma once
// The hero's properties and battle value from the hero level and the worn pieces. Nothing is
// saved; the worn pieces are cached and refreshed from the equipment events.
#include <memory>

#include "data/model/EqData.h"
#include "data/model/RolePropertyData.h"
#include "data/model/RoleStateValueMgr.h"
#include "data/svr/ISvr.h"

namespace game {

struct UserLevelUpData;

class HeroPropertySvr : public ISvr {
public:
    static HeroPropertySvr& instance();
    static void ResetInstance();

    int curBattleValue = -1;
    std::shared_ptr<WeaponData> wearWeapon;
    std::shared_ptr<ArmorData> wearArmor;
    std::shared_ptr<SubWeaponData> wearSubWeapon;

    void Init() override;
    void LoadLocalData() override {}
    void SaveLocalData() override {}

    RolePropertyData GetHeroRolePropertyData();
    RolePropertyData GetHeroRolePropertyData(int level);
    // eqData (may be null): a piece shown in place of the worn one of its type.
    std::unique_ptr<RoleStateValueMgr> GetRoleStateValueMgr(const std::shared_ptr<EqData>& eqData);
    void ComputedHeroCurBattleValue();
    int GetHeroCurBattleValue();

    void OnEqChange(std::shared_ptr<EqData> eqData);
    void OnEqStronger(std::shared_ptr<EqData> eqData);
    void OnEqRecast(std::shared_ptr<EqData> eqData);
    void OnUserLevelUp(const UserLevelUpData& data);

private:
    void RefreshWornPiece(const std::shared_ptr<EqData>& eqData);
    void RemoveEvent();
};

}  // namespace game
