/*
 * Draws a two-position switch and passes its presses on. A press only raises onClick; the picture
 * changes when the owner answers with a call to Switch.
 */
#include "home/common/CommonSwitchBtn.h"

#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"

namespace game {

void CommonSwitchBtn::Awake() {
    if (platform::Button* b = btn.Get()) b->onClick.AddListener([this] { onClick.Invoke(); }, this);
}

void CommonSwitchBtn::Switch(bool isOn) {
    // With offsetX at 30 the 48 wide knob reaches 54 from the centre of the 120 wide track, which
    // leaves a margin of 6 at either end.
    if (platform::GameObject* knob = point.Get()) knob->GetTransform()->SetLocalPosition({isOn ? offsetX : -offsetX, 0, 0});
    // The green picture covers the grey one, so hiding it is enough to show the off look.
    if (platform::GameObject* on = turnOnContent.Get()) on->SetActive(isOn);
}

namespace {
// A rounded track (grey when off, green with "开" when on) and a round knob.
void BuildCommonSwitchBtn(platform::GameObject& root) {
    using platform::UiFactory;
    root.GetRectTransform()->SetSizeDelta({120, 56});
    auto* sw = root.AddComponent<CommonSwitchBtn>();
    platform::GameObject* track = UiFactory::FullScreen(&root, "btn");
    UiFactory::AddImage(track, "Texture/widgets/switch_off");
    sw->btn = track->AddComponent<platform::Button>();
    platform::GameObject* on = UiFactory::FullScreen(track, "turnOnContent");
    // Lets the press through to the track, which carries the button.
    UiFactory::AddImage(on, "Texture/widgets/switch_on")->raycastTarget = false;
    sw->turnOnContent = on;
    // Built in the on position with the green picture showing, so an owner whose setting is off
    // must call Switch(false).
    platform::GameObject* knob = UiFactory::Node(track, "point", {sw->offsetX, 0}, {48, 48});
    UiFactory::AddImage(knob, "Texture/widgets/switch_knob")->raycastTarget = false;
    sw->point = knob;
}
REGISTER_TEMPLATE(CommonSwitchBtn::kTemplatePath, true, BuildCommonSwitchBtn);
}  // namespace

}  // namespace game
