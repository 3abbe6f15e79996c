#pragma once
// Spins its object endlessly: `targetAngel` degrees added to its local rotation every
// `duration` seconds, at an even speed.
#include "platform/scene/Component.h"

namespace game {

class LoopRotation : public platform::Component {
public:
    float duration = 1;
    float targetAngel = 360;  // degrees, the template's spelling

    LoopRotation() { SetWantsUpdate(false); }

protected:
    void Awake() override;
};

}  // namespace game
