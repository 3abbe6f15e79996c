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
    // after the rename (a power loss could lose the rename itself).
    static bool WriteAtomic(const std::string& path, std::string_view bytes, std::string* error);
    // Writes `path` in place and flushes it to disk (no rename): for files that only count once
    // something else names them, such as the new versions of a commit.
    static bool WriteDurable(const std::string& path, std::string_view bytes, std::string* error);
    // Appends `bytes` whole or not at all: a write cut short (a full disk) is cut back off.
    static bool AppendWhole(const std::string& path, std::string_view bytes, std::string* error);
    static bool Rename(const std::string& from, const std::string& to, std::string* error);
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

    // The steps that change the disk, for tests that stop a save at any of them or make one fail.
    enum class IoStep { Write, Fsync, Rename, DirSync, Remove };
    // Asked before each step with the file (or folder) it acts on: 0 goes on, an errno value
    // (ENOSPC, EIO ...) fails the step with it, as if the system had refused it. A test simulates
    // a kill by failing every step from some point on: nothing after it reaches the disk.
    static std::function<int(IoStep step, const std::string& path)> ioHook;
};

}  // namespace platform
