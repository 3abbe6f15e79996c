#pragma once
// A button that reports the press and the release, for press-and-hold controls. Both are
// reported whether or not the button takes clicks at the moment.
#include "foundation/Event.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"

namespace game {

class TouchStartAndTouchEndBtn : public platform::Component,
                                 public platform::IPointerDownHandler,
                                 public platform::IPointerUpHandler {
public:
    static constexpr const char* kTemplatePath = "Prefab/Common/TouchStartAndTouchEndBtn";

    platform::Ref<platform::Button> btn;
    Event<> onTouchStart;
    Event<> onTouchEnd;

    TouchStartAndTouchEndBtn() { SetWantsUpdate(false); }

    void OnPointerDown(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;
    void SwitchCanSelectState(bool canClick);
};

}  // namespace game
