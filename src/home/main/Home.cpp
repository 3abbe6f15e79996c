#include "home/main/Home.h"

#include <string>

#include "battle/RoleLayers.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/UserSvr.h"
#include "framework/AnalysisMgr.h"
#include "framework/AudioMgr.h"
#include "framework/BgMgr.h"
#include "framework/MainMgr.h"
#include "framework/WindowMgr.h"
#include "home/battle/MainPageBattleCoinPile.h"
#include "home/battle/MainPageBattleMgr.h"
#include "home/main/MainPage.h"
#include "home/main/MainPageMapContainer.h"
#include "home/main/PlotWindow.h"
#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "tutorial/TutorialMgr.h"

namespace game {

namespace {
void StartStageTutorial(int chapter, int stage) {
    platform::Log::Info("home: tutorial of " + std::to_string(chapter) + "-" + std::to_string(stage) +
                        " asked to start");
    TutorialMgr::instance().FinishTutorialWonBefore(chapter, stage);
    TutorialMgr::instance().TryStartTutorial(chapter, stage);
}

// The home controls the tutorial manager's soft hints point at, asked when a hint is placed.
void HandHintTargetsOver() {
    TutorialMgr::HomeHintTargets& t = TutorialMgr::instance().homeHintTargets;
    t.coinPile = []() -> platform::Transform* {
        return MainPageBattleCoinPile::instance ? MainPageBattleCoinPile::instance->GetTransform() : nullptr;
    };
    t.coinPileBtn = []() -> platform::Button* {
        return MainPageBattleCoinPile::instance ? MainPageBattleCoinPile::instance->btn.Get() : nullptr;
    };
    t.enhancePageBtn = []() -> platform::Transform* {
        platform::Button* b = MainPage::instance ? MainPage::instance->GetEnhancePageBtn() : nullptr;
        return b ? b->GetTransform() : nullptr;
    };
    t.startBtn = []() -> platform::Transform* {
        platform::Button* b = MainPage::instance ? MainPage::instance->startBtn.Get() : nullptr;
        return b ? b->GetTransform() : nullptr;
    };
    t.bottomBtnSwitchEvent = []() -> Event<>* { return MainPage::instance ? &MainPage::instance->bottomBtnSwitchEvent : nullptr; };
}
}  // namespace

void Home::Awake() {
    instance = this;
    MainMgr::InitFromGameScene();
}

void Home::Start() {
    // Opened directly: Init replaces this scene at the end of the frame.
    if (!MainMgr::instance) return;
    MainMgr::instance->ResetCamera();
    platform::Log::Info("home scene started");
    Init();
}

void Home::Init() {
    if (AudioMgr::instance) AudioMgr::instance->PlayBgm(BgmAudioName::Home, true);
    if (MainPage::instance) MainPage::instance->Init();
    else platform::Log::Warning("home: no main page");
    if (BgMgr::instance) BgMgr::instance->SetHomePageBg(gameWorld.Get());
    if (MainPageMapContainer::instance) MainPageMapContainer::instance->Init();
    if (AnalysisMgr::instance) AnalysisMgr::instance->UserStartUpOver();
    HandHintTargetsOver();

    LevelSvr& levels = LevelSvr::instance();
    const int chapter = levels.GetCurChpaterId();
    const int stage = levels.GetCurLevelId();
    MainMgr* app = MainMgr::instance;
    if (UserSvr::instance().IsFirstTimeOpenGame() && chapter == 1 && stage == 1 && app && !app->isPlotWindowShown) {
        app->isPlotWindowShown = true;
        PlotWindow* plot = WindowMgr::instance ? WindowMgr::instance->Show<PlotWindow>(false) : nullptr;
        if (plot) {
            plot->Init([] { StartStageTutorial(1, 1); });
            return;
        }
        // Without its prologue the first tutorial must still start.
    }
    StartStageTutorial(chapter, stage);
}

void Home::OnDestroy() {
    if (instance == this) instance = nullptr;
}

namespace {
// The camera looks at the road as the battle's does, so the idle battle and the background sit
// where the battle shows them.
constexpr float kCameraY = 2.6f;

void BuildHomeScene() {
    using platform::GameObject;
    RoleLayers::ApplyCollisionMatrix();  // the idle battle's roles
    platform::Camera* cam = platform::Camera::CreateMain();
    cam->GetTransform()->SetPosition({0, kCameraY, -10});
    cam->SetBackgroundColor({0.55f, 0.75f, 0.9f, 1});
    GameObject* world = GameObject::Create("GameWorld");
    auto* home = GameObject::Create("Home")->AddComponent<Home>();
    home->gameWorld = world->GetTransform();
    // Opened before the start-up (Init replaces this scene): no page reads the services.
    if (!MainMgr::instance) return;
    platform::Templates::Instantiate(Home::kHomeUiPath);
    // The idle battle stands at the scene's root: hiding it only moves it away, and its waits
    // and tweens keep running.
    GameObject* battle = platform::Templates::Instantiate(MainPageBattleMgr::kTemplatePath);
    if (MainPage::instance && battle) MainPage::instance->mainPageBattleMgr = battle->GetComponent<MainPageBattleMgr>();
}
const bool registered = platform::SceneRegistry::Register("Home", BuildHomeScene);
}  // namespace
}  // namespace game
