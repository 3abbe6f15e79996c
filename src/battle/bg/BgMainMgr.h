#pragma once
// The battle background's driver: built when the battle starts, scrolled by the camera.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace game {

class BgMainMgr : public platform::Component {
public:
    static inline BgMainMgr* instance = nullptr;

    BgMainMgr() { SetWantsUpdate(false); }

    platform::Vec3 cameraPos{};
    float cameraMoved = 0;  // sum of the camera's moves since the battle started

    void InitInGameScene() {}
    void OnCameraMove(platform::Vec3 cameraPos1, float delta) {
        cameraPos = cameraPos1;
        cameraMoved += delta;
    }

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace game
