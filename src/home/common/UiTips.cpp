/*
 * Hides a tips panel when its full-screen closer is pressed. Start hooks the closer's click to
 * UiTipsClose and OnDestroy takes the hook off again, while the template builds the closer, the
 * panel and the text.
 */
#include "home/common/UiTips.h"

#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"

namespace game {

void UiTips::Start() {
    if (platform::Button* b = clickToCloseBtn.Get()) b->onClick.AddListener([this] { UiTipsClose(); }, this);
}

void UiTips::OnDestroy() {
    if (platform::Button* b = clickToCloseBtn.Get()) b->onClick.RemoveListenersOf(this);
}

void UiTips::UiTipsClose() {
    // Only the inner object is switched off; the root and this component stay active, so
    // activating uiTips again is enough to show it.
    if (platform::GameObject* tips = uiTips.Get()) tips->SetActive(false);
}

namespace {
// The tips object holds a transparent closer over the whole screen and the panel with its text;
// the holder writes the text.
REGISTER_TEMPLATE(UiTips::kTemplatePath, true, [](platform::GameObject& root) {
    using platform::UiFactory;
    root.GetRectTransform()->Stretch();
    auto* tips = root.AddComponent<UiTips>();
    platform::GameObject* shown = UiFactory::FullScreen(&root, "uiTips");
    tips->uiTips = shown;
    platform::GameObject* closer = UiFactory::FullScreen(shown, "clickToCloseBtn");
    UiFactory::AddImage(closer, "", {0, 0, 0, 0});
    tips->clickToCloseBtn = closer->AddComponent<platform::Button>();
    // Added after the closer, so the panel is drawn over it.
    platform::GameObject* panel = UiFactory::Node(shown, "panel", {0, 0}, {560, 240});
    UiFactory::AddPanel(panel, {0.98f, 0.95f, 0.88f, 1});
    platform::GameObject* text = UiFactory::Node(panel, "tipsText", {0, 0}, {500, 200});
    UiFactory::AddText(text, "", 28, {0.35f, 0.22f, 0.1f, 1})->raycastTarget = false;
});
}  // namespace
}  // namespace game
