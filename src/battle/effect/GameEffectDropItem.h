#pragma once
// Item icons that jump out of a point and bounce once: then fade (a kill's reward) or fly off
// towards the camera. The icons come from the item-sprite pool and go back when their own chain
// ends; the effect goes back after a scaled wait, or at a scene switch that cancelled it.
#include <vector>

#include "battle/effect/GameEffectBase.h"
#include "platform/core/Object.h"
#include "platform/scene/Wait.h"
#include "platform/tween/Sequence.h"

namespace platform {
class GameObject;
class SpriteRenderer;
}  // namespace platform

namespace game {

// What both drops share: the icons out, their chains and the effect's own return.
class GameEffectDropBase : public GameEffectBase {
public:
    platform::Vec3 startPos{};

    GameEffectDropBase() { SetWantsUpdate(false); }
    // Icons and effect straight back to their pools; nothing when already back.
    void Recover();
    bool IsPlaying() const { return playing_; }

protected:
    void OnDestroy() override;
    // A fresh icon under the effect, showing one of the ids, opaque.
    platform::GameObject* TakeIcon(const std::vector<int>& fallItemIdList, platform::SpriteRenderer*& sprite);
    void FreeIcon(platform::GameObject* icon);
    void Begin(float lifetime);

    struct Icon {
        platform::Ref<platform::GameObject> go;
        platform::Sequence chain;
    };
    std::vector<Icon> icons_;

private:
    platform::WaitHandle release_;
    bool playing_ = false;
    virtual void FreeSelf() = 0;
};

class GameEffectDropAndFadeOutItem : public GameEffectDropBase {
public:
    Action complete;

    using GameEffectBase::PlayGameEffect;
    void PlayEffect(platform::Vec3 pos, platform::Vec2 size, const std::vector<int>& fallItemIdList, float scale,
                    Action complete1);
    void DoDrop(platform::GameObject* item, platform::SpriteRenderer* sprite, int index, platform::Vec3 scale);

private:
    void FreeSelf() override;
};

class GameEffectDropAndFlyItem : public GameEffectDropBase {
public:
    platform::Vec3 v3ToZero{};
    int totalItemNum = 0;

    using GameEffectBase::PlayGameEffect;
    void PlayEffect(platform::Vec3 pos, platform::Vec2 size, const std::vector<int>& fallItemIdList,
                    platform::Vec3 v3ToZero1, float scale, Action complete);
    void DoDrop(platform::GameObject* item, int index, platform::Vec3 localScale);
    platform::WaitHandle DelayFlyToTargetPos(float delayTime, Action callBack);

private:
    void FreeSelf() override;
};

}  // namespace game
