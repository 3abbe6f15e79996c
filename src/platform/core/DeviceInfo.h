#pragma once
// What the game is running on. The desktop build is a Linux player with the model "PC";
// tests pretend to be a phone, a pad or an editor through DeviceInfoOverride.
#include <optional>
#include <string>

namespace platform {

enum class RuntimePlatform {
    WindowsEditor,
    OSXEditor,
    LinuxEditor,
    WindowsPlayer,
    OSXPlayer,
    LinuxPlayer,
    IPhonePlayer,
    Android,
};

class DeviceInfo {
public:
    static RuntimePlatform Platform();
    static std::string DeviceModel();

    static void SetPlatform(std::optional<RuntimePlatform> platform);  // nullopt: the real one
    static void SetDeviceModel(std::optional<std::string> model);      // nullopt: the real one
};

// Overrides the platform and/or model while it lives; restores the previous values.
class DeviceInfoOverride {
public:
    DeviceInfoOverride(std::optional<RuntimePlatform> platform, std::optional<std::string> model);
    ~DeviceInfoOverride();
    DeviceInfoOverride(const DeviceInfoOverride&) = delete;
    DeviceInfoOverride& operator=(const DeviceInfoOverride&) = delete;

private:
    std::optional<RuntimePlatform> previousPlatform_;
    std::optional<std::string> previousModel_;
};

}  // namespace platform
