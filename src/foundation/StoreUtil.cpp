#include "foundation/StoreUtil.h"

#include "foundation/DebugLogUtil.h"
#include "platform/core/AppPaths.h"
#include "platform/core/FileSystem.h"

namespace game {

std::string StoreUtil::LOCAL_STORAGE_PATH_PREFIX() { return platform::FileSystem::Join(platform::AppPaths::StorageRoot(), "Storage"); }

std::string StoreUtil::GetFullPath(const std::string& path) { return platform::FileSystem::Join(LOCAL_STORAGE_PATH_PREFIX(), path); }

void StoreUtil::SaveStr(const std::string& path, const std::string& content) { FileUtil::WriteFile(GetFullPath(path), content); }

void StoreUtil::RemoveDir(const std::string& path) { FileUtil::DeleteDir(GetFullPath(path)); }

void StoreUtil::LogSaveSkipped(const std::string& path) {
    DebugLogUtil::LogWarning("save of " + path + " skipped: the record could not be converted; the file on disk is kept");
}

}  // namespace game
