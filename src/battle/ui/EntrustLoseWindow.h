#pragma once
// The lose window of an entrust stage.
#include <memory>

#include "data/svr/EntrustTaskData.h"
#include "framework/WindowBase.h"

namespace game {

class EntrustLoseWindow : public WindowBase {
public:
    std::shared_ptr<EntrustTaskData> entrustTaskData;
    void UpdateData(std::shared_ptr<EntrustTaskData> task) { entrustTaskData = std::move(task); }
};

}  // namespace game
