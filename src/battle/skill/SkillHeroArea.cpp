/*
 * Runs the skills that work on a stretch of ground instead of one target. The snow field and the
 * sword rain leave the timing to SkillAreaContinuedDamage and supply the distance, the hit count
 * and HitOnce, which searches for enemies anew at each hit. The poison field runs its own chain of
 * one-second waits and deals no damage; it hands out a short buff that each round renews. Slow and
 * deepening both pass through GiveHeroSkillPropertyBuff, and the particle children are hidden
 * until a cast shows them.
 */
#include "battle/skill/SkillHeroArea.h"

#include <algorithm>

#include "battle/effect/EffectLooks.h"
#include "battle/skill/SkillCtrlTemplates.h"
#include "battle/skill/SkillEffectMgr.h"
#include "battle/skill/SkillSharedDefSupport.h"
#include "data/config/BuffConfigMgr.h"
#include "data/config/PrefabPathConfig.h"
#include "data/model/BuffCustomData.h"
#include "data/model/HitData.h"
#include "data/model/RoleStateValueMgr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"
#include "platform/core/Format.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

using namespace shared_def;

namespace {

// A controller whose template carries one particle child, named after its field.
template <class T>
bool RegisterWithParticles(const std::string& key, const std::string& className,
                           platform::Ref<platform::ParticleSystem> T::*field, const char* childName,
                           platform::Color color) {
    SkillCtrlTemplates::Registered()[key] = className;
    // The lambda builds the controller object: the component first, then the particle child, which
    // is put in the field given by the member pointer. The child starts inactive, so nothing plays
    // before a cast.
    return platform::Templates::Register(
        PrefabPathConfig::SKILL_CTRL_PATH + "Skill_" + key, [=](platform::GameObject& root) {
            auto* ctrl = root.AddComponent<T>();
            platform::GameObject* child = platform::GameObject::Create(childName, root.GetTransform());
            ctrl->*field = effect_looks::AddBurst(*child, {color, 6, 30, true, 0.8f, 1.2f, 0.12f});
            child->SetActive(false);
        });
}

// The constant is there for the side effect of its initialiser, which registers the three skills;
// each call runs only when the one before it returned true.
const bool registered =
    RegisterWithParticles<SkillQianShanNiaoFeiJue>("qian_shan_niao_fei_jue", "SkillQianShanNiaoFeiJue",
                                                   &SkillQianShanNiaoFeiJue::fx, "fx", {0.85f, 0.93f, 1, 1}) &&
    RegisterWithParticles<SkillJianYu>("jian_yu", "SkillJianYu", &SkillJianYu::fx, "fx", {0.8f, 0.85f, 0.95f, 1}) &&
    RegisterWithParticles<SkillBiLinDuZhen>("bi_lin_du_zhen", "SkillBiLinDuZhen", &SkillBiLinDuZhen::smokeFx, "smokeFx",
                                            {0.35f, 0.8f, 0.4f, 1});

// The stand-in particles have no emitter shape; the object's x scale carries the shape's width.
void SetShapeWidth(platform::ParticleSystem* ps, float width) {
    if (ps) ps->GetTransform()->SetLocalScale({width, 1, 1});
}

// Both area skills: the particles over the area in front of the hero, and the skill's visual
// there for as long as the hits go on.
void ShowArea(SkillAreaContinuedDamage* self, platform::ParticleSystem* ps) {
    RoleBase* r = self->role.Get();
    if (!r) return;
    const float d = self->GetDistance();
    MoveToReleaser(self);
    if (ps) {
        ps->GetGameObject()->SetActive(true);
        // The child's position is relative to the controller, which now stands at the hero. For a
        // distance of 8 its centre is 4 to the right and its width 8, so it spans the searched
        // stretch.
        ps->GetTransform()->SetLocalPosition({d / 2, 3, 2});
        SetShapeWidth(ps, d);
        ps->Play();
    }
    platform::Vec3 at = RoleCentre(r);
    at.x += d / 2;  // the search reaches to the right of the hero, whichever way it faces
    if (self->skillConfig && !self->skillConfig->skillEffect.empty())
        ShowSkillVisual(self, at, static_cast<float>(std::max(self->GetDamageTime(), 0)) * self->GetDamageInterval());
}

void HideParticles(platform::ParticleSystem* ps) {
    if (!ps) return;
    ps->Stop();
    ps->GetGameObject()->SetActive(false);
}

}  // namespace

