/*
 * Answers platform and model from one shared set of optional overrides, falling back to fixed
 * desktop values where an override is empty.
 */
#include "platform/core/DeviceInfo.h"

#include <utility>

namespace platform {

namespace {
struct Overrides {
    std::optional<RuntimePlatform> platform;
    std::optional<std::string> model;
};
Overrides& St() {
    static Overrides o;
    return o;
}
}  // namespace

RuntimePlatform DeviceInfo::Platform() {
    if (St().platform) return *St().platform;
    return RuntimePlatform::LinuxPlayer;
}

std::string DeviceInfo::DeviceModel() {
    if (St().model) return *St().model;
    return "PC";
}

void DeviceInfo::SetPlatform(std::optional<RuntimePlatform> platform) { St().platform = platform; }

void DeviceInfo::SetDeviceModel(std::optional<std::string> model) { St().model = std::move(model); }

// The initialisers save both old values before the body changes them. A null argument leaves the
// current override in place, so nested overrides add up; they must end in reverse order to restore
// correctly.
DeviceInfoOverride::DeviceInfoOverride(std::optional<RuntimePlatform> platform, std::optional<std::string> model)
    : previousPlatform_(St().platform), previousModel_(St().model) {
    if (platform) St().platform = platform;
    if (model) St().model = std::move(model);
}

DeviceInfoOverride::~DeviceInfoOverride() {
    St().platform = previousPlatform_;
    St().model = std::move(previousModel_);
}

}  // namespace platform
