/*
 * Runs three healing controllers that take their figures from skillConfig by index. The first
 * strikes enemies in ticks driven by its base class, adds up what the damage calls return and can
 * pay part of that sum back as a heal after the ticks. The other two play an animation and heal
 * from its first callback: one starts a chain of one-second waits, the other heals once. The
 * running sum and the pending wait must not outlive their cast.
 */
#include "battle/skill/SkillSharedHeal.h"

#include "battle/skill/SkillCtrlTemplates.h"
#include "battle/skill/SkillEffectMgr.h"
#include "battle/skill/SkillSharedDefSupport.h"
#include "data/model/HitData.h"

namespace game {

REGISTER_SKILL_CTRL("xue_zhi_chao_xi", SkillXueZhiChaoXi);
REGISTER_SKILL_CTRL("hua_mu_zhi_you", SkillHuaMuZhiYou);
REGISTER_SKILL_CTRL("treat", SkillTreat);

using namespace shared_def;

// ---- blood tide -------------------------------------------------------------------------------

void SkillXueZhiChaoXi::StartSkill(Action complete1) {
    // A pooled controller heals for its own cast only.
    totalDamage = 0;
    // The sum is cleared before the base starts, so a tick made during that call would still
    // count.
    SkillAreaContinuedDamage::StartSkill(std::move(complete1));
}

float SkillXueZhiChaoXi::GetDistance() { return skillConfig ? F(*skillConfig, 0) : 0; }
int SkillXueZhiChaoXi::GetDamageTime() { return skillConfig ? static_cast<int>(F(*skillConfig, 4)) : 0; }
float SkillXueZhiChaoXi::GetDamageEachTime() { return skillConfig ? SkillValue(this, *skillConfig, 1, 2) : 0; }
DamageType SkillXueZhiChaoXi::GetDamageType() { return skillConfig ? D(*skillConfig, 3) : DamageType::Ad; }

void SkillXueZhiChaoXi::HitOnce() {
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    const float distance = GetDistance();
    const HitData hit = HitData::InsCopy(r, GetDamageEachTime(), r->weaponType, false, GetDamageType());
    for (RoleBase* target : SkillEffectMgr::DetectSkillEffectAffectEnemy(0, distance, r))
        totalDamage += SkillEffectMgr::ProcessSkillDamage(hit, target);
    if (GameEffectMgr* fx = GameEffectMgr::instance) {
        platform::Vec3 at = RoleCentre(r);
        // The effect sits halfway along the reach on the facing side: with distance 6 and the
        // centre at x 10 it plays at 13, or at 7 when flipped.
        at.x += r->isFlipX ? -distance / 2 : distance / 2;
        fx->PlaySkillShortEffect(GetEffectName(), at);
    }
}

void SkillXueZhiChaoXi::SkillCompleteForAreaContinueDamage() {
    platform::Ref<SkillXueZhiChaoXi> self(this);
    DelayDo(1, [self] {
        SkillXueZhiChaoXi* c = self.Get();
        if (!c) return;
        RoleBase* r = c->role.Get();
        // The heal starts at level 3. A sum of 200 with a value of 15 gives 200 * 15 / 100 = 30.
        // It comes before the completion below, which runs whether or not anything was healed.
        if (r && c->skillConfig && c->skillConfig->level > 2) r->Treat(c->totalDamage * P(*c->skillConfig, 6) / 100, false);
        c->SkillRealComplete();
    });
}

// ---- flowers' blessing ------------------------------------------------------------------------

void SkillHuaMuZhiYou::StartSkill(Action complete1) {
    SkillCtrlActiveSkillBase::StartSkill(std::move(complete1));
    PlayAnimInConfigAnimList(0, false, EndWithComplete(this, -1), false);
    if (AnimationListener* l = Listener(this)) l->callBack1.AddListener(this, &SkillHuaMuZhiYou::OnEvt1);
    MoveToReleaser(this);
}

float SkillHuaMuZhiYou::GetContinuedTreatHp() { return skillConfig ? SkillValue(this, *skillConfig, 1, 2) : 0; }
float SkillHuaMuZhiYou::GetTreatHpImmediately() { return skillConfig ? SkillValue(this, *skillConfig, 3, 4) : 0; }
int SkillHuaMuZhiYou::GetDuration() { return skillConfig ? static_cast<int>(F(*skillConfig, 0)) : 0; }

void SkillHuaMuZhiYou::OnEvt1() {
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    IntervalTreat();
    ShowSkillVisual(this, RoleCentre(r), static_cast<float>(GetDuration()));
    ShowBuffLight(r);
    PlaySound(EffectSoundEnum::SkillTreat);
    // From level 2 this heal is added on top of the ticks, whose first one comes a second later.
    if (skillConfig->level > 1) r->Treat(GetTreatHpImmediately(), false);
}

void SkillHuaMuZhiYou::IntervalTreat() {
    const int n = GetDuration();
    if (n < 0) {
        SkillRealComplete();
        return;
    }
    TreatStep(n);
}

// Works by re-arming itself: for 2 the waits run with rest 2, 1 and 0, giving three heals, and the
// last sees -1 and completes. A duration of 0 therefore still heals once.
void SkillHuaMuZhiYou::TreatStep(int rest) {
    treat_ = StartWait(platform::Wait::ForSeconds(1), [this, rest] {
        treat_ = {};
        if (RoleBase* r = role.Get()) r->Treat(GetContinuedTreatHp(), false);
        if (rest - 1 < 0)
            SkillRealComplete();
        else
            TreatStep(rest - 1);
    });
}

void SkillHuaMuZhiYou::Clear() {
    // A tick left waiting would heal, or complete, the cast that uses this controller next.
    if (treat_) StopWait(treat_);
    treat_ = {};
    SkillCtrlActiveSkillBase::Clear();
}

// ---- heal -------------------------------------------------------------------------------------

void SkillTreat::StartSkill(Action complete1) {
    SkillCtrlActiveSkillBase::StartSkill(std::move(complete1));
    PlayAnimInConfigAnimList(0, false, EndWithComplete(this, 0), false);
    // The heal depends on this callback; with no listener the animation plays without it.
    if (AnimationListener* l = Listener(this)) l->callBack1.AddListener(this, &SkillTreat::OnEvt1);
    MoveToReleaser(this);
}

float SkillTreat::GetChangeValuePercent() { return skillConfig ? P(*skillConfig, 1) : 0; }
PropertyTypeEnum SkillTreat::GetChangeValueProperty() {
    return skillConfig ? A(*skillConfig, 0) : PropertyTypeEnum::None;
}
float SkillTreat::GetTreatHp() {
    return ComputedFinalValueBySkillValue(0, GetChangeValuePercent(), GetChangeValueProperty(), role.Get());
}

void SkillTreat::OnEvt1() {
    RoleBase* r = role.Get();
    if (!r) return;
    if (GameEffectMgr* fx = GameEffectMgr::instance) {
        platform::Vec3 at = r->GetTransform()->Position();
        at.y -= 0.5f;
        fx->PlaySkillShortEffect(GetEffectName(), at);
    }
    PlaySound(EffectSoundEnum::SkillTreat);
    ShowBuffLight(r);
    r->Treat(GetTreatHp(), false);
}

}  // namespace game
