#pragma once
// A request for one skill visual. Not a table record: it holds a role and a callback.
#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {
class Transform;
}

namespace game {

class RoleBase;

struct SkillVisualEffectData {
    std::string effectName;
    float duration = 0;  // seconds
    platform::Vec3 pos{};
    bool isFaceRight = false;
    platform::Ref<RoleBase> followRole;                // null: the effect stays where it is placed
    std::function<void(platform::Transform&)> action;  // gets the effect's transform; may be empty

    static SkillVisualEffectData InsSingleEffect(std::string effectName, platform::Vec3 pos, float duration,
                                                 platform::Ref<RoleBase> followRole,
                                                 std::function<void(platform::Transform&)> action, bool isFaceRight) {
        SkillVisualEffectData data;
        data.effectName = std::move(effectName);
        data.pos = pos;
        data.duration = duration;
        data.followRole = std::move(followRole);
        data.action = std::move(action);
        data.isFaceRight = isFaceRight;
        return data;
    }
};

}  // namespace game
