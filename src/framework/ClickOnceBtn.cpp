#include "framework/ClickOnceBtn.h"

#include "platform/scene/GameObject.h"

namespace game {

void ClickOnceBtn::Awake() {
    button = GetComponent<platform::Button>();
    if (auto* b = button.Get()) b->onClick.AddListener([this] { OnClick(); }, this);
}

void ClickOnceBtn::OnClick() {
    if (auto* b = button.Get()) b->SetEnabled(false);
    // Scaled time: while the game is paused the button stays disabled.
    if (!once) Invoke("Reset", disableTime, [this] { Reset(); });
}

void ClickOnceBtn::Reset() {
    if (auto* b = button.Get()) b->SetEnabled(true);
}

void ClickOnceBtn::OnDestroy() {
    CancelInvoke("Reset");
    if (auto* b = button.Get()) b->onClick.RemoveListenersOf(this);
}

}  // namespace game
