#include "platform/host/Host.h"

#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/core/AppPaths.h"
#include "platform/core/HostSettings.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace platform {

namespace {
std::atomic<bool> g_stop{false};
void OnSignal(int) { g_stop = true; }

std::string FindAssets(const HostOptions& o, const HostConfig& c, const std::string& programPath) {
    namespace fs = std::filesystem;
    if (!o.assetsDir.empty()) return o.assetsDir;
    std::error_code ec;
    fs::path beside = fs::path(programPath).parent_path() / "assets";
    if (fs::is_directory(beside, ec)) return beside.string();
    return c.builtInAssetsDir;
}
}  // namespace

int RunHost(const HostOptions& options, const HostConfig& config, const std::string& programPath) {
    namespace fs = std::filesystem;
    if (!options.headless) {
        std::fprintf(stderr,
                     "This build has no window back end yet; run with --headless "
                     "(see --help).\n");
        return 2;
    }

    std::string storage = options.storageDir.empty() ? AppPaths::DefaultStorageRoot(config.appName) : options.storageDir;
    std::error_code ec;
    fs::create_directories(storage, ec);
    if (ec) {
        std::fprintf(stderr, "cannot use the storage folder %s: %s\n", storage.c_str(), ec.message().c_str());
        return 1;
    }
    AppPaths::SetStorageRoot(storage);
    AppPaths::SetAssetsRoot(FindAssets(options, config, programPath));
    HostSettings::SetServerUrl(options.serverUrl);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    constexpr float kStep = 1.0f / 60.0f;
    long long frames = -1;  // no limit: run until interrupted
    if (options.frames) frames = *options.frames;
    if (options.seconds) {
        long long bySeconds = static_cast<long long>(std::ceil(*options.seconds * 60.0 - 1e-9));
        frames = frames < 0 ? bySeconds : std::min(frames, bySeconds);
    }

    Engine engine;
    Log::Info("host: headless, storage " + storage + ", assets " + AppPaths::AssetsRoot());
    if (!engine.LoadSceneNow(config.firstScene)) return 1;
    for (long long i = 0; (frames < 0 || i < frames) && !g_stop; ++i) engine.Step(kStep);
    Log::Info("host: stopped after " + std::to_string(Time::FrameCount()) + " frames in scene " +
              (engine.ActiveScene() ? engine.ActiveScene()->Name() : std::string("?")));
    return 0;
}

}  // namespace platform
