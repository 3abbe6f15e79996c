/*
 * Holds the two root folders as process-wide strings, assets starting as "assets" and storage as
 * empty, and works out a default storage folder without setting it.
 */
#include "platform/core/AppPaths.h"

#include <cstdlib>

namespace platform {

namespace {
std::string& Assets() {
    static std::string s = "assets";
    return s;
}
std::string& Storage() {
    static std::string s;
    return s;
}
}  // namespace

const std::string& AppPaths::AssetsRoot() { return Assets(); }
void AppPaths::SetAssetsRoot(std::string dir) { Assets() = std::move(dir); }
const std::string& AppPaths::StorageRoot() { return Storage(); }
void AppPaths::SetStorageRoot(std::string dir) { Storage() = std::move(dir); }

std::string AppPaths::DefaultStorageRoot(const std::string& appName) {
    // A variable set to empty counts as unset. With neither variable, "demo" gives "./demo-data".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/" + appName;
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/" + appName;
    return "./" + appName + "-data";
}

}  // namespace platform
