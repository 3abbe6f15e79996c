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
    // crash leaves either the old file or the new one, never a torn one.
    static bool WriteAtomic(const std::string& path, std::string_view bytes, std::string* error);
    static bool CreateDirs(const std::string& path, std::string* error);
    static bool RemoveFile(const std::string& path, std::string* error);
    static bool RemoveDirAll(const std::string& path, std::string* error);
    // The folder part of a file path ("" when there is none).
    static std::string DirName(const std::string& path);
    static std::string Join(std::string_view a, std::string_view b);

    // Tests simulate a crash between the temporary file and the rename: when the hook returns
    // false, the write stops there and reports failure.
    static std::function<bool(const std::string& path)> beforeRenameHook;
};

}  // namespace platform
