/*
 * Makes skill controllers, finds the roles an attack reaches and turns hits into damage on them.
 * Controllers come from an object pool, or from a fresh instance for normal attacks, and are bound
 * by UpdateData before they are handed out or started. Detection casts a box against the opposing
 * side's layer and reduces the hits to role pointers, which suit the damage methods as a target
 * list. Those methods build a separate hit record per target, so crit and dodge changes for one
 * target don't leak into the next, and pass it to the target's Hit unless a normal attack was
 * dodged.
 */
#include "battle/skill/SkillEffectMgr.h"

#include <string>

#include "battle/GameEffectMgr.h"
#include "battle/MonsterMgrBase.h"
#include "battle/hero/HeroMain.h"
#include "battle/monster/MonsterBase.h"
#include "battle/role/RoleBase.h"
#include "battle/skill/SkillCtrlBase.h"
#include "data/config/PrefabPathConfig.h"
#include "data/model/HitData.h"
#include "data/model/RoleStateValueMgr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/PrefixedNames.h"
#include "foundation/RandomUtil.h"
#include "framework/AudioMgr.h"
#include "framework/ObjMgr.h"
#include "framework/ResourceUtil.h"
#include "foundation/StringFormat.h"
#include "platform/core/Format.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

namespace {
// A missing role counts as standing at x 0, so detection for it starts from the world origin.
float WorldX(const RoleBase* role) {
    return role && role->GetGameObject() ? role->GetTransform()->Position().x : 0;
}
// The attacker's crit multiplier; a gone attacker has none of its own.
float CritRate(const HitData& hit) {
    const RoleBase* from = hit.fromRole.Get();
    return from && from->roleStateValueMgr ? from->roleStateValueMgr->curCritDamageRate : 1;
}
// Sharp hit sounds are the hero side's; a gone attacker makes none.
bool HeroSideAttacker(const HitData& hit) {
    const RoleBase* from = hit.fromRole.Get();
    return from && from->camp != CampEnum::Evil;
}
}  // namespace

const std::string& SkillEffectMgr::SkillCtrlPath(const std::string& key) {
    static auto* paths = new PrefixedNames(PrefabPathConfig::SKILL_CTRL_PATH + "Skill_");  // outlives every controller
    return paths->Of(key);
}

const std::string& SkillEffectMgr::PoolKeyOf(const std::string& key) {
    static auto* keys = new PrefixedNames("Skill_");  // outlives every controller
    return keys->Of(key);
}

SkillCtrlNormalAtkBase* SkillEffectMgr::GetNormalAtkCtrl(const NewSkillData& skillData, RoleBase* role, bool isCrit) {
    const std::string key = skillData.skillConfig ? skillData.skillConfig->key : std::string();
    auto tmpl = ResourceUtil::Load<platform::TemplateAsset>(SkillCtrlPath(key));
    platform::GameObject* go = tmpl ? tmpl->Instantiate(container.Get()) : nullptr;
    SkillCtrlNormalAtkBase* ctrl = go ? go->GetComponent<SkillCtrlNormalAtkBase>() : nullptr;
    if (!ctrl) {
        DebugLogUtil::LogError(Format("GetNormalAtkCtrl error, skillData key: {0}, role: {1}",
                                      {key, role ? role->roleName : std::string()}));
        // This copy belongs to no pool, so an instance lacking the controller component has to be
        // destroyed here or it would stay in the scene.
        if (go) platform::Destroy(go);
        return nullptr;
    }
    ctrl->UpdateData(skillData, role, isCrit, nullptr);
    return ctrl;
}

SkillCtrlBase* SkillEffectMgr::TakeFromPool(const NewSkillData& skillData, RoleBase* role, bool isCrit) {
    // Static, so that key can refer to a lasting string when there is no config, without building
    // one per cast.
    static const std::string kNoKey;
    const std::string& key = skillData.skillConfig ? skillData.skillConfig->key : kNoKey;
    const std::string& poolKey = PoolKeyOf(key);
    platform::GameObject* go = nullptr;
    // The pool has to exist before Get can draw from it. If it can't be created, go stays null and
    // the error path below handles it.
    if (ObjMgr::instance && ObjMgr::instance->TryCreatePool(poolKey, SkillCtrlPath(key), 0))
        go = ObjMgr::instance->Get(poolKey, container.Get());
    SkillCtrlBase* ctrl = go ? go->GetComponent<SkillCtrlBase>() : nullptr;
    if (!ctrl) {
        DebugLogUtil::LogError(Format("GetSkillCtrl error, skillData id: {0}, role: {1}",
                                      {std::to_string(skillData.skillConfig ? skillData.skillConfig->skillId : 0),
                                       role ? role->roleName : std::string()}));
        return nullptr;
    }
    ctrl->UpdateData(skillData, role, isCrit, nullptr);
    return ctrl;
}

