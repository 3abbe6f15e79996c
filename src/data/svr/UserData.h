/*
 * Holds the account values kept between starts, with bounds that hold the level at 1 or more on
 * reading.
 */
#pragma once
// The account record: "svr/user_data.json".
#include <cstdint>
#include <string>

#include "data/svr/SaveBounds.h"
#include "foundation/JsonCodec.h"

namespace game {

struct UserData {
    bool isFirstTimeLogin = false;
    int level = 1;
    std::string userId;
    int64_t totalExp = 0;
    bool isBgmOn = true;
    bool isAudioEffectOn = true;
    int totalSeeAdTime = 0;

    // A default record is not a first login; UserSvr calls this only when the whole folder is a
    // new game.
    void Init() { isFirstTimeLogin = true; }

    JSON_FIELDS(UserData, isFirstTimeLogin, level, userId, totalExp, isBgmOn, isAudioEffectOn, totalSeeAdTime)
    JSON_MIN((level, 1), (totalExp, 0), (totalSeeAdTime, 0))
    JSON_MAX((level, SaveBounds::kCount), (totalExp, SaveBounds::kCount), (totalSeeAdTime, SaveBounds::kCount))
};

}  // namespace game
