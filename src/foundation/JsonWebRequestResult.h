#pragma once
// Transport callbacks that decode the reply as a record before handing it on.
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "foundation/BaseResult.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/JsonUtil.h"
#include "foundation/StringFormat.h"
#include "foundation/WebRequestResult.h"

namespace game {

template <class T>
class JsonWebRequestResult : public WebRequestResult {
public:
    // Hides the base's text callback of the same name on purpose: this one takes the record.
    std::function<void(const T&)> successAction;

    JsonWebRequestResult(std::function<void(const T&)> successAction, FailAction failAction)
        : WebRequestResult([this](const std::string& content) { DecodeAndDeliver(content); }, std::move(failAction)),
          successAction(std::move(successAction)) {}

    void OnSuccess(const T& result) {
        if (successAction) successAction(result);
    }
    using WebRequestResult::OnSuccess;

private:
    void DecodeAndDeliver(const std::string& content) {
        try {
            // Empty text and "null" give the record's defaults, delivered like any result.
            T result = JsonUtil::ToObject<T>(content, true).value_or(T{});
            OnSuccess(result);
        } catch (const std::exception& e) {
            DebugLogUtil::LogWarning(Format("DeserializeObject fail, {0}", {platform::LogSafe(e.what())}));
            if (failAction) failAction(-1, e.what());
        }
    }
};

template <class T>
class BaseResultWebRequestResult : public JsonWebRequestResult<BaseResult<T>> {
public:
    BaseResultWebRequestResult(std::function<void(const BaseResult<T>&)> successAction,
                               WebRequestResult::FailAction failAction)
        : JsonWebRequestResult<BaseResult<T>>(std::move(successAction), std::move(failAction)) {}
};

}  // namespace game
