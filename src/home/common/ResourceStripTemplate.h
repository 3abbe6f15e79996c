#pragma once
// The look the coin and diamond strips share: a dark rimmed pill, the resource's icon on its
// left end and the number beside it. Returns the number's text.
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace game {

inline platform::Text* BuildResourceStrip(platform::GameObject& root, const std::string& iconPath) {
    using platform::UiFactory;
    root.GetRectTransform()->SetSizeDelta({220, 56});
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "Texture/widgets/strip_bg")->raycastTarget = false;
    UiFactory::AddImage(UiFactory::Node(&root, "icon", {-86, 0}, {60, 60}), iconPath)->raycastTarget = false;
    platform::GameObject* num = UiFactory::Node(&root, "numText", {18, 0}, {150, 50});
    platform::Text* text = UiFactory::AddText(num, "0", 30, {1, 0.96f, 0.86f, 1});
    text->raycastTarget = false;
    return text;
}

}  // namespace game
