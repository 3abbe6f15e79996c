#pragma once
// The speech bubble over a role, pooled by type and placed under the role. It hides by itself
// after its duration (then its completion runs) or when stopped (then it does not). The pending
// hide waits on the time manager, which outlives the role: it holds the bubble by Ref and the
// play it belongs to, so once the bubble went with its role, or shows another speech, it does
// nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/Wait.h"

namespace platform {
class Text;
}

namespace game {

class BattleRoleWord : public platform::Component {
public:
    using Action = std::function<void()>;

    BattleRoleWord() { SetWantsUpdate(false); }

    platform::Ref<platform::Text> text;
    std::string content;
    Action complete;
    // The pending hide on the time manager; empty when none.
    platform::WaitHandle hideRoutine;

    void Show(const std::string& content1, platform::Vec3 localPos, float duration, Action complete1);
    void Hide();
    void Stop();

private:
    void OnShowEnd(uint64_t play);
    uint64_t play_ = 0;
};

}  // namespace game
