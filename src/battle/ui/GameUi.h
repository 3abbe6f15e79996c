#pragma once
// The battle HUD's root: the pause button, the anchors of the coin, time and monster groups, and
// the boss bars of the bosses that have found the hero.
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/Selectable.h"

namespace game {

class MonsterBase;

class GameUi : public platform::Component {
public:
    static inline GameUi* instance = nullptr;

    GameUi() { SetWantsUpdate(false); }

    platform::Ref<platform::Button> pauseBtn;
    platform::Ref<platform::GameObject> coinStrike;
    platform::Ref<platform::GameObject> timeStrike;
    platform::Ref<platform::GameObject> monsterStrike;

    void Init() {}
    void OnMeetBoss(MonsterBase* monster);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
