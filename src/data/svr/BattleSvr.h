#pragma once
// Revives per day in stages other than entrust stages.
#include "data/svr/ISvr.h"
#include "data/svr/UserBattleData.h"

namespace game {

class BattleSvr : public ISvr {
public:
    static BattleSvr& instance();
    static void ResetInstance();

    UserBattleData userBattleData;

    void Init() override;
    void LoadLocalData() override;
    void SaveLocalData() override;

    // The daily reset of the revives, from 8:00.
    void TryResetReviveTime();

    bool HasNormalStageRemainReviveTimes() const { return userBattleData.todayRemainNormalStageReviveTime > 0; }
    int GetNormalStageRemainReviveTimes() const { return userBattleData.todayRemainNormalStageReviveTime; }
    // Trusts the caller to have asked HasNormalStageRemainReviveTimes; saves all.
    int NormalStateRevive();
};

}  // namespace game
