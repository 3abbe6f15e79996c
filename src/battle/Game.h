#pragma once
// The battle scene's entry. Opening Game first loads Init instead.
#include "platform/scene/Component.h"

namespace game {

class Game : public platform::Component {
public:
    static inline Game* instance = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
