/*
 * Runs the flight of a pooled bullet from Shoot to Stop. Shoot resets what the last flight left
 * and hands over to the virtual StartFly, which here only turns the picture. Contacts are filtered
 * by camp and passed to the touch listener until Stop reports the end and gives the object back.
 */
#include "battle/skill/BulletBase.h"

#include <cmath>

#include "battle/RoleLayers.h"
#include "battle/role/RoleBase.h"
#include "framework/BulletMgr.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

void BulletBase::Shoot(platform::Vec3 startPos, float speed, bool faceLeft, CampEnum targetCamp, float maxDistance,
                       const std::string& poolKey) {
    // A reused bullet must not complete the previous shooter's controller.
    touchRoleEvent.RemoveAllListeners();
    bulletOverEvent.RemoveAllListeners();
    isTouchFirstTarget = false;
    GetTransform()->SetPosition(startPos);
    key = poolKey;
    maxFlyDistance = maxDistance;
    flySpeed = speed;
    detectTargetType = targetCamp;
    GetGameObject()->SetLayer(targetCamp == CampEnum::Justice ? RoleLayers::kShotAtHero : RoleLayers::kDefault);
    isFaceLeft = faceLeft;
    // Set before StartFly, because Stop and contacts are ignored while it is false.
    isFlying_ = true;
    StartFly();
}

// Holds one listener at a time: binding again replaces the earlier one.
void BulletBase::BindTouchEnemyEvent(NewFlyPropTouchRoleEvent::Fn listener) {
    touchRoleEvent.RemoveAllListeners();
    touchRoleEvent.AddListener(this, "touch", std::move(listener));
}

void BulletBase::BindBulletOverEvent(BulletEvent::Fn listener) {
    bulletOverEvent.RemoveAllListeners();
    bulletOverEvent.AddListener(this, "over", std::move(listener));
}

void BulletBase::StartFly() {
    // The art points left: a positive x scale flies left.
    platform::Transform* t = GetTransform();
    // Only the sign changes, so the size survives reuse: an x scale of -2 left by a flight to the
    // right becomes 2 for one to the left.
    platform::Vec3 s = t->LocalScale();
    float magnitude = std::fabs(s.x);
    t->SetLocalScale({isFaceLeft ? magnitude : -magnitude, s.y, s.z});
}

void BulletBase::Stop() {
    // Two listeners completing in one physics step would end the flight twice.
    if (!isFlying_) return;
    // Cleared before the event, so a listener that calls Stop or Complete returns at once. The
    // event in turn comes before Free, while the bullet still belongs to this flight.
    isFlying_ = false;
    bulletOverEvent.Invoke(this);
    if (BulletMgr::instance) BulletMgr::instance->Free(key, GetGameObject());
    else platform::Destroy(GetGameObject());
}

// Aims 3 units past the distance: from x = 2 with distance 10, the end is 15 to the right or -11
// to the left.
float BulletBase::GetFinalXByMaxDistance(float maxDistance) const {
    float x = GetTransform()->Position().x;
    return isFaceLeft ? x - (maxDistance + 3) : x + (maxDistance + 3);
}

RoleBase* BulletBase::RoleOfTarget(CampEnum targetCamp, const platform::Collider2D* other) {
    if (!other) return nullptr;
    platform::GameObject* go = other->GetGameObject();
    const char* tag = nullptr;
    // Any other camp leaves the tag null, and the contact then counts for nobody.
    if (targetCamp == CampEnum::Evil) tag = "Monster";
    else if (targetCamp == CampEnum::Justice) tag = "Hero";
    if (!tag || go->Tag() != tag) return nullptr;
    return go->GetComponent<RoleBase>();
}

void BulletBase::OnTriggerEnter2D(platform::Collider2D* other) {
    if (!isFlying_) return;
    RoleBase* role = RoleOfTarget(detectTargetType, other);
    if (!role) return;
    touchRoleEvent.Invoke(this, role);
    // Set after the event, so the listener still reads false during the first contact and true
    // during later ones.
    isTouchFirstTarget = true;
}

}  // namespace game
