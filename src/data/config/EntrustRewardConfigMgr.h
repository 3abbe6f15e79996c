#pragma once
// The reward lines of entrust tasks by difficulty, and what a letter gives: tables built in
// code, and the weighted draws over them.
#include <vector>

#include "data/config/EntrustTaskConfig.h"
#include "data/model/ItemData.h"

namespace game {

class EntrustRewardConfigMgr {
public:
    static EntrustRewardConfigMgr& instance();

    std::vector<EntrustRewardConfig> easyConfigList;
    std::vector<EntrustRewardConfig> normalConfigList;
    std::vector<EntrustRewardConfig> hardConfigList;
    std::vector<EntrustRewardConfig> letterConfigList;

    EntrustRewardConfigMgr();

    // Easy, with a warning, for a difficulty that is none of the three.
    const std::vector<EntrustRewardConfig>& GetRewardConfigList(EntrustTaskDiffculty diffculty);
    // What a Formula row's value is worth per item: 2 for coin, 0.8 for enhance material.
    float GetRewardTypeValue(int itemId);
    // (1.2^(0.08 L) * 5 + L) * 30 at hero level L, in single precision.
    static float GetLevelFactor(int heroLevel);

    // The hero level comes from UserSvr.GetCurLevel once the account service joins.
    // The drawn item at level 1, its count truncated toward zero.
    ItemData GetRewardItemByDifficult(EntrustTaskDiffculty diffculty, int heroLevel);
    // A count drawn between value1 and value2 and rounded half to even.
    ItemData GetLetterReward(int heroLevel);
};

}  // namespace game
