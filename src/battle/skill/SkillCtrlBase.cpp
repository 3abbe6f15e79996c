/*
 * Carries a skill from its start to its return to the pool and holds the damage tools that
 * concrete skills share. UpdateData binds a controller to a role and config, StartSkill stores the
 * caller's callback, and SkillComplete triggers both removal and that callback. Active skills add
 * a flash and scaled values, normal attacks keep their controller after each swing, and two timed
 * variants end themselves after a duration or a series of hits. Most helpers look the role up
 * through a Ref and give up quietly when it is gone.
 */
#include "battle/skill/SkillCtrlBase.h"

#include <algorithm>

#include "battle/GameEffectMgr.h"
#include "battle/hero/HeroMain.h"
#include "battle/monster/MonsterBase.h"
#include "battle/role/AnimationListener.h"
#include "battle/skill/BulletBase.h"
#include "battle/skill/SkillEffectMgr.h"
#include "battle/skill/SkillMonsterActiveAtk.h"
#include "data/config/GameConfig.h"
#include "data/config/SkillConfigExpond.h"
#include "data/model/HitData.h"
#include "data/model/RoleStateValueMgr.h"
#include "foundation/ClassExpond.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumExpond.h"
#include "foundation/StringFormat.h"
#include "framework/BulletMgr.h"
#include "framework/DelayUtil.h"
#include "framework/ObjMgr.h"
#include "framework/TimeMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

// Binds the controller to its user. The rest of the class reads role and skillConfig from here, so
// this has to precede a start.
void SkillCtrlBase::UpdateData(const NewSkillData& newSkillData, RoleBase* role1, bool isCrit1, Action complete1) {
    role = platform::Ref<RoleBase>(role1);
    skillData = newSkillData;
    complete = std::move(complete1);
    isCrit = isCrit1;
    skillConfig = newSkillData.skillConfig;
}

void SkillCtrlBase::StartSkill(Action complete1) {
    const RoleBase* r = role.Get();
    // One line per cast, written into the same buffer each time.
    static std::string line;
    line.clear();
    if (r) line += r->roleName;
    line += "释放主动技能";
    if (skillConfig) line += skillConfig->skillName;
    DebugLogUtil::Log(line);
    // Replaces whatever callback UpdateData stored.
    complete = std::move(complete1);
}

// The level is the position of the list holding the skill id, plus one: with lists {11} and {12,
// 13}, id 13 is level 2. An unknown id logs a warning and counts as level 1.
int SkillCtrlBase::GetSkillLevel() {
    const int id = skillConfig ? skillConfig->skillId : 0;
    for (size_t i = 0; i < eachLevelSkillIdList.size(); ++i) {
        const auto& ids = eachLevelSkillIdList[i];
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) return static_cast<int>(i) + 1;
    }
    DebugLogUtil::LogWarning(Format("skill ctrl get skill level error, skill id: {0}, key: {1}",
                                    {std::to_string(id), skillConfig ? skillConfig->key : std::string()}));
    return 1;
}

// A base of 10 plus 50 percent of a property worth 200 gives 110. Without a role only the base
// remains.
float SkillCtrlBase::ComputedFinalValueBySkillValue(float baseValue, float changeValuePercent,
                                                    PropertyTypeEnum property, RoleBase* releaseRole) {
    const float current = releaseRole ? releaseRole->GetPropertyByType(property) : 0;
    return baseValue + current * changeValuePercent / 100;
}

// The delay governs only the removal; the callback runs at once in every case. Zero removes the
// controller before the callback, a positive delay removes it later, and a negative one schedules
// no removal, leaving that to the skill.
void SkillCtrlBase::SkillComplete(float delayRemoveTime) {
    if (ClassExpond::IsEqual0(delayRemoveTime)) {
        SkillRealComplete();
    } else if (delayRemoveTime > 0) {
        platform::Ref<SkillCtrlBase> self(this);
        if (TimeMgr::instance)
            TimeMgr::instance->DelayDo(delayRemoveTime, [self] {
                if (SkillCtrlBase* c = self.Get()) c->SkillRealComplete();
            });
    }
    // The releaser's completion may start the next use of this very controller.
    if (complete) {
        // Called through a copy, because a new start assigns to complete and would otherwise
        // destroy the function while it is running.
        Action done = complete;
        done();
    }
}

