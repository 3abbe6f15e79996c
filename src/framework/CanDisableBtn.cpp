/*
 * Switches a button between its enabled and disabled look together with its enabled state. Awake
 * records the starting sprite and text colour, so it must run before the first switch; otherwise
 * enabling would put back a null sprite and white text.
 */
#include "framework/CanDisableBtn.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void CanDisableBtn::Awake() {
    Button::Awake();
    auto* img = GetComponent<platform::Image>();
    enableSprite = img ? img->sprite : nullptr;
    if (auto* text = GetGameObject()->GetComponentInChildren<platform::Text>(true)) enableTextColor = text->color;
}

void CanDisableBtn::SwitchState(bool isEnable) {
    SetEnabled(isEnable);
    SwitchBgSprite(isEnable);
    SwitchText(isEnable);
}

void CanDisableBtn::SwitchBgSprite(bool isEnable) {
    if (auto* img = GetComponent<platform::Image>()) img->sprite = isEnable ? enableSprite : disableBgSprite;
}

void CanDisableBtn::SwitchText(bool isEnable) {
    if (auto* text = GetGameObject()->GetComponentInChildren<platform::Text>(true)) text->color = isEnable ? enableTextColor : disableTextColor;
}

}  // namespace game
