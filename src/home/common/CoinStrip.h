#pragma once
// The coin counter of a top bar: the player's current coins, redrawn on every coin change.
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace game {

class CoinStrip : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/Common/CoinStrip";

    platform::Ref<platform::Text> numText;

    // The number is not used: the service's total is shown.
    void UpdateData(int num);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
