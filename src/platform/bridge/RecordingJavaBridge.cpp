/*
 * Stands in for the Java side with a call log and two tables keyed by the pair (class, member
 * name). CallStatic logs the call and then looks up its answer, while GetStatic looks up a field
 * without logging. Callbacks go through the real NativeCallbacks queue, so an injected text
 * reaches its object at the next Deliver, not at once.
 */
#include "platform/bridge/RecordingJavaBridge.h"

#include "platform/bridge/NativeCallbacks.h"

namespace platform {

void RecordingJavaBridge::SetAnswer(const std::string& className, const std::string& method,
                                    std::optional<std::string> answer) {
    answers_[{className, method}] = std::move(answer);
}

void RecordingJavaBridge::SetField(const std::string& className, const std::string& field,
                                   std::optional<std::string> value) {
    fields_[{className, field}] = std::move(value);
}

std::vector<RecordingJavaBridge::Call> RecordingJavaBridge::CallsTo(const std::string& className,
                                                                    const std::string& method) const {
    std::vector<Call> out;
    for (const Call& c : calls_)
        if (c.className == className && c.method == method) out.push_back(c);
    return out;
}

void RecordingJavaBridge::InjectCallback(std::string receiver, std::string method, std::string text) {
    NativeCallbacks::Send(std::move(receiver), std::move(method), std::move(text));
}

std::optional<std::string> RecordingJavaBridge::CallStatic(const std::string& className, const std::string& method,
                                                           const std::vector<std::string>& args) {
    // Logged before the lookup, so a call without a prepared answer shows up in CallsTo too.
    calls_.push_back({className, method, args});
    auto it = answers_.find({className, method});
    // A missing key and a stored null give the same null.
    return it == answers_.end() ? std::nullopt : it->second;
}

std::optional<std::string> RecordingJavaBridge::GetStatic(const std::string& className, const std::string& field) {
    auto it = fields_.find({className, field});
    return it == fields_.end() ? std::nullopt : it->second;
}

}  // namespace platform
