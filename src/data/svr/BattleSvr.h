#pragma once
// Revives per day. The revive rules join here; for now the record and its daily reset.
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
};

}  // namespace game
