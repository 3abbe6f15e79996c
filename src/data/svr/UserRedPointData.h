/*
 * Saves six on/off flags as one record, all false at first.
 */
#pragma once
// Red points: "svr/user_red_point_data.json".
#include "foundation/JsonCodec.h"

namespace game {

struct UserRedPointData {
    bool isEntrustShow = false;
    bool isMainTaskShow = false;
    // Saved along with the others, so it would outlast a restart if it were not cleared.
    bool hasCheckQuickOfflineEarnInThisGame = false;  // cleared at every start
    bool isShopSelectionShow = false;
    bool isRecastClick = false;
    bool isQualityClick = false;

    JSON_FIELDS(UserRedPointData, isEntrustShow, isMainTaskShow, hasCheckQuickOfflineEarnInThisGame,
                isShopSelectionShow, isRecastClick, isQualityClick)
};

}  // namespace game
