#pragma once
// Holder of the templates the battle's roles share: the sensor box in front of a body.
#include <memory>
#include <string>

#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"

namespace game {

class GamePrefab : public platform::Component {
public:
    static inline GamePrefab* instance = nullptr;
    static constexpr const char* kBoxColliderInfrontOfBodyPath = "Prefab/Game/BoxColliderInfrontOfBody";

    GamePrefab() { SetWantsUpdate(false); }

    std::shared_ptr<const platform::TemplateAsset> BoxColliderInfrontOfBody;

protected:
    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace game
