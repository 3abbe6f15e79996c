#pragma once
// The application manager: the one object kept across every scene load. It runs the
// start-up sequence once, switches scenes behind the loading cover, pauses through the
// global time scale and carries the last battle's result back home.
#include <functional>

#include "foundation/SceneEnum.h"
#include "platform/scene/Component.h"

namespace game {

class MainMgr : public platform::Component {
public:
    using Action = std::function<void()>;

    static inline MainMgr* instance = nullptr;
    // The host's exit code after a run whose last save failed.
    static constexpr int kSaveFailedExit = 4;
    static constexpr const char* SAVE_FAILED_TIPS = "存档失败，请检查存储空间";
    static inline bool isInit = false;
    // The start-up stopped short (a table it needs did not load): the game goes nowhere.
    static inline bool startFailed = false;

    bool isOpenPrepareBattlePageAfterGoHome = false;
    bool isLaseGameWin = false;
    LastGameResult lastGameResult = LastGameResult::None;
    AfterGoMainPageHandleType afterGoMainPageHandleType = AfterGoMainPageHandleType::None;
    // A new game's prologue opens at the run's first home entry only; later entries at 1-1
    // start the tutorial at once.
    bool isPlotWindowShown = false;

    static void InitFromGameScene();
    void RealInit();
    void GoHome(Action complete);
    void GoGame(Action complete);
    void GoInit();
    void PauseGame();
    void ResumeGame();
    void ResetCamera();
    AfterGoMainPageHandleType GetPrepareBattlePageAfterGoHomeType() const { return afterGoMainPageHandleType; }

    // True from the cover starting to close until the switch's completion runs.
    bool IsSwitchingScene() const { return switching_; }

protected:
    void Awake() override;
    void Start() override { RealInit(); }
    void OnDestroy() override;

private:
    void SwitchScene(const char* sceneName, SceneEnum target, Action complete);
    void OnSaveFailed();
    bool switching_ = false;
};

}  // namespace game
