/*
 * Shows a rewarded ad and turns the native reply into one of two callbacks. The callbacks and the
 * listener on SdkMgr form a single pending request: binding sets them together, and
 * RemoveNativeListenner clears them together. A reply is a tag and a result separated by a bar.
 */
#include "framework/ChannelVardoxTouTiaoAdMgr.h"

#include <vector>

#include "foundation/DebugLogUtil.h"
#include "foundation/EnumNames.h"
#include "framework/NativeCallBackTag.h"
#include "framework/SdkMgr.h"

namespace game {

namespace {
ChannelVardoxTouTiaoAdMgr g_instance;

// Keeps empty parts and returns at least one: "RewardAd|CLOSE" gives two parts, "" gives one empty
// part, so parts[0] can be read.
std::vector<std::string> SplitBar(const std::string& s) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t bar = s.find('|', start);
        parts.push_back(s.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return parts;
        start = bar + 1;
    }
}
}  // namespace

ChannelVardoxTouTiaoAdMgr* ChannelVardoxTouTiaoAdMgr::instance = &g_instance;

void ChannelVardoxTouTiaoAdMgr::ShowRewardAd(Action success, Action fail) {
    DebugLogUtil::Log("show reward ad");
    BindRewardCallBack(std::move(success), std::move(fail));
    // Called after binding, so that a reply arriving at once finds its listener.
    mainAdJc.CallStatic("ShowRewardAd");
}

void ChannelVardoxTouTiaoAdMgr::BindRewardCallBack(Action success, Action fail) {
    // A request still pending is dropped here without either of its callbacks being run.
    RemoveNativeListenner();
    rewardSuccess = std::move(success);
    rewardFail = std::move(fail);
    if (SdkMgr::instance)
        SdkMgr::instance->nativeCallBackEvent.AddListener(this, &ChannelVardoxTouTiaoAdMgr::OnRewardCallBack);
    else
        DebugLogUtil::LogWarning("reward ad bound without SdkMgr: no callback can arrive");
}

void ChannelVardoxTouTiaoAdMgr::RemoveNativeListenner() {
    if (SdkMgr::instance) SdkMgr::instance->nativeCallBackEvent.RemoveListener(this, &ChannelVardoxTouTiaoAdMgr::OnRewardCallBack);
    rewardSuccess = nullptr;
    rewardFail = nullptr;
}

void ChannelVardoxTouTiaoAdMgr::OnRewardCallBack(const std::string& str) {
    DebugLogUtil::Log("on native reward call back: " + str);
    std::vector<std::string> parts = SplitBar(str);
    if (parts.size() < 2 || parts[0] != NativeCallBackTag::AD_REWARD) {
        DebugLogUtil::LogError("reward call back str error" + str);
        // Unbound after failing: a later "RewardAd|CLOSE" must not grant this request too.
        Action fail = rewardFail;
        RemoveNativeListenner();
        if (fail) fail();
        return;
    }
    // A result matching none of the names below leaves the request bound, waiting for another
    // message.
    const std::string& result = parts[1];
    if (result == EnumName(RewardAdResultEnum::CLOSE)) {
        // Copied first because unbinding clears the member. Unbinding before the call lets the
        // callback start another ad without its new binding being wiped afterwards.
        Action success = rewardSuccess;
        RemoveNativeListenner();
        if (success) success();
    } else if (result == EnumName(RewardAdResultEnum::SKIP) || result == EnumName(RewardAdResultEnum::PLAY_FAILED) ||
               result == EnumName(RewardAdResultEnum::LOAD_FAILED)) {
        Action fail = rewardFail;
        RemoveNativeListenner();
        if (fail) fail();
    }
}

}  // namespace game
