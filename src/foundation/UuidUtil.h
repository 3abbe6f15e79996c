#pragma once
// The user id made once per install when the saved one is empty.
#include <array>
#include <cstdint>
#include <string>

namespace game {

struct UuidUtil {
    // Lower-case hex, no leading zeros; from 16 fresh random bytes and the local clock.
    static std::string GenUuId();
    // The same id from given bytes (the random part pinned, for tests).
    static std::string GenUuIdFromBytes(const std::array<uint8_t, 16>& bytes);
};

}  // namespace game
