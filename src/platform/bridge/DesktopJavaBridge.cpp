#include "platform/bridge/DesktopJavaBridge.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/AppPaths.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/core/WallClock.h"

namespace platform {

DesktopJavaBridge::DesktopJavaBridge() {
    AddClass(DesktopSdkWrappers::kAnalyticsClass, DesktopSdkWrappers::Analytics());
    AddClass(DesktopSdkWrappers::kRewardAdClass, DesktopSdkWrappers::RewardAd());
    // Has a field but no methods, so a static call on this class ends in the warning.
    AddClass(DesktopSdkWrappers::kPlayerClass, StandInClass{{}, {{"currentActivity", "desktop"}}});
}

void DesktopJavaBridge::AddClass(std::string className, StandInClass standIn) {
    // A name that is already there has its whole class replaced, not merged: methods and fields
    // missing from the new one are gone.
    classes_.insert_or_assign(std::move(className), std::move(standIn));
}

std::optional<std::string> DesktopJavaBridge::CallStatic(const std::string& className, const std::string& method,
                                                         const std::vector<std::string>& args) {
    auto cls = classes_.find(className);
    if (cls != classes_.end()) {
        auto m = cls->second.methods.find(method);
        // A method may be registered with an empty function, which then counts as known and
        // returns nothing. Calling an empty std::function would throw.
        if (m != cls->second.methods.end()) return m->second ? m->second(args) : std::nullopt;
    }
    Log::Warning("java bridge: no static method " + className + "." + method + " on the desktop");
    return std::nullopt;
}

std::optional<std::string> DesktopJavaBridge::GetStatic(const std::string& className, const std::string& field) {
    auto cls = classes_.find(className);
    if (cls != classes_.end()) {
        auto f = cls->second.fields.find(field);
        if (f != cls->second.fields.end()) return f->second;
    }
    Log::Warning("java bridge: no static field " + className + "." + field + " on the desktop");
    return std::nullopt;
}

namespace {

// A call with too few arguments reads the missing ones as empty strings instead of going past the
// end.
std::string Arg(const std::vector<std::string>& args, size_t i) { return i < args.size() ? args[i] : std::string(); }

void AppendEventLine(const std::string& name, const std::string& dataJson) {
    const std::string& root = AppPaths::StorageRoot();
    if (root.empty()) return;  // no storage folder: the log line is all there is
    // The ordered type writes keys as they were added: time, eventName, eventData.
    nlohmann::ordered_json line;
    line["time"] = WallClock::UnixMillis();
    line["eventName"] = name;
    // With exceptions off, bad JSON yields a discarded value. So {"level":3} is stored as an
    // object, while the text level=3 is kept as a plain string and the event is not lost.
    nlohmann::ordered_json data = nlohmann::ordered_json::parse(dataJson, nullptr, /*allow_exceptions=*/false);
    if (data.is_discarded())
        line["eventData"] = dataJson;
    else
        line["eventData"] = std::move(data);
    std::string error;
    // Checked for each event, because the append below needs the folder to exist.
    if (!FileSystem::CreateDirs(root, &error)) {
        Log::Warning("analytics stand-in: cannot create " + root + ": " + error);
        return;
    }
    std::string path = FileSystem::Join(root, DesktopSdkWrappers::kEventLogFile);
    // One write of the whole line: on a full disk the line is left out, never half written.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
    // One event is one line: an indent of -1 adds no line breaks, and JSON escapes those inside
    // strings. The replace handler swaps invalid UTF-8 for a substitute character where the
    // default would throw.
    if (!FileSystem::AppendWhole(path, text, &error)) Log::Warning("analytics stand-in: cannot write " + path + ": " + error);
}

}  // namespace

DesktopJavaBridge::StandInClass DesktopSdkWrappers::Analytics() {
    DesktopJavaBridge::StandInClass c;
    c.methods["reportEvent"] = [](const std::vector<std::string>& args) -> std::optional<std::string> {
        AppendEventLine(Arg(args, 0), Arg(args, 1));
        Log::Info("analytics stand-in: reportEvent " + Arg(args, 0) + " " + Arg(args, 1));
        return std::nullopt;
    };
    c.methods["signInGameByUserId"] = [](const std::vector<std::string>& args) -> std::optional<std::string> {
        Log::Info("analytics stand-in: signInGameByUserId " + Arg(args, 0));
        return std::nullopt;
    };
    // Registered although it has no value to give, so that the lookup succeeds and no
    // missing-method warning is logged.
    c.methods["getGameStartStartUpTimeStamp"] = [](const std::vector<std::string>&) -> std::optional<std::string> {
        return std::nullopt;
    };
    return c;
}

DesktopJavaBridge::StandInClass DesktopSdkWrappers::RewardAd() {
    DesktopJavaBridge::StandInClass c;
    // Logs and returns at once; neither a watched nor a failed advert is reported from here.
    c.methods["ShowRewardAd"] = [](const std::vector<std::string>&) -> std::optional<std::string> {
        Log::Info("reward ad stand-in: ShowRewardAd (no ad network on the desktop)");
        return std::nullopt;
    };
    return c;
}

}  // namespace platform
