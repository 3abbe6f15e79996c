#pragma once
// Shows a button as enabled or disabled with the shared button sprites of TexMgr. Enabling
// only restores the sprite; the disabled text and outline colours stay. The button's
// interactable flag is not touched.
namespace platform {
class Button;
}

namespace game {

struct UiComponentExpond {
    static void SwitchState(platform::Button* btn, bool enable);
};

}  // namespace game
