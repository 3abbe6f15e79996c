#pragma once
// The holder on a boss figure template ("Prefab/MonsterUI/" + icon): the figure's visual centre
// and its skeleton, whose colour can be faded. No behaviour of its own.
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace game {

class MonsterUI : public platform::Component {
public:
    MonsterUI() { SetWantsUpdate(false); }

    platform::Ref<platform::GameObject> centerPoint;
    platform::Ref<platform::SkeletonAnimation> ske;

    // The models whose monsters include a boss, each with its figure template.
    static const std::vector<std::string>& BossIcons();
};

}  // namespace game
