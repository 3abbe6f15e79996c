/*
 * Shows damage and heal numbers that move, fade and return to a pool. A play first kills the
 * previous play's tweens and restores the colours saved in Awake, then sets text and position and
 * starts the new tweens. The movement tween owns the ending: its completion calls BackToPool, so
 * the fades are timed to finish with it. Damage kinds share one play method and vary it through
 * RestoreColors, FadeOut and PlayScale.
 */
#include "battle/effect/GameEffectJumpNum.h"

#include <typeindex>

#include "foundation/StringFormat.h"
#include "framework/ObjMgr.h"
#include "platform/core/Random.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace game {

using platform::Tweens::Fade;
using platform::Tweens::Scale;

void GameEffectNumBase::KillTweens() {
    for (platform::TweenHandle& t : tweens_) {
        t.Kill();
        t = {};
    }
}

// Reuses the first slot whose tween is no longer active. An arrow number fills all four at the
// start (two fades, growth, jump), so its settling step has only the growth's slot to go into.
// With no free slot the tween still runs, but KillTweens cannot reach it.
platform::TweenHandle GameEffectNumBase::Track(platform::TweenHandle tween) {
    for (platform::TweenHandle& slot : tweens_) {
        if (!slot.IsActive()) {
            slot = tween;
            break;
        }
    }
    return tween;
}

void GameEffectNumBase::BackToPool() {
    // typeid on the object gives its concrete class, so the two empty arrow subclasses go back to
    // separate pools.
    if (ObjMgr::instance) ObjMgr::instance->Free(std::type_index(typeid(*this)), GetGameObject());
}

void GameEffectJumpDamageNumBase::PlayGameEffect(platform::Vec3 pos, bool isFlipX, const std::string& str) {
    // Must come before the colours are restored, or a running fade would overwrite them.
    KillTweens();
    RestoreColors();
    if (platform::TextMesh* text = numberText.Get()) text->text = str;
    platform::Transform* t = GetTransform();
    t->SetLocalScale({0.4f, 0.4f, 0});
    t->SetPosition({pos.x, pos.y + 1, pos.z});
    const float offset = isFlipX ? platform::Random::Range(0.5f, 1.0f) : platform::Random::Range(-1.0f, -0.5f);
    // 0.25 + 0.15 s matches the 0.4 s jump, so the number is fully transparent when it is pooled.
    FadeOut(0.25f, 0.15f);
    PlayScale();
    // Read after SetPosition, because the jump's target is relative to the new place.
    const platform::Vec3 local = t->LocalPosition();
    Track(platform::Tweens::LocalJump(t, {local.x + offset, local.y + 1, local.z}, 0.4f, 1, 0.4f)
              .OnComplete([this] { BackToPool(); }));
}

void GameEffectJumpDamageNumBase::FadeOut(float delay, float duration) {
    if (platform::TextMesh* text = numberText.Get()) Track(Fade(text, text, 0, duration).SetDelay(delay));
}

void GameEffectJumpDamageNumBase::PlayScale() {
    platform::Transform* t = GetTransform();
    Track(Scale(t, 1.3f, 0.07f).OnComplete([this, t] { Track(Scale(t, 1.0f, 0.13f)); }));
}

// Runs before any fade, so the saved colour still has the template's alpha.
void GameEffectJumpNormalDamgeNum::Awake() {
    if (numberText) originColor = numberText->color;
}

void GameEffectJumpNormalDamgeNum::RestoreColors() {
    if (numberText) numberText->color = originColor;
}

void GameEffectJumpCritDamageNum::Awake() {
    if (numberText) originColor = numberText->color;
}

void GameEffectJumpCritDamageNum::RestoreColors() {
    if (numberText) numberText->color = originColor;
}

// Grows from 0.4 to 0.8 and stays there, with no settling step.
void GameEffectJumpCritDamageNum::PlayScale() { Track(Scale(GetTransform(), 0.8f, 0.12f)); }

void GameEffectJumpArrowDamageNumBase::Awake() {
    if (numberText) numberTextOriginColor = numberText->color;
    if (arrow) arrowOriginColor = arrow->color;
}

void GameEffectJumpArrowDamageNumBase::RestoreColors() {
    if (numberText) numberText->color = numberTextOriginColor;
    if (arrow) arrow->color = arrowOriginColor;
}

void GameEffectJumpArrowDamageNumBase::FadeOut(float delay, float duration) {
    GameEffectJumpDamageNumBase::FadeOut(delay, duration);
    if (platform::SpriteRenderer* a = arrow.Get()) Track(Fade(a, a, 0, duration).SetDelay(delay));
}

void GameEffectTreatNum::Awake() {
    if (numberText) originColor = numberText->color;
}

void GameEffectTreatNum::PlayGameEffect(platform::Vec3 pos, int num) {
    KillTweens();
    platform::TextMesh* text = numberText.Get();
    if (text) {
        text->text = Format("+{0}", {std::to_string(num)});
        text->color = originColor;
    }
    platform::Transform* t = GetTransform();
    t->SetPosition({pos.x, pos.y + 0.5f, pos.z});
    // The fade ends at 0.2 + 0.3 = 0.5 s, together with the rise that pools the number.
    if (text) Track(Fade(text, text, 0, 0.3f).SetDelay(0.2f));
    Track(platform::Tweens::LocalMoveY(t, t->LocalPosition().y + 1, 0.5f).OnComplete([this] { BackToPool(); }));
}

}  // namespace game
