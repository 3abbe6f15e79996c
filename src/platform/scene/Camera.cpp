#include "platform/scene/Camera.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace platform {

float Camera::Aspect() const {
    if (aspect_ > 0) return aspect_;
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

Camera* Camera::Main() {
    for (GameObject* root : Engine::Current().AllRoots())
        for (Camera* c : root->GetComponentsInChildren<Camera>())
            if (c->IsActiveAndEnabled() && c->GetGameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

Camera* Camera::CreateMain() {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    return go->AddComponent<Camera>();
}

}  // namespace platform
