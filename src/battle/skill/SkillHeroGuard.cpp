/*
 * Puts protective effects on the hero itself. The stance joins the hero's hit filters for a time
 * and rewrites each record passing through, the jump swaps in a movement and ends with a property
 * buff, and the shields and the heal act at the animation event through the shared PlayOneAnim.
 * The stance and the jump borrow state of the hero, which is why the filter and the movement are
 * taken off again in Clear.
 */
#include "battle/skill/SkillHeroGuard.h"

#include "battle/role/RoleMoveCtrl.h"
#include "battle/skill/SkillCtrlTemplates.h"
#include "battle/skill/SkillEffectMgr.h"
#include "battle/skill/SkillHeroArea.h"
#include "battle/skill/SkillSharedDefSupport.h"
#include "data/model/BuffCustomData.h"
#include "data/model/HitData.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"
#include "platform/core/Format.h"

namespace game {

REGISTER_SKILL_CTRL("shang_di_yi_qian", SkillShangDiYiQian);
REGISTER_SKILL_CTRL("chuan_yun_bu", SkillChuanYunBu);
REGISTER_SKILL_CTRL("hp_shield1", SkillHpShield1);
REGISTER_SKILL_CTRL("zi_shi_ying_hu_dun", SkillZiShiYingHuDun);
REGISTER_SKILL_CTRL("treat1", SkillTreat1);

using namespace shared_def;

namespace {

// Negative so that the charge movement carries the hero away from where it faces.
constexpr float kJumpBackSpeed = -5;

// Animation 0, whose end completes the skill; `onEvt1` at its "Evt1"; the controller at the hero.
template <class Self>
void PlayOneAnim(Self* self, void (Self::*onEvt1)()) {
    self->PlayAnimInConfigAnimList(0, false, EndWithComplete(self, 0), false);
    // The animation's end completes the cast even if there is no listener; then onEvt1 is not
    // hooked and the effect is left out.
    if (AnimationListener* l = Listener(self)) l->callBack1.AddListener(self, onEvt1);
    MoveToReleaser(self);
}

void GiveShield(SkillCtrlBase* self) {
    RoleBase* r = self->role.Get();
    if (!r || !self->skillConfig) return;
    auto shield = std::make_shared<BuffCustomData>();
    // Fixed at the moment of the event: P[1] at 50 with a property of 400 gives a shield of 200.
    shield->value = HeroSkillValue(self, 2, 1);
    shield->duration = F(*self->skillConfig, 0);
    shield->fromRole = r;
    r->GiveHpShieldCustom(shield, r);
    PlaySound(EffectSoundEnum::SkillShield);
    ShowBuffLight(r);
}

}  // namespace

// ---- reflecting stance ------------------------------------------------------------------------

void SkillShangDiYiQian::StartSkill(Action complete1) {
    SkillHitDataFilterBase::StartSkill(std::move(complete1));
    // Without a config the rates are 1 and 0, which lets hits through unchanged and sends nothing
    // back.
    getDamageRate = skillConfig ? P(*skillConfig, 0) / 100 : 1;
    returnDamageRate = skillConfig ? P(*skillConfig, 1) / 100 : 0;
    platform::Ref<SkillShangDiYiQian> self(this);
    PlayAnimInConfigAnimList(
        0, false,
        [self] {
            if (SkillShangDiYiQian* c = self.Get()) c->OnAnimEnd();
        },
        false);
}

void SkillShangDiYiQian::OnAnimEnd() {
    SkillComplete(-1);
    platform::Ref<SkillCtrlBase> self(this);
    // The stance's time runs from here; the Ref covers a controller destroyed before it is up.
    DelayDo(skillConfig ? F(*skillConfig, 2) : 0, [self] {
        if (SkillCtrlBase* c = self.Get()) c->SkillRealComplete();
    });
    if (RoleBase* r = role.Get()) {
        r->AddHitDataFilter(this);
        ShowBuffLight(r);
        PlaySound(EffectSoundEnum::SkillShield);
    }
}

HitData* SkillShangDiYiQian::FilterHitData(HitData* hitData) {
    RoleBase* r = role.Get();
    if (!hitData || !r) return hitData;
    // Both shares are taken from the damage as it arrived, so it is read before the record is
    // changed. With rates 0.4 and 0.3 a hit of 100 leaves 40 for the hero and returns 30.
    const float d = hitData->damage;
    hitData->damage = d * getDamageRate;
    float back = 0;
    RoleBase* attacker = hitData->fromRole.Get();
    // A bullet can land after its shooter is gone; a dead attacker takes nothing either.
    if (!hitData->isReflected && attacker && attacker != r && !attacker->IsDie()) {
        back = d * returnDamageRate;
        HitData record = HitData::InsCopy(r, back, r->weaponType, false, DamageType::Ad);
        // Must be set before the hit is dealt, since the attacker may be reflecting too and reads
        // the mark in its own filter.
        record.isReflected = true;
        SkillEffectMgr::ProcessSkillDamage(record, attacker);
    }
    DebugLogUtil::LogSkillDebugMsg(Format("SkillShangDiYiQian, originDamage: {0}, return damage{1}",
                                          {platform::ToShortestString(d), platform::ToShortestString(back)}));
    return hitData;
}

void SkillShangDiYiQian::Clear() {
    SkillHitDataFilterBase::Clear();
    if (RoleBase* r = role.Get()) r->RemoveHitDataFilter(this);
}

void SkillShangDiYiQian::OnDestroy() {
    // The hero's intake holds this filter by address.
    if (RoleBase* r = role.Get()) r->RemoveHitDataFilter(this);
}

// ---- jump back --------------------------------------------------------------------------------

void SkillChuanYunBu::StartSkill(Action complete1) {
    SkillCtrlBase::StartSkill(std::move(complete1));
    // Reset before the animation and the jump start, because the end of either calls
    // SkillComplete.
    completed_ = false;
    PlayAnimInConfigAnimList(0, false, EndWithComplete(this, 0), false);
    JumpBack();
}

void SkillChuanYunBu::JumpBack() {
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    auto move = std::make_shared<RoleChargeMoveCtrl>(r);
    platform::Ref<SkillCtrlBase> self(this);
    move->UpdateData(kJumpBackSpeed, F(*skillConfig, 0), r->isFlipX, [self] {
        if (SkillCtrlBase* c = self.Get()) c->SkillComplete(0);
    });
    r->curMoveCtrl = move;
    // Only a weak reference: Clear compares it with the hero's current movement, and it does not
    // keep a replaced one alive.
    jump_ = move;
}

void SkillChuanYunBu::SkillComplete(float delayRemoveTime) {
    // The animation's end and the movement's end both complete the cast: the first one counts.
    if (completed_) return;
    completed_ = true;
    // Read before completing: the releaser's completion may start this controller again.
    platform::Ref<RoleBase> hero = role;
    auto config = skillConfig;
    SkillCtrlBase::SkillComplete(delayRemoveTime);
    RoleBase* r = hero.Get();
    // Giver and target are both the hero, so the raise is P[3] % of its own value.
    if (r && config) GiveHeroSkillPropertyBuff(r, r, A(*config, 2), std::nullopt, P(*config, 3), F(*config, 1));
}

void SkillChuanYunBu::Clear() {
    SkillCtrlBase::Clear();
    RoleBase* r = role.Get();
    // Only our own jump: the hero may already move on something else.
    if (auto move = jump_.lock(); r && move && r->curMoveCtrl == move) r->curMoveCtrl = nullptr;
    jump_.reset();
}

// ---- shields and heal -------------------------------------------------------------------------

void SkillHpShield1::StartSkill(Action complete1) {
    SkillCtrlBase::StartSkill(std::move(complete1));
    PlayOneAnim(this, &SkillHpShield1::OnEvt1);
}

void SkillHpShield1::OnEvt1() { GiveShield(this); }

void SkillZiShiYingHuDun::StartSkill(Action complete1) {
    SkillCtrlBase::StartSkill(std::move(complete1));
    PlayOneAnim(this, &SkillZiShiYingHuDun::OnEvt1);
}

void SkillZiShiYingHuDun::OnEvt1() { GiveShield(this); }

void SkillTreat1::StartSkill(Action complete1) {
    SkillCtrlBase::StartSkill(std::move(complete1));
    PlayOneAnim(this, &SkillTreat1::OnEvt1);
}

void SkillTreat1::OnEvt1() {
    // HeroSkillValue returns 0 without a config, so only the hero is checked here.
    RoleBase* r = role.Get();
    if (!r) return;
    PlaySound(EffectSoundEnum::SkillTreat);
    ShowBuffLight(r);
    r->Treat(HeroSkillValue(this, 0, 1), false);
}

}  // namespace game
