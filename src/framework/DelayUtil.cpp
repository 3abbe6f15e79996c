#include "framework/DelayUtil.h"

#include "platform/scene/Wait.h"

namespace game {

platform::WaitHandle DelayUtil::RealDelayDo(platform::Component* host, float seconds, Action completion) {
    if (!host) return {};
    // Handed over as it is: the wait skips a null action itself, and a wrapper would allocate.
    return host->StartWait(platform::Wait::ForSeconds(seconds), std::move(completion));
}

}  // namespace game
