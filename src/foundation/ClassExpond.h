#pragma once
#include <cmath>

namespace game {

struct ClassExpond {
    static bool IsEqual0(float v) { return std::fabs(v) < 1e-5f; }
};

}  // namespace game
