#pragma once
// A sword wind's flight: added at run time to an object of the skill's own template by the
// fly-prop manager, moved by it every frame, and removed again by Stop (the object stays).
#include "foundation/CoreEnums.h"
#include "foundation/TypedEvents.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace platform {
class CircleCollider2D;
}

namespace game {

class FlyProp : public platform::Component {
public:
    static constexpr const char* kDestroyedWarning =
        "The object of type 'FlyProp' has been destroyed but you are still trying to access it. Your script should "
        "either check if it is null or you should not destroy the object.";

    FlyProp() { SetWantsUpdate(false); }

    float flySpeed = 0;
    platform::Ref<platform::CircleCollider2D> colliderBody;
    FlyPropTouchRoleEvent touchRoleEvent;
    CampEnum DetectTargetType = CampEnum::Evil;
    float maxFlyDistance = 0;
    float addUpFlyDistance = 0;
    bool hasStop = false;

    void UpdateData(float speed, bool isFlipX, CampEnum targetCamp, platform::Vec3 startPos, float maxDistance);
    void CustomUpdate();
    void BindTouchRoleEvent(FlyPropTouchRoleEvent::Fn listener);
    void Stop();
    void Complete() { Stop(); }

protected:
    void OnTriggerEnter2D(platform::Collider2D* other) override;

private:
    void TouchWhatOverlapsIt();
    bool checkedLaunchPoint_ = false;
};

}  // namespace game
