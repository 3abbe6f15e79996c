#pragma once
// The bridge to the analytics SDK through the app's Java wrapper: reports events, signs the
// user in after each login reply and tells when the app started.
#include <cstdint>
#include <string>

#include "foundation/StringDict.h"
#include "platform/bridge/JavaBridge.h"

namespace game {

class ChannelVardoxAnalysisMgr {
public:
    static ChannelVardoxAnalysisMgr* instance;

    platform::JavaClass umengMainAdJc{"com.example.umeng.UMengMgr"};

    // Listens to SvrEvent.UserSignInSuccess and signs that user in to the SDK.
    void BindEvent();
    void Init() { BindEvent(); }
    void LogEvent(const std::string& eventName, const StringDict& eventData);
    // The wrapper's start time (UTC unix milliseconds), or AnalysisMgr's own when it has none.
    int64_t GetNativeStartUpMillis();

private:
    void OnUserSignInSuccess(const std::string& userId);
};

}  // namespace game
