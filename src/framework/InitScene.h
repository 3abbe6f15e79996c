#pragma once
// The first scene's script: hands over to the home scene one second after it starts.
#include "platform/scene/Component.h"

namespace game {

class InitScene : public platform::Component {
protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
