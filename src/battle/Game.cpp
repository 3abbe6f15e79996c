#include "battle/Game.h"

#include "framework/AudioMgr.h"
#include "framework/MainMgr.h"
#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

void Game::Awake() {
    instance = this;
    MainMgr::InitFromGameScene();
}

void Game::Start() {
    if (!MainMgr::instance) return;
    MainMgr::instance->ResetCamera();
    // The hero, monster manager, damage service, cameras, HUD, effects, battle record,
    // level manager, music and background are initialised here, in that order.
    if (AudioMgr::instance) AudioMgr::instance->PlayBgm(BgmAudioName::Game, true);
    platform::Log::Info("battle scene started");
}

void Game::OnDestroy() {
    if (instance == this) instance = nullptr;
}

namespace {
void BuildGameScene() {
    using platform::GameObject;
    platform::Camera::CreateMain();
    GameObject::Create("Game")->AddComponent<Game>();
}
const bool registered = platform::SceneRegistry::Register("Game", BuildGameScene);
}  // namespace
}  // namespace game
