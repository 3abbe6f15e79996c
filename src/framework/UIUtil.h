#pragma once
// Small UI helpers: fading every image of a subtree, clearing alphas, and whether the
// pointer is over the UI.
#include <functional>

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace game {

struct UIUtil {
    // Fades the alpha of every active image under `parent` (its own included) to endValue.
    // `complete` runs once, with the first image's fade, or at once when there is no image.
    static void DoAllImgFade(platform::GameObject* parent, float endValue, float duration, std::function<void()> complete);
    static void SetTextAlpha0(platform::Text* text);
    static void SetImgAlpha0(platform::Image* image);
    // The pointer is over a UI node, or a ray at the first touch hits one.
    static bool IsInputOverUi();
};

}  // namespace game
