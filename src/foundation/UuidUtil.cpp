#include "foundation/UuidUtil.h"

#include <charconv>
#include <chrono>
#include <random>

#include "platform/core/Random.h"
#include "platform/core/WallClock.h"

namespace game {

namespace {
std::array<uint8_t, 16> RandomBytes() {
    std::array<uint8_t, 16> bytes{};
    if (platform::Random::PinnedIdentifierBytes(bytes.data(), bytes.size())) return bytes;  // --seed
    try {
        std::random_device rd;
        for (size_t i = 0; i < bytes.size(); i += 4) {
            uint32_t v = rd();
            for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(v >> (8 * k));
        }
    } catch (...) {
        // No entropy device: fall back to a generator seeded from the clock.
        std::mt19937_64 gen(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                            static_cast<uint64_t>(platform::WallClock::LocalTicks()));
        for (size_t i = 0; i < bytes.size(); i += 8) {
            uint64_t v = gen();
            for (size_t k = 0; k < 8; ++k) bytes[i + k] = static_cast<uint8_t>(v >> (8 * k));
        }
    }
    return bytes;
}
}  // namespace

std::string UuidUtil::GenUuId() { return GenUuIdFromBytes(RandomBytes()); }

std::string UuidUtil::GenUuIdFromBytes(const std::array<uint8_t, 16>& bytes) {
    // Unsigned arithmetic gives the wrapping 64-bit product and difference without overflow UB;
    // the hex of the unsigned value is the two's-complement text of the signed one.
    uint64_t p = 1;
    for (uint8_t b : bytes) p *= static_cast<uint64_t>(b) + 1;
    p -= static_cast<uint64_t>(platform::WallClock::LocalTicks());
    char buf[17];
    auto res = std::to_chars(buf, buf + sizeof(buf), p, 16);
    return std::string(buf, res.ptr);
}

}  // namespace game
