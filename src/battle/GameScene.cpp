// The battle scene, built in code: the camera rig, the registries, the hero, the HUD.
#include "battle/CallRoleMgr.h"
#include "battle/CameraMgr.h"
#include "battle/FlyPropMgr.h"
#include "battle/Game.h"
#include "battle/GamePrefab.h"
#include "battle/RoleLayers.h"
#include "battle/MonsterMgrBase.h"
#include "battle/level/EntrustLevelMgr.h"
#include "battle/level/LevelMgrUi.h"
#include "battle/level/NormalLevelMgr.h"
#include "battle/role/RolePushMgr.h"
#include "battle/skill/SkillEffectMgr.h"
#include "battle/ui/GameHud.h"
#include "battle/ui/StageProgressBar.h"
#include "data/config/LevelConfig.h"
#include "data/config/PrefabPathConfig.h"
#include "data/svr/LevelSvr.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

using platform::GameObject;

// The camera rig's height: the road sits in the lower third, above the battle board.
constexpr float kCameraY = 2.6f;

// The rig holds the world height and the z of -10, and the main camera hangs under it, so whatever
// moves the rig carries the main and the top camera along. The UI camera is created without a
// parent and keeps its own place. The three references end up in CameraMgr, which the caller uses
// to hand the UI camera to the HUD.
CameraMgr* BuildCameras() {
    GameObject* rig = GameObject::Create("CameraRig");
    rig->GetTransform()->SetPosition({0, kCameraY, -10});
    auto* cameras = rig->AddComponent<CameraMgr>();
    platform::Camera* main = platform::Camera::CreateMain();
    main->GetTransform()->SetParent(rig->GetTransform(), false);
    // Zero under the rig puts the main camera at world (0, 2.6, -10). A local offset, such as the
    // punch of the camera shake, then comes on top of the rig's position without changing it.
    main->GetTransform()->SetLocalPosition({0, 0, 0});
    main->SetBackgroundColor({0.55f, 0.75f, 0.9f, 1});
    cameras->mainCamera = main;
    // The top camera draws the windows, the UI camera the HUD: canvases only.
    auto* top = GameObject::Create("TopCamera", rig->GetTransform())->AddComponent<platform::Camera>();
    // Depth 2 against the UI camera's 1 puts the windows over the HUD.
    top->SetDepth(2);
    top->SetCullingMask(0);
    cameras->TopCamera = top;
    GameObject* uiCam = GameObject::Create("UICamera");
    uiCam->GetTransform()->SetPosition({0, kCameraY, -10});
    auto* ui = uiCam->AddComponent<platform::Camera>();
    ui->SetDepth(1);
    ui->SetCullingMask(0);
    cameras->UICamera = ui;
    return cameras;
}

// All managers share the one "Battle" object, and AddLevelMgr later puts the level manager there
// too. The monster manager adds its generator to its own object, so that also lands here and goes
// when this object goes.
GameObject* BuildRegistries() {
    GameObject* battle = GameObject::Create("Battle");
    auto* monsters = battle->AddComponent<MonsterMgrBase>();
    // CreateOneMonster instantiates under this transform, so it has to be set before the first
    // spawn.
    monsters->contanier = GameObject::Create("Monsters", battle->GetTransform())->GetTransform();
    auto* service = battle->AddComponent<SkillEffectMgr>();
    service->container = GameObject::Create("Skills", battle->GetTransform())->GetTransform();
    battle->AddComponent<FlyPropMgr>();
    battle->AddComponent<CallRoleMgr>();
    battle->AddComponent<GamePrefab>();
    battle->AddComponent<RolePushMgr>();
    return battle;
}

// Entrust stages and the others differ only in what they add when time runs out.
void AddLevelMgr(GameObject* battle, GameObject* hud) {
    // Without a current stage the normal level manager is used. The cast gives both branches of
    // the conditional one common pointer type, which C++ needs as the two managers are different
    // classes.
    auto stage = LevelSvr::instance().curLevelConfig;
    LevelMgrBase* level = stage && stage->levelType == LevelType::Entrust
                              ? static_cast<LevelMgrBase*>(battle->AddComponent<EntrustLevelMgr>())
                              : battle->AddComponent<NormalLevelMgr>();
    // Looks a label up by its path of child names under the HUD. A path that is not found, or an
    // object without a Text, gives null and no message, so renaming a HUD child means changing its
    // path here as well.
    auto text = [hud](const char* path) {
        platform::Transform* t = hud->GetTransform()->Find(path);
        return t ? t->GetGameObject()->GetComponent<platform::Text>() : nullptr;
    };
    level->monsterNumText = text("monsterStrike/monsterNumText");
    level->remainTimeText = text("timeStrike/remainTimeText");
    level->getCoinText = text("coinStrike/getCoinContainer/getCoinText");
    if (platform::Transform* coin = hud->GetTransform()->Find("coinStrike/getCoinContainer"))
        level->getCoinContainer = coin->GetGameObject();
    if (platform::Transform* bar = hud->GetTransform()->Find("StageProgressBar"))
        level->stageProgressBar = bar->GetGameObject()->GetComponent<StageProgressBar>();
    // Added after the level manager's fields are filled, and on the HUD object rather than on the
    // battle's.
    hud->AddComponent<LevelMgrUi>();
}

// A missing template and a failed instantiation end in the same error. The scene is still built to
// its end, only without a hero.
void BuildHero() {
    auto tmpl = platform::Resources::LoadTemplate(PrefabPathConfig::HERO);
    GameObject* hero = tmpl ? tmpl->Instantiate() : nullptr;
    if (!hero) {
        platform::Log::Error("battle scene: no hero template at " + PrefabPathConfig::HERO);
        return;
    }
    hero->GetTransform()->SetPosition({0, 0, 0});
}

// The order follows what each step needs. The collision matrix is set before the hero, the first
// role, is made; the managers exist before the hero; the HUD needs the game and the UI camera; the
// level manager comes last because it looks up its labels in the finished HUD.
void BuildGameScene() {
    RoleLayers::ApplyCollisionMatrix();
    CameraMgr* cameras = BuildCameras();
    GameObject* entry = GameObject::Create("Game");
    auto* game = entry->AddComponent<Game>();
    game->gameWorld = GameObject::Create("GameWorld", entry->GetTransform());
    GameObject* battle = BuildRegistries();
    BuildHero();
    GameObject* hud = BuildGameHud(game, cameras->UICamera.Get());
    AddLevelMgr(battle, hud);
}

// The initialiser runs during static initialisation and only stores the function under the scene's
// name; nothing is built at that point.
const bool registered = platform::SceneRegistry::Register("Game", BuildGameScene);

}  // namespace
}  // namespace game
