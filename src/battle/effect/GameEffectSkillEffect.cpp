/*
 * Builds the looks of the skills' effects and runs their plays. At static initialization two
 * tables of looks are registered as templates under the short and long path prefixes, so a copy
 * gets its particles, optional shape and component when its template is built. A play stores the
 * pool key, places the copy and restarts its visuals; Stop hands the copy back under that key.
 * Short effects start a wait that calls Stop, long ones wait for their owner. The playing_ flag
 * ties one return to one play.
 */
#include "battle/effect/GameEffectSkillEffect.h"

#include "battle/effect/EffectLooks.h"
#include "data/config/PrefabPathConfig.h"
#include "framework/DelayUtil.h"
#include "framework/ObjMgr.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"

namespace game {

namespace {

// Looks built with animated false have no animator, so a missing one is normal here and is
// skipped.
void EvaluateAnimator(platform::Component* effect) {
    if (auto* a = effect->GetComponent<platform::Animator>()) a->Evaluate(0);
}

// Key must be the one the copy was played with, since Free receives it together with the object. A
// copy already going away, or a missing ObjMgr, means there is no return to make.
void GiveBack(platform::Component* effect, const std::string& key) {
    if (effect_looks::Gone(effect) || !ObjMgr::instance) return;
    ObjMgr::instance->Free(key, effect->GetGameObject());
}

}  // namespace

void GameVisualActiveShortEffectBase::PlayShortSkillEffect(platform::Vec3 pos, const std::string& key1) {
    key = key1;
    playing_ = true;
    GetTransform()->SetPosition(pos);
    // A wait left from an earlier play would otherwise call Stop in the middle of this one and cut
    // it short.
    StopWait(stopWait_);
    // The wait reads duration at play time: SlashLight, for example, stops itself after 0.45 s.
    stopWait_ = DelayUtil::DelayToDo(this, duration, [this] { Stop(); });
    EvaluateAnimator(this);
    effect_looks::ReplayParticles(GetGameObject());
}

void GameVisualActiveShortEffectBase::Stop() {
    if (!playing_) return;
    // Cleared before the copy is handed over, so a further Stop returns at the check above and the
    // copy isn't freed twice for one play.
    playing_ = false;
    // Needed when Stop comes from outside before the duration is up: the pending wait must not
    // reach into the copy's next play.
    StopWait(stopWait_);
    GiveBack(this, key);
}

// Starts no wait, unlike the short variant: the copy stays out of the pool until Stop is called.
void GameEffectActiveLongEffectBase::PlaySkillEffect(platform::Vec3 pos, const std::string& key1) {
    key = key1;
    playing_ = true;
    GetTransform()->SetPosition(pos);
    EvaluateAnimator(this);
    effect_looks::ReplayParticles(GetGameObject());
}

void GameEffectActiveLongEffectBase::Stop() {
    if (!playing_) return;
    playing_ = false;
    GiveBack(this, key);
}

namespace {

using effect_looks::Burst;

struct EffectLook {
    const char* name;
    Burst burst;
    bool animated;      // a shape under an animator besides the particles
    float duration;     // short effects only
};

// Short effects: the release flash, the buff light and every short effect the skills show.
const EffectLook kShortEffects[] = {
    {"CartoonyFightAction", {{1, 0.85f, 0.4f, 1}, 14, 0, false, 0.35f, 2.5f, 0.12f}, true, 0.5f},
    {"MagicBuffYellow", {{1, 0.9f, 0.3f, 1}, 16, 10, false, 0.6f, 1.2f, 0.1f}, true, 1},
    {"TreatGreen", {{0.4f, 1, 0.5f, 1}, 18, 12, false, 0.7f, 1, 0.1f}, false, 1},
    {"TreatPurple", {{0.75f, 0.45f, 1, 1}, 18, 12, false, 0.7f, 1, 0.1f}, false, 1},
    {"ChopCrack", {{1, 0.8f, 0.45f, 1}, 18, 0, false, 0.4f, 2, 0.12f}, true, 0.5f},
    {"ReaperSlash", {{0.6f, 0.3f, 0.9f, 1}, 20, 0, false, 0.45f, 2.4f, 0.12f}, true, 0.5f},
    {"StarSplash", {{1, 0.95f, 0.55f, 1}, 26, 0, false, 0.5f, 2.8f, 0.1f}, false, 0.6f},
    {"SlashLight", {{1, 1, 0.85f, 1}, 16, 0, false, 0.35f, 2.4f, 0.1f}, true, 0.45f},
    {"ComboSlash", {{0.55f, 0.85f, 1, 1}, 12, 0, false, 0.3f, 2.2f, 0.1f}, true, 0.4f},
    {"TwinBlade", {{0.85f, 0.55f, 1, 1}, 12, 0, false, 0.3f, 2.2f, 0.1f}, true, 0.4f},
    {"ArrowTrail", {{0.7f, 1, 0.6f, 1}, 10, 0, false, 0.3f, 1.8f, 0.1f}, false, 0.4f},
    {"PounceDust", {{0.7f, 0.6f, 0.45f, 1}, 20, 0, false, 0.5f, 2, 0.14f}, false, 0.8f},
    {"summon_smoke", {{0.45f, 0.4f, 0.5f, 1}, 24, 8, false, 0.8f, 0.8f, 0.18f}, false, 1},
    {"BloodTide", {{0.8f, 0.1f, 0.15f, 1}, 22, 0, false, 0.5f, 2.2f, 0.12f}, false, 0.8f},
};

// Long effects: the charge's shield and every long effect the skills show.
const EffectLook kLongEffects[] = {
    {"BiLei", {{0.5f, 0.8f, 1, 1}, 6, 18, true, 0.6f, 0.7f, 0.1f}, true, 0},
    {"RageRed", {{1, 0.25f, 0.15f, 1}, 6, 20, true, 0.6f, 0.9f, 0.1f}, false, 0},
    {"WarCry", {{1, 0.65f, 0.2f, 1}, 6, 16, true, 0.7f, 1.1f, 0.1f}, false, 0},
    {"StoneGuard", {{0.65f, 0.6f, 0.55f, 1}, 6, 14, true, 0.8f, 0.5f, 0.14f}, true, 0},
    {"charge_dust", {{0.75f, 0.65f, 0.5f, 1}, 4, 30, true, 0.4f, 1.5f, 0.12f}, false, 0},
};

// A look that isn't animated, such as TreatGreen, ends after its burst. An animated one also gets
// a shape and an animator playing the state named like the look.
void BuildLook(platform::GameObject& root, const EffectLook& look) {
    effect_looks::AddBurst(root, look.burst);
    if (!look.animated) return;
    platform::Color c = look.burst.color;
    // Changes the local copy, so the particles keep the table's alpha: CartoonyFightAction has
    // sparks at alpha 1 and a shape at 0.45.
    c.a = 0.45f;
    effect_looks::AddShape(root, look.name, c, 120, 120);
    root.AddComponent<platform::Animator>()->Play(look.name);
}

const bool effectsRegistered = [] {
    // The lambdas outlive this loop. Capturing look by reference works because it refers to an
    // element of a static table, not to a loop-local copy.
    for (const EffectLook& look : kShortEffects)
        platform::Templates::Register(PrefabPathConfig::SKILL_VISUAL_SHORT_EFFECT + look.name,
                                      [&look](platform::GameObject& root) {
                                          BuildLook(root, look);
                                          root.AddComponent<GameVisualActiveShortEffectBase>()->duration = look.duration;
                                      });
    // The duration column isn't read for long effects, which is why their rows hold 0.
    for (const EffectLook& look : kLongEffects)
        platform::Templates::Register(PrefabPathConfig::SKILL_VISUAL_LONG_EFFECT + look.name,
                                      [&look](platform::GameObject& root) {
                                          BuildLook(root, look);
                                          root.AddComponent<GameEffectActiveLongEffectBase>();
                                      });
    return true;
}();

}  // namespace
}  // namespace game
