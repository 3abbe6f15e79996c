#pragma once
// The chapter map of the main tab. For now a stand-in: the current stage under the flag and,
// after a won battle, what the flag's jump leads to (the prepare page of the next stage when the
// player chose to continue).
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace game {

class MainPageMapContainer : public platform::Component {
public:
    static inline MainPageMapContainer* instance = nullptr;

    platform::Ref<platform::Text> levelTextUnderFlag;

    MainPageMapContainer() { SetWantsUpdate(false); }

    void Init();

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace game
