#include "platform/host/Host.h"

#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include <unistd.h>

#include "platform/core/AppPaths.h"
#include "platform/core/FileSystem.h"
#include "platform/core/HostSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/WallClock.h"
#include "platform/host/HostHooks.h"
#include "platform/host/HostLoop.h"
#include "platform/host/ScriptDriver.h"
#include "platform/render/Fonts.h"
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

// Every save would fail in a folder that cannot be written: find out before the game starts.
bool ProbeStorage(const std::string& storage, std::string& error) {
    if (!FileSystem::CreateDirs(storage, &error)) return false;
    const std::string probe = FileSystem::Join(storage, ".write-probe-" + std::to_string(::getpid()));
    if (!FileSystem::WriteAtomic(probe, "probe", &error)) return false;
    return FileSystem::RemoveFile(probe, &error);
}
}  // namespace

int RunHost(const HostOptions& options, const HostConfig& config, const std::string& programPath) {
    namespace fs = std::filesystem;

    // What can refuse the run is checked before anything is created in the storage folder.
    std::optional<ScriptDriver> script;
    if (!options.script.empty()) {
        std::string error;
        script = ScriptDriver::Load(options.script, error);
        if (!script) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }
    const std::string assets = FindAssets(options, config, programPath);
    std::error_code assetsError;
    if (!fs::is_directory(assets, assetsError)) {
        std::fprintf(stderr, "the assets folder %s does not exist; nothing was started\n", assets.c_str());
        return kAssetsFailedExit;
    }

    std::string storage = options.storageDir.empty() ? AppPaths::DefaultStorageRoot(config.appName) : options.storageDir;
    std::string storageError;
    if (!ProbeStorage(storage, storageError)) {
        std::fprintf(stderr, "cannot use the storage folder %s: %s\n", storage.c_str(), storageError.c_str());
        return 1;
    }
    AppPaths::SetStorageRoot(storage);
    AppPaths::SetAssetsRoot(assets);
    HostSettings::SetServerUrl(options.serverUrl);
    HostHooks::SetHeadless(options.headless);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    Fonts::SetPath(options.font);

    if (options.seed) {
        Random::Seed(*options.seed);
        Random::PinIdentifierBytes(*options.seed);
    }

    // The wall clock walks with the frames' unscaled time, so cooldowns, offline time and daily
    // resets come as in real play however fast the frames run. It outlives the engine, whose
    // last destruction hooks may still read it.
    std::optional<WallClockOverride> clock;
    Engine engine;
    if (options.clockMillis) {
        const int64_t start = *options.clockMillis;
        Engine* e = &engine;
        clock.emplace([start, e] { return start + static_cast<int64_t>(std::floor(e->GetClock().unscaledTime * 1000.0)); });
    }
    Log::Info(std::string("host: ") + (options.headless ? "headless" : "window") + ", storage " + storage + ", assets " +
              AppPaths::AssetsRoot());
    if (!engine.LoadSceneNow(config.firstScene)) return 1;
    ScriptDriver* driver = script ? &*script : nullptr;
    return options.headless ? RunHeadlessLoop(engine, options, g_stop, driver) : RunWindowLoop(engine, options, g_stop, driver, config.appName);
}

}  // namespace platform
