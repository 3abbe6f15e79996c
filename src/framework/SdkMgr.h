#pragma once
// The SDK manager: starts the analytics bridge and receives the text callbacks that the Java
// side sends to this object ("MainMgr/SdkMgr", method "OnNativeCallBack").
#include <memory>
#include <optional>
#include <string>

#include "foundation/TypedEvents.h"
#include "platform/bridge/DesktopJavaBridge.h"
#include "platform/bridge/JavaBridge.h"
#include "platform/bridge/NativeCallbacks.h"
#include "platform/scene/Component.h"

namespace game {

class SdkMgr : public platform::Component, public platform::INativeMessageReceiver {
public:
    static inline SdkMgr* instance = nullptr;
    static constexpr const char* kPlayerClass = platform::DesktopSdkWrappers::kPlayerClass;

    StringEvent nativeCallBackEvent;
    platform::JavaClass playerClass{kPlayerClass};
    std::optional<std::string> currentActivity;  // kept, not used further

    SdkMgr() { SetWantsUpdate(false); }

    // Static: the analytics bridge starts even where no SDK object was built.
    static void CommonInit();
    void OnNativeCallBack(const std::string& str1);
    void OnNativeMessage(const std::string& method, const std::string& text) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Hands queued Java callbacks over each frame while this manager lives.
    std::unique_ptr<platform::NativeCallbackPump> pump_;
};

}  // namespace game