// Gives 0 without a hero or a config, so callers need no check of their own for the value. A
// percentage of 150 and a property of 200 give 150 * 200 / 100 = 300.
float HeroSkillValue(SkillCtrlBase* self, int a, int p) {
    RoleBase* r = self->role.Get();
    if (!r || !self->skillConfig) return 0;
    return P(*self->skillConfig, p) * r->GetPropertyByType(A(*self->skillConfig, a)) / 100;
}

// Callers choose one of two forms: the slow and the deepening pass an amount with a percentage of
// 0, the jump back passes nullopt and a percentage. If the buff record is not configured, nothing
// is given.
void GiveHeroSkillPropertyBuff(RoleBase* target, RoleBase* giver, PropertyTypeEnum property,
                               std::optional<float> amount, float percent, float duration) {
    auto config = BuffConfigMgr::instance().GetBuffConfigById(kHeroSkillPropertyBuffId);
    if (!target || !config) return;
    auto custom = std::make_shared<BuffCustomData>();
    custom->property = property;
    custom->amount = amount;
    custom->value = percent;
    custom->duration = duration;
    custom->fromRole = giver;
    target->GiveBuffByBuffConfig(config, giver, custom);
}

// ---- snow field -------------------------------------------------------------------------------

void SkillQianShanNiaoFeiJue::StartSkill(Action complete1) {
    // A pooled controller heals for its own cast only.
    totalDamage = 0;
    HideParticles(fx.Get());
    SkillAreaContinuedDamage::StartSkill(std::move(complete1));
}

float SkillQianShanNiaoFeiJue::GetDistance() { return skillConfig ? F(*skillConfig, 0) : 0; }
int SkillQianShanNiaoFeiJue::GetDamageTime() { return skillConfig ? static_cast<int>(F(*skillConfig, 3)) : 0; }
float SkillQianShanNiaoFeiJue::GetDamageEachTime() { return HeroSkillValue(this, 1, 2); }

void SkillQianShanNiaoFeiJue::PlaySkillEffect() { ShowArea(this, fx.Get()); }

void SkillQianShanNiaoFeiJue::HitOnce() {
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    const HitData hit = HitData::InsCopy(r, GetDamageEachTime(), r->weaponType, false, DamageType::Ad);
    float sum = 0;
    for (RoleBase* target : SkillEffectMgr::DetectSkillEffectAffectEnemy(0, GetDistance(), r))
        sum += SkillEffectMgr::ProcessSkillDamage(hit, target);
    // The sum holds what ProcessSkillDamage returned for each target, not the nominal damage, and
    // the running total is needed again when the cast ends.
    totalDamage += sum;
    // A hit on nobody heals nothing: no empty heal number.
    if (skillConfig->level >= 3 && sum > 0) r->Treat(sum * P(*skillConfig, 4) / 100, false);
}

void SkillQianShanNiaoFeiJue::SkillCompleteForAreaContinueDamage() {
    // The controller may be gone when the second is over, so the delayed step holds a Ref and
    // checks it. The heal is worked out before SkillRealComplete ends the controller: 300 dealt
    // with P[4] at 10 restores 30.
    platform::Ref<SkillQianShanNiaoFeiJue> self(this);
    DelayDo(1, [self] {
        SkillQianShanNiaoFeiJue* c = self.Get();
        if (!c) return;
        DebugLogUtil::LogSkillDebugMsg(
            Format("SkillQianShanNiaoFeiJue, totalDamage: {0}", {platform::ToShortestString(c->totalDamage)}));
        RoleBase* r = c->role.Get();
        if (r && c->skillConfig && c->totalDamage > 0) r->Treat(c->totalDamage * P(*c->skillConfig, 4) / 100, false);
        c->SkillRealComplete();
    });
}

// ---- sword rain -------------------------------------------------------------------------------

void SkillJianYu::StartSkill(Action complete1) {
    SkillAreaContinuedDamage::StartSkill(std::move(complete1));
    HideParticles(fx.Get());
    // A controller that kept this flag from an earlier cast would slow nobody.
    hasAddMoveSpeedDeBuff = false;
}

float SkillJianYu::GetDistance() { return skillConfig ? F(*skillConfig, 3) : 0; }
int SkillJianYu::GetDamageTime() { return skillConfig ? static_cast<int>(F(*skillConfig, 0)) : 0; }
float SkillJianYu::GetDamageEachTime() { return HeroSkillValue(this, 1, 2); }

void SkillJianYu::PlaySkillEffect() { ShowArea(this, fx.Get()); }

