#pragma once
// The diamond counter of a top bar: the player's current diamonds, redrawn on every change.
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace game {

class DiamondStrip : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/Common/DiamondStrip";

    platform::Ref<platform::Text> numText;

    // Shows `num`.
    void UpdateData(int num);
    // The number is not used: the service's total is shown.
    void OnDiamondChange(int num);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
