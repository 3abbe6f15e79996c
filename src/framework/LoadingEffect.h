#pragma once
// The loading cover: two panels that slide together over the screen and apart again.
#include <functional>

#include "platform/core/Object.h"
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
    float screenHalfHeight = -1;

    void TryInitScreenHalfHeight();
    void Close(Action totalComplete);
    void Open(Action totalComplete);

private:
    void PlacePanels(float upY, float downY);
    void MovePanels(float upY, float downY, Action totalComplete);
};

}  // namespace game
