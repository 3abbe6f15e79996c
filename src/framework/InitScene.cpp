#include "framework/InitScene.h"

#include "battle/GameEffectMgr.h"
#include "framework/AdMgr.h"
#include "framework/AudioMgr.h"
#include "framework/BgMgr.h"
#include "framework/BulletMgr.h"
#include "framework/EqTexMgr.h"
#include "framework/LoadingEffect.h"
#include "platform/resources/Resources.h"
#include "platform/ui/UiFactory.h"
#include "framework/MainMgr.h"
#include "framework/ObjMgr.h"
#include "framework/ResourcesPrefabLoadMgr.h"
#include "framework/SdkMgr.h"
#include "framework/SkeDoFadeMgr.h"
#include "framework/TexMgr.h"
#include "framework/TimeMgr.h"
#include "framework/WindowMgr.h"
#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tutorial/TutorialCanvas.h"

namespace game {

void InitScene::Awake() { MainMgr::isInit = true; }

void InitScene::Start() {
    MainMgr::instance->ResetCamera();
    platform::Log::Info("init scene started, going home in 1 s");
    TimeMgr::instance->DelayDo(1, [] {
        if (!MainMgr::startFailed) MainMgr::instance->GoHome(nullptr);
    });
}

namespace {

// The persistent application object: MainMgr with the managers that outlive scene loads.
void BuildApplicationObject() {
    using platform::GameObject;
    GameObject* app = GameObject::Create("MainMgr");
    app->AddComponent<MainMgr>();
    app->AddComponent<TimeMgr>();
    app->AddComponent<SkeDoFadeMgr>();
    app->AddComponent<TexMgr>()->LoadSceneSprites();
    app->AddComponent<EqTexMgr>();
    app->AddComponent<ResourcesPrefabLoadMgr>();
    app->AddComponent<BgMgr>();
    app->AddComponent<AudioMgr>()->LoadSceneClips();
    // Named children: the Java side sends its callbacks to "MainMgr/SdkMgr".
    GameObject::Create("SdkMgr", app->GetTransform())->AddComponent<SdkMgr>();
    GameObject::Create("AdMgr", app->GetTransform())->AddComponent<AdMgr>();

    // Every button and panel built from here on wears the game's skins (scripts/art/ui.py).
    platform::UiFactory::SetButtonSkin({platform::Resources::LoadSprite("Texture/ui/button_skin"), {28, 24, 28, 24}});
    platform::UiFactory::SetPanelSkin({platform::Resources::LoadSprite("Texture/ui/panel_skin"), {40, 40, 40, 40}});

    // The window canvas lives here so that a window opened just before a scene switch stays.
    WindowMgr::CreateWindowCanvas(app->GetTransform());
    // The tutorial overlay draws above the windows and keeps a running tutorial across scenes.
    TutorialCanvas::Create(app->GetTransform());
    GameObject::Create("ObjMgr", app->GetTransform())->AddComponent<ObjMgr>();
    GameObject::Create("BulletMgr", app->GetTransform())->AddComponent<BulletMgr>();

    GameObject* effects = GameObject::Create("GameEffectMgr", app->GetTransform());
    auto* facade = effects->AddComponent<GameEffectMgr>();

    // The cover's canvas is 750 units wide; its panels are sized when first used.
    GameObject* canvas = GameObject::CreateUi("LoadingCanvas", effects->GetTransform());
    canvas->GetRectTransform()->SetSizeDelta(
        {LoadingEffect::kCoverWidth, LoadingEffect::kCoverWidth * platform::Screen::Height() / platform::Screen::Width()});
    auto* cover = canvas->AddComponent<LoadingEffect>();
    // An overlay drawn after every camera's canvases (windows and the tutorial included), and
    // last among the overlays.
    auto* coverCanvas = canvas->AddComponent<platform::Canvas>();
    coverCanvas->renderMode = platform::RenderMode::ScreenSpaceOverlay;
    coverCanvas->sortingOrder = 1000;
    // Clear and full-screen: it takes every press from the closing's start to the opening's end.
    GameObject* blocker = platform::UiFactory::FullScreen(canvas, "blocker");
    blocker->AddComponent<platform::Image>()->color = {0, 0, 0, 0};
    blocker->SetActive(false);
    cover->blocker = blocker;
    GameObject* up = GameObject::CreateUi("up", canvas->GetTransform());
    GameObject* down = GameObject::CreateUi("down", canvas->GetTransform());
    // The two halves of a gate; a plain dark panel when their pictures are missing.
    for (auto [panel, picture] : {std::pair{up, "Texture/ui/loading_up"}, std::pair{down, "Texture/ui/loading_down"}}) {
        auto* image = panel->AddComponent<platform::Image>();
        image->sprite = platform::Resources::LoadSprite(picture);
        image->color = image->sprite ? platform::Color{1, 1, 1, 1} : platform::Color{0.13f, 0.11f, 0.1f, 1};
    }
    // Pivoted on the centre line: at (0, 0) each covers its half of the screen, at (0, ±h) it is off it.
    up->GetRectTransform()->SetPivot({0.5f, 0});
    down->GetRectTransform()->SetPivot({0.5f, 1});
    cover->up = up->GetRectTransform();
    cover->down = down->GetRectTransform();
    facade->loadingEffect = cover;
    // The cover starts open: both panels outside the screen.
    up->GetTransform()->SetLocalPosition({0, 10000, 0});
    down->GetTransform()->SetLocalPosition({0, -10000, 0});
}

void BuildInitScene() {
    using platform::GameObject;
    platform::Camera::CreateMain();
    // Entering Init again keeps the one application object that already exists.
    if (!MainMgr::instance) BuildApplicationObject();
    GameObject::Create("InitScene")->AddComponent<InitScene>();
}

const bool registered = platform::SceneRegistry::Register("Init", BuildInitScene);

}  // namespace
}  // namespace game
