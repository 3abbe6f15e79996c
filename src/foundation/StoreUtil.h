#pragma once
// The store: whole records as JSON files, every path relative to the root "Storage" inside the
// application's storage folder.
#include <optional>
#include <string>

#include "foundation/FileUtil.h"
#include "foundation/JsonUtil.h"

namespace game {

struct StoreUtil {
    // The storage folder joined with "Storage".
    static std::string LOCAL_STORAGE_PATH_PREFIX();

    // Nothing when the file is missing, empty, unreadable or not valid JSON.
    template <class T>
    static std::optional<T> Load(const std::string& path) {
        auto text = FileUtil::ReadFile(GetFullPath(path));
        if (!text || text->empty()) return std::nullopt;
        json::ReadScope scope(path, json::NumberPolicy::Repair);
        return JsonUtil::ToObject<T>(*text, false);
    }

    // A record that cannot be converted leaves the file it would replace as it is.
    template <class T>
    static void Save(const std::string& path, const T& data) {
        if (SavingStopped()) return;
        std::string text = JsonUtil::ToString(data);
        if (text.empty()) {
            LogSaveSkipped(path);
            return;
        }
        if (!FileUtil::WriteFile(GetFullPath(path), text)) LogSaveFailed(path);
    }

    static void SaveStr(const std::string& path, const std::string& content);
    // Saves that failed since the start (a save-all tells from it whether all files made it).
    static int SaveFailureCount();
    static void RemoveDir(const std::string& path);
    // After the data reset nothing may write the records back before the game quits: every
    // save is left out until ResumeSaving.
    static void StopSaving();
    static void ResumeSaving();
    static bool SavingStopped();
    static std::string GetFullPath(const std::string& path);

private:
    static void LogSaveSkipped(const std::string& path);
    static void LogSaveFailed(const std::string& path);
};

}  // namespace game
