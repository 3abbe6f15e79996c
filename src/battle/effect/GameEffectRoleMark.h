#pragma once
// Pooled marks by effect type: the stars over a stunned role (a child of the role, for the
// control's duration) and the burst of an enhanced piece of equipment (1 s, under the facade).
#include "battle/effect/GameEffectBase.h"
#include "platform/core/Object.h"
#include "platform/scene/Wait.h"

namespace platform {
class Animator;
class ParticleSystem;
}  // namespace platform

namespace game {

class GameEffectDizzyOverHeadStar : public GameEffectBase {
public:
    platform::Ref<platform::Animator> animator;

    GameEffectDizzyOverHeadStar() { SetWantsUpdate(false); }
    using GameEffectBase::PlayGameEffect;
    void PlayGameEffect(platform::Vec3 pos, float duration);
    // Animator off and back to the type pool; nothing when this play has already ended.
    void Stop() override;

private:
    platform::WaitHandle stopWait_;
    bool playing_ = false;
};

class GameEffectEnhanceEq : public GameEffectBase {
public:
    platform::Ref<platform::ParticleSystem> particleSystem1;

    GameEffectEnhanceEq() { SetWantsUpdate(false); }
    using GameEffectBase::PlayGameEffect;
    void PlayGameEffect(platform::Vec3 pos);
    void Stop() override;

private:
    platform::WaitHandle stopWait_;
    bool playing_ = false;
};

}  // namespace game
