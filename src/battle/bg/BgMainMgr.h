#pragma once
// The root of a chapter background: lays out the road and the scenery layers when the battle
// starts and hands them every camera move. At home the background stays as its template is.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace game {

class BgFollow;

class BgMainMgr : public platform::Component {
public:
    static inline BgMainMgr* instance = nullptr;

    BgMainMgr() { SetWantsUpdate(false); }

    std::vector<platform::Ref<BgFollow>> bgFollows;
    // What the camera said last, and how far it has scrolled since the battle started.
    platform::Vec3 cameraPos{};
    float cameraMoved = 0;

    void InitInGameScene();
    void InitInHomeScene() {}
    void OnCameraMove(platform::Vec3 pos, float offest);

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace game
