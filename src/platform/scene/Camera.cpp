/*
 * Converts between world and screen points for an orthographic camera and finds the cameras in
 * use. A camera joins the engine's list in its constructor, not when enabled, so readers check its
 * state each time.
 */
#include "platform/scene/Camera.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace platform {

Camera::Camera() {
    SetWantsUpdate(false);
    if (Engine* e = Engine::TryCurrent()) e->Service<CameraList>().Add(this);
}

void CameraList::Live(std::vector<Camera*>& out) {
    out.clear();
    // Dead entries go first, so the loop below can use Get() without a null check.
    std::erase_if(list_, [](const Ref<Camera>& c) { return c.IsNull(); });
    for (auto& ref : list_)
        if (Camera* c = ref.Get(); c->IsActiveAndEnabled() && !c->IsDestroying()) out.push_back(c);
}

float Camera::Aspect() const {
    if (aspect_ > 0) return aspect_;
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

float Camera::PixelsPerUnit() const {
    // The orthographic size is half the visible height: size 5 on a screen 1000 high gives 1000 /
    // 10 = 100. The fallback of 1 keeps ScreenToWorldPoint from dividing by zero.
    return orthographicSize_ > 0 ? static_cast<float>(Screen::Height()) / (2 * orthographicSize_) : 1.0f;
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 c = GetTransform()->Position();
    float ppu = PixelsPerUnit();
    return {Screen::Width() * 0.5f + (world.x - c.x) * ppu, Screen::Height() * 0.5f + (world.y - c.y) * ppu};
}

// Undoes WorldToScreenPoint for x and y; the depth is lost, so z comes back as 0.
Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    Vec3 c = GetTransform()->Position();
    float ppu = PixelsPerUnit();
    return {c.x + (screen.x - Screen::Width() * 0.5f) / ppu, c.y + (screen.y - Screen::Height() * 0.5f) / ppu, 0};
}

Camera* Camera::Main() {
    // Nearly always one camera is tagged; only several need the tree's order to pick one.
    Camera* found = nullptr;
    int count = 0;
    // Dead entries are not erased here, hence the null check.
    for (auto& ref : Engine::Current().Service<CameraList>().list_)
        if (Camera* c = ref.Get(); c && c->IsActiveAndEnabled() && !c->IsDestroying() && c->GetGameObject()->CompareTag("MainCamera")) {
            found = c;
            ++count;
        }
    if (count <= 1) return found;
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