void SkillJianYu::HitOnce() {
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    auto targets = SkillEffectMgr::DetectSkillEffectAffectEnemy(0, GetDistance(), r);
    SkillEffectMgr::ProcessSkillDamage(HitData::InsCopy(r, GetDamageEachTime(), r->weaponType, false, DamageType::Ad),
                                       targets);
    // The first hit of the cast decides who is slowed, even when it finds nobody.
    if (skillConfig->level < 3 || hasAddMoveSpeedDeBuff) return;
    hasAddMoveSpeedDeBuff = true;
    for (RoleBase* target : targets) Slow(target);
}

void SkillJianYu::Slow(RoleBase* target) {
    if (!target || !target->roleStateValueMgr || !skillConfig) return;
    // A share of the target's own base speed, against its direction (monsters walk at negative
    // speeds); never more than all of it, so nobody is turned round.
    const float share = std::clamp(P(*skillConfig, 4) / 100, 0.0f, 1.0f);
    // With P[4] at 40, a monster walking at -2 gets -0.4 * -2 = 0.8, which brings it to -1.2. The
    // base speed is used, so slows already on the target do not change the amount.
    const float amount = -share * target->roleStateValueMgr->originMoveSpeed;
    GiveHeroSkillPropertyBuff(target, role.Get(), PropertyTypeEnum::MoveSpeed, amount, 0, F(*skillConfig, 5));
}

// ---- poison field -----------------------------------------------------------------------------

void SkillBiLinDuZhen::StartSkill(Action complete1) {
    SkillCtrlBase::StartSkill(std::move(complete1));
    HideParticles(smokeFx.Get());
    RoleBase* r = role.Get();
    if (!r) return;
    // The field goes with the hero.
    GetTransform()->SetParent(r->GetTransform(), false);
    GetTransform()->SetLocalPosition({0, 0, 0});
    platform::Ref<SkillBiLinDuZhen> self(this);
    PlayAnimInConfigAnimList(
        0, false,
        [self] {
            if (SkillBiLinDuZhen* c = self.Get()) c->OnAnimEnd();
        },
        false);
}

void SkillBiLinDuZhen::OnAnimEnd() {
    // Completes the cast at once, while the controller stays for the rounds; the last of them
    // calls SkillRealComplete.
    SkillComplete(-1);
    InitFxSizeAndPos();
    GiveDamageDepeendPerSec();
}

void SkillBiLinDuZhen::InitFxSizeAndPos() {
    platform::ParticleSystem* ps = smokeFx.Get();
    if (!ps || !skillConfig) return;
    const float range = F(*skillConfig, 0);
    ps->GetGameObject()->SetActive(true);
    SetShapeWidth(ps, range / 2);
    ps->GetTransform()->SetLocalPosition({range / 4, 0, 0});
    ps->Play();
}

void SkillBiLinDuZhen::GiveDamageDepeendPerSec() {
    const int n = skillConfig ? static_cast<int>(F(*skillConfig, 2)) : 0;
    // Without rounds no wait would end the controller, so it is ended here.
    if (n <= 0) {
        SkillRealComplete();
        return;
    }
    Round(0, n);
}

void SkillBiLinDuZhen::Round(int done, int total) {
    RoleBase* r = role.Get();
    if (r && skillConfig) {
        // P[1] is the total damage taken and the buff carries the part above 100: 130 gives 0.3
        // and 100 gives 0.
        const float rate = (P(*skillConfig, 1) - 100) / 100;
        // Each buff lasts 1 second, as long as the wait to the next round, so an enemy that leaves
        // the field loses it soon after.
        for (RoleBase* enemy : SkillEffectMgr::DetectSkillEffectAffectEnemy(0, F(*skillConfig, 0), r))
            GiveHeroSkillPropertyBuff(enemy, r, PropertyTypeEnum::DamageDeepenedRate, rate, 0, 1);
    }
    ++done;
    // For a total of 3 the searches fall at 0, 1 and 2 seconds, and the wait that ends at 3 finds
    // done equal to total. The callback holds a plain this, so Clear must stop a wait still
    // pending.
    rounds_ = StartWait(platform::Wait::ForSeconds(1), [this, done, total] {
        rounds_ = {};
        if (done >= total)
            SkillRealComplete();
        else
            Round(done, total);
    });
}

void SkillBiLinDuZhen::Clear() {
    if (rounds_) StopWait(rounds_);
    rounds_ = {};
    HideParticles(smokeFx.Get());
    SkillCtrlBase::Clear();
}

}  // namespace game
