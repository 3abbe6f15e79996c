/*
 * Builds and registers a scene that shows a titled canvas carrying an empty KeyTestHelper, with a
 * panel telling the developer to add the actions in code.
 */
#include "devtools/KeyTestHelper.h"

#include "devtools/DevScenes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiFactory.h"

namespace game {
namespace {

using platform::GameObject;
using platform::UiFactory;

void BuildKeyTestHelperScene() {
    GameObject* canvas = devtools::BuildDevCanvas("按键测试");
    canvas->AddComponent<KeyTestHelper>();
    GameObject* body = UiFactory::Node(canvas, "body", {0, 200}, {660, 360});
    UiFactory::AddPanel(body, {0.98f, 0.95f, 0.88f, 1});
    UiFactory::AddText(UiFactory::Node(body, "tip", {0, 0}, {600, 300}), "按键表为空\n在代码中为按键加上要测试的动作", 30,
                       {0.25f, 0.2f, 0.15f, 1});
}

// The initializer makes the call during static initialization; DevSceneNames lists the same name.
const bool registered = platform::SceneRegistry::Register("KeyTestHelper", BuildKeyTestHelperScene);

}  // namespace
}  // namespace game
