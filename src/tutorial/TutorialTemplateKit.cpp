/*
 * Builds the nodes of a tutorial step under an inactive full-screen panel, which is shown later by
 * activating it. Captions, button copies and callouts are then hung on that panel or on each
 * other. The decorations switch off their own raycasts, so a press is left to the button copies.
 */
#include "tutorial/TutorialTemplateKit.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace game::TutorialKit {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;
using platform::Vec2;

namespace {

const Color kInk{0.35f, 0.22f, 0.1f, 1};
const Color kLight{1, 0.96f, 0.84f, 1};
constexpr Vec2 kBubble{560, 170};
constexpr Vec2 kGuide{170, 154};

// Nine-slice image with the same border on all four sides, so one small picture stretches to any
// frame size with its corners intact.
platform::Image* Sliced(GameObject* go, const char* sprite, float border) {
    platform::Image* img = UiFactory::AddImage(go, sprite);
    img->type = platform::Image::Type::Sliced;
    img->border = {border, border, border, border};
    // The callout lies over the button it lights; as a raycast target it would take that button's
    // press.
    img->raycastTarget = false;
    return img;
}

}  // namespace

GameObject* StepPanel(GameObject& root, const std::string& name) {
    GameObject* panel = UiFactory::FullScreen(&root, name);
    panel->SetActive(false);
    return panel;
}

platform::Text* Caption(GameObject* panel, const std::string& text, Vec2 pos, bool guideOnLeft) {
    // The bubble and the fox share one node, so a step moves them together.
    const float side = guideOnLeft ? -1.f : 1.f;
    GameObject* caption = UiFactory::Node(panel, "caption", pos, {kBubble.x + kGuide.x, kBubble.y});
    // The bubble shifts away from the guide by half the guide's width. With the guide on the left,
    // the bubble's centre is at 85 and it spans -195 to 365; the guide's is at -270, spanning -355
    // to -185, so the two overlap by 10.
    GameObject* bubble = UiFactory::Node(caption, "bubble", {-side * kGuide.x / 2, 0}, kBubble);
    Sliced(bubble, "Texture/tutorial/bubble", 30);
    GameObject* label = UiFactory::Node(bubble, "text", {0, 4}, {kBubble.x - 56, kBubble.y - 44});
    platform::Text* t = UiFactory::AddText(label, text, 30, kInk);
    t->raycastTarget = false;
    t->lineSpacing = 1.15f;
    GameObject* guide =
        UiFactory::Node(caption, "guide", {side * (kBubble.x / 2 - 10), -10}, kGuide);
    platform::Image* fox = UiFactory::AddImage(guide, "Texture/plot/fox");
    fox->preserveAspect = true;
    fox->raycastTarget = false;
    return t;
}

platform::Button* CopyButton(GameObject* parent, const std::string& name, Vec2 size, const std::string& label,
                             const std::string& sprite) {
    platform::Button* b = sprite.empty() ? UiFactory::MakeButton(parent->GetTransform(), name, label, {}, size)
                                         : UiFactory::MakeButton(parent->GetTransform(), name, label, {}, size, sprite,
                                                                 Color::White());
    // The frame sits over the copy, a little larger, so the copy reads as lit.
    Callout(b->GetGameObject(), "light", {size.x + 28, size.y + 28});
    // Returns the button, not its frame, so the caller can attach the press handler and move both
    // together.
    return b;
}

GameObject* Callout(GameObject* parent, const std::string& name, Vec2 size, const std::string& label) {
    GameObject* frame = UiFactory::Node(parent, name, {}, size);
    Sliced(frame, "Texture/tutorial/callout", 28);
    if (!label.empty()) {
        // The label is 48 high and centred 30 below the frame's lower edge, which leaves a gap of
        // 6.
        GameObject* tag = UiFactory::Node(frame, "label", {0, -size.y / 2 - 30}, {size.x + 160, 48});
        platform::Text* t = UiFactory::AddText(tag, label, 28, kLight);
        t->raycastTarget = false;
        auto* outline = tag->AddComponent<platform::Outline>();
        outline->effectColor = {0.11f, 0.09f, 0.13f, 0.9f};
        outline->effectDistance = {2, -2};
    }
    return frame;
}

}  // namespace game::TutorialKit
