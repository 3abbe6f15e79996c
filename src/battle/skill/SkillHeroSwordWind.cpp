/*
 * Plays up to three animations in a chain and, at an event in each, sends out a wind object that
 * strikes the first enemy it meets. Release plays one step and hooks its events: one leads to
 * Launch, the other to the next Release. Launch hands the wind to FlyPropMgr and routes its touch
 * to OnWindTouch, which stops it and deals the damage. The steps share flyPropList, which Launch
 * fills, OnWindTouch trims and Clear empties after stopping what still flies. StartSkill must set
 * enemyType before the first release, because Launch passes it on.
 */
#include "battle/skill/SkillHeroSwordWind.h"

#include <algorithm>

#include "battle/FlyPropMgr.h"
#include "battle/role/AnimationListener.h"
#include "battle/skill/FlyProp.h"
#include "battle/skill/SkillCtrlTemplates.h"
#include "battle/skill/SkillEffectMgr.h"
#include "battle/skill/SkillSharedDefSupport.h"
#include "data/model/HitData.h"
#include "foundation/DebugLogUtil.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"

namespace game {

namespace {

constexpr float kThirdWindKnockDistance = 1;
constexpr float kThirdWindKnockSeconds = 0.5f;

// The controller and its three winds, each named after its field and hidden until launched.
template <class T>
bool RegisterWithWinds(const std::string& key, const char* className) {
    SkillCtrlTemplates::Registered()[key] = className;
    // The key forms the template's name, so "triple_sword_wind" is registered as
    // "Skill_triple_sword_wind" under the skill controller path.
    return platform::Templates::Register(
        PrefabPathConfig::SKILL_CTRL_PATH + "Skill_" + key, [](platform::GameObject& root) {
            auto* ctrl = root.AddComponent<T>();
            ctrl->swordWind1 = platform::GameObject::Create("swordWind1", root.GetTransform());
            ctrl->swordWind2 = platform::GameObject::Create("swordWind2", root.GetTransform());
            ctrl->swordWind3 = platform::GameObject::Create("swordWind3", root.GetTransform());
            for (platform::GameObject* w : {ctrl->swordWind1.Get(), ctrl->swordWind2.Get(), ctrl->swordWind3.Get()})
                w->SetActive(false);
        });
}
// The initialisers do the work here: defining these two constants runs both registrations during
// static initialisation.
const bool deathWindRegistered = RegisterWithWinds<SkillSiWangRuFeng>("si_wang_ru_feng", "SkillSiWangRuFeng");
const bool swordBoxRegistered = RegisterWithWinds<SkillTripleSwordWind>("triple_sword_wind", "SkillTripleSwordWind");

}  // namespace

void SkillHeroSwordWindBase::StartSkill(Action complete1) {
    SkillCtrlBase::StartSkill(std::move(complete1));
    // A controller may be started again after an earlier cast, so the winds are hidden here as
    // well as in Clear.
    for (int i = 1; i <= 3; ++i)
        if (platform::GameObject* w = Wind(i)) w->SetActive(false);
    RoleBase* r = role.Get();
    if (!r) return;
    // A camp other than Justice gets Justice as its enemy, not only Evil.
    enemyType = r->camp == CampEnum::Justice ? CampEnum::Evil : CampEnum::Justice;
    ReleaseFirstSwordWind();
}

void SkillHeroSwordWindBase::ReleaseFirstSwordWind() { Release(1); }
void SkillHeroSwordWindBase::ReleaseSecondSwordWind() { Release(2); }
void SkillHeroSwordWindBase::ReleaseThirdSwordWind() { Release(3); }

void SkillHeroSwordWindBase::Release(int wind) {
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    // The last animation's end tells the caller; winds still out keep the controller a while. A
    // list too short to chain ends the cast where it runs out rather than holding the hero.
    const auto& anims = r->camp == CampEnum::Evil ? skillConfig->monsterAnim : skillConfig->heroAnim;
    // With two animations configured, wind 2 is already the last (2 >= 2) and carries the end
    // action. With an empty list wind 1 counts as last too, and the check further down returns
    // before a launch is hooked.
    const bool last = wind >= 3 || wind >= static_cast<int>(anims.size());
    // Animation indices start at 0 and winds at 1. Steps before the last pass no end action, so
    // the caller is not told of completion in mid-chain.
    PlayAnimInConfigAnimList(wind - 1, false, last ? shared_def::EndWithComplete(this, kRecycleDelay) : nullptr, false);
    AnimationListener* l = shared_def::Listener(this);
    if (!l || wind > static_cast<int>(anims.size())) return;
    // The callback holds a reference it checks on use, so an event arriving after the controller
    // is gone launches nothing.
    platform::Ref<SkillHeroSwordWindBase> self(this);
    l->callBack1.AddListener(this, "Wind", [self, wind] {
        if (SkillHeroSwordWindBase* c = self.Get()) c->Launch(wind);
    });
    if (last) return;
    if (wind == 1)
        l->earlyComplete.AddListener(this, &SkillHeroSwordWindBase::ReleaseSecondSwordWind);
    else if (wind == 2)
        l->earlyComplete.AddListener(this, &SkillHeroSwordWindBase::ReleaseThirdSwordWind);
}

platform::GameObject* SkillHeroSwordWindBase::Wind(int wind) const {
    switch (wind) {
        case 1:
            return swordWind1.Get();
        case 2:
            return swordWind2.Get();
        case 3:
            return swordWind3.Get();
        default:
            return nullptr;
    }
}

float SkillHeroSwordWindBase::GetWindDamage(int wind) {
    if (!skillConfig) return 0;
    // The wind number doubles as the position of its percentage in the value list: wind 2 reads
    // position 2. Position 0 holds the property that all three share, so reordering the list
    // changes the damage.
    return ComputedFinalValueBySkillValue(0, shared_def::P(*skillConfig, wind), shared_def::A(*skillConfig, 0),
                                          role.Get());
}

void SkillHeroSwordWindBase::Launch(int wind) {
    RoleBase* r = role.Get();
    platform::GameObject* go = Wind(wind);
    if (!r || !go || !FlyPropMgr::instance) return;
    go->SetActive(true);
    platform::Vec3 from = r->GetTransform()->Position();
    // The wind starts ahead of the hero on the side it faces: at x = 10 it leaves from 11.5, or
    // from 8.5 when flipped.
    from.x += r->isFlipX ? -kLaunchAhead : kLaunchAhead;
    from.z = 0;
    FlyProp* prop =
        FlyPropMgr::instance->RegisterFlyProp(swordWindFlySpeed, r->isFlipX, from, enemyType, go, GetMaxDistance());
    if (!prop) return;
    // Props that have gone or stopped by themselves never pass through OnWindTouch, so they are
    // dropped here before the new one is added.
    std::erase_if(flyPropList, [](const platform::Ref<FlyProp>& p) { return !p.Get() || p->hasStop; });
    flyPropList.emplace_back(prop);
    platform::Ref<SkillHeroSwordWindBase> self(this);
    prop->BindTouchRoleEvent([self, wind](FlyProp* p, RoleBase* target) {
        if (SkillHeroSwordWindBase* c = self.Get()) c->OnWindTouch(wind, p, target);
    });
}

void SkillHeroSwordWindBase::OnWindTouch(int wind, FlyProp* flyProp, RoleBase* target) {
    // List, prop and wind object are dealt with before the null check below, so the wind ends even
    // when there is no target or hero left to reckon damage with.
    std::erase_if(flyPropList, [flyProp](const platform::Ref<FlyProp>& p) { return !p.Get() || p.Get() == flyProp; });
    if (flyProp) flyProp->Stop();
    if (platform::GameObject* go = Wind(wind)) go->SetActive(false);
    RoleBase* r = role.Get();
    if (!target || !r) return;
    // The damage is reckoned at the touch, so a change in the hero's properties during the flight
    // counts.
    SkillEffectMgr::ProcessSkillDamage(
        HitData::InsCopy(role, GetWindDamage(wind), r->weaponType, false, DamageType::Ad), target);
    // Tested after the damage, so a target killed by this hit is not knocked.
    if (wind == 3 && ThirdWindKnocks() && !target->IsDie())
        target->StrikeFlyByDistance(kThirdWindKnockDistance, kThirdWindKnockSeconds);
}

void SkillHeroSwordWindBase::Clear() {
    SkillCtrlBase::Clear();
    // Back in the pool: a wind still out would fly on with another cast's object.
    for (const auto& p : flyPropList) {
        FlyProp* prop = p.Get();
        if (!prop || prop->hasStop) continue;
        DebugLogUtil::Log("triple word wind clear fly prop");
        prop->Stop();
    }
    flyPropList.clear();
    for (int i = 1; i <= 3; ++i)
        if (platform::GameObject* w = Wind(i)) w->SetActive(false);
}

// Position 4 follows the property at 0 and the three percentages at 1 to 3.
float SkillSiWangRuFeng::GetMaxDistance() { return skillConfig ? shared_def::F(*skillConfig, 4) : 0; }

}  // namespace game
