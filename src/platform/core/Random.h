#pragma once
// The one seedable random source. All game draws go through it so tests can pin them.
// Integer ranges exclude the upper bound; float ranges include it.
#include <cstdint>

namespace platform {

class Random {
public:
    static void Seed(uint64_t seed);
    static uint64_t CurrentSeed();
    // a <= r < b; returns a when b <= a.
    static int Range(int a, int b);
    // a <= r <= b.
    static float Range(float a, float b);
    // 0 <= r <= 1.
    static float Value();
    static uint32_t NextU32();
};

}  // namespace platform
