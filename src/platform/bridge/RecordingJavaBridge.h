#pragma once
// A Java bridge for tests: records every call, answers what it was told to, and sends
// callback texts the way the Java side does.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/bridge/JavaBridge.h"

namespace platform {

class RecordingJavaBridge : public JavaBridge {
public:
    struct Call {
        std::string className;
        std::string method;
        std::vector<std::string> args;
    };

    // What a method answers from now on (null by default).
    void SetAnswer(const std::string& className, const std::string& method, std::optional<std::string> answer);
    void SetField(const std::string& className, const std::string& field, std::optional<std::string> value);

    const std::vector<Call>& Calls() const { return calls_; }
    std::vector<Call> CallsTo(const std::string& className, const std::string& method) const;
    void ClearCalls() { calls_.clear(); }

    // Queues a callback text for a scene object, as the Java side would, from any thread.
    static void InjectCallback(std::string receiver, std::string method, std::string text);

    std::optional<std::string> CallStatic(const std::string& className, const std::string& method,
                                          const std::vector<std::string>& args) override;
    std::optional<std::string> GetStatic(const std::string& className, const std::string& field) override;

private:
    using Key = std::pair<std::string, std::string>;
    std::vector<Call> calls_;
    std::map<Key, std::optional<std::string>> answers_;
    std::map<Key, std::optional<std::string>> fields_;
};

}  // namespace platform
