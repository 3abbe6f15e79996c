#include "foundation/StoreUtil.h"

#include "foundation/DebugLogUtil.h"
#include "platform/core/AppPaths.h"
#include "platform/core/FileSystem.h"

namespace game {

std::string StoreUtil::LOCAL_STORAGE_PATH_PREFIX() { return platform::FileSystem::Join(platform::AppPaths::StorageRoot(), "Storage"); }

std::string StoreUtil::GetFullPath(const std::string& path) { return platform::FileSystem::Join(LOCAL_STORAGE_PATH_PREFIX(), path); }

namespace {
int g_saveFailures = 0;
}

namespace {
bool g_savingStopped = false;
}  // namespace

void StoreUtil::SaveStr(const std::string& path, const std::string& content) {
    if (g_savingStopped) return;
    if (!FileUtil::WriteFile(GetFullPath(path), content)) LogSaveFailed(path);
}

void StoreUtil::StopSaving() { g_savingStopped = true; }
void StoreUtil::ResumeSaving() { g_savingStopped = false; }
bool StoreUtil::SavingStopped() { return g_savingStopped; }

int StoreUtil::SaveFailureCount() { return g_saveFailures; }

void StoreUtil::RemoveDir(const std::string& path) { FileUtil::DeleteDir(GetFullPath(path)); }

void StoreUtil::LogSaveSkipped(const std::string& path) {
    DebugLogUtil::LogWarning("save of " + path + " skipped: the record could not be converted; the file on disk is kept");
}

}  // namespace game

namespace game {

void StoreUtil::LogSaveFailed(const std::string& path) {
    ++g_saveFailures;
    DebugLogUtil::LogError("save of " + path + " (" + GetFullPath(path) + ") failed; the file on disk is kept");
}

}  // namespace game
