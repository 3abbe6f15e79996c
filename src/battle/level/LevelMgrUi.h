#pragma once
// Marks the HUD group that the level manager writes to; it has no behaviour of its own.
#include "platform/scene/Component.h"

namespace game {

class LevelMgrUi : public platform::Component {
public:
    LevelMgrUi() { SetWantsUpdate(false); }
};

}  // namespace game
