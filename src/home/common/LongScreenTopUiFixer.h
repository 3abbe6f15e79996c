#pragma once
// Moves a top-of-screen object down once on tall phones (camera aspect 0.51 or less), clear of
// the notch.
#include "platform/scene/Component.h"

namespace game {

class LongScreenTopUiFixer : public platform::Component {
protected:
    void Start() override;
};

}  // namespace game
