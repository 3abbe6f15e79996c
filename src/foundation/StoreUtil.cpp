/*
 * Queues saved records and commits them folder by folder, skipping those whose bytes match the
 * last commit. Both ways of saving end in SaveText, which adds to g_batch; the outermost SaveBatch
 * empties that queue, groups the changed files by folder and hands each group to FileCommit. Two
 * maps keyed by full path carry the state between calls: g_committed for what was last written,
 * g_readFrom for reads redirected to a saved version. RecoverInterruptedSave fills the second, so
 * it has to run before ReadFullPath and RememberCommitted consult it. The state is process-wide
 * and unlocked.
 */
#include "foundation/StoreUtil.h"

#include <algorithm>
#include <map>
#include <optional>

#include "foundation/DebugLogUtil.h"
#include "platform/core/AppPaths.h"
#include "platform/core/FileCommit.h"
#include "platform/core/FileSystem.h"

namespace game {

using platform::FileSystem;

std::string StoreUtil::LOCAL_STORAGE_PATH_PREFIX() { return FileSystem::Join(platform::AppPaths::StorageRoot(), "Storage"); }

std::string StoreUtil::GetFullPath(const std::string& path) { return FileSystem::Join(LOCAL_STORAGE_PATH_PREFIX(), path); }

namespace {
int g_saveFailures = 0;
bool g_savingStopped = false;

// By full path: the bytes of each file's last commit, or none for a file known to be absent. A
// file not listed is unknown and always written.
std::map<std::string, std::optional<std::string>> g_committed;
// Records a recovery could not put in place, by full path: read from their saved versions.
std::map<std::string, std::string> g_readFrom;

int g_batchDepth = 0;
std::vector<std::pair<std::string, std::string>> g_batch;  // store path, text

// A file removed behind the store's back (a test's fresh folder, a reset) is written again.
bool Unchanged(const std::string& full, const std::string& bytes) {
    auto it = g_committed.find(full);
    return it != g_committed.end() && it->second && *it->second == bytes && FileSystem::FileExists(full);
}
}  // namespace

StoreUtil::SaveBatch::SaveBatch() : outermost_(g_batchDepth++ == 0) {
    if (outermost_) g_batch.clear();
}

StoreUtil::SaveBatch::~SaveBatch() {
    // Commit has already lowered the depth of a finished batch. Lowering it twice would leave it
    // at -1, and the next batch would no longer find 0 and count as outermost.
    if (!done_) --g_batchDepth;
    if (outermost_ && !done_) g_batch.clear();  // left without a commit: nothing is written
}

bool StoreUtil::SaveBatch::Commit() {
    if (done_) return true;
    done_ = true;
    --g_batchDepth;
    // An inner batch answers true without writing; its records wait in the queue, and the
    // outermost Commit gives the real outcome.
    if (!outermost_) return true;
    std::vector<std::pair<std::string, std::string>> records;
    records.swap(g_batch);
    // The changed files by folder; the services' records share one.
    std::map<std::string, std::vector<platform::FileCommit::Change>> byDir;
    std::map<std::string, std::vector<std::string>> pathsByDir;
    for (auto& [path, text] : records) {
        const std::string full = GetFullPath(path);
        std::string bytes = FileUtil::FileBytes(text);
        if (Unchanged(full, bytes)) continue;
        const std::string dir = FileSystem::DirName(full);
        auto& changes = byDir[dir];
        // With dir "a/Storage", 9 characters, and full "a/Storage/x.json", the name starts at
        // index 10, just past the slash.
        const std::string name = full.substr(dir.empty() ? 0 : dir.size() + 1);
        auto same = std::find_if(changes.begin(), changes.end(), [&](const auto& c) { return c.name == name; });
        if (same != changes.end()) {
            same->bytes = std::move(bytes);  // saved twice in one batch: the later text wins
            continue;
        }
        changes.push_back({name, std::move(bytes)});
        pathsByDir[dir].push_back(path);
    }
    bool ok = true;
    for (auto& [dir, changes] : byDir) {
        std::string error;
        if (FileUtil::EnsureDir(dir)) {  // it logs its own failure
            if (platform::FileCommit::Commit(dir, changes, &error)) {
                // Remembered only once the commit held: done earlier, a failed record would pass
                // for unchanged and its next save would be skipped.
                for (auto& c : changes) g_committed[FileSystem::Join(dir, c.name)] = std::move(c.bytes);
                // The files now hold newer text than the versions a recovery pointed to, so reads
                // return to them.
                for (const auto& path : pathsByDir[dir]) g_readFrom.erase(GetFullPath(path));
                continue;
            }
            DebugLogUtil::LogWarning("exception=" + platform::LogSafe(error));
        }
        ok = false;
        for (const auto& path : pathsByDir[dir]) LogSaveFailed(path);
    }
    return ok;
}

void StoreUtil::SaveText(const std::string& path, const std::string& text) {
    if (g_batchDepth > 0) {
        g_batch.emplace_back(path, text);
        return;
    }
    // The constructor clears the queue, so the batch must exist before the record is added.
    // Commit's result is dropped here; a failure shows in SaveFailureCount.
    SaveBatch alone;
    g_batch.emplace_back(path, text);
    alone.Commit();
}

void StoreUtil::SaveStr(const std::string& path, const std::string& content) {
    if (g_savingStopped) return;
    SaveText(path, content);
}

void StoreUtil::RecoverInterruptedSave(const std::string& dir) {
    const std::string full = GetFullPath(dir);
    if (!FileSystem::DirExists(full)) return;
    std::string error;
    auto r = platform::FileCommit::RollForward(full, &error);
    if (r.hadRecord && r.finished) DebugLogUtil::Log("save: finished the save a stop interrupted in " + platform::LogSafe(full));
    if (r.discarded > 0)
        DebugLogUtil::Log("save: removed " + std::to_string(r.discarded) + " unfinished file(s) of an interrupted save in " + platform::LogSafe(full));
    if (r.finished) return;
    DebugLogUtil::LogError("save: " + platform::LogSafe(error) + "; the saved versions are read where they are");
    for (const auto& [name, from] : r.readFrom) {
        const std::string target = FileSystem::Join(full, name);
        g_readFrom[target] = from;
        g_committed[target] = std::nullopt;  // its file is behind: the next save writes it
    }
}

std::string StoreUtil::ReadFullPath(const std::string& path) {
    const std::string full = GetFullPath(path);
    auto it = g_readFrom.find(full);
    return it == g_readFrom.end() ? full : it->second;
}

void StoreUtil::RememberCommitted(const std::string& path) {
    const std::string full = GetFullPath(path);
    // The file on disk is behind the saved version that reads are sent to. Were its bytes
    // remembered, a save that happened to equal them would be skipped and reads would go on using
    // the redirected version.
    if (g_readFrom.count(full)) return;
    if (!FileSystem::FileExists(full)) {
        g_committed[full] = std::nullopt;
        return;
    }
    auto bytes = FileSystem::ReadAll(full, nullptr);
    if (bytes)
        g_committed[full] = std::move(*bytes);
    else
        g_committed.erase(full);  // unreadable: unknown, written at the next save
}

void StoreUtil::ForgetCommitted(const std::string& path) { g_committed[GetFullPath(path)] = std::nullopt; }

// Unknown files and those known to be absent both give false, and an empty list gives true. It
// goes by memory alone and does not look at the disk.
bool StoreUtil::AllCommitted(const std::vector<std::string>& paths) {
    for (const auto& path : paths) {
        auto it = g_committed.find(GetFullPath(path));
        if (it == g_committed.end() || !it->second) return false;
    }
    return true;
}

// The failure count, the stop flag and any queued records stay as they are.
void StoreUtil::ResetCommitState() {
    g_committed.clear();
    g_readFrom.clear();
}

void StoreUtil::StopSaving() { g_savingStopped = true; }
void StoreUtil::ResumeSaving() { g_savingStopped = false; }
bool StoreUtil::SavingStopped() { return g_savingStopped; }

int StoreUtil::SaveFailureCount() { return g_saveFailures; }

void StoreUtil::RemoveDir(const std::string& path) {
    const std::string full = GetFullPath(path);
    FileUtil::DeleteDir(full);
    // Whatever was committed below it is gone with it.
    auto below = [&](const auto& kv) { return kv.first.starts_with(full + "/"); };
    // The slash in the prefix spares siblings: removing "a" drops "a/x" but keeps "ab/x".
    std::erase_if(g_readFrom, below);
    std::erase_if(g_committed, below);
}

void StoreUtil::LogSaveSkipped(const std::string& path) {
    DebugLogUtil::LogWarning("save of " + path + " skipped: the record could not be converted; the file on disk is kept");
}

void StoreUtil::LogSaveFailed(const std::string& path) {
    ++g_saveFailures;
    DebugLogUtil::LogError("save of " + path + " (" + GetFullPath(path) + ") failed; the file on disk is kept");
}

}  // namespace game
