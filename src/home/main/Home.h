#pragma once
// The home scene's entry. Opening Home first loads Init instead.
#include "platform/scene/Component.h"

namespace game {

class Home : public platform::Component {
public:
    static inline Home* instance = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
