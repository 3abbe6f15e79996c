#include "home/common/TouchStartAndTouchEndBtn.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"

namespace game {

void TouchStartAndTouchEndBtn::OnPointerDown(platform::PointerEventData&) { onTouchStart.Invoke(); }

void TouchStartAndTouchEndBtn::OnPointerUp(platform::PointerEventData&) { onTouchEnd.Invoke(); }

void TouchStartAndTouchEndBtn::SwitchCanSelectState(bool canClick) {
    if (platform::Button* b = btn.Get()) b->interactable = canClick;
}

namespace {
// The component sits on the button's own node, so the press on the button reaches it.
REGISTER_TEMPLATE(TouchStartAndTouchEndBtn::kTemplatePath, true, [](platform::GameObject& root) {
    using platform::UiFactory;
    root.GetRectTransform()->SetSizeDelta({280, 90});
    platform::Button* b = UiFactory::MakeButton(root.GetTransform(), "btn", "", {0, 0}, {280, 90});
    auto* touch = b->GetGameObject()->AddComponent<TouchStartAndTouchEndBtn>();
    touch->btn = b;
});
}  // namespace
}  // namespace game
