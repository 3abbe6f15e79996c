/*
 * Runs a dash that ends by distance, by contact or by the role being shut down. StartSkill hooks
 * the shut-down event, starts the movement and opens the front sensor, whose callbacks deal the
 * damage. Normal ends go through CompleteCharge, which the completed_ flag limits to one per cast;
 * a shut-down goes straight to SkillRealComplete. Both lead to Clear, which undoes what the cast
 * hooked up. The monster variant adds a sensor and its own effect around the same flow.
 */
#include "battle/skill/SkillCharge.h"

#include "battle/GameEffectMgr.h"
#include "battle/GamePrefab.h"
#include "battle/RoleLayers.h"
#include "battle/effect/GameEffectSkillEffect.h"
#include "battle/effect/SkillVisualEffect.h"
#include "battle/hero/HeroColliderInfrontOfBody.h"
#include "battle/monster/MonsterBase.h"
#include "battle/role/RoleMoveCtrl.h"
#include "battle/skill/SkillCtrlTemplates.h"
#include "battle/skill/SkillEffectMgr.h"
#include "battle/skill/SkillMonsterActiveAtk.h"
#include "data/config/GameConfig.h"
#include "data/config/SkillConfigExpond.h"
#include "data/config/SkillVisualEffectData.h"
#include "data/model/BuffCustomData.h"
#include "data/model/RoleStateValueMgr.h"
#include "foundation/DebugLogUtil.h"
#include "framework/AudioMgr.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"

