#pragma once
// An on/off switch: a knob that sits right when on and left when off, and a press event. It does
// not change its own state: its owner stores the change and shows it with Switch.
#include "foundation/Event.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"

namespace game {

class CommonSwitchBtn : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/Common/CommonSwitchBtn";

    float offsetX = 30;
    platform::Ref<platform::GameObject> point;
    platform::Ref<platform::Button> btn;
    platform::Ref<platform::GameObject> turnOnContent;
    Event<> onClick;

    void Switch(bool isOn);

protected:
    void Awake() override;
};

}  // namespace game
