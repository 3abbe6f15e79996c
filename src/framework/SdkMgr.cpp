/*
 * Ties native callbacks to the life of a scene component and passes their text on as an event.
 * Messages enter through OnNativeMessage, which picks the handler by method name.
 */
#include "framework/SdkMgr.h"

#include "framework/AnalysisMgr.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace game {

void SdkMgr::Awake() {
    instance = this;
    currentActivity = playerClass.GetStatic("currentActivity");
    // Without a current engine pump_ stays empty, and the reset in OnDestroy is then a no-op.
    if (platform::Engine* engine = platform::Engine::TryCurrent()) pump_ = std::make_unique<platform::NativeCallbackPump>(*engine);
}

void SdkMgr::OnDestroy() {
    pump_.reset();
    if (instance == this) instance = nullptr;
}

void SdkMgr::CommonInit() {
    // The start is skipped, not postponed, when the analytics manager does not exist yet.
    if (AnalysisMgr::instance) AnalysisMgr::instance->Init();
}

void SdkMgr::OnNativeCallBack(const std::string& str1) { nativeCallBackEvent.Invoke(str1); }

void SdkMgr::OnNativeMessage(const std::string& method, const std::string& text) {
    if (method == "OnNativeCallBack")
        OnNativeCallBack(text);
    else
        platform::Log::Warning("SdkMgr: unknown native method " + method);
}

}  // namespace game