// Listeners are told first, before the object goes to the pool and Clear announces the clean-up.
// The complete callback is not part of this; SkillComplete calls it.
void SkillCtrlBase::SkillRealComplete() {
    skillCompleteEvent.Invoke();
    Recovery();
    Clear();
}

const std::string& SkillCtrlBase::PoolKey() const {
    static const std::string kNoKey;
    return SkillEffectMgr::PoolKeyOf(skillConfig ? skillConfig->key : kNoKey);
}

void SkillCtrlBase::Recovery() {
    platform::GameObject* go = GetGameObject();
    // An object already being destroyed must not enter the pool, where a later cast could pick it
    // up.
    if (!go || go->IsDestroying() || !ObjMgr::instance) return;
    ObjMgr::instance->Free(PoolKey(), go);
}

void SkillCtrlBase::Clear() {
    // Cancels a pending DelayDo, so its action can't fire after the controller has been given
    // back.
    if (delayDoRoutine) StopWait(delayDoRoutine);
    skillClearEvent.Invoke();
}

// Ends the skill early: the same removal as a normal end, but neither skillCompleteEvent nor the
// complete callback fires.
void SkillCtrlBase::Stop() {
    Recovery();
    Clear();
}

void SkillCtrlBase::PlayAnimInConfigAnimList(int index, bool isNormalAtk, Action aniComplete, bool isLoop) {
    RoleBase* r = role.Get();
    if (!r || !skillConfig) return;
    const auto& list = r->camp == CampEnum::Evil ? skillConfig->monsterAnim : skillConfig->heroAnim;
    if (index < 0 || index >= static_cast<int>(list.size())) {
        DebugLogUtil::LogError(Format("skill anim list too short, key: {0}, index: {1}, count: {2}",
                                      {skillConfig->key, std::to_string(index), std::to_string(list.size())}));
        // As an animation without events: the end action once, after the caller has set up.
        if (aniComplete) StartWait(platform::Wait::NextFrame(), std::move(aniComplete));
        return;
    }
    if (isNormalAtk)
        r->PlayNormalAtkAni(list[index], std::move(aniComplete));
    else
        r->PlayNormalSkillAni(list[index], isLoop, std::move(aniComplete));
}

// Reach measured from the role's centre: attack distance 1.5 plus half a body width of 0.4 plus a
// margin of 0.2 gives 2.1. Without a role only the margin is left.
float SkillCtrlBase::GetRoleNormalAtkDistance() const {
    const RoleBase* r = role.Get();
    if (!r) return 0.2f;
    const float atk = r->roleStateValueMgr ? r->roleStateValueMgr->curAtkDistance : 0;
    return atk + r->GetHalfBodyWidth() + 0.2f;
}

// Values above 1 are read as percentages, others as fractions, so 1 itself means the full amount.
// The first value counts once per target beyond the first, and the second is the floor: with 20
// and 50, four targets give 0.6, while two give 0.2 and so 0.5. The test on n keeps the unsigned
// subtraction from wrapping at zero targets.
float SkillCtrlBase::GroupAverageFactor(float value1, float value2, size_t n) {
    if (value1 > 1) value1 /= 100;
    if (value2 > 1) value2 /= 100;
    const float f = value1 * static_cast<float>(n > 0 ? n - 1 : 0);
    return std::max(f, value2);
}

