#pragma once
// One weighted kind of entrust reward.
#include "foundation/ItemEnums.h"

namespace game {

struct EntrustTaskRewardTypeData {
    int weight = 0;
    EntrustTaskRewardType type = EntrustTaskRewardType::None;
};

}  // namespace game
