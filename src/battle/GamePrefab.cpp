#include "battle/GamePrefab.h"

#include "framework/ResourceUtil.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

namespace game {

void GamePrefab::Awake() {
    instance = this;
    if (!BoxColliderInfrontOfBody)
        BoxColliderInfrontOfBody = ResourceUtil::Load<platform::TemplateAsset>(kBoxColliderInfrontOfBodyPath);
}

namespace {
// A trigger box; the role that instantiates it sizes and places it in front of its body and adds
// the component that listens to it.
REGISTER_TEMPLATE(GamePrefab::kBoxColliderInfrontOfBodyPath, false, [](platform::GameObject& root) {
    root.AddComponent<platform::BoxCollider2D>()->isTrigger = true;
});
}  // namespace
}  // namespace game