// Finds enemies by area type, damages them and returns those it processed. Single ignores the
// distance argument and uses the role's normal reach; the group types use the argument. An area
// type not listed here hits nobody.
ScratchList<RoleBase*> SkillCtrlBase::SkillDetectAndMakeDamage(HitData& hitData, float distance,
                                                               SkillAreaType areaType, float value1, float value2) {
    RoleBase* r = role.Get();
    if (!r) return {};
    switch (areaType) {
        case SkillAreaType::Single: {
            auto candidates = SkillEffectMgr::DetectSkillEffectAffectEnemy(0, GetRoleNormalAtkDistance(), r);
            RoleBase* target = SkillEffectMgr::GetTheClosestEnemyInTargetList(r, candidates);
            if (!target) return {};
            SkillEffectMgr::ProcessSkillDamage(hitData, target);
            return {target};
        }
        case SkillAreaType::Group: {
            auto targets = SkillEffectMgr::DetectSkillEffectAffectEnemy(0, distance, r);
            SkillEffectMgr::ProcessSkillDamage(hitData, targets);
            return targets;
        }
        case SkillAreaType::GroupAverage: {
            auto targets = SkillEffectMgr::DetectSkillEffectAffectEnemy(0, distance, r);
            const float f = GroupAverageFactor(value1, value2, targets.size());
            // Written into the caller's HitData, so the reduced figures remain after the call, and
            // using the same object again would scale them a second time.
            hitData.damage *= f;
            hitData.originDamage *= f;
            SkillEffectMgr::ProcessSkillDamage(hitData, targets);
            return targets;
        }
        default:
            return {};
    }
}

// Counterpart for normal attacks, with their own damage processing. Here every area type other
// than Single counts as a group hit at full damage, including GroupAverage.
ScratchList<RoleBase*> SkillCtrlBase::NormalAtkDetectAndMakeDamage(HitData& hitData, float distance,
                                                                   SkillAreaType areaType) {
    RoleBase* r = role.Get();
    if (!r) return {};
    if (areaType == SkillAreaType::Single) {
        auto candidates = SkillEffectMgr::DetectSkillEffectAffectEnemy(0, GetRoleNormalAtkDistance(), r);
        RoleBase* target = SkillEffectMgr::GetTheClosestEnemyInTargetList(r, candidates);
        if (!target) return {};
        SkillEffectMgr::ProcessNormalAtkDamage(hitData, target);
        return {target};
    }
    auto targets = SkillEffectMgr::DetectSkillEffectAffectEnemy(0, distance, r);
    SkillEffectMgr::ProcessNormalAtkDamage(hitData, targets);
    return targets;
}

std::string SkillCtrlBase::GetEffectName() const {
    return skillConfig ? SkillConfigExpond::GetFirstEffect(*skillConfig) : std::string();
}
void SkillCtrlBase::PlayEffectAtStruck(const RoleBase* struck) const {
    GameEffectMgr* fx = GameEffectMgr::instance;
    const RoleBase* r = role.Get();
    const std::string name = GetEffectName();
    if (!fx || !r || name.empty()) return;
    platform::Vec3 pos = RoleCentre(struck ? struck : r);
    // With no one struck, the effect appears at the end of the reach: from x = 3 with reach 2.1
    // that is 5.1, or 0.9 when flipped.
    if (!struck) pos.x += r->isFlipX ? -GetRoleNormalAtkDistance() : GetRoleNormalAtkDistance();
    fx->PlaySkillShortEffect(name, pos);
}

std::string SkillCtrlBase::GetBeHitEffectName() const {
    return skillConfig ? SkillConfigExpond::GetFirstBeHitEffect(*skillConfig) : std::string();
}
float SkillCtrlBase::GetRoleOriginMoveSpeed() const { return GameConfig::heroDefaultMoveSpeed; }

void SkillCtrlBase::SetFlipXByRoleType(platform::Transform* transform) const {
    if (!transform) return;
    const RoleBase* r = role.Get();
    const bool evil = r && r->camp == CampEnum::Evil;
    // The camp decides the direction, not isFlipX, and the whole scale is overwritten, so a size
    // set earlier is lost.
    transform->SetLocalScale({evil ? -1.0f : 1.0f, 1, 1});
}

