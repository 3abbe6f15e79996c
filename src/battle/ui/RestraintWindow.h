#pragma once
// Explains which weapons beat which armours; only a close button.
#include "framework/WindowBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"

namespace game {

class RestraintWindow : public WindowBase {
public:
    platform::Ref<platform::Button> closeBtn;

    void AddEvent() override;
    void RemoveEvent() override;
};

}  // namespace game
