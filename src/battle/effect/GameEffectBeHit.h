#pragma once
// Hit effects. The built-in sparks (two kinds and a sharp one) come from type pools and go back
// on the time manager's clock; the hit's own effect, named by the skill, comes from a key pool
// ("Prefab/GameEffect/BeHitEffect/" + name) and goes back after its template's duration.
#include <cstdint>
#include <string>

#include "battle/effect/GameEffectBase.h"
#include "platform/core/Object.h"
#include "platform/scene/Wait.h"

namespace platform {
class ParticleSystem;
}

namespace game {

class RoleBase;

// Where a hit shows on a role: its centre marker, or its own position when it has none.
platform::Vec3 BeHitCenterOf(const RoleBase& role);

// What the three kinds of built-in sparks share: the burst at the point, the release wait.
class GameEffectBeHitSparksBase : public GameEffectBase {
public:
    platform::Ref<platform::ParticleSystem> fx;

    using GameEffectBase::PlayGameEffect;
    void PlayGameEffect(platform::Vec3 pos, Action complete) override;
    // Back to the type pool now; a release still pending for this play is dropped.
    void Recover();
    // Seconds on the time manager's scaled clock before the copy goes back.
    virtual float ReleaseDelay() const = 0;

private:
    // Each play and each return counts up, so a release of an older play cannot free a later one.
    uint64_t playSerial_ = 0;
    uint64_t releaseSerial_ = 0;        // the play the pending release belongs to
    platform::WaitHandle releaseWait_;  // that release on the time manager
};

class GameEffectBeHit1 : public GameEffectBeHitSparksBase {
public:
    float ReleaseDelay() const override { return 0.5f; }
};

class GameEffectBeHit2 : public GameEffectBeHitSparksBase {
public:
    float ReleaseDelay() const override { return 0.5f; }
};

class BeHitSharpEffect : public GameEffectBeHitSparksBase {
public:
    float ReleaseDelay() const override { return 1; }
};

// The hit's own effect: placed on the target's centre, turned by the target's camp.
class GameEffectBeHitBase : public GameEffectBase {
public:
    // The hit effect named n is the template kTemplateFolder + n.
    static inline const std::string kTemplateFolder = "Prefab/GameEffect/BeHitEffect/";

    float duration = 1;
    std::string key;

    using GameEffectBase::PlayGameEffect;
    void PlayGameEffect(const HitData& hitData) override;
    // Back to the key pool `key`.
    void Stop() override;

private:
    platform::WaitHandle stopWait_;
};

// A hit effect with an animator on its object, evaluated once when placed.
class GameEffectBeHitAnim : public GameEffectBeHitBase {
public:
    using GameEffectBeHitBase::PlayGameEffect;
    void PlayGameEffect(const HitData& hitData) override;
};

}  // namespace game
