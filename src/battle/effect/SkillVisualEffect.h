#pragma once
// Skill visuals ("Prefab/SkillVisualEffect/SkillEffect_" + name): played from a request, ended
// after the request's duration or by their owner's Stop, and then destroyed, never pooled again.
// Owners keep them by Ref: a visual that went with its role reads as null, so a late Stop does
// nothing.
#include <functional>
#include <string>

#include "data/config/SkillVisualEffectData.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/Wait.h"

namespace platform {
class Animator;
class ParticleSystem;
}  // namespace platform

namespace game {

class SkillVisualEffectBase : public platform::Component {
public:
    using Action = std::function<void()>;

    std::string key;
    SkillVisualEffectData data;
    // The delayed call started on this object: its end, or the particle variant's late removal.
    platform::WaitHandle delayCall;

    // Keeps the key only; the position and facing are not applied.
    virtual void Play(platform::Vec3 pos, const std::string& key1, bool isFaceRight);
    virtual void Play(const SkillVisualEffectData& data1);
    virtual void FaceLeft() {}
    // Cancels the pending call and destroys the visual.
    virtual void Recovery();

    void Stop() { Recovery(); }
    void DelayDo(float delayTime, Action complete);

protected:
    SkillVisualEffectBase() { SetWantsUpdate(false); }
    // This copy is already on its way out with its object (or its role).
    bool Gone() const;
};

// Driven by an animator: turned by its x scale, placed after the request's callback.
class SkillVisualEffectAnimBase : public SkillVisualEffectBase {
public:
    platform::Ref<platform::Animator> animator;

    using SkillVisualEffectBase::Play;
    void Play(const SkillVisualEffectData& data1) override;
    void FaceLeft() override;
};

// Driven by a particle system: never turned; stopping lets the particles out live 1 s.
class SkillVisualEffectFxBase : public SkillVisualEffectBase {
public:
    platform::Ref<platform::ParticleSystem> fx;

    using SkillVisualEffectBase::Play;
    void Play(const SkillVisualEffectData& data1) override;
    void Recovery() override;

private:
    bool ending_ = false;
};

}  // namespace game
