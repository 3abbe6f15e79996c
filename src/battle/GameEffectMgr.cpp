/*
 * Chooses and starts the effects for hits, damage numbers, drops and the tutorial chest, and
 * passes cover moves to the loading cover. A hit arrives as HitData: its effect key picks built-in
 * sparks or a pool named by that key, and its flags pick the number's style and text. Built-in
 * effects come from type-keyed pools through TakeFromTypePool and are parented to this object.
 * That parent is also how GatherSparks recognises the copies it must take back at a scene switch.
 */
#include "battle/GameEffectMgr.h"

#include <cmath>
#include <cstdio>
#include <typeindex>

#include "battle/effect/GameEffectBeHit.h"
#include "battle/effect/GameEffectDropItem.h"
#include "battle/effect/GameEffectJumpNum.h"
#include "battle/role/RoleBase.h"
#include "data/config/PrefabPathConfig.h"
#include "data/model/HitData.h"
#include "foundation/ClassExpond.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/GameEvent.h"
#include "foundation/PrefixedNames.h"
#include "foundation/TypeNameUtil.h"
#include "framework/ObjMgr.h"
#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "tutorial/TutorialC1L1Chest.h"

namespace game {

// Shared body of LoadingClose and LoadingOpen, which differ just in the member function they pass.
// The action is either handed to the cover or run here, not both.
void GameEffectMgr::WithCover(void (LoadingEffect::*move)(Action), Action totalComplete) {
    if (LoadingEffect* cover = loadingEffect.Get()) {
        (cover->*move)(std::move(totalComplete));
        // The action has been moved from by now, so control must not reach the fallback call
        // below.
        return;
    }
    // Without a cover the switch still has to go on.
    platform::Log::Error("GameEffectMgr: no loading cover");
    // Runs before this call returns, so a caller must have its state ready before it asks for a
    // cover move.
    if (totalComplete) totalComplete();
}

void GameEffectMgr::LoadingClose(Action totalComplete) { WithCover(&LoadingEffect::Close, std::move(totalComplete)); }

void GameEffectMgr::LoadingOpen(Action totalComplete) { WithCover(&LoadingEffect::Open, std::move(totalComplete)); }

// --- hits and numbers ---------------------------------------------------------------------------

namespace {

// The hit-effect name the skills give the later hits of a multi-hit: no effect at all.
const std::string kNoHitEffect = "none";

// Banker's rounding, then the general format with 7 significant digits: plain digits below
// 10,000,000, exponent form above.
std::string DamageText(float finalDamage) {
    // With the default rounding mode a half goes to the even neighbour: 2.5 shows as 2 and 3.5 as
    // 4.
    double n = std::nearbyint(static_cast<double>(finalDamage));
    // Negative zero compares equal to 0, so the assignment drops its sign: -0.3 rounds to -0 and
    // prints as "0".
    if (n == 0) n = 0;  // no "-0" over a role
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7G", n);
    // For example, 12345 prints as "12345" and 12345678 as "1.234568E+07".
    return buf;
}

}  // namespace

GameEffectMgr::SceneSwitchGather::SceneSwitchGather(GameEffectMgr* owner) {
    // Registered under this helper's own address, which is what the destructor passes to remove
    // it; the drops' helper registers under a different address.
    GameEvent::SceneSwitch.AddListener(this, "GatherSparks", [owner](SceneEnum) { owner->GatherSparks(); });
}

GameEffectMgr::SceneSwitchGather::~SceneSwitchGather() { GameEvent::SceneSwitch.RemoveListenersOf(this); }

// Covers just the three built-in spark types. Pools keyed by a hit-effect name are not looked up
// here.
void GameEffectMgr::GatherSparks() {
    ObjMgr* objMgr = ObjMgr::instance;
    if (!objMgr) return;
    for (std::type_index type : {std::type_index(typeid(GameEffectBeHit1)), std::type_index(typeid(GameEffectBeHit2)),
                                 std::type_index(typeid(BeHitSharpEffect))}) {
        // A lookup, not a request for a copy, so a spark type that has not been played yet gets no
        // pool from this.
        auto it = objMgr->objectPoolDict.find(type);
        if (it == objMgr->objectPoolDict.end()) continue;
        // Freeing changes the list being read.
        std::vector<platform::Ref<platform::GameObject>> used = it->second->usedObjList;
        for (const auto& ref : used) {
            platform::GameObject* go = ref.Get();
            // The copied list holds Refs, so an object that went meanwhile reads as null. Copies
            // under another parent are not this manager's to take back.
            if (!go || go->IsDestroying() || go->GetTransform()->Parent() != GetTransform()) continue;
            if (auto* sparks = go->GetComponent<GameEffectBeHitSparksBase>()) sparks->Recover();
        }
    }
}

// Returns a copy of T's pool parented here and ready to play, or null when there is no pool
// manager, no copy or no component. The caller should play it at once, since the copy stays handed
// out until it gives itself back.
template <class T>
T* GameEffectMgr::TakeFromTypePool() {
    if (!ObjMgr::instance) return nullptr;
    platform::GameObject* go = ObjMgr::instance->Get<T>(GetTransform());
    if (!go) return nullptr;
    T* effect = go->GetComponent<T>();
    if (!effect) {
        DebugLogUtil::LogWarning("effect copy without its component: " + TypeName<T>());
        // The null returned below leaves the caller nothing to give back, so the copy has to
        // return to the pool here.
        ObjMgr::instance->Free<T>(go);
    }
    return effect;
}

void GameEffectMgr::InitInGameScene() {
    // Builds the normal number's pool and first copy, away from the road, before any hit.
    PlayNormalJumpDamageNumEffect({10, 10, 10}, true, "10");
    // Taken again at each battle start, because this manager outlives the scene that owned the
    // previous camera.
    mainCamera = platform::Camera::Main();
}

// Entry for a landed hit. Any key other than defaultHitEffect goes to the custom path, including
// the one that means no effect.
void GameEffectMgr::PlayBeHitEffect(const HitData& hitData) {
    if (hitData.beHitEffect != defaultHitEffect) {
        PlayCustomBeHitEffect(hitData);
        return;
    }
    RoleBase* target = hitData.targetRole.Get();
    if (!target) return;
    const platform::Vec3 p = BeHitCenterOf(*target);
    // An attacker gone before its hit lands (damage over time) is still of the target's enemy camp.
    RoleBase* from = hitData.fromRole.Get();
    // For example, with no attacker an Evil target counts as hit from the hero's side and gets the
    // second spark; any other target gets the first.
    const bool fromHeroSide = from ? from->camp != CampEnum::Evil : target->camp == CampEnum::Evil;
    if (fromHeroSide)
        PlayBeHit2Effect(p);
    else
        PlayBeHit1Effect(p);
}

void GameEffectMgr::PlayBeHit1Effect(platform::Vec3 pos) {
    if (auto* e = TakeFromTypePool<GameEffectBeHit1>()) e->PlayGameEffect(pos, nullptr);
}

void GameEffectMgr::PlayBeHit2Effect(platform::Vec3 pos) {
    if (auto* e = TakeFromTypePool<GameEffectBeHit2>()) e->PlayGameEffect(pos, nullptr);
}

void GameEffectMgr::PlayBeHitSharpEffect(platform::Vec3 pos) {
    if (auto* e = TakeFromTypePool<BeHitSharpEffect>()) e->PlayGameEffect(pos, nullptr);
}

// Plays the effect named by the hit's key from a pool made on demand. Unlike the built-in sparks
// it needs the attacker to still exist, because the fallback spark is placed by it.
void GameEffectMgr::PlayCustomBeHitEffect(const HitData& hitData) {
    RoleBase* from = hitData.fromRole.Get();
    if (!from || !ObjMgr::instance) return;
    const std::string& key = hitData.beHitEffect;
    // Tested before the pool is tried, otherwise the "none" key would be looked up as a template
    // and end in the fallback spark.
    if (key == kNoHitEffect) return;
    static auto* paths = new PrefixedNames(GameEffectBeHitBase::kTemplateFolder);  // made once per effect
    if (!ObjMgr::instance->TryCreatePool(key, paths->Of(key), 1)) {
        // No pool is kept for the key: the next hit tries (and warns) again.
        PlayBeHit1Effect(from->isDie() ? from->GetTransform()->Position() : BeHitCenterOf(*from));
        return;
    }
    // Comes after the pool is made, so a hit whose target is gone still leaves the pool ready for
    // the next one.
    if (!hitData.targetRole) return;
    platform::GameObject* go = ObjMgr::instance->Get(key, GetTransform());
    if (!go) return;
    auto* effect = go->GetComponent<GameEffectBeHitBase>();
    if (!effect) {
        // Its copy would never find its way back.
        DebugLogUtil::LogWarning("hit effect template without a hit-effect play, key: " + key);
        ObjMgr::instance->Free(key, go);
        return;
    }
    effect->PlayGameEffect(hitData);
}

// Picks text and style separately: the text is the damage, "miss" or the shield word, and the
// style follows crit first, then suppression. A dodge ends the choice early with the normal style.
void GameEffectMgr::PlayDamageNumJumpEffect(const HitData& hitData) {
    RoleBase* target = hitData.targetRole.Get();
    if (!target) return;
    const platform::Vec3 pos = target->GetTransform()->Position();
    const bool flip = target->isFlipX;
    if (hitData.isBeDodge) {
        PlayNormalJumpDamageNumEffect(pos, flip, "miss");
        return;
    }
    std::string str = DamageText(hitData.finalDamage);
    // A shield took some or all of the hit.
    if (hitData.damageBeforeConsumeWithShield > hitData.damageAfterConsumeWithShield) str = "吸收";
    // The shield word keeps the hit's style, so an absorbed crit still jumps as a crit. Otherwise
    // a suppressValue of 1.5 gives the suppress style, 0.8 the be-suppressed one, and a value
    // IsEqual accepts as 1 the normal one.
    if (hitData.isCrit)
        PlayCritJumpDamageNumEffect(pos, flip, str);
    else if (!ClassExpond::IsEqual(hitData.suppressValue, 1) && hitData.suppressValue > 1)
        PlaySuppressJumpDamageNumEffect(pos, flip, str);
    else if (!ClassExpond::IsEqual(hitData.suppressValue, 1))
        PlayBeSuppressJumpDamageNumEffect(pos, flip, str);
    else
        PlayNormalJumpDamageNumEffect(pos, flip, str);
}

void GameEffectMgr::PlayNormalJumpDamageNumEffect(platform::Vec3 pos, bool isFlipX, const std::string& str) {
    if (auto* e = TakeFromTypePool<GameEffectJumpNormalDamgeNum>()) e->PlayGameEffect(pos, isFlipX, str);
}

void GameEffectMgr::PlayCritJumpDamageNumEffect(platform::Vec3 pos, bool isFlipX, const std::string& str) {
    if (auto* e = TakeFromTypePool<GameEffectJumpCritDamageNum>()) e->PlayGameEffect(pos, isFlipX, str);
}

void GameEffectMgr::PlaySuppressJumpDamageNumEffect(platform::Vec3 pos, bool isFlipX, const std::string& str) {
    if (auto* e = TakeFromTypePool<GameEffectJumpSuppressDamageNum>()) e->PlayGameEffect(pos, isFlipX, str);
}

void GameEffectMgr::PlayBeSuppressJumpDamageNumEffect(platform::Vec3 pos, bool isFlipX, const std::string& str) {
    if (auto* e = TakeFromTypePool<GameEffectJumpBeSuppressDamageNum>()) e->PlayGameEffect(pos, isFlipX, str);
}

void GameEffectMgr::PlayTreatNumEffect(platform::Vec3 pos, int num) {
    if (auto* e = TakeFromTypePool<GameEffectTreatNum>()) e->PlayGameEffect(pos, num);
}

// --- end of hits and numbers --------------------------------------------------------------------

// --- drops and reward flights ------------------------------------------------------------------

void GameEffectMgr::PlayDropItemAndFadeOutEffect(platform::Vec3 pos, const std::vector<int>& fallItemIdList, float scale,
                                                 Action complete) {
    // Nothing to show: the per-kill reward of a stage without items.
    if (fallItemIdList.empty()) return;
    // Counted before a copy is requested, so the trace records requests even when no effect can be
    // shown. An empty list leaves both the count and the last list alone.
    ++dropItemAndFadeOutCount;
    lastDropItemIdList = fallItemIdList;
    if (auto* e = TakeFromTypePool<GameEffectDropAndFadeOutItem>())
        e->PlayEffect(pos, {2, 0.7f}, fallItemIdList, scale, std::move(complete));
}

// --- end of drops and reward flights -------------------------------------------------------------

void GameEffectMgr::TutorialC1L1DropChest(platform::Vec3 pos, Action complete) {
    // Instantiated directly instead of taken from a pool, so a failed attempt below is destroyed,
    // not freed to ObjMgr.
    platform::GameObject* go = platform::Templates::Instantiate(PrefabPathConfig::TUTORIAL_C1_L1_Chest, GetTransform());
    auto* chest = go ? go->GetComponent<TutorialC1L1Chest>() : nullptr;
    if (!chest) {
        // The tutorial waits on the landing: without a chest it must still go on.
        platform::Log::Error("TutorialC1L1DropChest: no chest template at " + PrefabPathConfig::TUTORIAL_C1_L1_Chest);
        if (go) platform::Destroy(go);
        // Runs within this call, so the tutorial's next step may start before
        // TutorialC1L1DropChest returns.
        if (complete) complete();
        return;
    }
    chest->Drop(pos, std::move(complete));
}

}  // namespace game
