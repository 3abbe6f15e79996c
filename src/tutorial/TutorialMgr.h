#pragma once
// First-time guidance: the feature-unlock table every gated entrance asks, the unlock toast,
// choosing and starting the current stage's scripted tutorial, the one finger hint on screen and
// the soft hints placed on entering home while the player is in chapter 1.
//
// The services ask the unlock table without any scene, so the manager is reached through
// instance(). Its scene side, the overlay canvas under the application object
// (TutorialCanvas: mask, tap catcher, caption, container, finger template), joins with Attach
// when it is created and leaves with Detach; it is the one that listens to scene switches.
#include <functional>
#include <map>

#include "foundation/CoreEnums.h"
#include "foundation/Event.h"
#include "foundation/SceneEnum.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "tutorial/FunctionEntranceUnlockConfig.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace platform

namespace game {

class TutorialBase;
class TutorialCanvas;

class TutorialMgr {
public:
    static TutorialMgr& instance();

    // The home controls the soft hints point at. The home page hands them over when it is built;
    // each is asked when its hint is placed, so it may be gone (null) by then.
    struct HomeHintTargets {
        std::function<platform::Transform*()> coinPile;        // the idle battle's coin pile
        std::function<platform::Button*()> coinPileBtn;        // its button, whose press re-chooses
        std::function<platform::Transform*()> enhancePageBtn;  // bottom button 3, the equipment tab
        std::function<platform::Transform*()> startBtn;        // the main page's start button
        std::function<Event<>*()> bottomBtnSwitchEvent;        // raised at every home tab switch
    };

    std::map<FunctionEntranceEnum, FunctionEntranceUnlockConfig> dict;
    // A scripted tutorial is running; the pause window refuses to pause then. Written through
    // SetIsIntutorial, which also takes the finger hint away.
    bool curRunningTutorial = false;

    // The overlay's pieces, set by TutorialCanvas.
    platform::Ref<platform::Image> mask;
    platform::Ref<platform::Button> fullScreenBtn;
    platform::Ref<platform::Text> clickEveryWhereToContinueText;
    platform::Ref<platform::Transform> container;
    platform::Ref<platform::GameObject> btnClickTipsAnim;

    // The finger on screen; reads as none once destroyed with a control it was placed on.
    platform::Ref<platform::GameObject> curShowingBtnClickTips;
    // The confirm button whose click takes the equipment-page hint away. The button is held
    // rather than its click event, because the page may be gone before the hint.
    platform::Ref<platform::Button> onConfirmBtnClickEvent;

    HomeHintTargets homeHintTargets;

    TutorialMgr();

    // Open once the entry's stage has been cleared (the current level is the stage played next).
    // An entrance missing from the table is logged and counts as open.
    bool CheckIsFunctionUnlock(FunctionEntranceEnum entrance) const;
    // The table entry, or 1-1 when the entrance has none.
    FunctionEntranceUnlockConfig GetFunctionEntranceUnlockConfig(FunctionEntranceEnum entrance) const;
    // The toast shown when a locked entrance is pressed.
    void ShowUnlockTip(FunctionEntranceEnum entrance) const;

    bool isIntutorial() const { return curRunningTutorial; }
    void SetIsIntutorial(bool running);
    // The scripted tutorial that runs (set by its start, cleared by its end), and the flag with it.
    void SetRunning(TutorialBase* tutorial);
    TutorialBase* Running() const { return running_.Get(); }

    // Asked at each home entry. A running tutorial whose battle was lost or left ends first
    // (without its pass); then the pass, the running flag and whether the stage has a tutorial.
    void TryStartTutorial(int chapterId, int stageId);
    // Asked at each home entry before that, with the current progress: the tutorial of the stage
    // just won (the one before it) whose pass is missing, as a kill after the win leaves it,
    // resumes its part at home or has its pass recorded.
    void FinishTutorialWonBefore(int chapterId, int stageId);
    // The stage's template under the container; null when it is missing or there is no overlay.
    platform::GameObject* LoadTutorialPrefab(int chapterId, int stageId);

    // The finger at world position pos + offset, in the overlay's finger layer.
    void ShowBtnClickTipsLight(platform::Vec3 pos, platform::Vec3 offset);
    // The finger as a child of parent at local position offset: it goes with that control.
    void ShowBtnClickTipsLight(platform::Transform* parent, platform::Vec3 offset);
    void HideBtnClickTipsLight() { DestroyCurShowingClickTips(); }
    void DestroyCurShowingClickTips();

    bool CheckIsShowSoftTips() const;
    bool CheckIsFingerOnOfflineEarn() const;
    bool CheckIsFingerOnEnhancePageBtn() const;
    bool CheckIsFingerOnLowLevelEqInEqEnhancePage() const;
    // The enhance page's hint: on parent; with a confirm button, taken away by its click or by
    // the next home tab switch.
    void ShowFingerTipsForEqPage(platform::Transform* parent, platform::Button* onConfirmBtnClickEvent1 = nullptr);
    void OnEnhancePageHideLight();

    void OnSwitchScene(SceneEnum scene);
    void OnGoHome();

    // The tap-to-continue step: only the latest one is answered. `owner` is the tutorial that
    // waits; a tap after it is gone runs nothing.
    void BindFullScreenBtnClickAndShow(TutorialBase* owner, std::function<void()> action);
    // Caption hidden, catcher off, no listener left.
    void ResetFullScreenBtn();
    bool IsWaitingForTapOf(const TutorialBase* tutorial) const { return tapOwner_ && tapOwner_.Get() == tutorial; }
    void ShowMask(float a);
    void HideMask();

    // The overlay joins at launch: the running flag starts clear, scene switches are heard.
    void Attach(TutorialCanvas* canvas);
    void Detach(TutorialCanvas* canvas);

private:
    void FinishWonTutorial(int chapterId, int stageId);
    void PlaceSoftTips();
    void UnsubscribeEqPageHint();
    platform::GameObject* NewBtnClickTips(platform::Transform* parent);

    platform::Ref<TutorialCanvas> canvas_;
    platform::Ref<TutorialBase> tapOwner_;
    platform::Ref<TutorialBase> running_;
};

}  // namespace game
