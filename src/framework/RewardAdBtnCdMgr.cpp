/*
 * Stores for each button the second at which its cooldown ends and compares it with the clock on
 * request, so no timer has to run.
 */
#include "framework/RewardAdBtnCdMgr.h"

#include <algorithm>

#include "foundation/DateUtil.h"

namespace game {

namespace {
RewardAdBtnCdMgr g_instance;
}

RewardAdBtnCdMgr* RewardAdBtnCdMgr::instance = &g_instance;

// A new watch replaces the old end: 30 seconds started at second 1000 store 1030, and a question
// at 1010 gets 20.
void RewardAdBtnCdMgr::WatchRewardAd(AdBtnPosEnum adBtnPos, int cdSec) { dict[adBtnPos] = DateUtil::GetTimestamp() + cdSec; }

int RewardAdBtnCdMgr::GetAdBtnCdRemainSec(AdBtnPosEnum adBtnPos) const {
    auto it = dict.find(adBtnPos);
    if (it == dict.end()) return 0;
    // 64-bit: 32-bit seconds overflow in 2038.
    int64_t remain = it->second - DateUtil::GetTimestamp();
    // An end already past gives a negative difference, which becomes 0; expired entries simply
    // stay in the map.
    return static_cast<int>(std::clamp<int64_t>(remain, 0, INT32_MAX));
}

bool RewardAdBtnCdMgr::CheckAdBtnIsInCd(AdBtnPosEnum adBtnPos) const { return GetAdBtnCdRemainSec(adBtnPos) > 0; }

}  // namespace game
