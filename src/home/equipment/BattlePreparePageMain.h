#pragma once
// The battle-prepare page. For now a stand-in with the operations the home page calls: showing
// it starts the chosen stage's battle at once (LevelSvr::curLevelConfig holds the stage).
#include "foundation/Event.h"
#include "home/main/IShowAndHide.h"
#include "platform/scene/Component.h"

namespace game {

class BattlePreparePageMain : public platform::Component, public IShowAndHide {
public:
    static inline BattlePreparePageMain* instance = nullptr;
    static inline Event<> showBattlePreparePageEvent;

    void Show() override;
    void Hide() override;

protected:
    void Awake() override { instance = this; }
    // A home entry can ask for the battle while its own scene switch is still finishing.
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    bool goPending_ = false;
};

}  // namespace game
