#include "battle/FlyPropMgr.h"

#include <algorithm>

#include "battle/skill/FlyProp.h"
#include "platform/scene/GameObject.h"

namespace game {

FlyProp* FlyPropMgr::RegisterFlyProp(float flySpeed, bool isFlipx, platform::Vec3 startPos, CampEnum detectTargetType1,
                                     platform::GameObject* registerTarget, float maxFlyDistance) {
    if (!registerTarget) return nullptr;
    auto* flyProp = registerTarget->AddComponent<FlyProp>();
    flyProp->UpdateData(flySpeed, isFlipx, detectTargetType1, startPos, maxFlyDistance);
    curFlyPropList.emplace_back(flyProp);
    return flyProp;
}

void FlyPropMgr::RemoveRegisterFlyProp(FlyProp* flyProp) {
    std::erase_if(curFlyPropList, [flyProp](const platform::Ref<FlyProp>& r) { return r.Get() == flyProp; });
}

void FlyPropMgr::Update() {
    // Last first: a fly prop may stop, and so leave the list, during its own step.
    for (size_t i = curFlyPropList.size(); i-- > 0;) {
        if (i >= curFlyPropList.size()) continue;
        FlyProp* flyProp = curFlyPropList[i].Get();
        if (!flyProp) {
            // Gone with its skill's object without a Stop.
            curFlyPropList.erase(curFlyPropList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        flyProp->CustomUpdate();
    }
}

}  // namespace game
