#pragma once
// The tags and result names of the texts the Java side sends back ("RewardAd|CLOSE").
#include "foundation/EnumNames.h"

namespace game {

struct NativeCallBackTag {
    static constexpr const char* AD = "Ad";  // not used
    static constexpr const char* AD_REWARD = "RewardAd";
};

#define REWARD_AD_RESULT_ENUM(X) \
    X(LOAD_SUCCESS, 0)           \
    X(LOAD_FAILED, 1)            \
    X(PLAY_SUCCESS, 2)           \
    X(PLAY_FAILED, 3)            \
    X(SHOW, 4)                   \
    X(CLOSE, 5)                  \
    X(CLICK, 6)                  \
    X(SKIP, 7)                   \
    X(IMPRESSION, 8)             \
    X(OTHER, 9)
GAME_ENUM(RewardAdResultEnum, REWARD_AD_RESULT_ENUM)

}  // namespace game
