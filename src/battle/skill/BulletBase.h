#pragma once
// A pooled projectile that flies along x and reports every role of its target camp it touches.
// What a contact does is up to the shooter, which binds its listeners after Shoot.
#include <string>

#include "foundation/CoreEnums.h"
#include "foundation/TypedEvents.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace game {

class RoleBase;

class BulletBase : public platform::Component {
public:
    BulletBase() { SetWantsUpdate(false); }

    CampEnum detectTargetType = CampEnum::Evil;
    bool isFaceLeft = false;
    float maxFlyDistance = 0;
    float flySpeed = 0;
    NewFlyPropTouchRoleEvent touchRoleEvent;
    BulletEvent bulletOverEvent;
    BulletEvent maxDistanceEvent;
    std::string key;
    bool isTouchFirstTarget = false;

    // Drops the previous flight's touch and over listeners, so only the new shooter hears it.
    void Shoot(platform::Vec3 startPos, float speed, bool faceLeft, CampEnum targetCamp, float maxDistance,
               const std::string& poolKey);
    void BindTouchEnemyEvent(NewFlyPropTouchRoleEvent::Fn listener);
    void BindBulletOverEvent(BulletEvent::Fn listener);

    virtual void StartFly();
    virtual void Complete() { Stop(); }
    // Ends the flight once: the over event, then back to the pool. Later calls do nothing.
    virtual void Stop();

    float GetFinalXByMaxDistance(float maxDistance) const;
    // Between Shoot and the end of that flight.
    bool IsFlying() const { return isFlying_; }

    // The role a contact with `other` counts for: tagged for the target camp and a role.
    static RoleBase* RoleOfTarget(CampEnum targetCamp, const platform::Collider2D* other);

protected:
    void OnTriggerEnter2D(platform::Collider2D* other) override;

private:
    bool isFlying_ = false;
};

}  // namespace game
