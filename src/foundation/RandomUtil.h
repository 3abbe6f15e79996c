#pragma once
// Draws through the platform's seedable source, so tests can pin them.
#include <vector>

#include "foundation/DebugLogUtil.h"
#include "platform/core/Random.h"

namespace game {

struct RandomUtil {
    // True when a draw from [0, 1] (both ends included) is below probability.
    static bool DoRand(float probability);
    // True when a draw from [0, 100] is below percent.
    static bool DoRandByPercent(float percent);

    // An empty list has nothing to give: the type's default (null for pointers) and a warning.
    template <typename T>
    static T RandomInList(const std::vector<T>& list) {
        if (list.empty()) {
            DebugLogUtil::LogWarning("RandomUtil RandomInList of an empty list, default returned");
            return T{};
        }
        int r = platform::Random::Range(0, static_cast<int>(list.size()));
        return list[static_cast<size_t>(r)];
    }
};

}  // namespace game
