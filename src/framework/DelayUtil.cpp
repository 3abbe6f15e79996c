#include "framework/DelayUtil.h"

#include "platform/scene/Wait.h"

namespace game {

platform::WaitHandle DelayUtil::RealDelayDo(platform::Component* host, float seconds, Action completion) {
    if (!host) return {};
    return host->StartWait(platform::Wait::ForSeconds(seconds), [c = std::move(completion)] {
        if (c) c();
    });
}

}  // namespace game
