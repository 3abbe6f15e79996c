#pragma once
// What a transport request reports back to.
#include <string>

namespace game {

class IWebRequestCallback {
public:
    virtual ~IWebRequestCallback() = default;
    // The request completed; `content` is the reply body.
    virtual void OnSuccess(const std::string& content) = 0;
    // The request failed: the status the transport reports (0 without a reply) and its error text.
    virtual void OnFail(int httpCode, const std::string& errMsg) = 0;
};

}  // namespace game
