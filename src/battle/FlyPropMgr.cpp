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
    const size_t before = curFlyPropList.size();
    std::erase_if(curFlyPropList, [flyProp](const platform::Ref<FlyProp>& r) { return r.Get() == flyProp; });
    if (walking_ && curFlyPropList.size() != before) leftDuringWalk_.push_back(flyProp);
}

void FlyPropMgr::Update() {
    // Last first over a snapshot: a prop's step may stop it or others (its contact handlers run
    // skill code), and props registered meanwhile wait for the next frame.
    walkSnapshot_.assign(curFlyPropList.begin(), curFlyPropList.end());
    leftDuringWalk_.clear();
    walking_ = true;
    for (size_t i = walkSnapshot_.size(); i-- > 0;) {
        FlyProp* flyProp = walkSnapshot_[i].Get();
        if (!flyProp || std::find(leftDuringWalk_.begin(), leftDuringWalk_.end(), flyProp) != leftDuringWalk_.end())
            continue;
        flyProp->CustomUpdate();
    }
    walking_ = false;
    walkSnapshot_.clear();
    leftDuringWalk_.clear();
    // Props gone with their skill's object without a Stop.
    std::erase_if(curFlyPropList, [](const platform::Ref<FlyProp>& r) { return !r.Get(); });
}

}  // namespace game
