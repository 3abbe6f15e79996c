#pragma once
// The battle's result and pause windows as the level flow and the pause button open them. Their
// screens are drawn with the battle's windows; until a type is in the window table, opening it
// logs and the flow goes on.
#include <memory>

#include "data/svr/EntrustTaskData.h"
#include "data/svr/UserLevelUpData.h"
#include "framework/WindowBase.h"

namespace game {

class WinWindow : public WindowBase {
public:
    std::shared_ptr<UserLevelUpData> userLevelUpData1;
    void UpdateData(std::shared_ptr<UserLevelUpData> data) { userLevelUpData1 = std::move(data); }
};

class LoseWindow : public WindowBase {};

class EntrustWinWindow : public WindowBase {
public:
    std::shared_ptr<EntrustTaskData> entrustTaskData;
    void UpdateData(std::shared_ptr<EntrustTaskData> task) { entrustTaskData = std::move(task); }
};

class EntrustLoseWindow : public WindowBase {
public:
    std::shared_ptr<EntrustTaskData> entrustTaskData;
    void UpdateData(std::shared_ptr<EntrustTaskData> task) { entrustTaskData = std::move(task); }
};

class PauseWindow : public WindowBase {};

}  // namespace game
