#pragma once
#include <vector>

namespace game {

struct ListUtil {
    // A new list in the same order; pointer elements are shared with the original, not copied.
    template <typename T>
    static std::vector<T> CloneList(const std::vector<T>& list) {
        return std::vector<T>(list.begin(), list.end());
    }
};

}  // namespace game
