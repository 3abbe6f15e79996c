#pragma once
// The bullet of every ranged attack: a tween on the tween drive carries it a little beyond its
// maximum distance, held while the game is paused. The templates "Prefab/Bullet/<name>" carry it.
#include "battle/skill/BulletBase.h"
#include "platform/scene/Wait.h"
#include "platform/tween/Tween.h"

namespace game {

class NormalBullet : public BulletBase {
public:
    NormalBullet() { SetWantsUpdate(true); }

    platform::TweenHandle tweener;

    void StartFly() override;
    void Stop() override;

protected:
    // The tween drive runs on unscaled time; the flight follows the game's time scale instead.
    void Update() override;

private:
    void ReachMaxDistance();
    platform::WaitHandle refusedFlight_;
};

}  // namespace game
