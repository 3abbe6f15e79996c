#pragma once
// The responseData of the game server's replies.
#include <string>
#include <tuple>

#include "foundation/JsonCodec.h"

namespace game {

// Login and report: the envelope's code is all that matters.
struct HttpNoResponseData {
    static const auto& JsonFieldList() {
        static const std::tuple<> fields;
        return fields;
    }
};

struct HttpRegisterData {
    std::string userId;
    JSON_FIELDS(HttpRegisterData, userId)
};

}  // namespace game
