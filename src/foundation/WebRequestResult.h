#pragma once
// A transport callback that keeps the outcome and hands it on to two plain callbacks.
#include <functional>
#include <string>

#include "foundation/IWebRequestCallback.h"

namespace game {

class WebRequestResult : public IWebRequestCallback {
public:
    using SuccessAction = std::function<void(const std::string&)>;
    using FailAction = std::function<void(int, const std::string&)>;

    FailAction failAction;
    SuccessAction successAction;
    bool Done = false;
    bool Success = false;
    std::string Content;
    int HttpCode = 0;
    std::string ErrMsg;

    WebRequestResult(SuccessAction successAction, FailAction failAction);
    // The callbacks may point back at this object (see JsonWebRequestResult), so it stays put.
    WebRequestResult(const WebRequestResult&) = delete;
    WebRequestResult& operator=(const WebRequestResult&) = delete;

    // "{Done=True, Success=True, Content=…, HttpCode=200, ErrMsg=}"
    virtual std::string ToString() const;
    void OnSuccess(const std::string& content) override;
    void OnFail(int httpCode, const std::string& errMsg) override;
};

}  // namespace game
