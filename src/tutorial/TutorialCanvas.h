#pragma once
// The tutorial overlay: a canvas drawn above every window (the window canvas's camera, its
// sorting layer, a higher order) under the application object, so it and the tutorial running
// in it survive every scene load. From bottom to top:
//   mask                           the dimming layer; while shown it takes every press
//   container                      the running tutorial's objects (step panels, copied controls)
//   fullScreenBtn                  the tap catcher, off unless a tap-to-continue step waits
//   clickEveryWhereToContinueText  its caption, placed each frame clear of what the step shows
//   tipsLayer/btnClickTipsAnim     the inactive finger template; world-placed fingers go beside it
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace platform {
class Canvas;
class Transform;
}  // namespace platform

namespace game {

class TutorialCanvas : public platform::Component {
public:
    static constexpr int kSortingOrder = 100;

    platform::Ref<platform::Canvas> canvas;

    // The overlay "TutorialMgr" under `parent`, joined to the manager once its hooks run.
    static TutorialCanvas* Create(platform::Transform* parent);

protected:
    void Awake() override;
    void OnDestroy() override;
    // Each scene brings its own camera and hands it to the window canvas; the overlay follows.
    void LateUpdate() override;

private:
    // Under the step's speech bubble when it has one, else low on the screen, at the first height
    // that covers nothing the step shows (its bubble, callouts, lit copies, the finger): those
    // lie on the controls the step explains.
    void PlaceContinueCaption();
};

}  // namespace game
