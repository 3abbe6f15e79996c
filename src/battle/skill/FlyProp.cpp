/*
 * Moves a wind along its object's heading until its distance is used up, and reports the roles of
 * the target camp it meets. UpdateData sets up the flight and its collider, then CustomUpdate
 * advances it. Contacts come from one overlap check before the first movement and from physics
 * triggers after that, both ending in touchRoleEvent. Once hasStop is set, neither movement nor
 * contacts go on.
 */
#include "battle/skill/FlyProp.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "battle/FlyPropMgr.h"
#include "battle/role/RoleBase.h"
#include "battle/skill/BulletBase.h"
#include "foundation/DebugLogUtil.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace game {

void FlyProp::UpdateData(float speed, bool isFlipX, CampEnum targetCamp, platform::Vec3 startPos, float maxDistance) {
    platform::GameObject* go = GetGameObject();
    // Stop leaves the object inactive and without its collider, so a new flight has to bring both
    // back. hasStop and the flown distance are not reset here: they rely on a newly added
    // component.
    go->SetActive(true);
    GetTransform()->SetPosition(startPos);
    maxFlyDistance = maxDistance;
    auto* circle = go->AddComponent<platform::CircleCollider2D>();
    circle->radius = 1;
    circle->offset = {-0.9f, 0};
    // A trigger itself, so that a wind hits whatever colliders the roles carry.
    circle->isTrigger = true;
    colliderBody = circle;
    flySpeed = isFlipX ? -speed : speed;
    DetectTargetType = targetCamp;
}

void FlyProp::CustomUpdate() {
    if (hasStop) return;
    float step = flySpeed * platform::Time::DeltaTime();
    // A frame with no movement, such as one with a delta time of 0, does not use up the check.
    if (step != 0 && !checkedLaunchPoint_) {
        checkedLaunchPoint_ = true;
        TouchWhatOverlapsIt();
        // A listener may have stopped the wind during the check; it must not move after that.
        if (hasStop) return;
    }
    platform::Transform* t = GetTransform();
    // The step follows the object's z rotation: at 90 degrees a step of 0.2 goes up by 0.2, and a
    // flipped wind's -0.2 goes down.
    float radians = t->EulerZ() * std::numbers::pi_v<float> / 180.0f;
    t->SetPosition(t->Position() + platform::Vec3{std::cos(radians) * step, std::sin(radians) * step, 0});
    addUpFlyDistance += std::fabs(step);
    // The first condition keeps a wind that has not moved yet alive even at distance -1. With
    // distance 1 and steps of 0.4 it stops on the third, at 1.2.
    if (addUpFlyDistance > 0 && addUpFlyDistance > maxFlyDistance) Stop();
}

// A wind that stops at its first frame (distance -1) never meets a trigger step, and one launched
// onto an enemy would meet it only at the next: both touch what they overlap before they move.
void FlyProp::TouchWhatOverlapsIt() {
    const platform::CircleCollider2D* circle = colliderBody.Get();
    if (!circle || !circle->IsActiveAndEnabled()) return;
    const platform::Shape2D shape = circle->WorldShape();
    // The cast has length 0 and a square that just encloses the circle, so it also finds colliders
    // in the corners. For radius 1, a small one at (0.9, 0.9) from the centre lies about 1.27
    // away, and the Overlap test drops it.
    const float side = shape.radius * 2;
    std::vector<std::pair<float, platform::Ref<RoleBase>>> touched;
    for (const platform::RaycastHit2D& hit : platform::Physics2D::BoxCastAll(shape.center, {side, side}, 0, {1, 0}, 0)) {
        const platform::Collider2D* other = hit.collider;
        if (!other || other == circle || !platform::Overlap(shape, other->WorldShape())) continue;
        if (RoleBase* role = BulletBase::RoleOfTarget(DetectTargetType, other)) {
            const platform::Vec2 at = other->WorldShape().center;
            // Kept as a Ref, since a listener called for a nearer role may destroy this one before
            // its turn.
            touched.emplace_back(std::hypot(at.x - shape.center.x, at.y - shape.center.y), platform::Ref<RoleBase>(role));
        }
    }
    // Nearest the wind first, as a flight would have met them.
    std::stable_sort(touched.begin(), touched.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, role] : touched) {
        // A listener can stop the wind at any contact; the roles farther away are then left
        // untouched.
        if (hasStop) return;
        if (RoleBase* r = role.Get()) touchRoleEvent.Invoke(this, r);
    }
}

void FlyProp::BindTouchRoleEvent(FlyPropTouchRoleEvent::Fn listener) {
    touchRoleEvent.RemoveAllListeners();
    touchRoleEvent.AddListener(this, "touch", std::move(listener));
}

void FlyProp::Stop() {
    if (hasStop) return;
    // Set first, so that calls coming back here during the teardown return at once.
    hasStop = true;
    platform::GameObject* go = GetGameObject();
    // With the object or component already on its way out, only the warning is logged and the
    // teardown is skipped.
    if (!go || go->IsDestroying() || IsDestroying()) {
        DebugLogUtil::LogWarning(kDestroyedWarning);
        return;
    }
    if (FlyPropMgr::instance) FlyPropMgr::instance->RemoveRegisterFlyProp(this);
    touchRoleEvent.RemoveAllListeners();
    go->SetActive(false);
    if (auto* circle = colliderBody.Get()) platform::Destroy(circle);
    platform::Destroy(this);
}

void FlyProp::OnTriggerEnter2D(platform::Collider2D* other) {
    if (hasStop) return;
    if (RoleBase* role = BulletBase::RoleOfTarget(DetectTargetType, other)) touchRoleEvent.Invoke(this, role);
}

}  // namespace game
