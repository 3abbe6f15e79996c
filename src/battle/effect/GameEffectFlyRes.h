#pragma once
// Reward icons flying to a point: n coins one after another, a burst of resources behind an
// input mask, and fourteen icons along preset curves. Each play is a fresh copy of its template
// and destroys itself at its end step.
#include <memory>
#include <vector>

#include "battle/effect/GameEffectBase.h"
#include "platform/core/Object.h"
#include "platform/scene/Wait.h"

namespace platform {
class GameObject;
class SpriteRenderer;
struct Sprite;
}  // namespace platform

namespace game {

class FlyCoinEffect : public GameEffectBase {
public:
    platform::Ref<platform::GameObject> coinPrefab;
    platform::Vec3 originScale{0.6f, 0.6f, 0.6f};

    FlyCoinEffect() { SetWantsUpdate(false); }
    using GameEffectBase::PlayGameEffect;
    void PlayGameEffect(platform::Vec3 pos, std::shared_ptr<const platform::Sprite> sprite, int num,
                        platform::Vec3 fromPos, Action complete, Action eachComplete);
    const std::vector<platform::Ref<platform::GameObject>>& Coins() const { return coins_; }

private:
    std::vector<platform::Ref<platform::GameObject>> coins_;
};

class FlyManyResEffect : public GameEffectBase {
public:
    static constexpr int kMaxFlying = 31;
    std::vector<platform::Ref<platform::SpriteRenderer>> resList;
    platform::Ref<platform::SpriteRenderer> lightImg;
    platform::Ref<platform::SpriteRenderer> lightBg;

    FlyManyResEffect() { SetWantsUpdate(false); }
    using GameEffectBase::PlayGameEffect;
    void playManyResEffect(platform::Vec3 pos, Action complete, Action eachComplete);
    // The sprites of the last play in their flight order.
    const std::vector<platform::Ref<platform::SpriteRenderer>>& Flying() const { return flying_; }

protected:
    // A copy destroyed before its end step must not leave the screen blocked.
    void OnDestroy() override;

private:
    std::vector<platform::Ref<platform::SpriteRenderer>> flying_;
    bool masking_ = false;
};

struct PreSetPath {
    platform::Vec3 path2{};
    platform::Vec3 path3{};
    platform::Vec3 initPosOffset{};
    PreSetPath(float initXCoorOffset, float initYCoorOffset, float offsetX1, float offsetY1, float offsetX2,
               float offsetY2)
        : path2{offsetX1, offsetY1, 0}, path3{offsetX2, offsetY2, 0}, initPosOffset{initXCoorOffset, initYCoorOffset, 0} {}
};

class FlyDiffResEffect : public GameEffectBase {
public:
    static const std::vector<PreSetPath>& paths();
    platform::Ref<platform::GameObject> coinPrefab;
    platform::Vec3 originCoinScale{1, 1, 1};
    float flySpeed = 2.5f;
    float effectTime = 0;

    FlyDiffResEffect() { SetWantsUpdate(false); }
    using GameEffectBase::PlayGameEffect;
    void PlayGameEffect(platform::Vec3 pos, std::shared_ptr<const platform::Sprite> sprite, float scale,
                        Action complete, Action eachComplete);
    // Ends a play whose end step a scene switch cancelled; its completion belonged to the old scene.
    void EndNow();
    const std::vector<platform::Ref<platform::GameObject>>& Coins() const { return coins_; }

protected:
    void OnDestroy() override;

private:
    std::vector<platform::Ref<platform::GameObject>> coins_;
    platform::WaitHandle end_;
};

}  // namespace game
