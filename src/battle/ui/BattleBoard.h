#pragma once
// The bottom battle board: the hero's bars, MP strip and skill buttons.
#include "platform/scene/Component.h"

namespace game {

class BattleBoard : public platform::Component {
public:
    static inline BattleBoard* instance = nullptr;

    BattleBoard() { SetWantsUpdate(false); }

    void Init() {}
    // Forwards a skill button to the hero.
    void OnSkillBtnClick(int btnId);

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace game
