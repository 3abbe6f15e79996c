#pragma once
// Lets its button take one click per disableTime seconds of game time (or a single click when
// once is set): each click disables the button until Reset.
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/Selectable.h"

namespace game {

class ClickOnceBtn : public platform::Component {
public:
    ClickOnceBtn() { SetWantsUpdate(false); }

    platform::Ref<platform::Button> button;
    float disableTime = 0.2f;
    bool once = false;

    void Reset();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
};

}  // namespace game
