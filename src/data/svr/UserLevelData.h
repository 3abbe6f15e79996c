#pragma once
// Stage progress: "svr/user_level_data.json". The stage to play next.
#include "data/svr/SaveBounds.h"
#include "foundation/JsonCodec.h"

namespace game {

struct UserLevelData {
    int curChapter = 1;
    int curLevel = 1;

    JSON_FIELDS(UserLevelData, curChapter, curLevel)
    JSON_MIN((curChapter, 1), (curLevel, 1))
    // The stage tables bound them further when progress is loaded (LevelSvr).
    JSON_MAX((curChapter, SaveBounds::kCount), (curLevel, SaveBounds::kCount))
};

}  // namespace game
