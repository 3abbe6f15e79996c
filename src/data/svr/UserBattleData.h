#pragma once
// Revives: "svr/user_battle_data.json".
#include "data/svr/SaveBounds.h"
#include "foundation/JsonCodec.h"

namespace game {

struct UserBattleData {
    int todayRemainNormalStageReviveTime = 5;
    int lastRefreshDay = 0;  // day of the year of the last daily reset

    JSON_FIELDS(UserBattleData, todayRemainNormalStageReviveTime, lastRefreshDay)
    JSON_MIN((todayRemainNormalStageReviveTime, 0), (lastRefreshDay, 0))
    JSON_MAX((todayRemainNormalStageReviveTime, SaveBounds::kCount), (lastRefreshDay, SaveBounds::kDayOfYear))
};

}  // namespace game
