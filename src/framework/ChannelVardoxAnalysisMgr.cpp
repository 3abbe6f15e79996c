/*
 * Passes sign-ins, events and a start-time query to static methods of a Java class. BindEvent must
 * run before the login reply, since a sign-in reaches Java only through that listener. Event data
 * crosses as a single JSON string.
 */
#include "framework/ChannelVardoxAnalysisMgr.h"

#include <charconv>

#include "foundation/DebugLogUtil.h"
#include "foundation/JsonUtil.h"
#include "foundation/SvrEvent.h"
#include "framework/AnalysisMgr.h"

namespace game {

ChannelVardoxAnalysisMgr* ChannelVardoxAnalysisMgr::instance = new ChannelVardoxAnalysisMgr();

void ChannelVardoxAnalysisMgr::BindEvent() {
    // Start-up may run more than once in one process (tests); one listener is enough.
    SvrEvent::UserSignInSuccess.RemoveListener(this, &ChannelVardoxAnalysisMgr::OnUserSignInSuccess);
    SvrEvent::UserSignInSuccess.AddListener(this, &ChannelVardoxAnalysisMgr::OnUserSignInSuccess);
}

void ChannelVardoxAnalysisMgr::OnUserSignInSuccess(const std::string& userId) {
    DebugLogUtil::Log("umeng init by user id");
    umengMainAdJc.CallStatic("signInGameByUserId", {userId});
}

void ChannelVardoxAnalysisMgr::LogEvent(const std::string& eventName, const StringDict& eventData) {
    std::string json = JsonUtil::ToString(eventData);
    DebugLogUtil::Log("eventName: " + eventName + ", eventData: " + json);
    umengMainAdJc.CallStatic("reportEvent", {eventName, json});
}

int64_t ChannelVardoxAnalysisMgr::GetNativeStartUpMillis() {
    std::optional<std::string> text = umengMainAdJc.CallStatic("getGameStartStartUpTimeStamp");
    // Both fallbacks read through AnalysisMgr::instance, so that object has to exist before this
    // is called.
    if (!text) return AnalysisMgr::instance->startUpTimeStamp;
    int64_t millis = 0;
    auto r = std::from_chars(text->data(), text->data() + text->size(), millis);
    // from_chars stops at the first non-digit without an error: "12ab" gives 12 with ptr at 'a'.
    // Comparing ptr with the end rejects such text, while empty text already fails through ec.
    if (r.ec != std::errc{} || r.ptr != text->data() + text->size()) {
        // Not a whole number: the game's own start time is the next best thing.
        DebugLogUtil::LogWarning("start-up time stamp is not a number: " + *text);
        return AnalysisMgr::instance->startUpTimeStamp;
    }
    return millis;
}

}  // namespace game