namespace game {

REGISTER_SKILL_CTRL("charge", SkillCharge);
REGISTER_SKILL_CTRL("monster_charge", SkillMonsterCharge);

namespace {

// Both readers turn an absent config into 0, so the getters below need no check of their own.
float F(const SkillConfig* c, int i) { return c ? SkillConfigExpond::GetFloatInValueList(*c, i) : 0; }
float P(const SkillConfig* c, int i) { return c ? SkillConfigExpond::GetPercentFloatInValueList(*c, i) : 0; }

// The monsters' front box is a bare trigger without the listening component, so a monster charge
// would never meet the hero; it gets the hero's sensor (looking for the Justice camp) the first
// time it charges.
constexpr float kMonsterBoxX = -0.5f;
constexpr platform::Vec2 kMonsterBoxSize{0.6f, 1.5f};
constexpr int kMonsterLayer = RoleLayers::kMonster;

void EnsureMonsterFrontSensor(RoleBase* r) {
    auto* monster = dynamic_cast<MonsterBase*>(r);
    // MonsterBase has a field of the same name holding the box object, while the RoleBase one
    // holds the sensor component. The qualified name picks the latter, and once it is set later
    // charges return here.
    if (!monster || r->RoleBase::heroColliderInfrontOfBody.Get()) return;
    platform::GameObject* box = monster->heroColliderInfrontOfBody.Get();
    if (!box) {
        box = platform::Templates::Instantiate(GamePrefab::kBoxColliderInfrontOfBodyPath, monster->GetTransform());
        if (!box) return;
        box->GetTransform()->SetLocalPosition({kMonsterBoxX, 0, 0});
        if (auto* c = box->GetComponent<platform::BoxCollider2D>()) c->size = kMonsterBoxSize;
        monster->heroColliderInfrontOfBody = box;
    }
    const platform::Vec3 local = box->GetTransform()->LocalPosition();
    const auto* collider = box->GetComponent<platform::BoxCollider2D>();
    auto* sensor = box->AddComponent<HeroColliderInfrontOfBody>();
    // The sensor takes over the box's own offset and size; the default size serves only when the
    // box has no collider.
    sensor->UpdateData(CampEnum::Justice, {local.x, local.y}, collider ? collider->size : kMonsterBoxSize,
                       kMonsterLayer);
    r->RoleBase::heroColliderInfrontOfBody = platform::Ref<HeroColliderInfrontOfBody>(sensor);
}

}  // namespace

void SkillCharge::StartSkill(Action complete1) {
    SkillCtrlActiveSkillBase::StartSkill(std::move(complete1));
    // The controller goes back to a pool after use, so the flag may still be set from an earlier
    // cast.
    completed_ = false;
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    platform::Ref<SkillCharge> self(this);
    if (r->roleStateValueMgr) {
        // Remembered separately so that Clear unhooks from the very store that was listened to,
        // and weakly so that this skill doesn't keep it alive.
        watchedStore_ = r->roleStateValueMgr;
        r->roleStateValueMgr->roleShutDownEvent.AddListener(this, "OnRoleShutDown", [self] {
            if (SkillCharge* c = self.Get()) {
                // Set first so that a later contact or end of movement can't complete the cast
                // again. SkillRealComplete leaves the complete callback uncalled.
                c->completed_ = true;
                c->SkillRealComplete();
            }
        });
    }
    DoChage();
    PlayAnimInConfigAnimList(0, false, nullptr, true);
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(EffectSoundEnum::SkillCharge, 1);
    // The first callback receives heroes, the second monsters; each camp fills just the one for
    // its opponents.
    if (r->camp == CampEnum::Justice)
        r->StartDetectMonsterInFrontOfBody(nullptr, [self](RoleBase* m) {
            if (SkillCharge* c = self.Get()) c->OnHeroTouchMonster(m);
        });
    else
        r->StartDetectMonsterInFrontOfBody(
            [self](RoleBase* h) {
                if (SkillCharge* c = self.Get()) c->OnMonsterTouchHero(h);
            },
            nullptr);
    if (skillConfig->level >= kShieldLevel) GiveShield();
}

void SkillCharge::DoChage() {
    RoleBase* r = role.Get();
    if (!r) return;
    PlayEffect();
    // A new object per cast, because Clear compares pointers to tell whether the role is still
    // moving by this dash.
    chargeMove_ = std::make_shared<RoleChargeMoveCtrl>(r);
    platform::Ref<SkillCharge> self(this);
    chargeMove_->UpdateData(GetChargeSpeed(), GetDistance(), r->isFlipX, [self] {
        if (SkillCharge* c = self.Get()) c->CompleteCharge();
    });
    r->curMoveCtrl = chargeMove_;
}

void SkillCharge::CompleteCharge() {
    if (completed_) return;
    completed_ = true;
    // Frees and clears the controller first and then calls the caller back, so chargeMove_ and the
    // effects are already gone when this returns.
    SkillComplete(0);
}

void SkillCharge::OnHeroTouchMonster(RoleBase* monster) {
    if (!monster || !role.Get()) return;
    if (monster->IsHardBody()) {
        CompleteCharge();
        if (GameEffectMgr* fx = GameEffectMgr::instance) fx->PlayCameraShockEffect();
    }
    // A hard body stops the charge but still takes the blow; one already flying is left alone.
    if (monster->CheckIsStrikingFly()) return;
    SkillEffectMgr::ProcessSkillDamage(GetHitData(), monster);
    // The push is 1.5 faster than the dash, so a charge at speed 4 sends the monster off at 5.5,
    // ahead of the charger.
    monster->StrikeFlyBySpeed(GetChargeSpeed() + 1.5f, 0.5f);
}

void SkillCharge::OnMonsterTouchHero(RoleBase* hero) {
    // A monster's charge lands on one hero contact; further contacts after the end are dropped
    // here.
    if (!hero || !role.Get() || completed_) return;
    if (GameEffectMgr* fx = GameEffectMgr::instance) fx->PlayCameraShockEffect();
    SkillEffectMgr::ProcessSkillDamage(GetHitData(), hero);
    hero->StrikeFlyByDistance(GetStrikeFlyDistance(), 0.5f);
    // Comes last, so that the damage and the push are dealt before the controller is handed back.
    CompleteCharge();
}

void SkillCharge::GiveShield() {
    RoleBase* r = role.Get();
    if (!r) return;
    // Both ends of the shield take the spark with them, whichever comes first.
    auto spark = std::make_shared<platform::Ref<GameEffectActiveLongEffectBase>>();
    if (GameEffectMgr* fx = GameEffectMgr::instance)
        *spark = fx->PlaySkillLongEffect(CommonGameLongEffectEnum::BiLei, RoleCentre(r), r);
    // The callbacks share one holder and don't capture the skill, so the shield may outlast the
    // charge. Whichever runs first empties the holder, and the second then finds nothing to stop.
    auto stop = [spark] {
        if (GameEffectActiveLongEffectBase* e = spark->Get()) e->Stop();
        spark->Reset();
    };
    auto custom = std::make_shared<BuffCustomData>();
    custom->level = 5;
    custom->value = GetShieldHp();
    custom->duration = GetDuration();
    custom->fromRole = role;
    custom->completeByTime = stop;
    custom->completeByEffect = stop;
    r->GiveHpShieldCustom(custom, r);
}

void SkillCharge::PlayEffect() {
    RoleBase* r = role.Get();
    GameEffectMgr* fx = GameEffectMgr::instance;
    if (!r || !fx || !skillConfig || skillConfig->skillEffect.empty()) return;
    // The effect gets a fixed 100 seconds, and the handle lets StopEffect end it with the charge.
    effectCtrl = fx->PlaySkillEffect(SkillVisualEffectData::InsSingleEffect(
        skillConfig->skillEffect, RoleCentre(r), kEffectSeconds, role, nullptr, true));
}

void SkillCharge::StopEffect() {
    if (SkillVisualEffectBase* e = effectCtrl.Get()) e->Stop();
    effectCtrl = nullptr;
}

// Undoes StartSkill and must cope with a role that is already gone. The listener has to go, or a
// pooled controller would react to its former role's shut-down.
void SkillCharge::Clear() {
    if (auto store = watchedStore_.lock()) store->roleShutDownEvent.RemoveListenersOf(this);
    watchedStore_.reset();
    RoleBase* r = role.Get();
    // Only the dash's own movement: a knock-up that shut the charge down has already replaced it.
    if (r && chargeMove_ && r->curMoveCtrl == chargeMove_) r->StopMove();
    chargeMove_ = nullptr;
    SkillCtrlActiveSkillBase::Clear();
    if (r) r->StopDetectMonsterInFrontOfBodyEvent();
    // Virtual, so a monster's charge stops its long effect here.
    StopEffect();
}

HitData SkillCharge::GetHitData() {
    RoleBase* r = role.Get();
    return HitData::InsCopy(role, GetDamage(), r ? r->weaponType : WeaponType::None, false, GetDamageType());
}
// A percentage of the default hero speed, also for monsters: 300 means three times that speed.
float SkillCharge::GetChargeSpeed() { return P(skillConfig.get(), 0) / 100 * GameConfig::heroDefaultMoveSpeed; }
float SkillCharge::GetDistance() { return F(skillConfig.get(), 1); }
float SkillCharge::GetBaseValue() { return F(skillConfig.get(), 2); }
float SkillCharge::GetChangeValuePercent() { return P(skillConfig.get(), 4); }
PropertyTypeEnum SkillCharge::GetChangeValueProperty() {
    return skillConfig ? SkillConfigExpond::GetPropertyInValueList(*skillConfig, 3) : PropertyTypeEnum::None;
}
DamageType SkillCharge::GetDamageType() {
    return skillConfig ? SkillConfigExpond::GetDamageTypeInValueList(*skillConfig, 5) : DamageType::Ad;
}
float SkillCharge::GetStrikeFlyDistance() { return F(skillConfig.get(), 6); }
// Base plus a percentage of a property, then scaled for weapon or armour: 20 plus 150 percent of
// 100 is 170 before that factor.
float SkillCharge::GetDamage() {
    return ComputedFinalValueBySkillValue(GetBaseValue(), GetChangeValuePercent(), GetChangeValueProperty(), role.Get());
}
// No base value, only a share: 10 percent of 1000 MaxHp is 100 under light armour and 120 under
// other armour, by the factor in ComputedSkillValue.
float SkillCharge::GetShieldHp() {
    const PropertyTypeEnum property =
        skillConfig ? SkillConfigExpond::GetPropertyInValueList(*skillConfig, 7) : PropertyTypeEnum::None;
    return ComputedFinalValueBySkillValue(0, P(skillConfig.get(), 8), property, role.Get());
}
float SkillCharge::GetDuration() { return F(skillConfig.get(), 9); }

// ---------------------------------------------------------------------------------------------

void SkillMonsterCharge::StartSkill(Action complete1) {
    // Must come first: the shared StartSkill opens detection, which needs the sensor in place.
    EnsureMonsterFrontSensor(role.Get());
    SkillCharge::StartSkill(std::move(complete1));
}

void SkillMonsterCharge::PlayEffect() {
    RoleBase* r = role.Get();
    GameEffectMgr* fx = GameEffectMgr::instance;
    const std::string name = GetEffectName();
    if (!r || !fx || name.empty()) return;
    platform::Vec3 at = RoleCentre(r);
    // Moves the effect ahead of the body: at x = 5 it starts at 5.7, or at 4.3 when flipped.
    at.x += r->isFlipX ? -kEffectAhead : kEffectAhead;
    longEffect = fx->PlaySkillLongEffect(name, at, r);
}

// Handles longEffect alone, because this class's PlayEffect never fills effectCtrl.
void SkillMonsterCharge::StopEffect() {
    if (GameEffectActiveLongEffectBase* e = longEffect.Get()) e->Stop();
    longEffect = nullptr;
}

void SkillMonsterCharge::Clear() {
    DebugLogUtil::Log("monster charge clear");
    SkillCharge::Clear();
}

}  // namespace game
