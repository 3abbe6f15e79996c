#include "platform/bridge/JavaBridge.h"

#include "platform/bridge/DesktopJavaBridge.h"

namespace platform {

namespace {
std::shared_ptr<JavaBridge>& Installed() {
    static std::shared_ptr<JavaBridge> bridge;
    return bridge;
}
}  // namespace

JavaBridge& JavaBridge::Current() {
    auto& b = Installed();
    if (!b) b = std::make_shared<DesktopJavaBridge>();
    return *b;
}

void JavaBridge::SetCurrent(std::shared_ptr<JavaBridge> bridge) { Installed() = std::move(bridge); }

// Saves the slot as it is, even empty, before replacing it.
JavaBridgeOverride::JavaBridgeOverride(std::shared_ptr<JavaBridge> bridge) : previous_(Installed()) {
    JavaBridge::SetCurrent(std::move(bridge));
}

JavaBridgeOverride::~JavaBridgeOverride() { JavaBridge::SetCurrent(std::move(previous_)); }

}  // namespace platform
