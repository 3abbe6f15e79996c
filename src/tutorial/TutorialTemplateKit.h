#pragma once
// The pieces every tutorial template is built from, so the eight scripted tutorials look alike:
// the step panel, the guide's caption, the lit copy of a control and the callout frame. All
// sizes and positions are canvas units of the portrait screen (750 x 1334), from its centre.
#include <string>

#include "platform/core/Math.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace game::TutorialKit {

// A step panel: a node named `name` filling the overlay, off until its step shows it. It takes
// no press itself; only the copies on it do.
platform::GameObject* StepPanel(platform::GameObject& root, const std::string& name);

// The guide's caption on a panel: the fox beside a speech bubble holding `text` (one or two
// short lines), the bubble's centre at `pos`. Returns the text, for captions filled at run time.
platform::Text* Caption(platform::GameObject* panel, const std::string& text, platform::Vec2 pos,
                        bool guideOnLeft = true);

// A pressable copy of a control, named `name`, lit by the callout frame. With a sprite it wears
// that picture (the real control's), else the shared button skin; `label` may be empty.
platform::Button* CopyButton(platform::GameObject* parent, const std::string& name, platform::Vec2 size,
                             const std::string& label = "", const std::string& sprite = "");

// A lit frame of `size` laid over a control a step talks about, with an optional short label
// under it. It takes no press.
platform::GameObject* Callout(platform::GameObject* parent, const std::string& name, platform::Vec2 size,
                              const std::string& label = "");

}  // namespace game::TutorialKit
