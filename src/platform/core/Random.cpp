#include "platform/core/Random.h"

namespace platform {

namespace {
// splitmix64 seeds a xoshiro128** state: small, fast and the same on every compiler.
struct State {
    uint64_t seed = 0x9E3779B97F4A7C15ull;
    uint32_t s[4] = {1, 2, 3, 4};
};
State& St() {
    static State st = [] {
        State s;
        return s;
    }();
    return st;
}
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
std::optional<uint64_t>& IdStream() {
    static std::optional<uint64_t> x;
    return x;
}
struct AutoSeed {
    AutoSeed() { Random::Seed(0x5EEDull); }
} g_autoSeed;
}  // namespace

void Random::Seed(uint64_t seed) {
    auto& st = St();
    st.seed = seed;
    uint64_t x = seed;
    uint64_t a = SplitMix(x), b = SplitMix(x);
    st.s[0] = static_cast<uint32_t>(a);
    st.s[1] = static_cast<uint32_t>(a >> 32);
    st.s[2] = static_cast<uint32_t>(b);
    st.s[3] = static_cast<uint32_t>(b >> 32);
    if ((st.s[0] | st.s[1] | st.s[2] | st.s[3]) == 0) st.s[0] = 1;
}

uint64_t Random::CurrentSeed() { return St().seed; }

uint32_t Random::NextU32() {
    auto& s = St().s;
    uint32_t result = Rotl(s[1] * 5, 7) * 9;
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Lemire's multiply-shift: unbiased enough for game draws and branch-free.
    uint64_t r = (static_cast<uint64_t>(NextU32()) * span) >> 32;
    return static_cast<int>(a + static_cast<int64_t>(r));
}

float Random::Value() { return static_cast<float>(NextU32()) / 4294967295.0f; }

float Random::Range(float a, float b) {
    float v = a + (b - a) * Value();
    // Rounding can step past the bound by one ulp; keep the draw inside [a, b].
    if (a <= b) return v < a ? a : (v > b ? b : v);
    return v > a ? a : (v < b ? b : v);
}

void Random::PinIdentifierBytes(std::optional<uint64_t> seed) {
    // Apart from the game's seed of the same number.
    IdStream() = seed ? std::optional<uint64_t>(*seed ^ 0x1D5EED1D5EEDull) : std::nullopt;
}

bool Random::PinnedIdentifierBytes(uint8_t* out, size_t n) {
    auto& x = IdStream();
    if (!x) return false;
    for (size_t i = 0; i < n; i += 8) {
        const uint64_t v = SplitMix(*x);
        for (size_t k = 0; k < 8 && i + k < n; ++k) out[i + k] = static_cast<uint8_t>(v >> (8 * k));
    }
    return true;
}

}  // namespace platform
