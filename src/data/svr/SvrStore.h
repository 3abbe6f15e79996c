#pragma once
// How the services read their save files. A file that is there but does not load would be
// overwritten by the new record at the next save, so it is moved aside first.
#include <optional>
#include <string>
#include <vector>

#include "foundation/StoreUtil.h"

namespace game {

struct SvrStore {
    // The record, or nothing when the service has to start a new one.
    template <class T>
    static std::optional<T> Load(const std::string& path) {
        // What StoreUtil::Load reads, except that a text which is not an object (say "null")
        // counts as damaged rather than as a record of defaults.
        std::optional<T> record;
        auto text = FileUtil::ReadFile(StoreUtil::ReadFullPath(path));
        if (text && IsObjectText(*text)) {
            // Out-of-range numbers are clamped with a warning naming this file.
            json::ReadScope scope(path, json::NumberPolicy::Repair);
            record = JsonUtil::ToObject<T>(*text, false);
        }
        if (!record && FileExists(path)) MoveAsideDamaged(path);
        return record;
    }

    // The eleven record files.
    static const std::vector<std::string>& RecordPaths();
    // Present from the start of a new game until its first save-all has written every record:
    // a start that finds it finishes that new game instead of taking the folder as a saved one.
    static constexpr const char* FIRST_SAVE_PENDING_PATH = "svr/first_save.pending";

    // A new game is decided for the whole folder, never by one record: no record file at all,
    // or a first save-all that did not finish.
    static bool FolderHoldsNewGame();
    // The hub's decision for this start (ISvr services ask this); a service brought up on its
    // own decides from the folder.
    static bool IsNewGame();
    static void SetNewGameDecision(std::optional<bool> newGame);
    // Writes or removes the marker (both synced to disk); false when that failed.
    static bool MarkFirstSavePending();
    static bool ClearFirstSavePending();

    static bool FileExists(const std::string& path);
    static bool IsObjectText(const std::string& text);
    // Renames the file beside itself ("<name>.damaged-<UTC yyyyMMdd-HHmmss>") and logs an error
    // naming both. Returns the new store path, or "" when the rename failed. Never deletes.
    static std::string MoveAsideDamaged(const std::string& path);
    // Before a repair from the other records rewrites a file that loaded: copies it beside itself
    // ("<name>.repaired-<UTC yyyyMMdd-HHmmss>") and logs a warning naming both. Returns the new
    // store path, or "" when there was nothing to copy or the copy failed.
    static std::string CopyAsideBeforeRepair(const std::string& path);
};

}  // namespace game
