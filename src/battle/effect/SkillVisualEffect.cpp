/*
 * Plays and ends one-off skill visuals. Play stores the request, turns the visual if it faces
 * left, runs the request's action and starts the end wait; the variants then place the object and
 * restart their animator or particles. Recovery, reached from that wait or from Stop, destroys the
 * object, and the particle variant puts a second wait in between. Both waits share delayCall. The
 * tables at the end register a template per visual name.
 */
#include "battle/effect/SkillVisualEffect.h"

#include "battle/effect/EffectLooks.h"
#include "data/config/PrefabPathConfig.h"
#include "framework/DelayUtil.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"

namespace game {

bool SkillVisualEffectBase::Gone() const { return effect_looks::Gone(this); }

void SkillVisualEffectBase::Play(platform::Vec3, const std::string& key1, bool) { key = key1; }

void SkillVisualEffectBase::Play(const SkillVisualEffectData& data1) {
    data = data1;
    // Turning comes before the action, so the action receives a transform that already faces the
    // right way. FaceLeft is virtual and does nothing for particle visuals.
    if (!data1.isFaceRight) FaceLeft();
    if (data1.action) data1.action(*GetTransform());
    // A duration of 0 or less starts no wait, and the visual then stays until Stop. The call to
    // Recovery is virtual, so a particle visual ends through its own override.
    if (data1.duration > 0) delayCall = DelayUtil::DelayToDo(this, data1.duration, [this] { Recovery(); });
}

void SkillVisualEffectBase::Recovery() {
    if (Gone()) return;
    StopWait(delayCall);
    platform::Destroy(GetGameObject());
}

void SkillVisualEffectBase::DelayDo(float delayTime, Action complete) {
    delayCall = DelayUtil::DelayToDo(this, delayTime, std::move(complete));
}

void SkillVisualEffectAnimBase::Play(const SkillVisualEffectData& data1) {
    SkillVisualEffectBase::Play(data1);
    // Set after the base Play, so a position the action gave is replaced by data1.pos, while a
    // scale it set stays.
    GetTransform()->SetPosition(data1.pos);
    if (platform::Animator* a = animator.Get()) a->Evaluate(0);
}

// Flips the sign and keeps the width: an x scale of 1.5 becomes -1.5, and a second call would turn
// it back.
void SkillVisualEffectAnimBase::FaceLeft() {
    const platform::Vec3 s = GetTransform()->LocalScale();
    GetTransform()->SetLocalScale({-s.x, 1, 1});
}

void SkillVisualEffectFxBase::Play(const SkillVisualEffectData& data1) {
    SkillVisualEffectBase::Play(data1);
    GetTransform()->SetPosition(data1.pos);
    if (fx) effect_looks::ReplayParticles(fx->GetGameObject());
}

void SkillVisualEffectFxBase::Recovery() {
    // One removal per visual: later stops and a duration still to come change nothing.
    if (ending_ || Gone()) return;
    // Set before the second wait starts, so a Stop during the last second can't restart that wait
    // and put off the removal.
    ending_ = true;
    if (platform::ParticleSystem* ps = fx.Get()) ps->Stop();
    StopWait(delayCall);
    if (!GetGameObject()->ActiveInHierarchy()) {
        // No wait runs on an inactive object: it goes at once rather than never.
        SkillVisualEffectBase::Recovery();
        return;
    }
    // Names the base version on purpose: the override would see ending_ set and return without
    // destroying anything.
    delayCall = DelayUtil::DelayToDo(this, 1, [this] { SkillVisualEffectBase::Recovery(); });
}

namespace {

struct VisualLook {
    const char* name;
    platform::Color color;
};

// Shapes under an animator: the visuals that turn with their role.
const VisualLook kAnimVisuals[] = {
    {"ChargeWind", {0.85f, 0.9f, 1, 0.55f}},
    {"IceBarrier", {0.55f, 0.85f, 1, 0.5f}},
    {"HolyShield", {1, 0.9f, 0.45f, 0.5f}},
};
// Particle auras.
const VisualLook kFxVisuals[] = {
    {"ShieldGlow", {1, 0.95f, 0.6f, 1}},  {"ShieldBone", {0.9f, 0.88f, 0.8f, 1}},
    {"ThornArmor", {0.45f, 0.75f, 0.3f, 1}}, {"RevengeAura", {0.9f, 0.25f, 0.2f, 1}},
    {"BloomField", {0.55f, 0.95f, 0.5f, 1}},  {"SnowField", {0.85f, 0.93f, 1, 1}},
    {"SwordRain", {0.8f, 0.85f, 0.95f, 1}},
};

// The component keeps the animator it is given here, which Play later uses to show the first pose.
void BuildAnim(platform::GameObject& root, const VisualLook& look) {
    effect_looks::AddShape(root, look.name, look.color, 160, 160);
    auto* animator = root.AddComponent<platform::Animator>();
    animator->Play(look.name);
    root.AddComponent<SkillVisualEffectAnimBase>()->animator = animator;
}

// The particle system is kept in fx, because Play has to restart it and Recovery has to stop it.
void BuildFx(platform::GameObject& root, const VisualLook& look) {
    auto* ps = effect_looks::AddBurst(root, {look.color, 10, 24, true, 0.7f, 0.8f, 0.1f});
    root.AddComponent<SkillVisualEffectFxBase>()->fx = ps;
}

const bool visualsRegistered = [] {
    for (const VisualLook& look : kAnimVisuals)
        platform::Templates::Register(PrefabPathConfig::SKILL_VISUAL_EFFECT + look.name,
                                      [&look](platform::GameObject& root) { BuildAnim(root, look); });
    for (const VisualLook& look : kFxVisuals)
        platform::Templates::Register(PrefabPathConfig::SKILL_VISUAL_EFFECT + look.name,
                                      [&look](platform::GameObject& root) { BuildFx(root, look); });
    return true;
}();

}  // namespace

}  // namespace game
