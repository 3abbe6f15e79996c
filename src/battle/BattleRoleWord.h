#pragma once
// The speech bubble over a role, pooled. It hides by itself after its duration (then its
// completion runs) or when stopped (then it does not).
#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Wait.h"

namespace game {

class BattleRoleWord : public platform::Component {
public:
    using Action = std::function<void()>;

    BattleRoleWord() { SetWantsUpdate(false); }

    std::string content;
    Action complete;

    void Show(const std::string& content1, platform::Vec3 localPos, float duration, Action complete1);
    void Hide();
    void Stop();
};

}  // namespace game
