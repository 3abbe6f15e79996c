#include "home/main/Home.h"

#include "framework/AudioMgr.h"
#include "framework/MainMgr.h"
#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

void Home::Awake() {
    instance = this;
    MainMgr::InitFromGameScene();
}

void Home::Start() {
    // Opened directly: Init replaces this scene at the end of the frame.
    if (!MainMgr::instance) return;
    MainMgr::instance->ResetCamera();
    if (AudioMgr::instance) AudioMgr::instance->PlayBgm(BgmAudioName::Home, true);
    // The main page, background, chapter map, the start-up report and the
    // prologue or the current stage's tutorial follow here.
    platform::Log::Info("home scene started");
}

void Home::OnDestroy() {
    if (instance == this) instance = nullptr;
}

namespace {
void BuildHomeScene() {
    using platform::GameObject;
    platform::Camera::CreateMain();
    GameObject::Create("Home")->AddComponent<Home>();
}
const bool registered = platform::SceneRegistry::Register("Home", BuildHomeScene);
}  // namespace
}  // namespace game
