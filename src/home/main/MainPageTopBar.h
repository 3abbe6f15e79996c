#pragma once
// The home page's top bar. For now only what the reward flights aim at: the head (settings)
// button and the diamond counter, with the fixed points used where no top bar exists (battle).
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace game {

class MainPageTopBar : public platform::Component {
public:
    static inline MainPageTopBar* instance = nullptr;

    platform::Ref<platform::Transform> settingBtn;
    platform::Ref<platform::Transform> diamondTransform;

    MainPageTopBar() { SetWantsUpdate(false); }

    platform::Vec3 GetHeadPos() const;
    platform::Vec3 GetDiamondPos() const;
    // The top bar's point, or where it would stand on this screen when there is none.
    static platform::Vec3 GetHeadIconPos();
    static platform::Vec3 GetDiamondIconPos();

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace game
