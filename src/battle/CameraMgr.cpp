/*
 * Moves the camera rig along x behind the hero and passes each step on to the background.
 * OnHeroMove reads the rig's own position, so its result depends on where the last call left it.
 */
#include "battle/CameraMgr.h"

#include "battle/bg/BgMainMgr.h"
#include "framework/WindowMgr.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

void CameraMgr::Init() {
    if (WindowMgr::instance) WindowMgr::instance->ResetCamera(TopCamera.Get());
}

void CameraMgr::OnHeroMove(platform::Vec3 heroPos) {
    platform::Vec3 self = GetTransform()->Position();
    float camX = self.x;
    // The dead zone runs from 2.5 to 2 units left of the camera. With the camera at 10, a hero at
    // 8.3 moves it to 10.3, and one at 7 moves it to 9.5.
    float lead;
    // Strict on both sides: a hero exactly on either edge of the dead zone moves nothing.
    if (heroPos.x > camX - 2) lead = 2;
    else if (heroPos.x < camX - 2.5f) lead = 2.5f;
    else return;
    float newX = heroPos.x + lead;
    GetTransform()->SetPosition({newX, self.y, -10});
    // lastX starts at 0, so the first delta is measured from there.
    float delta = newX - lastX;
    lastX = newX;
    if (BgMainMgr::instance) BgMainMgr::instance->OnCameraMove(GetTransform()->Position(), delta);
}

void CameraMgr::ResetCamera() {
    platform::Camera* main = platform::Camera::Main();
    if (!main) return;
    // Orthographic size is half the view's height: at aspect 0.5 the view is 7.5 / 0.5 = 15 units
    // tall, so the size is 7.5.
    float size = 7.5f / main->Aspect() * 0.5f;
    for (auto* ref : {&mainCamera, &UICamera, &TopCamera})
        if (auto* c = ref->Get()) c->SetOrthographicSize(size);
}

void CameraMgr::SetUiCameraPosToTopCamera() {
    auto* ui = UICamera.Get();
    auto* top = TopCamera.Get();
    if (ui && top) ui->GetTransform()->SetPosition(top->GetTransform()->Position());
}

}  // namespace game