SkillCtrlBase* SkillEffectMgr::GetSkillCtrl(const NewSkillData& skillData, RoleBase* role, bool isCrit) {
    return TakeFromPool(skillData, role, isCrit);
}

SkillCtrlBase* SkillEffectMgr::StartPassiveSkill(const NewSkillData& passiveSkillData, RoleBase* role) {
    return TakeFromPool(passiveSkillData, role, false);
}

SkillCtrlBase* SkillEffectMgr::ReleaseAtkSkill(const NewSkillData& skillData, RoleBase* role, bool isCrit,
                                               Action complete) {
    SkillCtrlBase* ctrl = TakeFromPool(skillData, role, isCrit);
    // StartSkill relies on the binding TakeFromPool has just done. With no controller, complete is
    // dropped uncalled, so a caller waiting for it must check the returned pointer for null.
    if (ctrl) ctrl->StartSkill(std::move(complete));
    return ctrl;
}

ScratchList<platform::RaycastHit2D> SkillEffectMgr::DetectMonster(float minDistance, float maxDistance,
                                                                  const RoleBase* roleRelease) {
    const float w = maxDistance - minDistance;
    const float x = WorldX(roleRelease);
    ScratchList<platform::RaycastHit2D> hits;
    // The box lies to the right of the role and is centred at height 0 whatever the role's own
    // height. For a role at x 10 with reach 0 to 4, w is 4 and the centre 12, so it spans 10 to 14
    // before the diagonal sweep of 1 extends it.
    platform::Physics2D::BoxCastAll({x + minDistance + w / 2, 0}, {w, 3}, 0, {1, 1}, 1, kMonsterLayerMask, *hits);
    return hits;
}

ScratchList<platform::RaycastHit2D> SkillEffectMgr::DetectHero(float minDistance, float maxDistance,
                                                               const RoleBase* roleRelease) {
    const float w = maxDistance - minDistance;
    const float x = WorldX(roleRelease);
    ScratchList<platform::RaycastHit2D> hits;
    // Mirrored to the left: a role at x 10 with reach 0 to 4 gets centre 8 and a box from 6 to 10.
    platform::Physics2D::BoxCastAll({x - minDistance - w / 2, 0}, {w, 3}, 0, {1, 1}, 1, kHeroLayerMask, *hits);
    for (const auto& hit : hits) {
        const RoleBase* r = hit.gameObject ? hit.gameObject->GetComponent<RoleBase>() : nullptr;
        // The first hit of hero type ends the search, so the result holds one entry at the most;
        // other roles on the hero layer are passed over.
        if (r && r->roleType == RoleTypeEnum::Hero) return {hit};
    }
    return {};
}

ScratchList<RoleBase*> SkillEffectMgr::DetectSkillEffectAffectEnemy(float minDistance, float maxDistance,
                                                                    const RoleBase* roleRelease) {
    // Justice searches for monsters to its right; any other camp, and a null role too, searches
    // for the hero to its left.
    const bool hero = roleRelease && roleRelease->camp == CampEnum::Justice;
    auto hits = hero ? DetectMonster(minDistance, maxDistance, roleRelease)
                     : DetectHero(minDistance, maxDistance, roleRelease);
    ScratchList<RoleBase*> result;
    for (const auto& hit : hits) {
        platform::GameObject* go = hit.gameObject;
        // The layer mask alone doesn't prove that a hit is a role, so untagged objects are dropped
        // quietly, while a tagged one without RoleBase is logged.
        if (!go || !(go->CompareTag("Hero") || go->CompareTag("Monster"))) continue;
        RoleBase* r = go->GetComponent<RoleBase>();
        if (!r) {
            DebugLogUtil::LogWarning("getComponent fail, roleBase is null");
            continue;
        }
        result.push_back(r);
    }
    return result;
}

RoleBase* SkillEffectMgr::GetTheClosestEnemyInTargetList(const RoleBase* originRole,
                                                         const std::vector<RoleBase*>& targets) {
    if (targets.empty()) return nullptr;
    if (originRole && originRole->camp == CampEnum::Justice) {
        RoleBase* best = nullptr;
        // Closest means the smallest x, not a measured distance, which fits targets that stand to
        // the right as DetectMonster finds them. With targets at 9, 6 and 6, the first one at 6
        // wins, because a tie keeps the earlier entry.
        for (RoleBase* r : targets)
            if (r && (!best || WorldX(r) < WorldX(best))) best = r;
        return best;
    }
    // No positions are compared here: the first Justice role in list order is taken.
    for (RoleBase* r : targets)
        if (r && r->camp == CampEnum::Justice) return r;
    return nullptr;
}

