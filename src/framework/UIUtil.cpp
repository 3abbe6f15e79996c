/*
 * Stateless helpers for UI code: one starts a fade on each image found under a parent, two clear
 * an alpha directly, and one tells whether input is on the UI.
 */
#include "framework/UIUtil.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void UIUtil::DoAllImgFade(platform::GameObject* parent, float endValue, float duration, std::function<void()> complete) {
    std::vector<platform::Image*> images;
    // A null parent leaves the list empty and so completes at once, like a parent without images.
    if (parent) images = parent->GetComponentsInChildren<platform::Image>();
    // With nothing to fade there is no fade to carry the completion; a caller waiting on it
    // would wait forever.
    if (images.empty()) {
        if (complete) complete();
        return;
    }
    for (size_t i = 0; i < images.size(); ++i) {
        auto t = platform::Tweens::Fade(platform::Ref<platform::IColored>(images[i]), endValue, duration);
        // Moving complete inside the loop works because only index 0 takes it. All fades share one
        // duration, so the first stands for the rest.
        if (i == 0 && complete) t.OnComplete(std::move(complete));
    }
}

void UIUtil::SetTextAlpha0(platform::Text* text) {
    if (text) text->color.a = 0;
}

void UIUtil::SetImgAlpha0(platform::Image* image) {
    if (image) image->color.a = 0;
}

bool UIUtil::IsInputOverUi() {
    auto& events = platform::EventSystem::Current();
    if (events.IsPointerOverGameObject()) return true;
    // Only the first touch is tested; further fingers on the UI do not count.
    if (platform::Input::TouchCount() > 0) return events.Raycast(platform::Input::GetTouch(0).position) != nullptr;
    return false;
}

}  // namespace game
