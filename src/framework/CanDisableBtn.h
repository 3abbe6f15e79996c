#pragma once
// A button that shows its disabled state with another background sprite and text colour.
#include <memory>

#include "platform/resources/Resources.h"
#include "platform/ui/Selectable.h"

namespace game {

class CanDisableBtn : public platform::Button {
public:
    std::shared_ptr<const platform::Sprite> disableBgSprite;
    platform::Color disableTextColor = platform::Color::White();
    std::shared_ptr<const platform::Sprite> enableSprite;  // remembered at creation
    platform::Color enableTextColor = platform::Color::White();

    void SwitchState(bool isEnable);
    void SwitchBgSprite(bool isEnable);
    void SwitchText(bool isEnable);

protected:
    void Awake() override;
};

}  // namespace game
