/*
 * Implements protecting skills of two kinds. The reflecting ones join the role's hit intake as
 * filters when their animation ends, see incoming hits through FilterHitData, and send damage back
 * through SendBack until the skill really completes. The others act on callBack1 and give the role
 * a buff or a custom shield; two of them also attach callbacks to the shield's end, one to stop
 * its visual and one to blast nearby enemies. Numbers come from the skill's value list by
 * position, and a position's meaning differs from skill to skill.
 */
#include "battle/skill/SkillSharedDefence.h"

#include "battle/GameEffectMgr.h"
#include "battle/effect/GameEffectSkillEffect.h"
#include "battle/skill/SkillCtrlTemplates.h"
#include "battle/skill/SkillEffectMgr.h"
#include "battle/skill/SkillMonsterActiveAtk.h"
#include "battle/skill/SkillSharedDefSupport.h"
#include "data/config/BuffConfig.h"
#include "data/config/BuffConfigMgr.h"
#include "data/config/SkillConfigExpond.h"
#include "data/model/BuffCustomData.h"
#include "data/model/HitData.h"
#include "data/model/RoleStateValueMgr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"
#include "platform/core/Format.h"
#include "platform/scene/GameObject.h"

namespace game {

REGISTER_SKILL_CTRL("fu_chou_fan_ji", SkillFuChouFanji);
REGISTER_SKILL_CTRL("jian_ci_fang_yu", SkillJianCiFangYu);
REGISTER_SKILL_CTRL("han_bing_ping_zhang", SkillHanBingPingZhang);
REGISTER_SKILL_CTRL("hp_shield", SkillHpShield);
REGISTER_SKILL_CTRL("jian_shi_fang_yu", SkillJianShiFangYu);
REGISTER_SKILL_CTRL("sheng_dun_zhi_nu", SkillShengDunZhiNu);

using namespace shared_def;

// ---- the two filters --------------------------------------------------------------------------

void SkillReflectFilterBase::StartSkill(Action complete1) {
    SkillHitDataFilterBase::StartSkill(std::move(complete1));
    platform::Ref<SkillReflectFilterBase> ref(this);
    PlayAnimInConfigAnimList(
        0, false,
        [ref] {
            if (SkillReflectFilterBase* c = ref.Get()) c->OnAnimEnd();
        },
        false);
    // Subscribed after the animation starts, because playing clears the listener's events.
    if (AnimationListener* l = Listener(this)) l->callBack1.AddListener(this, &SkillReflectFilterBase::OnEvt1);
}

void SkillReflectFilterBase::OnEvt1() {
    RoleBase* r = role.Get();
    if (!r) return;
    ShowSkillVisual(this, r->GetTransform()->Position(), FilterDuration());
    ShowBuffLight(r);
    PlaySound(EffectSoundEnum::SkillShield);
}

void SkillReflectFilterBase::OnAnimEnd() {
    // The animation's end does not finish the skill: it completes with -1 here, and the delayed
    // SkillRealComplete below ends it after FilterDuration, counted from this moment and not from
    // the visual's start.
    SkillComplete(-1);
    if (RoleBase* r = role.Get()) r->AddHitDataFilter(this);
    platform::Ref<SkillCtrlBase> self(this);
    DelayDo(FilterDuration(), [self] {
        if (SkillCtrlBase* c = self.Get()) c->SkillRealComplete();
    });
}

void SkillReflectFilterBase::Clear() {
    SkillHitDataFilterBase::Clear();
    // Clear and OnDestroy both take the filter out, so the removal has to be harmless when the
    // filter is not in the list.
    if (RoleBase* r = role.Get()) r->RemoveHitDataFilter(this);
}

void SkillReflectFilterBase::OnDestroy() {
    // The role's intake holds this filter by address.
    if (RoleBase* r = role.Get()) r->RemoveHitDataFilter(this);
}

void SkillReflectFilterBase::SendBack(const HitData& hit, float damage, DamageType type) {
    RoleBase* r = role.Get();
    RoleBase* attacker = hit.fromRole.Get();
    // A bullet can land after its shooter is gone; a dead attacker takes nothing either.
    if (!r || !attacker || attacker->IsDie()) return;
    HitData back = HitData::InsCopy(r, damage, r->weaponType, false, type);
    // Set before the hit is processed, because the attacker may carry a filter of its own:
    // SkillFuChouFanji reads this mark and does not answer.
    back.isReflected = true;
    SkillEffectMgr::ProcessSkillDamage(back, attacker);
}

// ---- revenge counter --------------------------------------------------------------------------

float SkillFuChouFanji::FilterDuration() { return skillConfig ? F(*skillConfig, 0) : 0; }

HitData* SkillFuChouFanji::FilterHitData(HitData* hitData) {
    RoleBase* r = role.Get();
    if (!hitData || !r || !skillConfig || hitData->isReflected) return hitData;
    const SkillConfig& c = *skillConfig;
    // Adds two property-based parts, at positions 2 and 3 and at 4 and 5, to a share of the
    // incoming damage. Parts of 30 and 20 plus 10 percent of a 200 hit send back 30 + 20 + 200 *
    // 10 / 100 = 70.
    const float back = SkillValue(this, c, 2, 3) + SkillValue(this, c, 4, 5) + hitData->damage * P(c, 1) / 100;
    DebugLogUtil::LogSkillDebugMsg(Format("{0} 复仇反击 反弹伤害 {1}",
                             {r->roleName, platform::ToShortestString(back)}));
    // The answer takes the incoming hit's damage type, and the hit itself is returned unchanged,
    // so the owner still suffers it in full.
    SendBack(*hitData, back, hitData->type);
    return hitData;
}

// ---- spike defence ----------------------------------------------------------------------------

void SkillJianCiFangYu::StartSkill(Action complete1) {
    // The cap is counted per cast, so the counter must start again at 0 here.
    returnTime = 0;
    SkillReflectFilterBase::StartSkill(std::move(complete1));
}

float SkillJianCiFangYu::FilterDuration() { return skillConfig ? F(*skillConfig, 2) : 0; }

HitData* SkillJianCiFangYu::FilterHitData(HitData* hitData) {
    RoleBase* r = role.Get();
    if (!hitData || !r || !skillConfig) return hitData;
    // The cap, not the mark, ends an exchange with another reflector: each side answers at most
    // kMaxReturnTime hits per cast, and after that the hits go on unreduced.
    if (++returnTime > kMaxReturnTime) return hitData;
    const SkillConfig& c = *skillConfig;
    // Keep the original damage before the hit is overwritten, since both shares are taken from it.
    // With 40 percent at position 0 and 30 percent at position 1, a 200 hit costs the owner 80 and
    // sends back 60.
    const float d = hitData->damage;
    hitData->damage = d * P(c, 0) / 100;
    const float back = d * P(c, 1) / 100;
    DebugLogUtil::LogSkillDebugMsg(Format("{0} 尖刺防御 承受 {1} 反弹伤害 {2}",
                             {r->roleName, platform::ToShortestString(hitData->damage), platform::ToShortestString(back)}));
    // SendBack takes only the attacker from the hit, so the reduction already written into it does
    // not lower the answer.
    SendBack(*hitData, back, D(c, 3));
    return hitData;
}

// ---- ice barrier ------------------------------------------------------------------------------

void SkillHanBingPingZhang::StartSkill(Action complete1) {
    SkillCtrlActiveSkillBase::StartSkill(std::move(complete1));
    PlayAnimInConfigAnimList(0, false, EndWithComplete(this, 0), false);
    if (AnimationListener* l = Listener(this)) l->callBack1.AddListener(this, &SkillHanBingPingZhang::OnEvt1);
    MoveToReleaser(this);
}

void SkillHanBingPingZhang::OnEvt1() {
    RoleBase* r = role.Get();
    auto config = BuffConfigMgr::instance().GetBuffConfigById(kBuffId);
    // The buff config is the source of the protection here: without it neither the shield nor the
    // visual appears. The visual lasts for the buff's duration, not for GetDuration().
    if (!r || !config) return;
    r->GiveBuffByBuffConfig(config, r, nullptr);
    ShowSkillVisual(this, RoleCentre(r), config->duration);
}

float SkillHanBingPingZhang::GetDuration() { return skillConfig ? F(*skillConfig, 0) : 0; }
PropertyTypeEnum SkillHanBingPingZhang::GetShieldEffectProperty() {
    return skillConfig ? A(*skillConfig, 1) : PropertyTypeEnum::None;
}
// Turns the whole-number percentage into a fraction: 25 becomes 0.25.
float SkillHanBingPingZhang::GetImproveRate() { return skillConfig ? P(*skillConfig, 2) / 100 : 0; }

// ---- HP shield --------------------------------------------------------------------------------

void SkillHpShield::StartSkill(Action complete1) {
    SkillCtrlActiveSkillBase::StartSkill(std::move(complete1));
    PlayAnimInConfigAnimList(0, false, EndWithComplete(this, 0), false);
    if (AnimationListener* l = Listener(this)) l->callBack1.AddListener(this, &SkillHpShield::OnEvt1);
    MoveToReleaser(this);
}

void SkillHpShield::OnEvt1() {
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    PlaySound(EffectSoundEnum::SkillShield);
    auto config = BuffConfigMgr::instance().GetBuffConfigById(kBuffId);
    // A missing buff costs only the shield and its visual; the sound, the buff light and the
    // stronger buff below do not depend on it.
    if (config) {
        r->GiveBuffByBuffConfig(config, r, nullptr);
        ShowSkillVisual(this, RoleCentre(r), config->duration);
    }
    ShowBuffLight(r);
    // The stronger buff comes on top of the first, not in its place: level 3 gets one buff, level
    // 4 both.
    if (skillConfig->level > 3)
        if (auto strong = BuffConfigMgr::instance().GetBuffConfigById(kStrongBuffId))
            r->GiveBuffByBuffConfig(strong, r, nullptr);
}

// ---- solid defence ----------------------------------------------------------------------------

float SkillJianShiFangYu::GetDuration() { return skillConfig ? F(*skillConfig, 0) : 0; }

void SkillJianShiFangYu::OnAtkAnimFirstCallBack() {
    SkillCtrlActiveContinueAndEndInTargetTime::OnAtkAnimFirstCallBack();
    RoleBase* r = role.Get();
    if (!r || !skillConfig || !r->roleStateValueMgr) return;
    const SkillConfig& c = *skillConfig;
    // The number is captured by the shield's callback. If the shield of cast 1 breaks during cast
    // 2, 1 no longer equals cast_ and the new visual is left alone.
    const int cast = ++cast_;
    PlaySound(EffectSoundEnum::SkillShield);
    auto shield = std::make_shared<BuffCustomData>();
    shield->level = 5;
    // Property at position 1 times the percentage at position 2, worked out once when the shield
    // is given.
    shield->value = SkillValue(this, c, 1, 2);
    shield->duration = GetDuration();
    platform::Ref<SkillJianShiFangYu> self(this);
    // A shield broken early takes the look with it; the raise stays until the skill ends.
    shield->completeByEffect = [self, cast] {
        if (SkillJianShiFangYu* s = self.Get(); s && s->cast_ == cast) s->StopLongEffect();
    };
    r->GiveHpShieldCustom(shield, r);
    // Property and rate are kept in members so that Clear takes off exactly what was added,
    // without reading the config again. A percentage of 20 is stored as 0.2.
    property1 = A(c, 3);
    addRate = P(c, 4) / 100;
    raisedStore_ = r->roleStateValueMgr;
    r->roleStateValueMgr->AddPropertyValueByPropertyName(property1, addRate);
    if (GameEffectMgr* fx = GameEffectMgr::instance) longEffect = fx->PlaySkillLongEffect(GetEffectName(), RoleCentre(r), r);
}

void SkillJianShiFangYu::Clear() {
    SkillCtrlActiveContinueAndEndInTargetTime::Clear();
    // The lock yields nothing when no raise was made, when it was already taken off, or when the
    // store died with its role, so a repeated Clear subtracts nothing.
    if (auto store = raisedStore_.lock()) store->ReducePropertyValueByPropertyName(property1, addRate);
    raisedStore_.reset();
    StopLongEffect();
}

void SkillJianShiFangYu::StopLongEffect() {
    if (GameEffectActiveLongEffectBase* e = longEffect.Get()) e->Stop();
    // Back in its pool it is the next player's.
    longEffect = nullptr;
}

// ---- holy shield fury -------------------------------------------------------------------------

void SkillShengDunZhiNu::StartSkill(Action complete1) {
    SkillCtrlActiveSkillBase::StartSkill(std::move(complete1));
    platform::Ref<SkillShengDunZhiNu> ref(this);
    PlayAnimInConfigAnimList(
        0, false,
        [ref] {
            if (SkillShengDunZhiNu* c = ref.Get()) c->OnAnimEnd();
        },
        false);
    if (AnimationListener* l = Listener(this)) l->callBack1.AddListener(this, &SkillShengDunZhiNu::OnEvt1);
}

// Raises the shield and ties the blast to its end. Position 0 gives the duration of both shield
// and visual, positions 1 and 2 the shield's value.
void SkillShengDunZhiNu::OnEvt1() {
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    const SkillConfig& c = *skillConfig;
    const int cast = ++cast_;
    ShowSkillVisual(this, RoleCentre(r), F(c, 0));
    ShowBuffLight(r);
    auto shield = std::make_shared<BuffCustomData>();
    shield->level = 5;
    shield->value = SkillValue(this, c, 1, 2);
    shield->duration = F(c, 0);
    platform::Ref<SkillShengDunZhiNu> self(this);
    // The same blast serves a shield that is broken and one that runs out. The cast number keeps a
    // leftover shield of an earlier cast from setting it off.
    auto blast = [self, cast] {
        if (SkillShengDunZhiNu* s = self.Get(); s && s->cast_ == cast) s->Blast();
    };
    shield->completeByEffect = blast;
    shield->completeByTime = blast;
    r->GiveHpShieldCustom(shield, r);
}

void SkillShengDunZhiNu::OnAnimEnd() {
    SkillComplete(-1);
    platform::Ref<SkillCtrlBase> self(this);
    // This delay has the shield's length but starts at the animation's end, while the shield
    // starts at its event during the animation. A shield that runs its full time therefore blasts
    // before the skill really completes.
    DelayDo(skillConfig ? F(*skillConfig, 0) : 0, [self] {
        if (SkillCtrlBase* c = self.Get()) c->SkillRealComplete();
    });
}

void SkillShengDunZhiNu::Blast() {
    RoleBase* r = role.Get();
    // Shields still up when the scene is torn down end with their role: no blast then.
    if (!r || !skillConfig || !r->GetGameObject() || r->GetGameObject()->IsDestroying()) return;
    const SkillConfig& c = *skillConfig;
    // Two property parts are added, from positions 5 and 6 and from 7 and 8, using the role's
    // values when the shield ends, not when it was raised.
    HitData hit = HitData::InsCopy(r, SkillValue(this, c, 5, 6) + SkillValue(this, c, 7, 8), r->weaponType, false,
                                   D(c, 9));
    hit.beHitEffect = GetBeHitEffectName();
    // Positions 3 and 4 give the distance and the area type; the percentages at 11 and 12 are
    // passed as fractions, 50 as 0.5. The returned roles are those the dizziness below applies to.
    auto hitRoles = SkillDetectAndMakeDamage(hit, F(c, 3), T(c, 4), P(c, 11) / 100, P(c, 12) / 100);
    // Dizziness starts at level 3; at level 2 the blast only deals damage. An empty result skips
    // the control effect.
    if (c.level > 2 && !hitRoles.empty())
        SkillEffectMgr::ProcessControlEffect(ControlType::Dizzy, F(c, 10), nullptr, hitRoles, 0);
}

}  // namespace game
