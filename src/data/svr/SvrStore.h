#pragma once
// How the services read their save files. A file that is there but does not load would be
// overwritten by the new record at the next save, so it is moved aside first.
#include <optional>
#include <string>

#include "foundation/StoreUtil.h"

namespace game {

struct SvrStore {
    // The record, or nothing when the service has to start a new one.
    template <class T>
    static std::optional<T> Load(const std::string& path) {
        // What StoreUtil::Load reads, except that a text which is not an object (say "null")
        // counts as damaged rather than as a record of defaults.
        std::optional<T> record;
        auto text = FileUtil::ReadFile(StoreUtil::GetFullPath(path));
        if (text && IsObjectText(*text)) record = JsonUtil::ToObject<T>(*text, false);
        if (!record && FileExists(path)) MoveAsideDamaged(path);
        return record;
    }

    static bool FileExists(const std::string& path);
    static bool IsObjectText(const std::string& text);
    // Renames the file beside itself ("<name>.damaged-<UTC yyyyMMdd-HHmmss>") and logs an error
    // naming both. Returns the new store path, or "" when the rename failed. Never deletes.
    static std::string MoveAsideDamaged(const std::string& path);
};

}  // namespace game
