#pragma once
// The chest the tutorials' finale drops beside the hero: it hops in place, reports at landing and
// is gone a second later.
#include <functional>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace game {

class TutorialC1L1Chest : public platform::Component {
public:
    TutorialC1L1Chest() { SetWantsUpdate(false); }
    void Drop(platform::Vec3 pos, std::function<void()> complete);
};

}  // namespace game
