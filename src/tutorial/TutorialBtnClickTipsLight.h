#pragma once
// The pulsing finger hint: a hand over two rings of light. The inner ring breathes, the outer
// one keeps spreading out from the fingertip. The tweens run on unscaled time like every tween
// of the game, so the finger keeps pulsing while a battle is paused.
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace platform {
class Transform;
}

namespace game {

class TutorialBtnClickTipsLight : public platform::Component {
public:
    // Copies of the finger are built from here; the overlay keeps one inactive as its template.
    static constexpr const char* PREFAB_PATH = "Prefab/Tutorial/BtnClickTipsLight";

    platform::Ref<platform::Transform> cycle1;
    platform::Ref<platform::Transform> cycle2;

    TutorialBtnClickTipsLight() { SetWantsUpdate(false); }

protected:
    void Awake() override;
};

}  // namespace game
