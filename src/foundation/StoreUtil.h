#pragma once
// The store: whole records as JSON files, every path relative to the root "Storage" inside the
// application's storage folder.
#include <optional>
#include <string>
#include <vector>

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

    // A record that cannot be converted leaves the file it would replace as it is. Inside a
    // SaveBatch the record joins the batch's commit; alone it is committed at once. Bytes equal
    // to the file's last committed ones are not written again.
    template <class T>
    static void Save(const std::string& path, const T& data) {
        if (SavingStopped()) return;
        std::string text = JsonUtil::ToString(data);
        if (text.empty()) {
            LogSaveSkipped(path);
            return;
        }
        SaveText(path, text);
    }

    // The records saved while one is alive are committed together by Commit: after a crash at
    // any point the next start sees all of them as before or all as saved, never a mix. Only
    // the outermost batch commits.
    class SaveBatch {
    public:
        SaveBatch();
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
        // Writes the records whose bytes changed; false (each failed file logged) when the
        // commit did not hold, and then those records count as unsaved and go into the next one.
        bool Commit();

    private:
        bool outermost_ = false;
        bool done_ = false;
    };

    // What a start does before it reads any record of the folder: finishes a save that a crash
    // stopped after its commit, and drops one stopped before. Where the last step cannot be
    // done (a full disk), the records are read from the saved versions themselves.
    static void RecoverInterruptedSave(const std::string& dir);
    // Where a record is read from: its file, or the saved version a recovery could not put there.
    static std::string ReadFullPath(const std::string& path);
    // The file's bytes as they are on disk now (none for a missing file) count as its last
    // commit: a save of the same bytes writes nothing.
    static void RememberCommitted(const std::string& path);
    // The file counts as never written (a damaged file moved aside): its next save writes it.
    static void ForgetCommitted(const std::string& path);
    // Whether every one of `paths` holds its last saved bytes.
    static bool AllCommitted(const std::vector<std::string>& paths);
    // Forgets every file's last commit and any recovery (tests start over).
    static void ResetCommitState();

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
    static void SaveText(const std::string& path, const std::string& text);
    static void LogSaveSkipped(const std::string& path);
    static void LogSaveFailed(const std::string& path);
};

}  // namespace game
