#include "framework/InitScene.h"

#include "battle/GameEffectMgr.h"
#include "framework/BgMgr.h"
#include "framework/EqTexMgr.h"
#include "framework/LoadingEffect.h"
#include "framework/MainMgr.h"
#include "framework/ResourcesPrefabLoadMgr.h"
#include "framework/SkeDoFadeMgr.h"
#include "framework/TexMgr.h"
#include "framework/TimeMgr.h"
#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace game {

void InitScene::Awake() { MainMgr::isInit = true; }

void InitScene::Start() {
    MainMgr::instance->ResetCamera();
    platform::Log::Info("init scene started, going home in 1 s");
    TimeMgr::instance->DelayDo(1, [] { MainMgr::instance->GoHome(nullptr); });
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

    GameObject* effects = GameObject::Create("GameEffectMgr", app->GetTransform());
    auto* facade = effects->AddComponent<GameEffectMgr>();

    // The cover's canvas is 750 units wide; its panels are sized when first used.
    GameObject* canvas = GameObject::CreateUi("LoadingCanvas", effects->GetTransform());
    canvas->GetRectTransform()->SetSizeDelta(
        {LoadingEffect::kCoverWidth, LoadingEffect::kCoverWidth * platform::Screen::Height() / platform::Screen::Width()});
    auto* cover = canvas->AddComponent<LoadingEffect>();
    GameObject* up = GameObject::CreateUi("up", canvas->GetTransform());
    GameObject* down = GameObject::CreateUi("down", canvas->GetTransform());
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
