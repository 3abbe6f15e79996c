/*
 * Reads, writes and deletes whole files through the platform file system, turning a failed call
 * into a log line plus an empty optional or false; deletes only log. A write makes the folder
 * first, then stores mark and text together, and a read takes the mark off again, so text comes
 * back as it was given. Paths and error texts pass through LogSafe on their way to the log.
 */
#include "foundation/FileUtil.h"

#include "foundation/DebugLogUtil.h"
#include "platform/core/FileSystem.h"

namespace game {

using platform::FileSystem;

namespace {
constexpr std::string_view kBom = "\xEF\xBB\xBF";
}

std::optional<std::string> FileUtil::ReadFile(const std::string& path) {
    if (!FileSystem::FileExists(path)) {
        DebugLogUtil::Log("path:" + platform::LogSafe(path) + " not exist");
        return std::nullopt;
    }
    std::string error;
    auto text = FileSystem::ReadAll(path, &error);
    if (!text) {
        DebugLogUtil::LogWarning("exception=" + platform::LogSafe(error));
        return std::nullopt;
    }
    // Drops one leading mark at most: a file without it is returned whole, and a file holding only
    // the mark gives an empty string, not nullopt.
    if (text->starts_with(kBom)) text->erase(0, kBom.size());
    return text;
}

// Expects the path of a file; only the part that DirName returns is created.
bool FileUtil::CreateDir(const std::string& fullPath) { return EnsureDir(FileSystem::DirName(fullPath)); }

bool FileUtil::EnsureDir(const std::string& dir) {
    // An empty name counts as present, so WriteFile carries on when DirName yields no folder.
    if (dir.empty() || FileSystem::DirExists(dir)) return true;
    DebugLogUtil::Log("createDirectory:" + platform::LogSafe(dir));
    std::string error;
    if (!FileSystem::CreateDirs(dir, &error)) {
        DebugLogUtil::LogWarning("exception=" + platform::LogSafe(error));
        return false;
    }
    return true;
}

bool FileUtil::WriteFile(const std::string& path, const std::string& fileContent) {
    if (!CreateDir(path)) return false;
    std::string error;
    if (!FileSystem::WriteAtomic(path, FileBytes(fileContent), &error)) {
        DebugLogUtil::LogWarning("exception=" + platform::LogSafe(error));
        return false;
    }
    return true;
}

std::string FileUtil::FileBytes(const std::string& fileContent) {
    std::string bytes;
    bytes.reserve(kBom.size() + fileContent.size());
    bytes.append(kBom);
    bytes.append(fileContent);
    return bytes;
}

void FileUtil::DeleteFile(const std::string& path) {
    // A file that is already gone is no failure and leaves no log line.
    if (!FileSystem::FileExists(path)) return;
    DebugLogUtil::Log("Delete file path = " + platform::LogSafe(path));
    std::string error;
    if (!FileSystem::RemoveFile(path, &error)) DebugLogUtil::Log("exception=" + platform::LogSafe(error));
}

void FileUtil::DeleteDir(const std::string& path) {
    if (!FileSystem::DirExists(path)) return;
    DebugLogUtil::Log("Delete directory path = " + platform::LogSafe(path));
    std::string error;
    if (!FileSystem::RemoveDirAll(path, &error)) DebugLogUtil::Log("exception=" + platform::LogSafe(error));
}

}  // namespace game
