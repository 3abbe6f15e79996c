/*
 * Pushes roles by overwriting their move speed for a while, and jolts their skeletons. The manager
 * adds a handler component to the role's object for each request and starts it; the handler then
 * works frame by frame in Update and destroys itself in End. Pushes running on one role find each
 * other through that object's components and share one number, the speed they have written, which
 * lets End tell their part from changes made by others. A new shake ends the role's current one
 * first.
 */
#include "battle/role/RolePushMgr.h"

#include "battle/role/AnimationListener.h"
#include "battle/role/RoleBase.h"
#include "data/model/RoleStateValueMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace game {

namespace {
// Gives null when the role, its listener or the skeleton is missing; a shake then runs through its
// frames without moving anything.
platform::Transform* SkeletonTransformOf(RoleBase* role) {
    platform::SkeletonAnimation* ske = role && role->roleAnimListener ? role->roleAnimListener->skeAnim.Get() : nullptr;
    return ske ? ske->GetTransform() : nullptr;
}
}  // namespace

// ---- push -------------------------------------------------------------------

void RolePushHandler::DoPushBack(RoleBase* role, float pushValue, std::function<void()> complete, float recoverSpeed) {
    // The recovery has the opposite sign to the push, so each frame brings the speed nearer 0. An
    // unflipped role pushed back by 0.5 with recovery 0.125 starts at -0.5 and ends on the fourth
    // update, when the speed reaches 0.
    if (role && role->isFlipX)
        Begin(role, pushValue, -recoverSpeed, std::move(complete));
    else
        Begin(role, -pushValue, recoverSpeed, std::move(complete));
}

void RolePushHandler::DoPushForword(RoleBase* role, float pushValue, std::function<void()> complete,
                                    float recoverSpeed) {
    if (role && role->isFlipX)
        Begin(role, -pushValue, recoverSpeed, std::move(complete));
    else
        Begin(role, pushValue, -recoverSpeed, std::move(complete));
}

// Expects a start speed and a change of opposite signs; with equal signs the speed would never
// come back to 0.
void RolePushHandler::Begin(RoleBase* role, float startSpeed, float change, std::function<void()> complete) {
    role_ = role;
    roleStateValueMgr = role ? role->roleStateValueMgr.get() : nullptr;
    completeCallBack = std::move(complete);
    pushSpeed = startSpeed;
    perFrameRecoverSpeed = change;
    // Remembers from which side the speed approaches 0, so Update knows which crossing ends the
    // push.
    flipX = startSpeed > 0;
    // Without a role or store the push never counts as running: the next Update removes the
    // component, and the completion is not called.
    if (!roleStateValueMgr) return;
    // The first running push on the role keeps its walking speed; later ones inherit it.
    speedBeforePush = roleStateValueMgr->curMoveSpeed;
    pushesSpeed_ = nullptr;
    for (RolePushHandler* other : GetGameObject()->GetComponents<RolePushHandler>()) {
        if (other != this && other->running_) {
            // The current speed already contains the other push here, so the walking speed has to
            // come from the handler that saw it first.
            speedBeforePush = other->speedBeforePush;
            pushesSpeed_ = other->pushesSpeed_;
            break;
        }
    }
    // What others added since the first push. With a current speed of -7 of which the pushes wrote
    // -6, others is -1, and a new push of -10 sets the speed to -11. A first push has nothing to
    // carry over, as speedBeforePush holds the whole speed.
    const float others = pushesSpeed_ ? roleStateValueMgr->curMoveSpeed - *pushesSpeed_ : 0;
    if (!pushesSpeed_) pushesSpeed_ = std::make_shared<float>(0.f);
    *pushesSpeed_ = startSpeed;
    running_ = true;
    roleStateValueMgr->curMoveSpeed = startSpeed + others;
}

void RolePushHandler::Update() {
    if (!running_ || !role_ || !roleStateValueMgr) {  // never started, or its role is gone
        End();
        return;
    }
    // The role's speed and the shared number move by the same step; their difference must stay
    // exactly what others changed.
    roleStateValueMgr->curMoveSpeed += perFrameRecoverSpeed;
    const float own = *pushesSpeed_ += perFrameRecoverSpeed;
    if (flipX ? own <= 0 : own >= 0) End();
}

