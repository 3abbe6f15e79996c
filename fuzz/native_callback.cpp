// Texts the Java side sends back, through the native-callback queue to the SDK manager and
// on to the rewarded-ad bridge. Input: messages separated by NUL bytes, each "text" (sent to
// SdkMgr's OnNativeCallBack) or "receiver\nmethod\ntext". However many arrive, one bound
// advert ends in one callback at most.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "framework/ChannelVardoxTouTiaoAdMgr.h"
#include "framework/SdkMgr.h"
#include "platform/bridge/NativeCallbacks.h"
#include "platform/host/TestHost.h"
#include "platform/scene/GameObject.h"

using namespace game;

namespace {

platform::TestHost* host = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    host = new platform::TestHost();  // lives for the whole run, like the game's engine
    auto* managers = platform::GameObject::Create("Managers");
    platform::GameObject::Create("SdkMgr", managers->GetTransform())->AddComponent<SdkMgr>();
    host->Step();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int successes = 0;
    int failures = 0;
    auto* ad = ChannelVardoxTouTiaoAdMgr::instance;
    ad->BindRewardCallBack([&] { ++successes; }, [&] { ++failures; });
    for (std::string_view message : fuzz::Pieces(fuzz::AsText(data, size), '\0')) {
        auto parts = fuzz::Pieces(message, '\n');
        if (parts.size() >= 3) {
            std::string text(message.substr(parts[0].size() + parts[1].size() + 2));
            platform::NativeCallbacks::Send(std::string(parts[0]), std::string(parts[1]), std::move(text));
        } else {
            platform::NativeCallbacks::Send("SdkMgr", "OnNativeCallBack", std::string(message));
        }
    }
    host->Step();
    FUZZ_CHECK(platform::NativeCallbacks::Pending() == 0);
    FUZZ_CHECK(successes + failures <= 1);
    ad->RemoveNativeListenner();
    return 0;
}
