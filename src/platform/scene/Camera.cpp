#include "platform/scene/Camera.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace platform {

float Camera::Aspect() const {
    if (aspect_ > 0) return aspect_;
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

float Camera::PixelsPerUnit() const {
    return orthographicSize_ > 0 ? static_cast<float>(Screen::Height()) / (2 * orthographicSize_) : 1.0f;
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 c = GetTransform()->Position();
    float ppu = PixelsPerUnit();
    return {Screen::Width() * 0.5f + (world.x - c.x) * ppu, Screen::Height() * 0.5f + (world.y - c.y) * ppu};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    Vec3 c = GetTransform()->Position();
    float ppu = PixelsPerUnit();
    return {c.x + (screen.x - Screen::Width() * 0.5f) / ppu, c.y + (screen.y - Screen::Height() * 0.5f) / ppu, 0};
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
