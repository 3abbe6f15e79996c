/*
 * Decides when the hero may attack or release a skill, and pays for it. Init copies nothing from
 * the hero but builds one cooldown per skill, so it must follow the filling of the hero's skill
 * data. A button press passes the MP, cooldown and state checks, then TryReleaseSkill obtains a
 * controller, charges the hero and moves it into ReleaseSkill, at once or when the controller says
 * so.
 */
#include "battle/hero/HeroSkillCtrl.h"

#include "battle/hero/HeroMain.h"
#include "battle/role/RoleCdMgr.h"
#include "battle/skill/SkillCtrlBase.h"
#include "battle/skill/SkillEffectMgr.h"
#include "data/model/RoleStateValueMgr.h"

namespace game {

HeroSkillCtrl::HeroSkillCtrl() { SetWantsUpdate(false); }
HeroSkillCtrl::~HeroSkillCtrl() = default;

void HeroSkillCtrl::Init(HeroMain* hero1) {
    hero = hero1;
    normalAtkCdMgr = std::make_unique<RoleNormalAtkCdMgr>(hero);
    normalAtkCdMgr->UpdateData(hero->normalAtkSkillData);
    // Cleared so a repeated Init leaves one cooldown per button; pointers handed out earlier end
    // here.
    roleSkillCdMgrList.clear();
    for (const auto& skill : hero->curActiveSkillDataList) {
        auto cd = std::make_unique<RoleSkillCdMgr>(hero);
        cd->UpdateData(skill);
        roleSkillCdMgrList.push_back(std::move(cd));
    }
}

void HeroSkillCtrl::NormalAtk() {
    if (!hero) return;
    if (normalAtkCdMgr && normalAtkCdMgr->isInCd)
        hero->SwitchState(HeroStateEnum::Idle);
    else
        hero->SwitchState(HeroStateEnum::Atk, hero->normalAtkSkillData);
}

bool HeroSkillCtrl::CheckIsMpEnough(float mp) const {
    // An exact match is enough: a cost of 3 passes at 3.0 MP but not at 2.9.
    return hero && hero->roleStateValueMgr && mp <= hero->roleStateValueMgr->curMp;
}

RoleSkillCdMgr* HeroSkillCtrl::GetSkillCdMgrList(int id) const {
    if (id < 1 || id > static_cast<int>(roleSkillCdMgrList.size())) return nullptr;
    return roleSkillCdMgrList[id - 1].get();
}

void HeroSkillCtrl::ReleaseSkillOnBtn(int btnId) {
    if (!hero || btnId < 1 || btnId > static_cast<int>(hero->curActiveSkillDataList.size())) return;
    const auto& skill = hero->curActiveSkillDataList[btnId - 1];
    if (!skill || !skill->skillConfig) return;
    const RoleSkillCdMgr* cd = GetSkillCdMgrList(btnId);
    if (CheckIsMpEnough(skill->skillConfig->mp) && !(cd && cd->isInCd) && !hero->IsReleasingSkill())
        TryReleaseSkill(skill, btnId);
}

// Repeats the state and cooldown checks for direct callers; MP is compared only in
// ReleaseSkillOnBtn.
void HeroSkillCtrl::TryReleaseSkill(std::shared_ptr<NewSkillData> skillData, int skillBtnId) {
    if (!hero || !skillData || !skillData->skillConfig) return;
    if (hero->IsReleasingSkill()) return;
    // A skill may interrupt a locked attack, but not a locked state above it, such as death.
    if (hero->isLockStateByEnumOrder && hero->curState > HeroStateEnum::Atk) return;
    RoleSkillCdMgr* cd = GetSkillCdMgrList(skillBtnId);
    if (cd && cd->isInCd) return;
    // Asked first: a skill without a controller is not released and costs nothing.
    SkillCtrlBase* ctrl = SkillEffectMgr::instance ? SkillEffectMgr::instance->GetSkillCtrl(*skillData, hero, false)
                                                   : nullptr;
    if (!ctrl) return;
    if (cd) cd->StartCd(false, nullptr);
    hero->ConsumeMp(skillData->skillConfig->mp);
    // Set before the switch, because the ReleaseSkill state takes its controller from this field
    // on entry.
    hero->curReleaseSkillCtrlBase = platform::Ref<SkillCtrlBase>(ctrl);
    if (ctrl->GetIsNeedToEnterReleaseSkillStateImmediately()) {
        hero->SwitchState(HeroStateEnum::ReleaseSkill, skillData);
    } else {
        platform::Ref<HeroMain> h(hero);
        // The cost is already paid here; the switch waits for the controller, and the Ref covers a
        // hero destroyed meanwhile.
        ctrl->SetEnterReleaseSkillStateAction([h, skillData] {
            if (HeroMain* self = h.Get()) self->SwitchState(HeroStateEnum::ReleaseSkill, skillData);
        });
    }
    if (skillBtnId >= 1 && skillBtnId <= static_cast<int>(hero->activeSkillReleaseTimeList.size()))
        ++hero->activeSkillReleaseTimeList[skillBtnId - 1];
}

void HeroSkillCtrl::CompleteAllSkillCd() {
    // Only cooldowns with a live timer are finished; the normal attack's is untouched.
    for (const auto& cd : roleSkillCdMgrList)
        if (cd && cd->timer.Get()) cd->FinishImmediately();
}

}  // namespace game
