/*
 * Runs a toast's whole life as a chain of tweens started by one Show call, and registers the
 * window and its template.
 */
#include "home/common/GameToast.h"

#include "data/config/WindowPathConfig.h"
#include "framework/WindowMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiFactory.h"

namespace game {

using platform::Ref;

// The toast lasts for showTime plus two fades: with showTime 2 that is 0.5 + 2 + 0.5 = 3 seconds.
void GameToast::Show(const std::string& context, float showTime) {
    platform::Image* bg = bgImg.Get();
    platform::Text* text = contextText.Get();
    if (!bg || !text) return;
    // Both start fully transparent, because the fades give only the end value, 1.
    bg->color = {1, 1, 1, 0};
    text->color.a = 0;
    text->text = context;
    Ref<platform::IColored> bgRef(bg), textRef(text);
    Ref<GameToast> self(this);
    platform::Tweens::Fade(bgRef, 1, kFadeSeconds);
    // Banner and text fade for the same time, so the text's completion alone starts both fade-outs
    // and, later, the removal.
    platform::Tweens::Fade(textRef, 1, kFadeSeconds).OnComplete([bgRef, textRef, self, showTime] {
        platform::Tweens::Fade(bgRef, 0, kFadeSeconds).SetDelay(showTime);
        platform::Tweens::Fade(textRef, 0, kFadeSeconds).SetDelay(showTime).OnComplete([self] {
            // The toast may have been destroyed during the wait; the reference is then empty and
            // nothing is done.
            if (self) platform::Destroy(self->GetGameObject());
        });
    });
}

namespace {

REGISTER_WINDOW_TYPE(GameToast, WindowPathConfig::TOAST);

// A cream banner across the middle of the screen with dark text; it takes no presses.
REGISTER_TEMPLATE(WindowPathConfig::TOAST, true, [](platform::GameObject& root) {
    using platform::UiFactory;
    root.GetRectTransform()->SetSizeDelta({600, 90});
    auto* toast = root.AddComponent<GameToast>();
    toast->bgImg = UiFactory::AddImage(UiFactory::FullScreen(&root, "bgImg"), "Texture/ui/toast_bg");
    toast->bgImg->raycastTarget = false;
    platform::GameObject* text = UiFactory::FullScreen(&root, "contextText");
    toast->contextText = UiFactory::AddText(text, "", 32, {0.15f, 0.15f, 0.18f, 1});
    toast->contextText->raycastTarget = false;
});

}  // namespace
}  // namespace game
