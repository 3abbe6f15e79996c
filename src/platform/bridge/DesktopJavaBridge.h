#pragma once
// The Java bridge on the desktop: a table of stand-in classes answering by class and method
// name. It starts with the stand-ins of the two SDK wrappers. A class, method or field it does
// not know answers null with a warning, as there is no Java side to ask.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/bridge/JavaBridge.h"

namespace platform {

class DesktopJavaBridge : public JavaBridge {
public:
    using StaticMethod = std::function<std::optional<std::string>(const std::vector<std::string>& args)>;
    struct StandInClass {
        std::map<std::string, StaticMethod, std::less<>> methods;
        std::map<std::string, std::string, std::less<>> fields;
    };

    DesktopJavaBridge();

    // Adds or replaces a class.
    void AddClass(std::string className, StandInClass standIn);

    std::optional<std::string> CallStatic(const std::string& className, const std::string& method,
                                          const std::vector<std::string>& args) override;
    std::optional<std::string> GetStatic(const std::string& className, const std::string& field) override;

private:
    std::map<std::string, StandInClass, std::less<>> classes_;
};

// The desktop stand-ins of the SDK wrapper classes.
struct DesktopSdkWrappers {
    static constexpr const char* kAnalyticsClass = "com.example.umeng.UMengMgr";
    static constexpr const char* kRewardAdClass = "com.example.toutiaoad.TTAdMgr";
    // The engine's player class on the phone; on the desktop its activity is a placeholder text.
    static constexpr const char* kPlayerClass = "com.example.player.PlayerActivity";
    // In the storage folder: one JSON object per reported event and line.
    static constexpr const char* kEventLogFile = "analytics_events.jsonl";

    // reportEvent(name, dataJson): appends {"time":…,"eventName":…,"eventData":…} to the event
    // file (when a storage folder is set) and logs the event at info.
    // signInGameByUserId(userId): logs the sign-in. getGameStartStartUpTimeStamp(): null, so
    // the game uses its own start-up time.
    static DesktopJavaBridge::StandInClass Analytics();
    // ShowRewardAd(): there is no ad network on the desktop; it only logs.
    static DesktopJavaBridge::StandInClass RewardAd();
};

}  // namespace platform
