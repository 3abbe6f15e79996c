/*
 * Reads packaged files from a folder under a root or from a map in memory, giving an empty
 * optional on a miss. The folder source reads text files under a size limit.
 */
#include "platform/resources/ResourceSource.h"

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
bool IsText(const std::string& path) {
    auto endsWith = [&](std::string_view ext) {
        // The size check must come first, since the subtraction would wrap around for a path
        // shorter than the extension.
        return path.size() >= ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0;
    };
    return endsWith(".json") || endsWith(".txt");
}
}  // namespace

std::optional<std::string> FolderResourceSource::ReadFile(const std::string& path) const {
    const std::string full = FileSystem::Join(root_, path);
    // Other files, such as PNGs, are read with no limit passed and no error text, so a failure
    // here is not logged.
    if (!IsText(path)) return FileSystem::ReadAll(full, nullptr);
    std::string error;
    auto text = FileSystem::ReadAll(full, &error, kTextReadLimit);
    // A missing file is an ordinary miss; only a refused one is worth a line.
    if (!text && FileSystem::FileExists(full)) Log::Error("resource not read: " + LogSafe(error));
    return text;
}

bool FolderResourceSource::FileExists(const std::string& path) const { return FileSystem::FileExists(FileSystem::Join(root_, path)); }

std::optional<std::string> MemoryResourceSource::ReadFile(const std::string& path) const {
    auto it = files_.find(path);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

}  // namespace platform
