#pragma once
// The bridge to the TouTiao rewarded-ad wrapper on the Java side. Present for a real ad
// network; the game's adverts go through AdMgr's mock page instead.
#include <functional>
#include <string>

#include "platform/bridge/JavaBridge.h"

namespace game {

class ChannelVardoxTouTiaoAdMgr {
public:
    using Action = std::function<void()>;
    static constexpr const char* kAdClass = "com.example.toutiaoad.TTAdMgr";

    static ChannelVardoxTouTiaoAdMgr* instance;

    platform::JavaClass mainAdJc{kAdClass};
    Action rewardSuccess;
    Action rewardFail;

    void Init() {}
    void ShowRewardAd(Action success, Action fail);
    void BindRewardCallBack(Action success, Action fail);
    void RemoveNativeListenner();
    void OnRewardCallBack(const std::string& str);
};

}  // namespace game
