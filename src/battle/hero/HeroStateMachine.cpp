#include "battle/hero/HeroStateMachine.h"

#include "battle/hero/HeroAniName.h"
#include "battle/hero/HeroMain.h"
#include "battle/hero/HeroSkillCtrl.h"
#include "battle/role/RoleCdMgr.h"
#include "battle/role/RoleMoveCtrl.h"
#include "battle/skill/SkillCtrlBase.h"
#include "data/model/RoleStateValueMgr.h"
#include "foundation/GameEvent.h"
#include "foundation/RandomUtil.h"

namespace game {

void HeroStateMachineBase::SwitchLockStateByOrder(bool lock) { hero->isLockStateByEnumOrder = lock; }

void HeroStateIdle::EnterState(std::shared_ptr<NewSkillData>) {
    hero->curMoveCtrl = nullptr;
    hero->PlayNormalAni(HeroAniName::idle1, true, nullptr);
}

void HeroStateGoAhead::EnterState(std::shared_ptr<NewSkillData>) {
    hero->curMoveCtrl = hero->normalMoveCtrl;
    hero->PlayNormalAni(HeroAniName::run, true, nullptr);
}

void HeroStateGoAhead::ExitState() { hero->curMoveCtrl = nullptr; }

void HeroStateAtk::EnterState(std::shared_ptr<NewSkillData> skillData1) {
    skillData = std::move(skillData1);
    SwitchLockStateByOrder(true);
    const float critRate = hero->roleStateValueMgr ? hero->roleStateValueMgr->curCritRate : 0;
    const bool crit = RandomUtil::DoRand(critRate);
    skillCtrlBase = crit ? hero->critAtkCtrl : hero->normalAtkCtrl;
    if (SkillCtrlNormalAtkBase* ctrl = skillCtrlBase.Get()) {
        platform::Ref<HeroMain> h(hero);
        ctrl->DoNormalAtk(crit, [h] {
            HeroMain* self = h.Get();
            if (!self) return;
            self->isLockStateByEnumOrder = false;
            // A combo can outlast the attack cooldown; staying in Atk would refuse every
            // later attack (same state), so the hero stands until the loop attacks again.
            if (self->curState == HeroStateEnum::Atk) self->SwitchState(HeroStateEnum::Idle);
        });
    } else {
        // No controller (a missing template): the attack is empty and must not hold the lock.
        SwitchLockStateByOrder(false);
    }
    if (hero->skillCtrl && hero->skillCtrl->normalAtkCdMgr) hero->skillCtrl->normalAtkCdMgr->StartCd(crit, nullptr);
}

void HeroStateAtk::ExitState() { SwitchLockStateByOrder(false); }

HeroStateReleaseSkill::~HeroStateReleaseSkill() { Unwatch(); }

void HeroStateReleaseSkill::Unwatch() {
    if (SkillCtrlBase* c = watched_.Get()) c->skillClearEvent.RemoveListenersOf(this);
    watched_ = nullptr;
}

void HeroStateReleaseSkill::EnterState(std::shared_ptr<NewSkillData> skillData1) {
    SwitchLockStateByOrder(true);
    skillData = std::move(skillData1);
    skillCtrlBase = hero->curReleaseSkillCtrlBase;
    const int release = ++release_;
    platform::Ref<HeroMain> h(hero);
    Unwatch();
    if (SkillCtrlBase* ctrl = skillCtrlBase.Get()) {
        // A skill cut off by a shut-down recycles without its completion; the hero has no state
        // of its own for that, so the lock must not outlive the skill.
        watched_ = skillCtrlBase;
        ctrl->skillClearEvent.AddListener(this, "OnSkillClear", [this, h, release] {
            HeroMain* self = h.Get();
            if (self && release == release_ && self->curState == HeroStateEnum::ReleaseSkill)
                self->isLockStateByEnumOrder = false;
            Unwatch();
        });
        ctrl->StartSkill([h] {
            HeroMain* self = h.Get();
            if (self && self->curState == HeroStateEnum::ReleaseSkill) self->isLockStateByEnumOrder = false;
        });
    } else {
        SwitchLockStateByOrder(false);
    }
    if (skillData && skillData->skillConfig) GameEvent::HeroUserSkill.Invoke(skillData->id());
}

void HeroStateStrikeFly::EnterState(std::shared_ptr<NewSkillData>) {
    SwitchLockStateByOrder(true);
    const SkillEffectData control = hero->curControlEffectData;
    moveCtrl = std::make_shared<RoleStrikeFlyBySpeedMoveCtrl>(hero);
    moveCtrl->UpdateData(control.value, control.duration);
    hero->curMoveCtrl = moveCtrl;
    hero->PlayNormalAni(HeroAniName::hit, false, nullptr);
    // Only the latest knock-up's wait acts, and none once this state object is gone.
    knock_ = std::make_shared<int>(0);
    platform::Ref<HeroMain> h(hero);
    hero->DelayDo(control.duration, [h, knock = std::weak_ptr<int>(knock_)] {
        HeroMain* self = h.Get();
        if (!self || knock.expired() || self->curState != HeroStateEnum::StrikeFly) return;
        self->isLockStateByEnumOrder = false;
        self->curMoveCtrl = nullptr;
        self->SwitchState(HeroStateEnum::Idle);
    });
}

void HeroStateStrikeFly::ExitState() {
    if (moveCtrl) moveCtrl->Complete();
}

void HeroStateDie::EnterState(std::shared_ptr<NewSkillData>) {
    SwitchLockStateByOrder(true);
    // A knock-up's controller would otherwise keep carrying the dead hero and the camera.
    hero->curMoveCtrl = nullptr;
    hero->PlayNormalAni(HeroAniName::dead, false, nullptr);
}

}  // namespace game
