#pragma once
// The bullet of every ranged attack: a tween on the tween drive carries it a little beyond its
// maximum distance. The templates "Prefab/Bullet/<name>" carry it.
#include "battle/skill/BulletBase.h"
#include "platform/scene/Wait.h"
#include "platform/tween/Tween.h"

namespace game {

class NormalBullet : public BulletBase {
public:
    platform::TweenHandle tweener;

    void StartFly() override;
    void Stop() override;

private:
    void ReachMaxDistance();
    platform::WaitHandle refusedFlight_;
};

}  // namespace game
