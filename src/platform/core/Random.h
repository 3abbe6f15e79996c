#pragma once
// The one seedable random source. All game draws go through it so tests can pin them.
// Integer ranges exclude the upper bound; float ranges include it.
#include <cstddef>
#include <cstdint>
#include <optional>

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

    // Identifiers (a new game's user id) take the system's entropy. A reproducible run (--seed)
    // pins them to a stream of their own, so the game's draws above stay what they were.
    static void PinIdentifierBytes(std::optional<uint64_t> seed);
    // Fills `out` from the pinned stream; false when none is pinned.
    static bool PinnedIdentifierBytes(uint8_t* out, size_t n);
};

}  // namespace platform
