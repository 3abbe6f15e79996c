/*
 * Records how one request ended and then passes the same outcome to the success or fail callback.
 * Both entry points overwrite all five result fields before calling out, so a callback that reads
 * this object or prints it sees the finished state.
 */
#include "foundation/WebRequestResult.h"

#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"

namespace game {

WebRequestResult::WebRequestResult(SuccessAction successAction, FailAction failAction)
    : failAction(std::move(failAction)), successAction(std::move(successAction)) {}

std::string WebRequestResult::ToString() const {
    auto flag = [](bool b) { return b ? "True" : "False"; };
    // Only {0} to {4} are placeholders; the outer braces are plain text, so the last "}}" closes
    // {4} and then the record.
    return Format("{Done={0}, Success={1}, Content={2}, HttpCode={3}, ErrMsg={4}}",
                  {flag(Done), flag(Success), Content, std::to_string(HttpCode), ErrMsg});
}

void WebRequestResult::OnSuccess(const std::string& content) {
    // The body is not logged: replies may carry player data.
    DebugLogUtil::Log("WebRequestResult.OnSuccess");
    Content = content;
    Done = true;
    Success = true;
    HttpCode = 200;  // whatever the reply's real status was
    ErrMsg.clear();
    if (successAction) successAction(content);
}

void WebRequestResult::OnFail(int httpCode, const std::string& errMsg) {
    DebugLogUtil::Log("WebRequestResult.OnFail, errMsg=" + platform::LogSafe(errMsg));
    Done = true;
    Success = false;
    HttpCode = httpCode;
    ErrMsg = errMsg;
    Content.clear();
    if (failAction) failAction(httpCode, errMsg);
}

}  // namespace game
