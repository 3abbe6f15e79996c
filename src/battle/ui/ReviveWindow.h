#pragma once
// The revive offer. The window itself is drawn with the battle's windows; the level flow hands it
// the two actions.
#include <functional>

#include "framework/WindowBase.h"

namespace game {

class ReviveWindow : public WindowBase {
public:
    Action comfirmRevive;
    Action refuseRevive;
    void UpdateData(Action comfirmRevive1, Action refuseRevive1) {
        comfirmRevive = std::move(comfirmRevive1);
        refuseRevive = std::move(refuseRevive1);
    }
};

}  // namespace game
