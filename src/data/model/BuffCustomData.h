#pragma once
// What a skill gives a buff in place of the buff record's own values (-1: the record's).
#include <functional>
#include <optional>

#include "battle/role/RoleBase.h"
#include "foundation/CoreEnums.h"
#include "platform/core/Object.h"

namespace game {

struct BuffCustomData {
    int level = -1;
    float value = -1;
    float duration = -1;
    PropertyTypeEnum property = PropertyTypeEnum::None;
    // Property buffs: an absolute change of the property (a slow of -0.5 move speed, say), in place
    // of `value` as a percent of the giver's property, which cannot express a share of the target's
    // own speed or a rate.
    std::optional<float> amount;
    bool canCover = false;
    platform::Ref<RoleBase> fromRole;
    std::function<void()> completeByTime;    // the buff ran out
    std::function<void()> completeByEffect;  // the buff ended by its effect, e.g. a used-up shield
};

}  // namespace game
