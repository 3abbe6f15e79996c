#pragma once
// Static channels of battle and scene events.
#include "foundation/Event.h"
#include "foundation/SceneEnum.h"

namespace game {

struct GameEvent {
    static inline Event<SceneEnum> SceneSwitch;
};

}  // namespace game