RoleBase* SkillEffectMgr::GetTheClosestEnemyInDistance(float minDistance, float maxDistance,
                                                       const RoleBase* roleRelease) {
    // The borrowed list is a temporary that lives until this call returns; the result points to a
    // role, not into the list.
    return GetTheClosestEnemyInTargetList(roleRelease,
                                          DetectSkillEffectAffectEnemy(minDistance, maxDistance, roleRelease));
}

void SkillEffectMgr::PlaySharpSound() {
    // The listener is told even when there is no AudioMgr to play the sound.
    if (onSharpSound) onSharpSound();
    if (AudioMgr::instance) AudioMgr::instance->PlayRandSharpAudio(1);
}

void SkillEffectMgr::ProcessNormalAtkDamage(const HitData& hitData, RoleBase* target) {
    if (!target) return;
    const float dodgeRate = target->roleStateValueMgr ? target->roleStateValueMgr->curDodgeRate : 0;
    // Rolled before crit is looked at, so a crit uses up a random draw as well, though its outcome
    // is then ignored: a crit can't be dodged.
    const bool dodged = RandomUtil::DoRand(dodgeRate);
    HitData hit = hitData.Clone();
    hit.targetRole = platform::Ref<RoleBase>(target);
    // The spread limits travel in the record and aren't applied here; skills use the narrower 0.95
    // to 1.
    hit.minRamdomPercent = 0.9f;
    hit.maxRandomPercent = 1;
    hit.damageMethod = DamageMethod::NormalAtk;
    if (hit.isCrit) {
        hit.damage *= CritRate(hit);
    } else if (dodged) {
        // A dodge ends here with just the jump effect: no Hit, no attacker callback, no hit effect
        // and no sharp sound.
        hit.isBeDodge = true;
        if (GameEffectMgr* fx = GameEffectMgr::instance) fx->PlayDamageNumJumpEffect(hit);
        return;
    }
    // Hit receives the record by pointer, so the attacker's callback and the hit effect afterwards
    // see any change it makes to it.
    target->Hit(hit.damage, &hit);
    if (RoleBase* from = hit.fromRole.Get()) from->OnCauseNormalAtkDamage(&hit);
    if (GameEffectMgr* fx = GameEffectMgr::instance) fx->PlayBeHitEffect(hit);
    if (HeroSideAttacker(hit)) PlaySharpSound();
}

void SkillEffectMgr::ProcessNormalAtkDamage(const HitData& hitData, const std::vector<RoleBase*>& targetList) {
    for (RoleBase* target : targetList) ProcessNormalAtkDamage(hitData, target);
}

float SkillEffectMgr::ProcessSkillDamage(const HitData& hitData, RoleBase* target) {
    if (!target) return 0;
    HitData hit = hitData.Clone();
    hit.targetRole = platform::Ref<RoleBase>(target);
    hit.minRamdomPercent = 0.95f;
    hit.maxRandomPercent = 1;
    hit.damageMethod = DamageMethod::Skill;
    if (hit.isCrit) {
        DebugLogUtil::Log(Format("暴击前伤害:{0}", {platform::ToShortestString(hit.damage)}));
        hit.damage *= CritRate(hit);
    }
    // Unlike a normal attack, the hit effect plays before Hit, so it shows the record as it was
    // before the target handled it. The return value is whatever Hit reports.
    if (GameEffectMgr* fx = GameEffectMgr::instance) fx->PlayBeHitEffect(hit);
    if (HeroSideAttacker(hitData)) PlaySharpSound();
    return target->Hit(hit.damage, &hit);
}

void SkillEffectMgr::ProcessSkillDamage(const HitData& hitData, const std::vector<RoleBase*>& targetList) {
    for (RoleBase* target : targetList) ProcessSkillDamage(hitData, target);
}

