#pragma once
// The registry of flying sword winds, driven once per frame.
#include <vector>

#include "foundation/CoreEnums.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}

namespace game {

class FlyProp;

class FlyPropMgr : public platform::Component {
public:
    static inline FlyPropMgr* instance = nullptr;

    std::vector<platform::Ref<FlyProp>> curFlyPropList;

    FlyProp* RegisterFlyProp(float flySpeed, bool isFlipx, platform::Vec3 startPos, CampEnum detectTargetType1,
                             platform::GameObject* registerTarget, float maxFlyDistance);
    void RemoveRegisterFlyProp(FlyProp* flyProp);

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    void Update() override;

private:
    // The per-frame walk goes over a copy; props that stop during it are noted and skipped.
    std::vector<platform::Ref<FlyProp>> walkSnapshot_;
    std::vector<const FlyProp*> leftDuringWalk_;
    bool walking_ = false;
};

}  // namespace game
