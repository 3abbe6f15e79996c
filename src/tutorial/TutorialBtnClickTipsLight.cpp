#include "tutorial/TutorialBtnClickTipsLight.h"

#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiFactory.h"

namespace game {

void TutorialBtnClickTipsLight::Awake() {
    // The template sits inactive in the overlay; only an activated copy gets here.
    if (platform::Transform* inner = cycle1.Get())
        platform::Tweens::Scale(inner, 0.9f, 0.4f).SetLoops(-1, platform::LoopType::Yoyo);
    if (platform::Transform* outer = cycle2.Get()) {
        outer->SetLocalScale({0.1f, 0.1f, 1});
        platform::Tweens::Scale(outer, 1.0f, 2.4f).SetLoops(-1, platform::LoopType::Restart);
    }
}

namespace {

using platform::GameObject;
using platform::UiFactory;

// The centre of the node is the point pointed at: the rings sit on it and the fingertip
// touches it from below right. Nothing here takes a press, so the control under the finger
// still gets it.
platform::Image* Picture(GameObject* go, const char* path) {
    platform::Image* image = UiFactory::AddImage(go, path);
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

REGISTER_TEMPLATE(TutorialBtnClickTipsLight::PREFAB_PATH, true, [](GameObject& root) {
    root.GetRectTransform()->SetSizeDelta({120, 120});
    auto* light = root.AddComponent<TutorialBtnClickTipsLight>();
    GameObject* outer = UiFactory::Node(&root, "cycle2", {0, 0}, {180, 180});
    Picture(outer, "Texture/tutorial/ring_outer");
    GameObject* inner = UiFactory::Node(&root, "cycle1", {0, 0}, {110, 110});
    Picture(inner, "Texture/tutorial/ring_inner");
    GameObject* finger = UiFactory::Node(&root, "finger", {46, -62}, {120, 140});
    Picture(finger, "Texture/tutorial/finger");
    light->cycle1 = inner->GetTransform();
    light->cycle2 = outer->GetTransform();
});

}  // namespace
}  // namespace game
