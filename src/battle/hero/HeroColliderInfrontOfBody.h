#pragma once
// A trigger box in front of a role's body that reports roles of one camp touching it, on
// entering and on every physics step while they stay. The charge skills use it.
#include "foundation/CoreEnums.h"
#include "foundation/TypedEvents.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {
class BoxCollider2D;
class Collider2D;
}  // namespace platform

namespace game {

class HeroColliderInfrontOfBody : public platform::Component {
public:
    // Spelt as the battle code has always spelt them.
    RoleEvent onCollilderEnterMonster, onCollilderStayMonster;
    platform::BoxCollider2D* boxCollider = nullptr;
    bool isDetecting = false;
    CampEnum detectTargetType = CampEnum::Evil;

    HeroColliderInfrontOfBody() { SetWantsUpdate(false); }

    // Places and sizes the box and leaves it inactive.
    void UpdateData(CampEnum detectTargetType1, platform::Vec2 localPos, platform::Vec2 size, int layer);
    void StartDetect();
    void StopDetect();
    // The role `other` belongs to when it is of the camp looked for, else none.
    RoleBase* Accept(platform::Collider2D* other) const;

protected:
    void Awake() override;
    void OnTriggerEnter2D(platform::Collider2D* other) override;
    void OnTriggerStay2D(platform::Collider2D* other) override;
};

}  // namespace game
