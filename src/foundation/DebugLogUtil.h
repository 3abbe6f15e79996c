/*
 * Passes text to the platform log at info, warning or error level. The topic methods add a fixed
 * prefix and log at info, so one topic can be searched for.
 */
#pragma once
// The game's logging front over the platform log.
#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace game {

struct DebugLogUtil {
    static void Log(std::string_view text) { platform::Log::Info(text); }
    static void LogWarning(std::string_view text) { platform::Log::Warning(text); }
    static void LogError(std::string_view text) { platform::Log::Error(text); }
    // The view is copied into a string first because a literal and a string_view do not join with
    // +.
    static void LogSkillDebugMsg(std::string_view text) { platform::Log::Info("Skill debug msg: " + std::string(text)); }
    static void LogBuffDebugMsg(std::string_view text) { platform::Log::Info("Buff debug msg: " + std::string(text)); }
    static void LogMainTaskDebugMsg(std::string_view text) { platform::Log::Info("Buff main task debug msg: " + std::string(text)); }
    static void LogReport(std::string_view text) { platform::Log::Info("LogReport -> " + std::string(text)); }
};

}  // namespace game