void SkillEffectMgr::ProcessSkillDamage(float value, bool isCrit, RoleBase* releaseRole,
                                        const std::vector<RoleBase*>& targetList) {
    if (isCrit) {
        DebugLogUtil::Log(Format("暴击前伤害:{0}", {platform::ToShortestString(value)}));
        // Multiplied once ahead of the loop, so the targets share one value. At 200 with a rate of
        // 1.5, both damage and originDamage become 300 below.
        if (releaseRole && releaseRole->roleStateValueMgr) value *= releaseRole->roleStateValueMgr->curCritDamageRate;
    }
    for (RoleBase* target : targetList) {
        if (!target) continue;
        HitData record;
        record.damage = record.originDamage = value;
        record.isCrit = isCrit;
        record.type = DamageType::Ad;
        record.fromRole = platform::Ref<RoleBase>(releaseRole);
        record.weaponType = releaseRole ? releaseRole->weaponType : WeaponType::None;
        record.targetRole = platform::Ref<RoleBase>(target);
        record.minRamdomPercent = 0.95f;
        record.maxRandomPercent = 1;
        target->Hit(value, &record);
        if (GameEffectMgr* fx = GameEffectMgr::instance) fx->PlayBeHitEffect(record);
    }
    // One sound for the whole list, where the HitData overload asks for one per target.
    if (releaseRole && releaseRole->camp != CampEnum::Evil && !targetList.empty()) PlaySharpSound();
}

float SkillEffectMgr::ProcessBuffDamage(const HitData& hitData, RoleBase* targetRole) {
    if (!targetRole) return 0;
    HitData hit = hitData.Clone();
    hit.targetRole = platform::Ref<RoleBase>(targetRole);
    // The spread limits and isCrit stay as the caller set them; the damage is passed on without a
    // crit multiplier.
    hit.damageMethod = DamageMethod::Buff;
    return targetRole->Hit(hit.damage, &hit);
}

void SkillEffectMgr::ProcessControlEffect(ControlType type, float duration, RoleBase* /*fromRole*/,
                                          const std::vector<RoleBase*>& targetList, float value) {
    // value is the speed for StrikeFlyBySpeed and is ignored for Dizzy; other control types have
    // no effect here.
    for (RoleBase* r : targetList) {
        if (!r) continue;
        if (type == ControlType::Dizzy)
            r->Dizzy(duration);
        else if (type == ControlType::StrikeFlyBySpeed)
            r->StrikeFlyBySpeed(value, duration);
    }
}

void SkillEffectMgr::ProcessPropertyBuffEffect(float baseValue, float changeValuePercent,
                                               PropertyTypeEnum propertyType, float duration, RoleBase* role) {
    if (!role || !role->roleStateValueMgr) return;
    // The percentage is taken from GetOriginPropertyValue, not from GetPropertyByType as in
    // ComputedFinalValueBySkillValue. An origin of 200 with 15 percent and a base of 10 gives a
    // buff of 40, with the role as both giver and receiver.
    const float value =
        role->roleStateValueMgr->GetOriginPropertyValue(propertyType) * changeValuePercent / 100 + baseValue;
    role->GivePropertyBuff(value, propertyType, duration, role);
}

float SkillEffectMgr::ComputedFinalValueBySkillValue(float baseValue, float changeValuePercent,
                                                     PropertyTypeEnum property, const RoleBase* releaseRole) {
    // Without a role the result is just baseValue. A property of 80 at 150 percent plus a base of
    // 20 gives 140.
    const float current = releaseRole ? releaseRole->GetPropertyByType(property) : 0;
    return current * changeValuePercent / 100 + baseValue;
}

void SkillEffectMgr::TryReleaseStiffnessEffect(RoleBase* /*releaseRole*/, RoleBase* target) {
    if (target) target->TryStiff();
}

std::shared_ptr<const platform::TemplateAsset> SkillEffectMgr::LoadSkillEffectPrefab(
    const std::string& skillEffectName) {
    // Loaded templates stay in dict, which keeps them alive. A failed load isn't stored, so the
    // next request tries again and logs again.
    auto it = dict.find(skillEffectName);
    if (it != dict.end()) return it->second;
    auto tmpl = ResourceUtil::Load<platform::TemplateAsset>("Prefab/SkillEffect/" + skillEffectName);
    if (!tmpl) {
        DebugLogUtil::LogError("load skill effect error, " + skillEffectName + " is null");
        return nullptr;
    }
    dict[skillEffectName] = tmpl;
    return tmpl;
}

RoleBase* SkillEffectMgr::GetClosestEnemy(const RoleBase* targetRole) {
    // Can return null on either branch, so callers have to check: there may be no monster manager,
    // or no hero instance.
    if (targetRole && targetRole->camp == CampEnum::Justice)
        return MonsterMgrBase::instance ? MonsterMgrBase::instance->GetClosestMonster() : nullptr;
    return HeroMain::instance;
}

}  // namespace game
