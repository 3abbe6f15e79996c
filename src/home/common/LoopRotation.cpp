#include "home/common/LoopRotation.h"

#include "platform/tween/Tweens.h"

namespace game {

void LoopRotation::Awake() {
    // Linear: an eased turn would pulse at every loop's seam. The tween dies with the transform.
    platform::Tweens::RotateZBy(GetTransform(), targetAngel, duration)
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1, platform::LoopType::Restart);
}

}  // namespace game
