/*
 * Swaps a button's sprite for its state and, when disabling, recolours a text and an outline found
 * beneath it.
 */
#include "framework/UiComponentExpond.h"

#include "framework/TexMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

void UiComponentExpond::SwitchState(platform::Button* btn, bool enable) {
    if (!btn) return;
    auto* img = btn->GetComponent<platform::Image>();
    // Without an image or a TexMgr the sprite stays as it is, but the disabled colours below are
    // still applied.
    if (img && TexMgr::instance) img->sprite = enable ? TexMgr::instance->enableBtnSprite : TexMgr::instance->disableBtnSprite;
    if (enable) return;
    platform::GameObject* go = btn->GetGameObject();
    // Channels are fractions of 255: this is 255, 248, 230, and the outline's grey is 124 in each
    // channel.
    if (auto* text = go->GetComponentInChildren<platform::Text>(true)) text->color = {1, 0.972549f, 0.9019608f, 1};
    if (auto* outline = go->GetComponentInChildren<platform::Outline>(true)) outline->effectColor = {0.4862745f, 0.4862745f, 0.4862745f, 1};
}

}  // namespace game
