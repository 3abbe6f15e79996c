/*
 * Fires up to three winds per cast, one for each animation callback. Launch turns a child object
 * on and hands it to FlyPropMgr as a moving prop; OnWindTouch ends that prop, then deals damage
 * and throws the target. lastTarget carries over from one wind to the next and lowers the damage
 * of a repeated hit, while flyPropList remembers the props still out so that Clear can stop them
 * before the controller is used again.
 */
#include "battle/skill/SkillTripleAttack.h"

#include <algorithm>

#include "battle/FlyPropMgr.h"
#include "battle/role/AnimationListener.h"
#include "battle/skill/FlyProp.h"
#include "battle/skill/SkillCtrlTemplates.h"
#include "battle/skill/SkillEffectMgr.h"
#include "data/config/PrefabPathConfig.h"
#include "data/config/SkillConfigExpond.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

namespace {
// The controller and its three winds, each named after its field.
const bool registered = platform::Templates::Register(
    PrefabPathConfig::SKILL_CTRL_PATH + "Skill_triple_attack", [](platform::GameObject& root) {
        auto* ctrl = root.AddComponent<SkillTripleAttack>();
        ctrl->swordWind1 = platform::GameObject::Create("swordWind1", root.GetTransform());
        ctrl->swordWind2 = platform::GameObject::Create("swordWind2", root.GetTransform());
        ctrl->swordWind3 = platform::GameObject::Create("swordWind3", root.GetTransform());
        for (platform::GameObject* w : {ctrl->swordWind1.Get(), ctrl->swordWind2.Get(), ctrl->swordWind3.Get()})
            w->SetActive(false);
    });
// Must stay below registered: objects at namespace scope in one file are initialised in the order
// they are defined, and this lambda returns that value.
const bool listed = [] {
    SkillCtrlTemplates::Registered()["triple_attack"] = "SkillTripleAttack";
    return registered;
}();
}  // namespace

void SkillTripleAttack::StartSkill(Action complete1) {
    SkillCtrlActiveSkillBase::StartSkill(std::move(complete1));
    RoleBase* r = role.Get();
    // The owner stands for no hit yet. This also drops the target of an earlier cast, which would
    // otherwise weaken the first wind.
    lastTarget = role;
    for (int i = 1; i <= 3; ++i)
        if (platform::GameObject* w = Wind(i)) w->SetActive(false);
    if (!r) return;
    // Any camp but Justice is set against Justice.
    enemyType = r->camp == CampEnum::Justice ? CampEnum::Evil : CampEnum::Justice;
    platform::Ref<SkillCtrlBase> self(this);
    PlayAnimInConfigAnimList(
        0, false,
        [self] {
            // The caller goes on at once; winds still in flight keep the controller out of its pool.
            if (SkillCtrlBase* c = self.Get()) c->SkillComplete(kRecycleDelay);
        },
        false);
    AnimationListener* l = r->roleAnimListener;
    if (!l) return;
    platform::Ref<SkillTripleAttack> ref(this);
    l->callBack1.AddListener(this, "Wind1", [ref] {
        if (auto* c = ref.Get()) c->Launch(1);
    });
    l->callBack2.AddListener(this, "Wind2", [ref] {
        if (auto* c = ref.Get()) c->Launch(2);
    });
    l->callBack3.AddListener(this, "Wind3", [ref] {
        if (auto* c = ref.Get()) c->Launch(3);
    });
}

// Winds are numbered from 1; another number gives null, which the callers check.
platform::GameObject* SkillTripleAttack::Wind(int atkTime) const {
    switch (atkTime) {
        case 1: return swordWind1.Get();
        case 2: return swordWind2.Get();
        case 3: return swordWind3.Get();
        default: return nullptr;
    }
}

void SkillTripleAttack::Launch(int atkTime) {
    RoleBase* r = role.Get();
    platform::GameObject* wind = Wind(atkTime);
    if (!r || !wind || !FlyPropMgr::instance) return;
    wind->SetActive(true);
    platform::Vec3 from = r->GetTransform()->Position();
    // An owner at x 4 launches from 5.5, or from 2.5 when flipped.
    from.x += r->isFlipX ? -kLaunchAhead : kLaunchAhead;
    from.z = 0;
    FlyProp* prop =
        FlyPropMgr::instance->RegisterFlyProp(swordWindFlySpeed, r->isFlipX, from, enemyType, wind, GetMaxDistance());
    if (!prop) return;
    flyPropList.emplace_back(prop);
    platform::Ref<SkillTripleAttack> ref(this);
    prop->BindTouchRoleEvent([ref, atkTime](FlyProp* p, RoleBase* target) {
        if (auto* c = ref.Get()) c->OnWindTouch(atkTime, p, target);
    });
}

void SkillTripleAttack::OnWindTouch(int atkTime, FlyProp* flyProp, RoleBase* target) {
    // Entries whose prop is already gone are swept out along with this one.
    std::erase_if(flyPropList, [flyProp](const platform::Ref<FlyProp>& p) { return !p.Get() || p.Get() == flyProp; });
    if (flyProp) flyProp->Stop();
    if (platform::GameObject* wind = Wind(atkTime)) wind->SetActive(false);
    // A touch without a target still ends the wind above, but deals nothing.
    if (!target || !role.Get()) return;
    SkillEffectMgr::ProcessSkillDamage(GetHitData(atkTime, target), target);
    PlayEffectAtStruck(target);
    target->StrikeFlyByDistance(0.5f, 0.5f);
}

// Changes state, so call it once per hit: it compares with lastTarget and then overwrites it. At
// 100 damage per wind, hits on A, A, B do 100, 60, 100, and hits on A, B, A do the full 100 each
// time.
HitData SkillTripleAttack::GetHitData(int atkTime, RoleBase* target) {
    float damage = GetDamage(atkTime);
    if (target && lastTarget.Get() == target) damage *= kSameTargetFactor;
    lastTarget = target;
    RoleBase* r = role.Get();
    return HitData::InsCopy(role, damage, r ? r->weaponType : WeaponType::None, false, GetDamageType());
}

float SkillTripleAttack::GetDamage(int atkTime) {
    return ComputedFinalValueBySkillValue(0, GetChangeValuePercent(atkTime), GetPropertyType(), role.Get());
}
DamageType SkillTripleAttack::GetDamageType() {
    return skillConfig ? SkillConfigExpond::GetDamageTypeInValueList(*skillConfig, 0) : DamageType::Ad;
}
PropertyTypeEnum SkillTripleAttack::GetPropertyType() {
    return skillConfig ? SkillConfigExpond::GetPropertyInValueList(*skillConfig, 1) : PropertyTypeEnum::None;
}
float SkillTripleAttack::GetChangeValuePercent(int atkTime) {
    // Slot 0 holds the damage type and slot 1 the property, so winds 1, 2 and 3 read slots 2, 3
    // and 4; slot 5 is the distance.
    return skillConfig ? SkillConfigExpond::GetPercentFloatInValueList(*skillConfig, atkTime + 1) : 0;
}
float SkillTripleAttack::GetMaxDistance() {
    return skillConfig ? SkillConfigExpond::GetFloatInValueList(*skillConfig, 5) : 0;
}

void SkillTripleAttack::Clear() {
    // Back in the pool: a wind still out would fly on with another cast's object.
    for (const auto& p : flyPropList)
        if (FlyProp* prop = p.Get()) prop->Stop();
    flyPropList.clear();
    for (int i = 1; i <= 3; ++i)
        if (platform::GameObject* w = Wind(i)) w->SetActive(false);
    SkillCtrlActiveSkillBase::Clear();
}

}  // namespace game
