#include "platform/resources/ResourceSource.h"

#include "platform/core/FileSystem.h"

namespace platform {

std::optional<std::string> FolderResourceSource::ReadFile(const std::string& path) const {
    return FileSystem::ReadAll(FileSystem::Join(root_, path), nullptr);
}

bool FolderResourceSource::FileExists(const std::string& path) const { return FileSystem::FileExists(FileSystem::Join(root_, path)); }

std::optional<std::string> MemoryResourceSource::ReadFile(const std::string& path) const {
    auto it = files_.find(path);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

}  // namespace platform
