/*
 * Keeps a trigger box switched off until a detection window opens, then passes on the roles that
 * touch it. UpdateData sets the camp, place, size and layer; StartDetect and StopDetect change the
 * flag and the object's activity together. Both physics callbacks go through Accept, which filters
 * by flag, tag and RoleBase before an event fires.
 */
#include "battle/hero/HeroColliderInfrontOfBody.h"

#include "battle/role/RoleBase.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

void HeroColliderInfrontOfBody::Awake() {
    boxCollider = GetGameObject()->GetComponent<platform::BoxCollider2D>();
    if (!boxCollider) boxCollider = GetGameObject()->AddComponent<platform::BoxCollider2D>();
    boxCollider->isTrigger = true;
}

void HeroColliderInfrontOfBody::UpdateData(CampEnum detectTargetType1, platform::Vec2 localPos, platform::Vec2 size,
                                           int layer) {
    detectTargetType = detectTargetType1;
    if (boxCollider) boxCollider->size = size;
    GetTransform()->SetLocalPosition({localPos.x, localPos.y, 0});
    GetGameObject()->SetActive(false);
    GetGameObject()->SetLayer(layer);
}

void HeroColliderInfrontOfBody::StartDetect() {
    isDetecting = true;
    GetGameObject()->SetActive(true);
}

void HeroColliderInfrontOfBody::StopDetect() {
    isDetecting = false;
    GetGameObject()->SetActive(false);
}

RoleBase* HeroColliderInfrontOfBody::Accept(platform::Collider2D* other) const {
    if (!isDetecting || !other || !other->GetGameObject()) return nullptr;
    platform::GameObject* go = other->GetGameObject();
    // Evil looks for objects tagged Monster; any other camp value falls through to Hero.
    const char* tag = detectTargetType == CampEnum::Evil ? "Monster" : "Hero";
    if (!go->CompareTag(tag)) return nullptr;
    // A tagged object without a RoleBase gives null, and the callbacks then stay silent.
    return go->GetComponent<RoleBase>();
}

void HeroColliderInfrontOfBody::OnTriggerEnter2D(platform::Collider2D* other) {
    if (RoleBase* role = Accept(other)) onCollilderEnterMonster.Invoke(role);
}

void HeroColliderInfrontOfBody::OnTriggerStay2D(platform::Collider2D* other) {
    if (RoleBase* role = Accept(other)) onCollilderStayMonster.Invoke(role);
}

}  // namespace game
