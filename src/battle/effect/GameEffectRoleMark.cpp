/*
 * Runs two pooled marks, stars above a role and a burst for equipment, and builds the templates
 * they are created from. Playing a mark places it, restarts its particles and schedules Stop; Stop
 * returns it to the pool of its type. The playing_ flag lets the timer and an outside caller both
 * use Stop while the object is freed once per play. The registrations at the bottom tie each type
 * and its template to the same path constant.
 */
#include "battle/effect/GameEffectRoleMark.h"

#include "battle/effect/EffectLooks.h"
#include "data/config/PrefabPathConfig.h"
#include "framework/DelayUtil.h"
#include "framework/ObjMgr.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"

namespace game {

void GameEffectDizzyOverHeadStar::PlayGameEffect(platform::Vec3 pos, float duration) {
    // Stop switched the animator off before pooling, so a reused mark has to switch it on again.
    if (platform::Animator* a = animator.Get()) a->SetEnabled(true);
    GetTransform()->SetPosition(pos);
    playing_ = true;
    // A replay before the old wait ends must cancel it, or the old wait would stop the new play
    // too early.
    StopWait(stopWait_);
    stopWait_ = DelayUtil::DelayToDo(this, duration, [this] { Stop(); });
    effect_looks::ReplayParticles(GetGameObject());
}

// Safe to call twice in one play: the second call finds the flag cleared. Stopping the wait
// matters when the call comes from outside, since the timer could otherwise end a later play of
// the same pooled object.
void GameEffectDizzyOverHeadStar::Stop() {
    if (!playing_) return;
    playing_ = false;
    StopWait(stopWait_);
    if (platform::Animator* a = animator.Get()) a->SetEnabled(false);
    if (!effect_looks::Gone(this) && ObjMgr::instance) ObjMgr::instance->Free<GameEffectDizzyOverHeadStar>(GetGameObject());
}

void GameEffectEnhanceEq::PlayGameEffect(platform::Vec3 pos) {
    GetTransform()->SetPosition(pos);
    if (particleSystem1) effect_looks::ReplayParticles(particleSystem1->GetGameObject());
    playing_ = true;
    StopWait(stopWait_);
    // The burst has a fixed length of 1 s, where the stars take theirs from the caller.
    stopWait_ = DelayUtil::DelayToDo(this, 1, [this] { Stop(); });
}

void GameEffectEnhanceEq::Stop() {
    if (!playing_) return;
    playing_ = false;
    StopWait(stopWait_);
    if (!effect_looks::Gone(this) && ObjMgr::instance) ObjMgr::instance->Free<GameEffectEnhanceEq>(GetGameObject());
}

namespace {

// The constants exist for their initialisers, which add the type's path during static
// initialisation, ahead of any play.
const bool starsInTable =
    ObjMgr::CheckAndAddObjType2Path<GameEffectDizzyOverHeadStar>(PrefabPathConfig::ROLE_BE_DIZZY_OVER_HEAD_STAR);
const bool burstInTable =
    ObjMgr::CheckAndAddObjType2Path<GameEffectEnhanceEq>(PrefabPathConfig::ENERGY_NOVA_MUZZLE_SMALL_BLUE);

// Three yellow stars in a row with a few sparks drifting off them.
REGISTER_TEMPLATE(PrefabPathConfig::ROLE_BE_DIZZY_OVER_HEAD_STAR, false, [](platform::GameObject& root) {
    for (int i = 0; i < 3; ++i) {
        platform::GameObject* star = platform::GameObject::Create("star" + std::to_string(i + 1), root.GetTransform());
        // Places the stars at x = -0.22, 0 and 0.22, with the middle one raised by 0.06.
        star->GetTransform()->SetLocalPosition({-0.22f + 0.22f * static_cast<float>(i), i == 1 ? 0.06f : 0, 0});
        star->GetTransform()->SetLocalEulerZ(45);
        effect_looks::AddShape(*star, "DizzyStar", {1, 0.9f, 0.2f, 1}, 18, 18);
    }
    effect_looks::AddBurst(root, {{1, 0.95f, 0.5f, 1}, 0, 8, true, 0.5f, 0.3f, 0.05f});
    auto* animator = root.AddComponent<platform::Animator>();
    animator->Play("DizzyOverHeadStar");
    // Hands the animator to the component; PlayGameEffect and Stop skip the switching when this
    // reference is empty.
    root.AddComponent<GameEffectDizzyOverHeadStar>()->animator = animator;
});

// The enhance screen's blue burst, drawn over the windows.
REGISTER_TEMPLATE(PrefabPathConfig::ENERGY_NOVA_MUZZLE_SMALL_BLUE, false, [](platform::GameObject& root) {
    auto* ps = effect_looks::AddBurst(root, {{0.35f, 0.7f, 1, 1}, 30, 0, false, 0.6f, 3, 0.14f});
    ps->sortingLayerName = "WindowEffect";
    // Without this reference PlayGameEffect would place the mark and time it but restart no
    // particles.
    root.AddComponent<GameEffectEnhanceEq>()->particleSystem1 = ps;
});

}  // namespace
}  // namespace game
