#pragma once
// The shared look of the recast and resolve windows, for their template builders: a dimmed
// screen, the panel under a title ribbon with the info and close buttons, the list of pieces in
// a scroll view, the refund row and the explanation panel.
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game::eqrefundlook {

struct Frame {
    platform::GameObject* body = nullptr;
    platform::Button* closeBtn = nullptr;
    platform::Button* infoBtn = nullptr;
    platform::Transform* container = nullptr;   // the grid of cells
    platform::GameObject* listView = nullptr;   // the scroll view around it
    platform::GameObject* refundRow = nullptr;  // the well the refund cells sit in
    platform::GameObject* uiTips = nullptr;     // the explanation, hidden
};

// `tips` is the explanation's text.
Frame Build(platform::GameObject& root, const std::string& title, const std::string& tips, const std::string& refundLabel);
// An empty-list line over the list.
platform::Text* EmptyText(const Frame& frame, const std::string& name, const std::string& text);
// A green button's node on the common enabled sprite, which the windows switch to the disabled
// one; the caller adds the button kind it needs.
platform::GameObject* ActionButton(platform::Transform* parent, const std::string& name, const std::string& label, platform::Vec2 pos);

}  // namespace game::eqrefundlook
