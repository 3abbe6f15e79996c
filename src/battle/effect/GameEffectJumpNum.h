#pragma once
// The numbers over roles: four jumping damage numbers (normal, critical, and the two with an
// arrow for suppression) and the rising heal number. Each keeps its template's colours from
// creation and starts every play from them, and goes back to its type pool when its move ends.
// Their tweens run on the tween drive's unscaled time, so a number ends on time even while the
// game is paused (the pause, revive, boss and win windows).
#include <array>
#include <string>

#include "battle/effect/GameEffectBase.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace platform {
class SpriteRenderer;
class TextMesh;
}  // namespace platform

namespace game {

// What every number shares: the tweens of one play, dropped when a new play starts, and the way
// back to its own type pool.
class GameEffectNumBase : public GameEffectBase {
protected:
    void KillTweens();
    // Keeps a tween of this play (at most kMaxTweens at once).
    platform::TweenHandle Track(platform::TweenHandle tween);
    void BackToPool();

private:
    static constexpr size_t kMaxTweens = 4;
    std::array<platform::TweenHandle, kMaxTweens> tweens_{};
};

// The jump shared by the four damage numbers; each kind adds its colours and its scale step.
class GameEffectJumpDamageNumBase : public GameEffectNumBase {
public:
    platform::Ref<platform::TextMesh> numberText;

    using GameEffectBase::PlayGameEffect;
    void PlayGameEffect(platform::Vec3 pos, bool isFlipX, const std::string& str);

protected:
    virtual void RestoreColors() = 0;
    // The text fades; the arrow kinds fade their arrow with it.
    virtual void FadeOut(float delay, float duration);
    // Grows to 1.3 and settles at 1; the critical number differs.
    virtual void PlayScale();
};

class GameEffectJumpNormalDamgeNum : public GameEffectJumpDamageNumBase {
public:
    platform::Color originColor;

protected:
    void Awake() override;
    void RestoreColors() override;
};

class GameEffectJumpCritDamageNum : public GameEffectJumpDamageNumBase {
public:
    platform::Color originColor;

protected:
    void Awake() override;
    void RestoreColors() override;
    void PlayScale() override;
};

// A number with an arrow: up for a suppressing hit, down for a suppressed one.
class GameEffectJumpArrowDamageNumBase : public GameEffectJumpDamageNumBase {
public:
    platform::Ref<platform::SpriteRenderer> arrow;
    platform::Color numberTextOriginColor;
    platform::Color arrowOriginColor;

protected:
    void Awake() override;
    void RestoreColors() override;
    void FadeOut(float delay, float duration) override;
};

class GameEffectJumpSuppressDamageNum : public GameEffectJumpArrowDamageNumBase {};

class GameEffectJumpBeSuppressDamageNum : public GameEffectJumpArrowDamageNumBase {};

// The heal number: "+n" rising and fading.
class GameEffectTreatNum : public GameEffectNumBase {
public:
    platform::Ref<platform::TextMesh> numberText;
    platform::Color originColor;

    using GameEffectBase::PlayGameEffect;
    void PlayGameEffect(platform::Vec3 pos, int num);

protected:
    void Awake() override;
};

}  // namespace game
