/*
 * Builds UI nodes for templates: a node comes from GameObject::CreateUi, gets its rectangle, and
 * graphics are then added to it as components. MakeButton strings the other helpers together,
 * using Node, AddImage and, for its label, FullScreen with AddText. The two skins are shared by
 * the whole process and read while a panel or button is being built, so they have to be set
 * beforehand; nodes already built keep the look they have.
 */
#include "platform/ui/UiFactory.h"

#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace platform {

GameObject* UiFactory::Node(Transform* parent, std::string name, Vec2 pos, Vec2 size) {
    GameObject* go = GameObject::CreateUi(std::move(name), parent);
    auto* rt = go->GetRectTransform();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return go;
}

GameObject* UiFactory::Node(GameObject* parent, std::string name, Vec2 pos, Vec2 size) {
    return Node(parent ? parent->GetTransform() : nullptr, std::move(name), pos, size);
}

GameObject* UiFactory::FullScreen(GameObject* parent, std::string name) {
    GameObject* go = GameObject::CreateUi(std::move(name), parent ? parent->GetTransform() : nullptr);
    go->GetRectTransform()->Stretch();
    return go;
}

Image* UiFactory::AddImage(GameObject* go, const std::string& spritePath, Color color) {
    auto* img = go->AddComponent<Image>();
    if (!spritePath.empty()) img->sprite = Resources::LoadSprite(spritePath);
    img->color = color;
    return img;
}

Text* UiFactory::AddText(GameObject* go, std::string text, int fontSize, Color color, TextAnchor alignment) {
    auto* t = go->AddComponent<Text>();
    t->text = std::move(text);
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = alignment;
    return t;
}

namespace {
UiFactory::Skin& ButtonSkin() {
    static UiFactory::Skin skin;
    return skin;
}
UiFactory::Skin& PanelSkin() {
    static UiFactory::Skin skin;
    return skin;
}
// Picture, slicing and border change together because the border belongs to the skin's picture.
// The colour stays as AddImage set it, which is how the skin gets its tint.
Image* Skinned(Image* img, const UiFactory::Skin& skin) {
    img->sprite = skin.sprite;
    img->type = Image::Type::Sliced;
    img->border = skin.border;
    return img;
}
}  // namespace

void UiFactory::SetButtonSkin(Skin skin) { ButtonSkin() = std::move(skin); }
void UiFactory::SetPanelSkin(Skin skin) { PanelSkin() = std::move(skin); }

Image* UiFactory::AddPanel(GameObject* go, Color color) {
    Image* img = AddImage(go, "", color);
    if (PanelSkin().sprite) Skinned(img, PanelSkin());
    return img;
}

Button* UiFactory::MakeButton(Transform* parent, std::string name, std::string label, Vec2 pos, Vec2 size,
                              const std::string& spritePath, Color color) {
    GameObject* go = Node(parent, std::move(name), pos, size);
    Image* img = AddImage(go, spritePath, color);
    // The path decides, not the loaded sprite: a button given a path never falls back to the skin,
    // even if no picture was found there.
    if (spritePath.empty() && ButtonSkin().sprite) Skinned(img, ButtonSkin());
    auto* btn = go->AddComponent<Button>();
    if (!label.empty()) {
        GameObject* text = FullScreen(go, "Text");
        // The label covers the whole button, so it takes no rays and leaves them to the image
        // below. Its size is 0.4 of the height, cut to an integer: 80 high gives 32.
        AddText(text, std::move(label), static_cast<int>(size.y * 0.4f), Color::White())->raycastTarget = false;
    }
    return btn;
}

}  // namespace platform
