#include "framework/MainMgr.h"

#include "battle/CameraMgr.h"
#include "battle/GameEffectMgr.h"
#include "data/config/MainConfigMgr.h"
#include "data/svr/MainSvr.h"
#include "foundation/DateUtil.h"
#include "foundation/GameEvent.h"
#include "foundation/HttpUtil.h"
#include "foundation/SvrEvent.h"
#include "framework/AnalysisMgr.h"
#include "framework/AudioMgr.h"
#include "framework/EqTexMgr.h"
#include "framework/ResourcesPrefabLoadMgr.h"
#include "framework/SdkMgr.h"
#include "framework/TimeMgr.h"
#include "framework/WindowMgr.h"
#include "platform/core/Log.h"
#include "platform/host/HostHooks.h"
#include "platform/host/HostLoop.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace game {

using platform::Log;

void MainMgr::Awake() {
    instance = this;
    platform::DontDestroyOnLoad(GetGameObject());
}

void MainMgr::OnDestroy() {
    SvrEvent::SaveFailed.RemoveListenersOf(this);
    if (instance == this) instance = nullptr;
}

void MainMgr::OnSaveFailed() {
    Log::Warning(std::string("save failed, the player is told: ") + SAVE_FAILED_TIPS);
    if (WindowMgr::instance) WindowMgr::instance->ShowToast(SAVE_FAILED_TIPS, 2);
}

void MainMgr::InitFromGameScene() {
    if (isInit) return;
    platform::SceneManager::LoadScene("Init");
    isInit = true;
}

void MainMgr::RealInit() {
    startFailed = false;
    // 1. The screen never sleeps.
    platform::Screen::SetSleepTimeout(platform::Screen::NeverSleep);
    // 2. The SDK manager starts the analytics bridge.
    SdkMgr::CommonInit();
    // 3. The start time the analytics start-up event measures from.
    AnalysisMgr::instance->startUpTimeStamp = DateUtil::GetTimestampMillis();
    // 4. Target frame rate.
    platform::Application::SetTargetFrameRate(60);
    // 5. The eager configuration tables. Without one of them the services would build records
    // from nothing and save them over the player's: stop before any save is read.
    if (!MainConfigMgr::instance().Init()) {
        startFailed = true;
        Log::Error("a start-up table cannot be read; the game stops before any save is read or written");
        platform::HostHooks::RequestExit(platform::kAssetsFailedExit);
        return;
    }
    // 6. The time manager must exist.
    if (TimeMgr::instance) TimeMgr::instance->Init();
    // 7. The template manager must exist.
    if (ResourcesPrefabLoadMgr::instance) ResourcesPrefabLoadMgr::instance->Init();
    // 8. The HTTP requester joins this object.
    HttpUtil::Init();
    // A save that does not reach the disk is told once per run of failures.
    SvrEvent::SaveFailed.AddListener(this, &MainMgr::OnSaveFailed);
    // 9. Every service loads its record or starts a new game.
    MainSvr::instance().Init();
    // Whatever the player did since the last save is kept when the host stops; a run whose last
    // save failed ends with its own exit code.
    platform::HostHooks::SetOnQuit([] {
        MainSvr::instance().SaveAllLocalData();
        if (MainSvr::instance().LastSaveFailed()) platform::HostHooks::SetExitCode(kSaveFailedExit);
    });
    // 10. The equipment atlases.
    if (EqTexMgr::instance) EqTexMgr::instance->Init();
    // 11. The sound table and the music switch.
    if (AudioMgr::instance) AudioMgr::instance->Init();
    Log::Info("start-up sequence done");
}

void MainMgr::GoHome(Action complete) { SwitchScene("Home", SceneEnum::Home, std::move(complete)); }

void MainMgr::GoGame(Action complete) { SwitchScene("Game", SceneEnum::Game, std::move(complete)); }

void MainMgr::GoInit() {
    platform::SceneManager::LoadScene("Init");
    GameEvent::SceneSwitch.Invoke(SceneEnum::Init);
}

void MainMgr::PauseGame() { platform::Time::SetTimeScale(0); }

void MainMgr::ResumeGame() { platform::Time::SetTimeScale(1); }

void MainMgr::ResetCamera() {
    // In battle the camera manager fits its three cameras itself.
    if (CameraMgr::instance) {
        CameraMgr::instance->ResetCamera();
        return;
    }
    platform::Camera* cam = platform::Camera::Main();
    if (!cam) {
        Log::Warning("ResetCamera: no main camera");
        return;
    }
    cam->SetOrthographicSize(7.5f / cam->Aspect() * 0.5f);
    if (WindowMgr::instance) WindowMgr::instance->ResetCamera(cam);
}

void MainMgr::SwitchScene(const char* sceneName, SceneEnum target, Action complete) {
    // A second request while the cover is moving would stack two loads; the player
    // expects the first one to win.
    if (switching_) {
        Log::Warning(std::string("scene switch to ") + sceneName + " ignored: a switch is already running");
        return;
    }
    if (!GameEffectMgr::instance || !TimeMgr::instance) {
        Log::Error("scene switch needs the effect facade and the time manager");
        return;
    }
    switching_ = true;
    std::string name = sceneName;
    GameEffectMgr::instance->LoadingClose([this, name, target, complete = std::move(complete)]() mutable {
        Log::Info("loading cover closed, loading scene " + name);
        platform::Time::SetTimeScale(1);
        platform::SceneManager::LoadScene(name);
        TimeMgr::instance->StopAllDelay();
        TimeMgr::instance->DelayDoByTimerNoPause(0.032f, [this, name, target, complete = std::move(complete)]() mutable {
            GameEffectMgr::instance->LoadingOpen([this, name, target, complete = std::move(complete)] {
                Log::Info("loading cover opened, scene switch to " + name + " done");
                switching_ = false;
                if (complete) complete();
                GameEvent::SceneSwitch.Invoke(target);
            });
        });
    });
}

}  // namespace game
