// The templates of the hit effects and numbers, and their places in ObjMgr's effect table.
// Particle sparks, drawn streaks and text in the battle's layer, drawn over the roles. The hit
// effects the skills name ("Prefab/GameEffect/BeHitEffect/" + name) are here too, one per name of
// docs/content.md.
#include <memory>
#include <string>

#include "battle/effect/GameEffectBeHit.h"
#include "battle/effect/EffectLooks.h"
#include "battle/effect/GameEffectJumpNum.h"
#include "data/config/PrefabPathConfig.h"
#include "framework/ObjMgr.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"

namespace game {

namespace {

using platform::Color;
using platform::GameObject;

constexpr const char* kLayer = "Game";
constexpr int kSparkOrder = 100;
// The numbers stand above the skills' effects and the speech bubbles, which never hide them.
constexpr int kNumberOrder = effect_looks::kOrder + 20;

// --- sparks -------------------------------------------------------------------------------------

struct SparkLook {
    const char* picture;  // pale, tinted by the colour
    Color color;
    int count;
    float lifetime, speed, size;
};

template <class T>
void BuildSparks(GameObject& root, const SparkLook& look) {
    auto* effect = root.AddComponent<T>();
    auto* ps = GameObject::Create("fx", root.GetTransform())->AddComponent<platform::ParticleSystem>();
    ps->sortingLayerName = kLayer;
    ps->sortingOrder = kSparkOrder;
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 0.05f;
    ps->burstCount = look.count;
    ps->emissionRate = 0;
    ps->startLifetime = look.lifetime;
    ps->startSpeed = look.speed;
    ps->startSize = look.size;
    ps->startColor = look.color;
    ps->sprite = platform::Resources::LoadSprite(look.picture);
    effect->fx = ps;
}

// Sized so the star shapes read. A monster's blow on the hero: hot orange; the hero's on a
// monster: bright yellow; sharp: cold white.
REGISTER_TEMPLATE(PrefabPathConfig::BE_HIT_EFFECT1, false, [](GameObject& root) {
    BuildSparks<GameEffectBeHit1>(root, {"Texture/fx/SparkHot", {1, 0.5f, 0.18f, 1}, 10, 0.3f, 2.5f, 0.2f});
});
REGISTER_TEMPLATE(PrefabPathConfig::BE_HIT_EFFECT2, false, [](GameObject& root) {
    BuildSparks<GameEffectBeHit2>(root, {"Texture/fx/SparkBright", {1, 0.95f, 0.5f, 1}, 12, 0.3f, 3, 0.18f});
});
REGISTER_TEMPLATE(PrefabPathConfig::BE_HIT_SHARP, false, [](GameObject& root) {
    BuildSparks<BeHitSharpEffect>(root, {"Texture/fx/SparkSharp", {0.85f, 0.95f, 1, 1}, 14, 0.45f, 4, 0.14f});
});

// --- the skills' hit effects --------------------------------------------------------------------

// A drawn streak (its own colours, at its pixel size), slightly see-through.
void AddStreak(GameObject& root, const char* name, const std::string& picture, platform::Vec3 pos, float degrees) {
    GameObject* go = GameObject::Create(name, root.GetTransform());
    go->GetTransform()->SetLocalPosition(pos);
    go->GetTransform()->SetLocalEulerZ(degrees);
    auto* r = go->AddComponent<platform::SpriteRenderer>();
    r->sprite = platform::Resources::LoadSprite(picture);
    r->color = {1, 1, 1, 0.95f};
    r->sortingLayerName = kLayer;
    r->sortingOrder = kSparkOrder;
}

GameEffectBeHitAnim* BuildHitAnim(GameObject& root, float duration) {
    root.AddComponent<platform::Animator>();
    auto* effect = root.AddComponent<GameEffectBeHitAnim>();
    effect->duration = duration;
    return effect;
}

// The hero's cut: one pale slash across the target.
REGISTER_TEMPLATE(GameEffectBeHitBase::kTemplateFolder + "HeroSlash", false, [](GameObject& root) {
    BuildHitAnim(root, 0.2f);
    AddStreak(root, "slash", "Texture/fx/SlashStreak", {0, 0, 0}, 35);
});

// A monster's claw: three red rakes.
REGISTER_TEMPLATE(GameEffectBeHitBase::kTemplateFolder + "MonsterClaw", false, [](GameObject& root) {
    BuildHitAnim(root, 0.25f);
    const std::string rake = "Texture/fx/ClawStreak";
    AddStreak(root, "claw1", rake, {-0.14f, 0.06f, 0}, -55);
    AddStreak(root, "claw2", rake, {0, 0, 0}, -55);
    AddStreak(root, "claw3", rake, {0.14f, -0.06f, 0}, -55);
});

// --- numbers ------------------------------------------------------------------------------------

platform::TextMesh* AddText(GameObject& root, int fontSize, Color color, platform::TextAnchor anchor) {
    auto* text = GameObject::Create("numberText", root.GetTransform())->AddComponent<platform::TextMesh>();
    text->fontSize = fontSize;
    text->color = color;
    text->anchor = anchor;
    text->richText = false;
    text->sortingLayerName = kLayer;
    text->sortingOrder = kNumberOrder;
    return text;
}

// The arrow's picture is pale; the number's colour tints it.
platform::SpriteRenderer* AddArrow(GameObject& root, Color color, const char* picture) {
    GameObject* go = GameObject::Create("arrow", root.GetTransform());
    go->GetTransform()->SetLocalPosition({0.2f, 0, 0});
    auto* r = go->AddComponent<platform::SpriteRenderer>();
    r->sprite = platform::Resources::LoadSprite(picture);
    r->color = color;
    r->sortingLayerName = kLayer;
    r->sortingOrder = kNumberOrder;
    return r;
}

template <class T>
void BuildPlainNumber(GameObject& root, int fontSize, Color color) {
    auto* number = root.AddComponent<T>();
    number->numberText = AddText(root, fontSize, color, platform::TextAnchor::MiddleCenter);
}

// The arrow sits right of the number, which ends just left of the middle.
template <class T>
void BuildArrowNumber(GameObject& root, Color color, const char* arrowPicture) {
    auto* number = root.AddComponent<T>();
    number->numberText = AddText(root, 48, color, platform::TextAnchor::MiddleRight);
    number->arrow = AddArrow(root, color, arrowPicture);
}

REGISTER_TEMPLATE(PrefabPathConfig::NORMAL_JUMP_DAMAGE_NUM_EFFECT, false, [](GameObject& root) {
    BuildPlainNumber<GameEffectJumpNormalDamgeNum>(root, 48, {1, 0.96f, 0.86f, 1});
});
REGISTER_TEMPLATE(PrefabPathConfig::CRIT_JUMP_DAMAGE_NUM_EFFECT, false, [](GameObject& root) {
    BuildPlainNumber<GameEffectJumpCritDamageNum>(root, 72, {1, 0.3f, 0.15f, 1});
});
REGISTER_TEMPLATE(PrefabPathConfig::JUMP_SUPPRESS_DAMAGE_NUM_EFFECT, false, [](GameObject& root) {
    BuildArrowNumber<GameEffectJumpSuppressDamageNum>(root, {1, 0.62f, 0.1f, 1}, "Texture/fx/NumArrowUp");
});
REGISTER_TEMPLATE(PrefabPathConfig::JUMP_BE_SUPPRESS_DAMAGE_NUM_EFFECT, false, [](GameObject& root) {
    BuildArrowNumber<GameEffectJumpBeSuppressDamageNum>(root, {0.62f, 0.72f, 0.92f, 1}, "Texture/fx/NumArrowDown");
});
REGISTER_TEMPLATE(PrefabPathConfig::FADE_OUT_TREAT_NUM_EFFECT, false, [](GameObject& root) {
    BuildPlainNumber<GameEffectTreatNum>(root, 44, {0.35f, 1, 0.45f, 1});
});

// --- the effect table ---------------------------------------------------------------------------

const bool inEffectTable = [] {
    ObjMgr::CheckAndAddObjType2Path<GameEffectBeHit1>(PrefabPathConfig::BE_HIT_EFFECT1);
    ObjMgr::CheckAndAddObjType2Path<GameEffectBeHit2>(PrefabPathConfig::BE_HIT_EFFECT2);
    ObjMgr::CheckAndAddObjType2Path<BeHitSharpEffect>(PrefabPathConfig::BE_HIT_SHARP);
    ObjMgr::CheckAndAddObjType2Path<GameEffectJumpNormalDamgeNum>(PrefabPathConfig::NORMAL_JUMP_DAMAGE_NUM_EFFECT);
    ObjMgr::CheckAndAddObjType2Path<GameEffectJumpCritDamageNum>(PrefabPathConfig::CRIT_JUMP_DAMAGE_NUM_EFFECT);
    ObjMgr::CheckAndAddObjType2Path<GameEffectJumpSuppressDamageNum>(PrefabPathConfig::JUMP_SUPPRESS_DAMAGE_NUM_EFFECT);
    ObjMgr::CheckAndAddObjType2Path<GameEffectJumpBeSuppressDamageNum>(
        PrefabPathConfig::JUMP_BE_SUPPRESS_DAMAGE_NUM_EFFECT);
    ObjMgr::CheckAndAddObjType2Path<GameEffectTreatNum>(PrefabPathConfig::FADE_OUT_TREAT_NUM_EFFECT);
    return true;
}();

}  // namespace
}  // namespace game
