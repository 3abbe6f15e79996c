#include "tutorial/TutorialCanvas.h"

#include "framework/WindowMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiFactory.h"
#include "tutorial/TutorialBtnClickTipsLight.h"
#include "tutorial/TutorialMgr.h"

namespace game {

using platform::GameObject;
using platform::UiFactory;

void TutorialCanvas::Awake() { TutorialMgr::instance().Attach(this); }

void TutorialCanvas::OnDestroy() { TutorialMgr::instance().Detach(this); }

void TutorialCanvas::LateUpdate() {
    platform::Canvas* own = canvas.Get();
    platform::Canvas* windows = WindowMgr::instance ? WindowMgr::instance->canvas.Get() : nullptr;
    if (!own || !windows) return;
    platform::Camera* cam = windows->worldCamera.Get();
    if (own->worldCamera.Get() == cam) return;
    own->worldCamera = cam;
    own->Refresh();
}

TutorialCanvas* TutorialCanvas::Create(platform::Transform* parent) {
    TutorialMgr& mgr = TutorialMgr::instance();
    GameObject* root = GameObject::CreateUi("TutorialMgr", parent);
    auto* c = root->AddComponent<platform::Canvas>();
    // Like the window canvas: an overlay until a scene's camera arrives, then on that camera,
    // so a tutorial's copy placed at a window control's world position lands on it.
    c->renderMode = platform::RenderMode::ScreenSpaceCamera;
    c->sortingLayerName = "Window";
    c->sortingOrder = kSortingOrder;
    c->Refresh();

    GameObject* maskGo = UiFactory::FullScreen(root, "mask");
    mgr.mask = UiFactory::AddImage(maskGo, "Texture/tutorial/mask", {1, 1, 1, 0.7f});
    maskGo->SetActive(false);

    mgr.container = UiFactory::FullScreen(root, "container")->GetTransform();

    GameObject* catcher = UiFactory::FullScreen(root, "fullScreenBtn");
    // Clear, but it takes the press.
    auto* catcherImage = UiFactory::AddImage(catcher, "", {0, 0, 0, 0});
    auto* btn = catcher->AddComponent<platform::Button>();
    btn->targetGraphic = catcherImage;
    mgr.fullScreenBtn = btn;
    catcher->SetActive(false);

    GameObject* caption = UiFactory::Node(root, "clickEveryWhereToContinueText", {0, -470}, {640, 70});
    platform::Text* text = UiFactory::AddText(caption, "点击任意位置继续", 36, {1, 0.96f, 0.84f, 1});
    text->raycastTarget = false;
    auto* outline = caption->AddComponent<platform::Outline>();
    outline->effectColor = {0.11f, 0.09f, 0.13f, 0.9f};
    outline->effectDistance = {2, -2};
    mgr.clickEveryWhereToContinueText = text;
    caption->SetActive(false);

    GameObject* tipsLayer = UiFactory::FullScreen(root, "tipsLayer");
    // Built while its layer is off, so the template never starts pulsing.
    tipsLayer->SetActive(false);
    if (GameObject* tmpl =
            platform::Templates::Instantiate(TutorialBtnClickTipsLight::PREFAB_PATH, tipsLayer->GetTransform())) {
        tmpl->SetName("btnClickTipsAnim");
        tmpl->SetActive(false);
        mgr.btnClickTipsAnim = tmpl;
    }
    tipsLayer->SetActive(true);

    auto* overlay = root->AddComponent<TutorialCanvas>();
    overlay->canvas = c;
    return overlay;
}

}  // namespace game
