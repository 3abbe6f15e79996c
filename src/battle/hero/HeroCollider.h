#pragma once
// The hero's body width, from the box collider on the same object.
#include "platform/physics/Collider2D.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace game {

class HeroCollider : public platform::Component {
public:
    float colliderHalfWidth = 0;

    HeroCollider() { SetWantsUpdate(false); }

protected:
    void Awake() override {
        if (auto* box = GetGameObject()->GetComponent<platform::BoxCollider2D>()) colliderHalfWidth = box->size.x / 2;
    }
};

}  // namespace game