// Runs an action later and keeps the handle so that Clear can cancel it. The handle is emptied
// through a Ref because the action itself may have destroyed the controller.
void SkillCtrlBase::DelayDo(float delayTime, Action complete1) {
    platform::Ref<SkillCtrlBase> self(this);
    delayDoRoutine = StartWait(platform::Wait::ForSeconds(delayTime), [self, fn = std::move(complete1)] {
        if (fn) fn();
        if (SkillCtrlBase* c = self.Get()) c->delayDoRoutine = {};
    });
}

// ---------------------------------------------------------------------------------------------

void SkillCtrlActiveSkillBase::StartSkill(Action complete1) {
    SkillCtrlBase::StartSkill(std::move(complete1));
    RoleBase* r = role.Get();
    if (!r) return;
    platform::GameObject* centre = r->centerPoint ? r->centerPoint : r->GetGameObject();
    if (GameEffectMgr* fx = GameEffectMgr::instance)
        fx->PlayRoleReleaseSkillFlashLight(centre ? centre->GetTransform()->Position() : platform::Vec3{});
}

// Hides the plain formula of the base class for active skills. It reads the role's state store and
// adds the weapon or armour factor; without a store the base value comes back unscaled.
float SkillCtrlActiveSkillBase::ComputedFinalValueBySkillValue(float baseValue, float changeValuePercent,
                                                               PropertyTypeEnum property, RoleBase* releaseRole) {
    if (!releaseRole || !releaseRole->roleStateValueMgr) return baseValue;
    return ComputedSkillValue(baseValue, changeValuePercent, property, *releaseRole->roleStateValueMgr);
}

// The factor multiplies the base as well as the share: base 20 plus 50 percent of 100
// AdDefenceValue is 70, and cloth armour turns that into 147. Properties without a case, CurHp
// among them, keep factor 1.
float SkillCtrlActiveSkillBase::ComputedSkillValue(float baseValue, float changeValuePercent,
                                                   PropertyTypeEnum property, const RoleStateValueMgr& store) {
    const float value = baseValue + store.GetPropertyByPropertyName(property) * changeValuePercent / 100;
    float factor = 1;
    switch (property) {
        case PropertyTypeEnum::MaxHp:
            factor = store.armorType == ArmorType::Light ? 1.0f : 1.2f;
            break;
        case PropertyTypeEnum::AdAtkValue:
        case PropertyTypeEnum::ApAtkValue:
            factor = EnumExpond::GetAtkSpeedRate(store.weaponType);
            break;
        case PropertyTypeEnum::AdDefenceValue:
            // The two defence cases mirror each other: cloth gets 2.1 on physical defence and
            // heavy 2.1 on magic defence, with light and none in between and everything else at 1.
            factor = store.armorType == ArmorType::Cloth   ? 2.1f
                     : store.armorType == ArmorType::Light ? 1.5f
                     : store.armorType == ArmorType::None  ? 1.4f
                                                           : 1.0f;
            break;
        case PropertyTypeEnum::ApDefenceValue:
            factor = store.armorType == ArmorType::Heavy   ? 2.1f
                     : store.armorType == ArmorType::Light ? 1.5f
                     : store.armorType == ArmorType::None  ? 1.4f
                                                           : 1.0f;
            break;
        default:
            break;
    }
    return value * factor;
}

// ---------------------------------------------------------------------------------------------

void SkillCtrlNormalAtkBase::SkillComplete(float /*delayRemoveTime*/) {
    if (complete) {
        Action done = complete;
        done();
    }
}

// Stores its arguments without going through StartSkill, so a swing writes no cast log. Subclasses
// add the animation and the hit.
void SkillCtrlNormalAtkBase::DoNormalAtk(bool isCrit1, Action complete1) {
    isCrit = isCrit1;
    complete = std::move(complete1);
}

void SkillCtrlNormalAtkBase::PlayNormalAtkAnim(Action complete1, int index) {
    // Never empty, so the animation's events are always routed; a no-op fits without allocating.
    PlayAnimInConfigAnimList(index, true, complete1 ? std::move(complete1) : Action([] {}), false);
}

