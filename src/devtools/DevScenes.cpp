/*
 * Keeps the fixed list of names that count as development scenes and builds the common ground
 * their tools start from. The lookup searches that same list, so a name added there is accepted at
 * once, but its scene still has to be registered under exactly the same spelling. The canvas
 * builder sets up the camera and the skins first, then the canvas that draws through that camera,
 * and last the title bar.
 */
#include "devtools/DevScenes.h"

#include <algorithm>

#include "platform/resources/Resources.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"

namespace game::devtools {

const std::vector<std::string>& DevSceneNames() {
    static const std::vector<std::string> names{"SkillConfigEditor", "MapPointGenerator", "KeyTestHelper"};
    return names;
}

bool IsDevScene(const std::string& name) {
    const auto& names = DevSceneNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

platform::GameObject* BuildDevCanvas(const std::string& title) {
    using platform::GameObject;
    using platform::UiFactory;
    platform::Camera* cam = platform::Camera::CreateMain();
    cam->SetBackgroundColor({0.16f, 0.14f, 0.13f, 1});
    // The same skins as the game's screens; the start-up that normally sets them does not run here.
    UiFactory::SetButtonSkin({platform::Resources::LoadSprite("Texture/ui/button_skin"), {28, 24, 28, 24}});
    UiFactory::SetPanelSkin({platform::Resources::LoadSprite("Texture/ui/panel_skin"), {40, 40, 40, 40}});

    GameObject* root = GameObject::CreateUi("Canvas");
    root->GetRectTransform()->Stretch();
    auto* canvas = root->AddComponent<platform::Canvas>();
    canvas->renderMode = platform::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    // Refresh comes after the mode and the camera are set, so that it works with both.
    canvas->Refresh();
    GameObject* bar = UiFactory::Node(root, "titleBar", {0, 610}, {750, 90});
    UiFactory::AddPanel(bar, {0.55f, 0.38f, 0.22f, 1});
    UiFactory::AddText(UiFactory::Node(bar, "title", {0, 0}, {700, 70}), title, 36, {1, 0.95f, 0.85f, 1});
    return root;
}

}  // namespace game::devtools
