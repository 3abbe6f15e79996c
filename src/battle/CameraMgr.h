#pragma once
// The battle's three cameras and how they follow the hero. The manager's own object is the
// cameras' rig: the follow moves it, and the cameras sit under it at the origin, so that the
// camera shake, which moves the main camera's local position, never reaches the position the
// follow and the background read.

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace platform {
class Camera;
}

namespace game {

class CameraMgr : public platform::Component {
public:
    static inline CameraMgr* instance = nullptr;

    CameraMgr() { SetWantsUpdate(false); }

    platform::Ref<platform::Camera> mainCamera;
    platform::Ref<platform::Camera> UICamera;
    platform::Ref<platform::Camera> TopCamera;
    float lastX = 0;

    // Hands the top camera to the window canvas.
    void Init();
    // Called by the hero in every frame it moves.
    void OnHeroMove(platform::Vec3 heroPos);
    // 7.5 world units across whatever the screen's shape.
    void ResetCamera();
    void SetUiCameraPosToTopCamera();

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace game
