#pragma once
// The loading cover: two panels that slide together over the screen and apart again. From the
// start of its closing to the end of its opening it is drawn above every window and its
// blocker takes every press, so nothing opened behind it (a chapter card) is pressed through
// the seam.
#include <functional>

#include "platform/core/Object.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace game {

class LoadingEffect : public platform::Component {
public:
    using Action = std::function<void()>;
    static constexpr float kCoverWidth = 750;
    static constexpr float kMoveSeconds = 0.6f;

    platform::Ref<platform::RectTransform> up;
    platform::Ref<platform::RectTransform> down;
    platform::Ref<platform::GameObject> blocker;
    float screenHalfHeight = -1;

    void TryInitScreenHalfHeight();
    void Close(Action totalComplete);
    void Open(Action totalComplete);
    // Closed, closing or opening.
    bool Covering() const { return covering_; }

private:
    void PlacePanels(float upY, float downY);
    void MovePanels(float upY, float downY, Action totalComplete);
    void SetCovering(bool covering);
    bool covering_ = false;
};

}  // namespace game
