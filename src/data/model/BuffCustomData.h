#pragma once
// What a skill gives a buff in place of the buff record's own values (-1: the record's).
#include <functional>

#include "battle/role/RoleBase.h"
#include "foundation/CoreEnums.h"
#include "platform/core/Object.h"

namespace game {

struct BuffCustomData {
    int level = -1;
    float value = -1;
    float duration = -1;
    PropertyTypeEnum property = PropertyTypeEnum::None;
    bool canCover = false;
    platform::Ref<RoleBase> fromRole;
    std::function<void()> completeByTime;    // the buff ran out
    std::function<void()> completeByEffect;  // the buff ended by its effect, e.g. a used-up shield
};

}  // namespace game
