#pragma once
// Where the application's assets and per-application storage live (host settings).
#include <string>

namespace platform {

class AppPaths {
public:
    static const std::string& AssetsRoot();
    static void SetAssetsRoot(std::string dir);
    static const std::string& StorageRoot();
    static void SetStorageRoot(std::string dir);
    // $XDG_DATA_HOME/<app>, else ~/.local/share/<app>.
    static std::string DefaultStorageRoot(const std::string& appName);
};

}  // namespace platform
