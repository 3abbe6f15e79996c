#pragma once
// The home scene's entry: starts the home page in its order at every home entry. Opening Home
// first loads Init instead.
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace game {

class Home : public platform::Component {
public:
    static inline Home* instance = nullptr;
    // The template of the home page's canvas (built in code by HomeTemplates.cpp).
    static constexpr const char* kHomeUiPath = "Prefab/Home/HomeUi";

    // The world root under which the stage's background is placed.
    platform::Ref<platform::Transform> gameWorld;

    void Init();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
