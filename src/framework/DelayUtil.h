#pragma once
// Runs an action after a wait of scaled time on any host component; the wait ends with its host.
#include <functional>

#include "platform/scene/Component.h"

namespace game {

struct DelayUtil {
    using Action = std::function<void()>;
    static platform::WaitHandle DelayToDo(platform::Component* host, float seconds, Action completion) {
        return RealDelayDo(host, seconds, std::move(completion));
    }
    // The routine behind both: a null completion is skipped when the wait ends.
    static platform::WaitHandle RealDelayDo(platform::Component* host, float seconds, Action completion);
    static platform::WaitHandle DelayDo(platform::Component* host, float seconds, Action action) {
        return RealDelayDo(host, seconds, std::move(action));
    }
};

}  // namespace game