void RolePushHandler::End() {
    if (!running_) {
        if (!IsDestroying()) platform::Destroy(this);
        return;
    }
    // Cleared before the completion runs: a push started from there looks for running handlers and
    // must not inherit from this finished one.
    running_ = false;
    RoleBase* role = role_.Get();
    if (role && roleStateValueMgr) {
        bool othersRunning = false;
        for (RolePushHandler* other : GetGameObject()->GetComponents<RolePushHandler>())
            if (other != this && other->running_) othersRunning = true;
        // A buff that changed the speed during the push would otherwise be lost now and undone
        // again when it ends, leaving the role slower or faster for good.
        const float others = roleStateValueMgr->curMoveSpeed - *pushesSpeed_;
        // Keeps the shared number in step with the speed written below, which then holds only the
        // others' part. A remaining push crosses 0 on its next update and ends too, and the last
        // one restores the walking speed.
        if (othersRunning) *pushesSpeed_ = 0;
        // Walking at 3, pushed at -10 and slowed by 1 meanwhile, the role ends at 3 - 1 = 2 plus
        // whatever the last step left of the push taken out.
        roleStateValueMgr->curMoveSpeed = (othersRunning ? 0 : speedBeforePush) + others;
        if (!role->IsDie() && completeCallBack) {
            // Moved to a local first, so the handler no longer holds the completion while it runs
            // and cannot run it again. A dead role's completion is dropped.
            auto done = std::move(completeCallBack);
            completeCallBack = nullptr;
            done();
        }
    }
    if (!IsDestroying()) platform::Destroy(this);
}

// ---- body shake ---------------------------------------------------------------

void RoleBodyShakeHandler::UpdateData(RoleBase* role) {
    target = role;
    isFaceLeft = role && role->isFlipX;
    shakeTS = SkeletonTransformOf(role);
    // The first swing goes against the facing: at speed 7 an unflipped role starts at -7 and gains
    // 1.4 a frame.
    curSpeed = isFaceLeft ? originSpeed : -originSpeed;
    perFrameChangeSpeed = -curSpeed / 5;
}

void RoleBodyShakeHandler::Update() {
    if (ended_) return;
    // The speed changes before the move, so an unflipped role's first swing moves at -5.6, -4.2,
    // -2.8, -1.4 and about 0.
    curSpeed += perFrameChangeSpeed;
    if (shakeTS) {
        platform::Vec3 p = shakeTS->LocalPosition();
        shakeTS->SetLocalPosition({p.x + curSpeed * platform::Time::DeltaTime(), p.y, 0});
    }
    if (isFaceLeft ? curSpeed <= 0 : curSpeed >= 0) ReachTargetSpeed();
}

// The first call turns the swing round at full speed, the second ends the shake. From here
// isFaceLeft means the direction of the swing, not the role's facing.
void RoleBodyShakeHandler::ReachTargetSpeed() {
    if (hasReachTargetSpeed) {
        End();
        return;
    }
    const bool wasFaceLeft = isFaceLeft;
    isFaceLeft = !isFaceLeft;
    curSpeed = wasFaceLeft ? -originSpeed : originSpeed;
    perFrameChangeSpeed = wasFaceLeft ? originSpeed / 5 : -originSpeed / 5;
    hasReachTargetSpeed = true;
}

void RoleBodyShakeHandler::End() {
    if (ended_) return;
    ended_ = true;
    // Clears the role's pointer only while it still names this handler, so a late End cannot drop
    // a newer shake.
    if (RoleBase* role = target.Get(); role && role->roleBodyShakeHandler == this) role->roleBodyShakeHandler = nullptr;
    // Swings over uneven frame times do not cancel out exactly; this removes the remainder.
    if (shakeTS) shakeTS->SetLocalPosition({0, 0, 0});
    if (!IsDestroying()) platform::Destroy(this);
}

// ---- manager ------------------------------------------------------------------

RolePushHandler* RolePushMgr::PushBack(RoleBase* role, float pushValue, std::function<void()> complete,
                                       float recoverSpeed) {
    // For a null role the completion is never called. Otherwise the returned handler is valid only
    // until its push ends, as it destroys itself then.
    if (!role) return nullptr;
    auto* handler = role->GetGameObject()->AddComponent<RolePushHandler>();
    handler->DoPushBack(role, pushValue, std::move(complete), recoverSpeed);
    return handler;
}

RolePushHandler* RolePushMgr::PushForward(RoleBase* role, float pushValue, std::function<void()> complete,
                                          float recoverSpeed) {
    if (!role) return nullptr;
    auto* handler = role->GetGameObject()->AddComponent<RolePushHandler>();
    handler->DoPushForword(role, pushValue, std::move(complete), recoverSpeed);
    return handler;
}

RoleBodyShakeHandler* RolePushMgr::ShakeRoleBody(RoleBase* role) {
    if (!role) return nullptr;
    // Ended before the new one starts: two shakes would move the same skeleton, and the older
    // one's reset to 0 would cut into the newer one's swing.
    if (role->roleBodyShakeHandler) role->roleBodyShakeHandler->End();
    auto* handler = role->GetGameObject()->AddComponent<RoleBodyShakeHandler>();
    handler->UpdateData(role);
    role->roleBodyShakeHandler = handler;
    return handler;
}

}  // namespace game
