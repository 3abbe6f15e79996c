#pragma once
// The win window: the outcome, the experience and the rewards of a won stage.
#include <memory>

#include "data/svr/UserLevelUpData.h"
#include "framework/WindowBase.h"

namespace game {

class WinWindow : public WindowBase {
public:
    std::shared_ptr<UserLevelUpData> userLevelUpData1;
    void UpdateData(std::shared_ptr<UserLevelUpData> data) { userLevelUpData1 = std::move(data); }
};

}  // namespace game
