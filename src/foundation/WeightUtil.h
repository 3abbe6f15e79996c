#pragma once
// One weighted pick from a list of records with GetWeight(): values, raw pointers or shared_ptrs.
#include <climits>
#include <cstdint>
#include <vector>

#include "foundation/DebugLogUtil.h"
#include "foundation/IGetWeight.h"
#include "platform/core/Random.h"

namespace game {

// Weight of one element, whether it is held by value or through a pointer; a null pointer weighs 0.
template <typename T>
int WeightOf(const T& item) {
    if constexpr (requires { item->GetWeight(); }) {
        return item ? item->GetWeight() : 0;
    } else {
        return item.GetWeight();
    }
}

struct WeightUtil {
    // r is drawn from [0, sum) and the first element whose running total reaches r wins,
    // so the first element gets one outcome more than its weight and the last one fewer.
    template <typename T>
    static T ComputedWeightInListOnlyOne(const std::vector<T>& list) {
        if (list.empty()) {
            DebugLogUtil::LogWarning("WeightUtil ComputedWeightInListOnlyOne of an empty list, default returned");
            return T{};
        }
        int64_t sum = 0;
        for (const T& item : list) sum += WeightOf(item);
        if (sum > INT_MAX) sum = INT_MAX;
        int r = sum > 0 ? platform::Random::Range(0, static_cast<int>(sum)) : 0;
        int64_t total = 0;
        for (const T& item : list) {
            total += WeightOf(item);
            if (total >= r) return item;
        }
        DebugLogUtil::LogWarning("WeightUtil ComputedWeightInListOnlyOne error, default return last one item");
        return list.back();
    }
};

}  // namespace game