// ---------------------------------------------------------------------------------------------

void SkillCtrlActiveContinueAndEndInTargetTime::StartSkill(Action complete1) {
    SkillCtrlActiveSkillBase::StartSkill(std::move(complete1));
    PlayFirstAnimAndHookEvt1(this, &SkillCtrlActiveContinueAndEndInTargetTime::OnAtkAnimFirstCallBack);
}

// The duration counts from the animation event, not from the cast, and the Ref covers a controller
// that is gone by the time it runs out.
void SkillCtrlActiveContinueAndEndInTargetTime::OnAtkAnimFirstCallBack() {
    platform::Ref<SkillCtrlBase> self(this);
    DelayUtil::DelayToDo(this, GetDuration(), [self] {
        if (SkillCtrlBase* c = self.Get()) c->SkillRealComplete();
    });
}

// ---------------------------------------------------------------------------------------------

void SkillAreaContinuedDamage::StartSkill(Action complete1) {
    SkillCtrlActiveSkillBase::StartSkill(std::move(complete1));
    PlayFirstAnimAndHookEvt1(this, &SkillAreaContinuedDamage::OnEvt1);
}

void SkillAreaContinuedDamage::OnEvt1() {
    PlaySkillEffect();
    IntervalHitEnemy();
}

void SkillAreaContinuedDamage::IntervalHitEnemy() {
    // The hit count and interval are read one frame after the event, and a count of 0 or less
    // finishes without a hit.
    StartWait(platform::Wait::NextFrame(), [this] {
        const int n = GetDamageTime();
        const float t = GetDamageInterval();
        if (n <= 0) {
            SkillCompleteForAreaContinueDamage();
            return;
        }
        HitStep(0, n, t);
    });
}

void SkillAreaContinuedDamage::HitStep(int done, int total, float interval) {
    HitOnce();
    ++done;
    StartWait(platform::Wait::ForSeconds(interval), [this, done, total, interval] {
        if (done >= total)
            SkillCompleteForAreaContinueDamage();
        else
            HitStep(done, total, interval);
    });
}

// ---------------------------------------------------------------------------------------------

namespace {
// Both entries log the same two texts; only the state differs.
bool TryEnterState(RoleBase* r, HeroStateEnum heroState, MonsterStateEnum monsterState) {
    // The camp chooses the branch and the cast confirms the type. The result is what SwitchState
    // answers, so a refused switch gives false without a log line.
    if (r && r->camp == CampEnum::Justice) {
        if (auto* hero = dynamic_cast<HeroMain*>(r)) return hero->SwitchState(heroState);
    } else if (r && r->camp == CampEnum::Evil) {
        if (auto* monster = dynamic_cast<MonsterBase*>(r)) return monster->SwitchState(monsterState);
        DebugLogUtil::LogWarning("try enter release skill state fail, monster is null");
        return false;
    }
    // Reached by a null role, a camp other than these two, or a Justice role that is no HeroMain.
    DebugLogUtil::LogWarning("try enter release skill state fail, unknow role type");
    return false;
}
}  // namespace

bool SkillCtrlBase::TryEnterReleaseSkillState() {
    return TryEnterState(role.Get(), HeroStateEnum::ReleaseSkill, MonsterStateEnum::Skill);
}

bool SkillCtrlBase::TryEnterNormalAtkState() { return TryEnterState(role.Get(), HeroStateEnum::Atk, MonsterStateEnum::Atk); }

// Callers must expect null: the manager, the config, the bullet object or its BulletBase component
// may be absent.
BulletBase* SkillCtrlBase::TakeSkillBullet() const {
    if (!BulletMgr::instance || !skillConfig) return nullptr;
    platform::GameObject* go = BulletMgr::instance->GetBulletBySkillEffect(skillConfig->skillEffect);
    return go ? go->GetComponent<BulletBase>() : nullptr;
}

}  // namespace game
