/*
 * Answers which device or runtime the game is on by asking DeviceInfo at every call, so nothing is
 * cached here.
 */
#include "foundation/PlatformUtil.h"

#include <cctype>
#include <string>

#include "platform/core/DeviceInfo.h"

namespace game {

using platform::DeviceInfo;
using platform::RuntimePlatform;

bool Platform::IsIPad() {
    std::string model = DeviceInfo::DeviceModel();
    size_t begin = 0;
    size_t end = model.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(model[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(model[end - 1]))) --end;
    std::string lower;
    // tolower is undefined for negative values other than EOF, so bytes above 127 must be cast to
    // unsigned char first.
    for (size_t i = begin; i < end; ++i) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(model[i])));
    return lower.starts_with("ipad");
}

bool Platform::IsEditor() {
    RuntimePlatform p = DeviceInfo::Platform();
    return p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::OSXEditor || p == RuntimePlatform::LinuxEditor;
}

bool Platform::IsIOS() { return DeviceInfo::Platform() == RuntimePlatform::IPhonePlayer; }

// iOS alone does not rule out an iPad; the model text does.
bool Platform::IsIPhone() { return IsIOS() && !IsIPad(); }

bool Platform::IsAndroid() { return DeviceInfo::Platform() == RuntimePlatform::Android; }

}  // namespace game
