/*
 * Moves a role frame by frame in three ways: steady walking, a charge over a set distance, and a
 * knock-back that also throws the skeleton into the air. For the last two, UpdateData has to set
 * the values before Update is called. Sideways motion shifts the role's own transform, while the
 * height of a throw belongs to the skeleton's transform alone.
 */
#include "battle/role/RoleMoveCtrl.h"

#include "battle/role/AnimationListener.h"
#include "battle/role/RoleBase.h"
#include "data/model/RoleStateValueMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace game {

namespace {
void MoveX(RoleBase* role, float dx) {
    platform::Transform* t = role ? role->GetTransform() : nullptr;
    if (!t) return;
    platform::Vec3 p = t->LocalPosition();
    p.x += dx;
    t->SetLocalPosition(p);
}
}  // namespace

void RoleNormalMoveCtrl::Update() {
    if (role) MoveX(role, role->roleStateValueMgr->curMoveSpeed * platform::Time::DeltaTime());
}

void RoleChargeMoveCtrl::UpdateData(float moveSpeed1, float targetMoveDistance1, bool isFaceLeft1,
                                    std::function<void()> complete1) {
    complete = std::move(complete1);
    isFaceLeft = isFaceLeft1;
    // Speed and distance carry the direction as their sign: 5 and 10 to the left become -5 and
    // -10, which is why the test in Update turns round for that side.
    moveSpeed = isFaceLeft ? -moveSpeed1 : moveSpeed1;
    targetMoveDistance = isFaceLeft ? -targetMoveDistance1 : targetMoveDistance1;
}

void RoleChargeMoveCtrl::Update() {
    const float step = moveSpeed * platform::Time::DeltaTime();
    MoveX(role, step);
    addUpMoveDistance += step;
    const bool reached = isFaceLeft ? targetMoveDistance >= addUpMoveDistance : targetMoveDistance <= addUpMoveDistance;
    if (reached && complete) {
        auto done = std::move(complete);  // once; the owner may replace this controller inside
        complete = nullptr;
        done();
    }
}

void RoleStrikeFlyBySpeedMoveCtrl::ComputedStrikeFlyHeight(float duration) {
    height = duration * 3;
    // Solves height = v0 * t + g * t * t / 2 for g, with t as the duration. A duration of 0 or
    // less gives 0 instead of a division by zero.
    g = duration > 0 ? (height - v0 * duration) * 2 / duration / duration : 0;
}

void RoleStrikeFlyBySpeedMoveCtrl::UpdateData(float speed, float duration) {
    platform::SkeletonAnimation* ske = role && role->roleAnimListener ? role->roleAnimListener->skeAnim.Get() : nullptr;
    skeTS = ske ? ske->GetTransform() : nullptr;
    // The present height becomes the landing level, so call this while the skeleton is at rest.
    originLocalY = skeTS ? skeTS->LocalPosition().y : 0;
    ComputedStrikeFlyHeight(duration);
    curYSpeed = v0;
    // Both camps fly away from their enemy.
    moveSpeed = role && role->camp == CampEnum::Justice ? -speed : speed;
    if (role && skeTS) role->AttachBloodBarTo(skeTS);
}

void RoleStrikeFlyBySpeedMoveCtrl::Update() {
    const float dt = platform::Time::DeltaTime();
    MoveX(role, moveSpeed * dt);
    if (!skeTS) return;
    const float y = skeTS->LocalPosition().y + curYSpeed * dt;
    skeTS->SetLocalPosition({0, y, 0});
    // Height was moved with the old speed before this change. The factor of 1.8 makes the pull
    // stronger than the computed g, so the flight is shorter than the formula alone would give.
    curYSpeed += g * dt * 1.8f;
    if (y <= originLocalY) Complete();
}

void RoleStrikeFlyBySpeedMoveCtrl::Complete() {
    // Sets the exact starting height, since the last step may have ended below it.
    if (skeTS) skeTS->SetLocalPosition({0, originLocalY, 0});
    if (role) role->RestoreBloodBar();
}

}  // namespace game
