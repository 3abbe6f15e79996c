#pragma once
// The base of every scripted tutorial. A tutorial is the component of its template
// ("Prefab/Tutorial/TutorialC{chapter}L{stage}"), created under the overlay's container, so it
// lives across scene loads until its own EndTutorial. The step helpers work the manager's
// overlay: the mask and the tap-to-continue catcher.
#include <functional>

#include "platform/scene/Component.h"

namespace game {

class TutorialBase : public platform::Component {
public:
    using Action = std::function<void()>;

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

protected:
    void OnDestroy() override;
};

}  // namespace game
