/*
 * Starts a battle once the application manager exists, and routes pausing. Awake publishes the
 * instance and calls into MainMgr; Start then either stops, when there is still no MainMgr, or
 * runs Init and afterwards MainMgr's ResetCamera. Init goes through twelve numbered steps from the
 * hero to the background, and a scene manager that is absent is passed over without stopping the
 * rest. A pause click opens a window after the tutorial and stage checks, while PauseGame and
 * ResumeGame set the global time scale.
 */
#include "battle/Game.h"

#include "battle/CameraMgr.h"
#include "battle/GameData.h"
#include "battle/GameEffectMgr.h"
#include "battle/level/LevelMgrBase.h"
#include "battle/MonsterMgrBase.h"
#include "battle/bg/BgMainMgr.h"
#include "battle/hero/HeroMain.h"
#include "battle/role/RolePushMgr.h"
#include "battle/skill/SkillEffectMgr.h"
#include "battle/ui/BattleBoard.h"
#include "battle/ui/GameUi.h"
#include "battle/ui/PauseWindow.h"
#include "data/svr/LevelSvr.h"
#include "framework/AudioMgr.h"
#include "framework/BgMgr.h"
#include "framework/MainMgr.h"
#include "framework/WindowMgr.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "tutorial/TutorialMgr.h"

namespace game {

void Game::Awake() {
    instance = this;
    MainMgr::InitFromGameScene();
}

void Game::Start() {
    // Opened directly: Init replaces this scene at the end of the frame.
    if (!MainMgr::instance) return;
    Init();
    MainMgr::instance->ResetCamera();
}

void Game::OnDestroy() {
    if (instance == this) instance = nullptr;
}

namespace {
// Each step is named in the log, so that a battle that does not start says where it stopped.
template <class F>
void Step(int n, const char* name, F&& f) {
    platform::Log::Info("battle start-up " + std::to_string(n) + ": " + name);
    f();
}
}  // namespace

// Each lambda looks its manager up when its own step runs, so it sees whatever the earlier steps
// left in place. A step added here needs its own null check.
void Game::Init() {
    Step(1, "hero", [] {
        if (HeroMain::instance) HeroMain::instance->Init();
    });
    Step(2, "monsters", [] {
        if (MonsterMgrBase::instance) MonsterMgrBase::instance->Init();
    });
    Step(3, "combat", [] {
        if (SkillEffectMgr::instance) SkillEffectMgr::instance->Init();
    });
    Step(4, "pushes", [] {
        if (RolePushMgr::instance) RolePushMgr::instance->Init();
    });
    Step(5, "cameras", [] {
        if (CameraMgr::instance) CameraMgr::instance->Init();
    });
    Step(6, "hud", [] {
        if (GameUi::instance) GameUi::instance->Init();
    });
    Step(7, "board", [] {
        if (BattleBoard::instance) BattleBoard::instance->Init();
    });
    Step(8, "effects", [] {
        if (GameEffectMgr::instance) GameEffectMgr::instance->InitInGameScene();
    });
    // No null check: the record is a constant made during static initialisation, not a scene
    // object.
    Step(9, "record", [] { GameData::instance->Init(); });
    Step(10, "level", [] {
        if (LevelMgrBase::instance) LevelMgrBase::instance->Init(LevelSvr::instance().curLevelConfig);
    });
    Step(11, "music", [] {
        if (AudioMgr::instance) AudioMgr::instance->PlayBgm(BgmAudioName::Game, true);
    });
    Step(12, "background", [this] { InitBg(); });
}

void Game::InitBg() {
    // Either argument can be null: the parent when gameWorld is empty, the config when no current
    // level is set.
    if (BgMgr::instance)
        BgMgr::instance->SetGamePageBg(gameWorld.Get() ? gameWorld->GetTransform() : nullptr,
                                       LevelSvr::instance().curLevelConfig.get());
    if (BgMainMgr::instance) BgMainMgr::instance->InitInGameScene();
}

void Game::OnPauseBtnClick() {
    // A running tutorial uses up the click even when there is no window manager to show the toast.
    if (TutorialMgr::instance().curRunningTutorial) {
        if (WindowMgr::instance) WindowMgr::instance->ShowToast("新手教程中不可暂停", 1);
        return;
    }
    // The pause window pauses the game itself; a decided stage has nothing to pause.
    if (LevelMgrBase::instance && !LevelMgrBase::instance->isGameOver() && WindowMgr::instance)
        WindowMgr::instance->Show<PauseWindow>();
}

// Pauses do not nest: the scale is simply set, so one ResumeGame ends any number of PauseGame
// calls and gives 1, not an earlier scale.
void Game::PauseGame() { platform::Time::SetTimeScale(0); }

void Game::ResumeGame() { platform::Time::SetTimeScale(1); }

}  // namespace game
