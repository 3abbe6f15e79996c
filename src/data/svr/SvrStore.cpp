#include "data/svr/SvrStore.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "foundation/DateUtil.h"
#include "foundation/DebugLogUtil.h"
#include "platform/core/FileSystem.h"

namespace game {

namespace {
std::string UtcStamp() {
    std::time_t secs = static_cast<std::time_t>(DateUtil::GetTimestamp());
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}
}  // namespace

bool SvrStore::FileExists(const std::string& path) {
    return platform::FileSystem::FileExists(StoreUtil::GetFullPath(path));
}

bool SvrStore::IsObjectText(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && text[first] == '{';
}

std::string SvrStore::MoveAsideDamaged(const std::string& path) {
    std::string base = path + ".damaged-" + UtcStamp();
    std::string target = base;
    // Two damaged starts within one second must not overwrite the first copy.
    for (int n = 2; platform::FileSystem::FileExists(StoreUtil::GetFullPath(target)); ++n)
        target = base + "-" + std::to_string(n);
    std::error_code ec;
    std::filesystem::rename(StoreUtil::GetFullPath(path), StoreUtil::GetFullPath(target), ec);
    if (ec) {
        DebugLogUtil::LogError("save file " + path + " cannot be read and cannot be moved aside (" + ec.message() +
                               "); a new record is used");
        return "";
    }
    DebugLogUtil::LogError("save file " + path + " cannot be read; kept as " + target + ", a new record is used");
    return target;
}

}  // namespace game
