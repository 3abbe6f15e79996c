/*
 * Pairs a payload of type T with the server's status code and message; success and specific errors
 * are both judged from that one code, so 404 is an error and matches NOT_FOUND.
 */
#pragma once
// The server's reply envelope and its error codes.
#include <string>

#include "foundation/EnumNames.h"
#include "foundation/JsonCodec.h"

namespace game {

#define ERROR_CODE_ENUM(X) X(UNAUTHORIZED, 401) X(SERVER_ERROR, 500) X(NOT_FOUND, 404)
GAME_ENUM(ErrorCode, ERROR_CODE_ENUM)

struct ErrorCodeExtension {
    static bool EqualInt(ErrorCode code, int codeInt) { return static_cast<int>(code) == codeInt; }
};

template <class T>
struct BaseResult {
    static constexpr int SUCCESS_CODE = 0;

    // Starts equal to SUCCESS_CODE, so an envelope that nothing has filled counts as a success.
    int responseCode = 0;
    std::string responseMsg;
    T responseData{};

    bool IsSuccess() const { return responseCode == SUCCESS_CODE; }
    bool IsError() const { return responseCode != SUCCESS_CODE; }
    bool ErrorOf(ErrorCode errorCode) const { return ErrorCodeExtension::EqualInt(errorCode, responseCode); }
    const T& GetData() const { return responseData; }

    JSON_FIELDS(BaseResult, responseCode, responseMsg, responseData)
};

}  // namespace game
