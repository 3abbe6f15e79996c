#pragma once
// File and folder operations of the storage folder. Errors come back as text, never thrown.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class FileSystem {
public:
    static bool FileExists(const std::string& path);
    static bool DirExists(const std::string& path);
    // Far above any file the game ships or writes; a link to an endless device stops here.
    static constexpr size_t kDefaultReadLimit = 64u << 20;
    // The whole file, or nothing with the reason in `error`; a file of more than `maxBytes`
    // bytes is refused without reading past the limit.
    static std::optional<std::string> ReadAll(const std::string& path, std::string* error,
                                              size_t maxBytes = kDefaultReadLimit);
    // Writes a temporary file beside `path`, flushes it to disk and renames it over `path`, so a
    // crash leaves either the old file or the new one, never a torn one. The folder is synced
    // after the rename (a power loss could lose the rename itself), at once or, inside a
    // DirSyncBatch, when the batch ends.
    static bool WriteAtomic(const std::string& path, std::string_view bytes, std::string* error);
    static bool CreateDirs(const std::string& path, std::string* error);
    static bool RemoveFile(const std::string& path, std::string* error);
    // Flushes the folder's entries (renames, new and removed names) to disk.
    static bool SyncDir(const std::string& dir, std::string* error);
    static bool RemoveDirAll(const std::string& path, std::string* error);
    // The folder part of a file path ("" when there is none).
    static std::string DirName(const std::string& path);
    static std::string Join(std::string_view a, std::string_view b);

    // Tests simulate a crash between the temporary file and the rename: when the hook returns
    // false, the write stops there and reports failure.
    static std::function<bool(const std::string& path)> beforeRenameHook;
    // Tests count the folder syncs.
    static std::function<void(const std::string& dir)> dirSyncHook;

    // While one is alive (on this thread), atomic writes leave their folder's sync to the end of
    // the outermost batch: one sync per folder for many files.
    class DirSyncBatch {
    public:
        DirSyncBatch();
        ~DirSyncBatch();
        DirSyncBatch(const DirSyncBatch&) = delete;
        DirSyncBatch& operator=(const DirSyncBatch&) = delete;
        // Syncs the folders written so far (the outermost batch only); false with the reasons
        // in `error` when a sync failed. The destructor finishes a batch not finished yet.
        bool Finish(std::string* error);

    private:
        bool finished_ = false;
    };
};

}  // namespace platform
