#pragma once
// The base of every scripted tutorial. A tutorial is the component of its template
// ("Prefab/Tutorial/TutorialC{chapter}L{stage}"), created under the overlay's container, so it
// lives across scene loads until its own EndTutorial. The step helpers work the manager's
// overlay (the mask and the tap-to-continue catcher) and the battle the tutorial takes over.
#include <functional>

#include "foundation/SceneEnum.h"
#include "platform/scene/Component.h"

namespace game {

class AnalysisMgr;

class TutorialBase : public platform::Component {
public:
    using Action = std::function<void()>;
    using Step = void (AnalysisMgr::*)();

    int chapterId = 0;
    int stageId = 0;

    TutorialBase() { SetWantsUpdate(false); }

    // Stores the stage, sets the running flag, takes the finger away. Overrides call this first.
    virtual void StartTutorial(int chapterId1, int stageId1);
    // Destroys this tutorial, clears the running flag, takes the finger and the mask away.
    virtual void EndTutorial();

    // The mask at alpha a, its colour kept.
    void ShowMask(float a);
    void HideMask();
    // Mask at 0.7, caption shown, and `action` on the next tap anywhere. A later call replaces
    // this one's action; the mask stays after the tap.
    void BindFullScreenBtnClickAndShow(Action action);

    // The tutorial's one scene-switch listener (raised once the cover has opened on the new
    // scene); a later call replaces it.
    void OnSceneSwitch(std::function<void(SceneEnum)> fn);
    void StopSceneSwitch();

    // The battle now running goes on without its win window, and `onWin` runs at its win event
    // (0.5 s after the win, before the win is granted).
    void TakeOverBattle(Action onWin);
    // The chest finale up to the final panel: the hero stops and stands, the chest drops beside
    // it, and `then` runs 0.7 s of game time after it has landed.
    void DropChestThen(Action then);

    // For a tutorial that takes its battle once: from now until that battle's win (BattleWon,
    // which TakeOverBattle's win calls), coming home ends the tutorial without its pass at that
    // home entry, so the entry starts it again.
    void EndAtHomeUnlessWon() { endsAtHomeEntry_ = true; }
    void BattleWon() { endsAtHomeEntry_ = false; }
    bool EndsAtHomeEntry() const { return endsAtHomeEntry_; }

    // At a home entry after a kill that came between this tutorial's won battle and its pass:
    // a tutorial whose rest happens at home starts that rest here (StartTutorial has not run).
    // Only the ones that can override it; the others have their pass recorded instead.
    virtual void ResumeAfterWonBattle(int chapterId1, int stageId1) { (void)chapterId1, (void)stageId1; }

    // One analytics step, e.g. Report(&AnalysisMgr::TutorialNewerEvent2).
    static void Report(Step step);

protected:
    void OnDestroy() override;

private:
    void DropListeners();

    bool endsAtHomeEntry_ = false;
};

}  // namespace game
