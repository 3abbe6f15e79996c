#pragma once
// The battle HUD's root: the pause button and the anchors of the coin, time and monster groups.
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/Selectable.h"

namespace game {

class GameUi : public platform::Component {
public:
    static inline GameUi* instance = nullptr;

    GameUi() { SetWantsUpdate(false); }

    platform::Ref<platform::Button> pauseBtn;
    platform::Ref<platform::GameObject> coinStrike;
    platform::Ref<platform::GameObject> timeStrike;
    platform::Ref<platform::GameObject> monsterStrike;

    void Init() {}

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace game
