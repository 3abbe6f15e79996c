#pragma once
// A few lines per UI node for template builders:
//   auto* panel = UiFactory::Node(root, "body", {0, 0}, {600, 400});
//   UiFactory::AddImage(panel, "Texture/ui/panel_bg");
//   auto* ok = UiFactory::MakeButton(panel->GetTransform(), "agreeBtn", "确定", {120, -140}, {200, 80});
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {

class Button;
class GameObject;
class Transform;
struct Sprite;

struct UiFactory {
    // A UI node with centred anchors at `pos` from the parent's centre.
    static GameObject* Node(Transform* parent, std::string name, Vec2 pos = {}, Vec2 size = {100, 100});
    static GameObject* Node(GameObject* parent, std::string name, Vec2 pos = {}, Vec2 size = {100, 100});
    // A UI node that fills its parent.
    static GameObject* FullScreen(GameObject* parent, std::string name);
    // An image showing the sprite at the path (a plain colour when the path is empty or missing).
    static Image* AddImage(GameObject* go, const std::string& spritePath = "", Color color = Color::White());
    static Text* AddText(GameObject* go, std::string text, int fontSize = 28, Color color = Color::White(),
                         TextAnchor alignment = TextAnchor::MiddleCenter);
    // A node with an image, a button and a child "Text" label. Without a sprite path the button
    // wears the button skin, when one is set, tinted by `color`.
    static Button* MakeButton(Transform* parent, std::string name, std::string label, Vec2 pos, Vec2 size,
                              const std::string& spritePath = "", Color color = {0.95f, 0.75f, 0.3f, 1});
    // A panel: the panel skin sliced over the node and tinted by `color`, or the plain colour
    // while no skin is set.
    static Image* AddPanel(GameObject* go, Color color = Color::White());

    // Skins: a light picture the colour tints, and its border for slicing. An empty sprite
    // removes the skin.
    struct Skin {
        std::shared_ptr<const Sprite> sprite;
        Image::Border border;
    };
    static void SetButtonSkin(Skin skin);
    static void SetPanelSkin(Skin skin);
};

}  // namespace platform
