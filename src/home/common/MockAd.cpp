/*
 * Counts an advertisement page down and reports its end through a callback. UpdateData stores the
 * callback and starts the clock, Update drains remainSec and redraws, and at zero the canvas group
 * fades before the page is destroyed and the callback runs. isRunning holds the clock until
 * UpdateData and keeps the ending from starting twice.
 */
#include "home/common/MockAd.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiFactory.h"

namespace game {

using platform::Ref;

void MockAd::UpdateData(std::function<void()> callBack1) {
    callBack = std::move(callBack1);
    // Time runs from the current remainSec, which is 3 on a new page.
    isRunning = true;
}

void MockAd::Redraw() {
    // With 1.5 of 3 seconds left the ring is half full. The checks avoid a division by zero and a
    // negative fill on the last frame.
    if (platform::Image* ring = ringImg.Get()) ring->fillAmount = totalSec > 0 && remainSec > 0 ? remainSec / totalSec : 0;
    // The cast drops the fraction: 2.9 shows as 2, and the last second shows as 0.
    if (platform::Text* text = remainTimeText.Get()) text->text = std::to_string(static_cast<int>(remainSec));
}

void MockAd::Update() {
    if (!isRunning) return;
    // Real time: the page must finish while the game is paused.
    remainSec -= platform::Time::UnscaledDeltaTime();
    Redraw();
    if (remainSec > 0) return;
    // Cleared before the fade, so the following frames return at once and do not start a second
    // one.
    isRunning = false;
    Ref<MockAd> self(this);
    Ref<platform::CanvasGroup> group = canvasGroup;
    auto finish = [self] {
        if (!self) return;
        // Taken first: the completion must run once, after the page is gone.
        std::function<void()> done = std::move(self->callBack);
        self->callBack = nullptr;
        platform::Destroy(self->GetGameObject());
        if (done) done();
    };
    // With nothing to fade, the page ends in this same frame.
    if (!group) {
        finish();
        return;
    }
    // Both functions test the group, since the page can be destroyed while the fade is still
    // running.
    platform::Tweens::To([group] { return group ? group->alpha : 0.0f; },
                         [group](float a) {
                             if (group) group->alpha = a;
                         },
                         0, kFadeSeconds)
        .SetTarget(this)
        .OnComplete(finish);
}

namespace {
// A dark full-screen sheet that swallows presses, a ring that empties and the seconds left.
REGISTER_TEMPLATE(MockAd::kTemplatePath, true, [](platform::GameObject& root) {
    using platform::UiFactory;
    // Stretched over its layer, so the sheet covers the whole screen whatever its height.
    root.GetRectTransform()->SetAnchors({0, 0}, {1, 1});
    root.GetRectTransform()->SetSizeDelta({0, 0});
    auto* mock = root.AddComponent<MockAd>();
    mock->canvasGroup = root.AddComponent<platform::CanvasGroup>();
    platform::GameObject* bg = UiFactory::FullScreen(&root, "bg");
    UiFactory::AddImage(bg, "", {0.05f, 0.05f, 0.08f, 0.92f});
    platform::GameObject* title = UiFactory::Node(&root, "titleText", {0, 260}, {600, 60});
    UiFactory::AddText(title, "广告播放中", 36, {1, 1, 1, 0.9f})->raycastTarget = false;
    platform::GameObject* ring = UiFactory::Node(&root, "ringImg", {0, 0}, {220, 220});
    mock->ringImg = UiFactory::AddImage(ring, "", {1, 0.8f, 0.3f, 1});
    mock->ringImg->type = platform::Image::Type::Filled;
    mock->ringImg->fillMethod = platform::Image::FillMethod::Radial360;
    mock->ringImg->fillOrigin = platform::Image::RadialTop;
    mock->ringImg->raycastTarget = false;
    // The 180 square over the 220 ring leaves (220 - 180) / 2 = 20 units of it visible on each
    // side.
    platform::GameObject* inner = UiFactory::Node(ring, "inner", {0, 0}, {180, 180});
    UiFactory::AddImage(inner, "", {0.05f, 0.05f, 0.08f, 1})->raycastTarget = false;
    platform::GameObject* text = UiFactory::Node(&root, "remainTimeText", {0, 0}, {200, 100});
    // Matches the initial remainSec, for the time before the first Redraw.
    mock->remainTimeText = UiFactory::AddText(text, "3", 72, {1, 1, 1, 1});
    mock->remainTimeText->raycastTarget = false;
});
}  // namespace
}  // namespace game
