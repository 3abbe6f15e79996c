#include "battle/skill/FlyProp.h"

#include <cmath>
#include <numbers>

#include "battle/FlyPropMgr.h"
#include "battle/skill/BulletBase.h"
#include "foundation/DebugLogUtil.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace game {

void FlyProp::UpdateData(float speed, bool isFlipX, CampEnum targetCamp, platform::Vec3 startPos, float maxDistance) {
    platform::GameObject* go = GetGameObject();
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
    platform::Transform* t = GetTransform();
    float radians = t->EulerZ() * std::numbers::pi_v<float> / 180.0f;
    t->SetPosition(t->Position() + platform::Vec3{std::cos(radians) * step, std::sin(radians) * step, 0});
    addUpFlyDistance += std::fabs(step);
    if (addUpFlyDistance > 0 && addUpFlyDistance > maxFlyDistance) Stop();
}

void FlyProp::BindTouchRoleEvent(FlyPropTouchRoleEvent::Fn listener) {
    touchRoleEvent.RemoveAllListeners();
    touchRoleEvent.AddListener(this, "touch", std::move(listener));
}

void FlyProp::Stop() {
    if (hasStop) return;
    hasStop = true;
    platform::GameObject* go = GetGameObject();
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
