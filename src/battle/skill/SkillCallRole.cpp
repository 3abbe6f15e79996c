/*
 * Summons helpers beside the caster when the animation reaches its event. StartSkill plays the
 * first animation and puts this object at the caster; OnEvt1 then reads that position, builds
 * fresh data for each summon and hands it to CallRoleMgr. The counts, shares and model ids come
 * from the skill's value list, and the base figures from the caster at that moment.
 */
#include "battle/skill/SkillCallRole.h"

#include "battle/CallRoleMgr.h"
#include "battle/GameEffectMgr.h"
#include "battle/MonsterMgrBase.h"
#include "battle/role/AnimationListener.h"
#include "battle/skill/SkillCtrlTemplates.h"
#include "battle/skill/SkillEffectMgr.h"
#include "data/config/MonsterModelConfigMgr.h"
#include "data/config/SkillConfigExpond.h"
#include "data/model/ModelExpond.h"
#include "data/model/RolePropertyData.h"
#include "foundation/RandomUtil.h"
#include "platform/scene/Transform.h"

namespace game {

REGISTER_SKILL_CTRL("call_role", SkillCallRole);

void SkillCallRole::StartSkill(Action complete1) {
    SkillCtrlActiveSkillBase::StartSkill(std::move(complete1));
    PlayFirstAnimAndHookEvt1(this, &SkillCallRole::OnEvt1, 0);
    // OnEvt1 measures the summons' places from this transform, so it has to stand at the caster by
    // then.
    if (RoleBase* r = role.Get()) GetTransform()->SetPosition(r->GetTransform()->Position());
}

void SkillCallRole::OnEvt1() {
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    const int n = GetCallRoleNum();
    const float x0 = GetTransform()->Position().x;
    const std::string effect = GetEffectName();
    // The smoke rises where the summon stands: the monsters' base height plus its offset.
    const float baseY = MonsterMgrBase::instance ? MonsterMgrBase::instance->monsterInitY : 0;
    for (int k = 1; k <= n; ++k) {
        // With x0 = 2, facing right and three summons, x runs 2.3, 2.6, 2.9 while the height
        // offset alternates 0.3, -0.3, 0.3. A flipped caster gets 1.7, 1.4, 1.1.
        const float x = x0 + (r->isFlipX ? -kStep : kStep) * static_cast<float>(k);
        const float offset = k % 2 == 1 ? kStep : -kStep;
        // Fetched inside the loop because CallRole takes the data over by move, and so that the
        // model is drawn anew for each summon.
        auto data = GetMonsterData();
        if (!data) continue;  // no model at all, not even the default one
        if (CallRoleMgr::instance) CallRoleMgr::instance->CallRole(std::move(data), x, offset, r->camp);
        if (GameEffectMgr* fx = GameEffectMgr::instance; fx && !effect.empty())
            fx->PlaySkillShortEffect(effect, {x, baseY + offset, 0});
    }
    // Done once, after the loop, and also when the count is 0.
    if (RoleBase* target = SkillEffectMgr::GetTheClosestEnemyInDistance(0, kKnockReach, r))
        target->StrikeFlyBySpeed(4, 0.5f);
}

std::shared_ptr<MonsterModelConfig> SkillCallRole::GetMonsterModelConfig() {
    if (!skillConfig) return nullptr;
    // Slots 4 and 5 hold the two model ids; a fresh draw per call lets one cast mix both.
    const int index = RandomUtil::DoRand(0.5f) ? 4 : 5;
    const int id = static_cast<int>(SkillConfigExpond::GetFloatInValueList(*skillConfig, index));
    return MonsterModelConfigMgr::instance().GetMonsterModelConfigById(id);
}

std::shared_ptr<MonsterRoleData> SkillCallRole::GetMonsterData() {
    RoleBase* r = role.Get();
    auto model = GetMonsterModelConfig();
    if (!r || !model) return nullptr;
    const RolePropertyData property = RolePropertyData::Ins(
        GetMaxHp(), 0, 0, 0, GetAdAtkValue(), GetApAtkValue(), GetAdDefenceValue(), GetApDefenceValue(),
        model->maxAtkDistance, 0, model->atkSpeed, 5, 1, 0, 0, 0.05f, 1.5f, WeaponType::None, ArmorType::None);
    return ModelExpond::ConvertToRoleData(model, property, MonsterLevelType::Normal, r->camp, RoleTypeEnum::CallRole, -1,
                                          -1, {}, {});
}

int SkillCallRole::GetCallRoleNum() {
    return skillConfig ? static_cast<int>(SkillConfigExpond::GetFloatInValueList(*skillConfig, 0)) : 0;
}

// Percent of one of the caster's properties: 200 at 30 percent gives 60. Without a caster or
// config the share is 0.
float SkillCallRole::Share(PropertyTypeEnum property, int percentIndex) const {
    const RoleBase* r = role.Get();
    if (!r || !skillConfig) return 0;
    return r->GetPropertyByType(property) * SkillConfigExpond::GetPercentFloatInValueList(*skillConfig, percentIndex) /
           100;
}

// Taken from the current HP, so a wounded caster calls weaker helpers: 400 HP left at 50 percent
// gives 200.
float SkillCallRole::GetMaxHp() { return Share(PropertyTypeEnum::CurHp, 1); }
float SkillCallRole::GetAdAtkValue() { return Share(PropertyTypeEnum::AdAtkValue, 2); }
float SkillCallRole::GetApAtkValue() { return Share(PropertyTypeEnum::ApAtkValue, 2); }
float SkillCallRole::GetAdDefenceValue() { return Share(PropertyTypeEnum::AdDefenceValue, 3); }
float SkillCallRole::GetApDefenceValue() { return Share(PropertyTypeEnum::ApDefenceValue, 3); }

}  // namespace game
