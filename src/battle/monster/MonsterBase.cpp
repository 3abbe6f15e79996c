/*
 * Sets up and runs one monster. UpdateData turns a role record into stats, collider, look, states,
 * cooldowns and AI; CustomUpdate then moves the monster and lets the AI check for an attack.
 * Attacks, control effects and death go through SwitchState, which asks the current state whether
 * it may be broken before swapping it. UpdateData has to come first, because without it there are
 * no states to switch to.
 */
#include "battle/monster/MonsterBase.h"

#include <cmath>

#include "battle/GamePrefab.h"
#include "battle/MonsterMgrBase.h"
#include "battle/RoleLayers.h"
#include "battle/monster/MonsterBloodBelt.h"
#include "battle/monster/MonsterSimpleAI.h"
#include "battle/monster/MonsterState.h"
#include "battle/role/AnimationListener.h"
#include "battle/role/RoleCdMgr.h"
#include "battle/role/RoleMoveCtrl.h"
#include "battle/skill/SkillCtrlBase.h"
#include "battle/skill/SkillEffectMgr.h"
#include "data/config/MonsterModelConfig.h"
#include "data/config/SkillConfigExpond.h"
#include "data/config/SkillConfigMgr.h"
#include "data/model/RoleStateValueMgr.h"
#include "foundation/ClassExpond.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/GameEvent.h"
#include "foundation/StringFormat.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace game {

// These ranks matter in SwitchState only while isLockStateByEnumOrder is set: a switch then needs
// a strictly higher rank. From Skill (5), BeHit (5) is refused and BeControl (8) passes; BeControl
// and BeStrikeFly, both 8, cannot replace each other.
MonsterBase::MonsterBase() {
    stateSortDict = {{MonsterStateEnum::Idle, 0},        {MonsterStateEnum::Patrol, 1},
                     {MonsterStateEnum::Vigilance, 2},   {MonsterStateEnum::AtkWaiting, 3},
                     {MonsterStateEnum::Atk, 4},         {MonsterStateEnum::Skill, 5},
                     {MonsterStateEnum::BeHit, 5},       {MonsterStateEnum::BeControl, 8},
                     {MonsterStateEnum::BeStrikeFly, 8}, {MonsterStateEnum::Die, 10}};
}

MonsterBase::~MonsterBase() = default;

void MonsterBase::UpdateData(std::shared_ptr<MonsterRoleData> data) {
    monsterData = std::move(data);
    if (!monsterData) return;
    MonsterRoleData& d = *monsterData;
    camp = CampEnum::Evil;
    bodyCollider = GetGameObject() ? GetGameObject()->GetComponent<platform::CircleCollider2D>() : nullptr;
    patrolRadius = d.patrolRadius;
    roleType = d.roleType;
    weaponType = d.weaponType;
    armorType = d.armorType;
    // Forces the speed negative whatever sign the record holds, 2 and -2 both giving -2, and does
    // so before InitStateValue is given the property.
    d.property.moveSpeed = -std::fabs(d.property.moveSpeed);
    InitStateValue(d.property, nullptr);

    const float s = d.sizeScale;
    // The skeleton's scale is set outright, but the radius and the centre height are multiplied in
    // place, so a second call on the same monster would scale them again. At 1.5 a radius of 0.4
    // becomes 0.6 and a centre at 0.8 moves to 1.2.
    if (!ClassExpond::IsEqual(s, 1)) {
        if (platform::SkeletonAnimation* ske = skeAnim.Get()) ske->GetTransform()->SetLocalScale({s, s, 1});
        if (platform::CircleCollider2D* c = bodyCollider.Get()) c->radius *= s;
        if (centerPoint) {
            const float y = centerPoint->GetTransform()->LocalPosition().y;
            centerPoint->GetTransform()->SetLocalPosition({0, y * s, 0});
        }
    }
    // The rank shows in the colour, never in the size: the record's sizeScale alone makes a boss big.
    // The alpha stays, so a fade under way is not undone.
    if (platform::SkeletonAnimation* ske = skeAnim.Get()) {
        platform::Color tint = RankTint(d.levelType);
        tint.a = ske->color.a;
        ske->color = tint;
    }
    InitNormalAtkCtrl();

    stateMachineDict.clear();
    auto add = [this](MonsterStateEnum e, std::shared_ptr<MonsterStateMachineBase> st) {
        stateMachineDict[e] = std::move(st);
    };
    add(MonsterStateEnum::Idle, std::make_shared<MonsterStateIdle>(this, MonsterStateEnum::Idle));
    add(MonsterStateEnum::Patrol, std::make_shared<MonsterStatePatrol>(this, MonsterStateEnum::Patrol));
    add(MonsterStateEnum::Vigilance, std::make_shared<MonsterStateVigilance>(this, MonsterStateEnum::Vigilance));
    add(MonsterStateEnum::AtkWaiting, std::make_shared<MonsterStateAtkWaiting>(this, MonsterStateEnum::AtkWaiting));
    add(MonsterStateEnum::Atk, std::make_shared<MonsterStateAtk>(this, MonsterStateEnum::Atk));
    add(MonsterStateEnum::Skill, std::make_shared<MonsterStateSkill>(this, MonsterStateEnum::Skill));
    add(MonsterStateEnum::BeHit, std::make_shared<MonsterStateBeHit>(this, MonsterStateEnum::BeHit));
    add(MonsterStateEnum::BeControl, std::make_shared<MonsterStateBeControl>(this, MonsterStateEnum::BeControl));
    add(MonsterStateEnum::BeStrikeFly, std::make_shared<MonsterStateBeStrikeFly>(this, MonsterStateEnum::BeStrikeFly));
    add(MonsterStateEnum::Die, std::make_shared<MonsterStateDie>(this, MonsterStateEnum::Die));
    // Vigilance is set but not entered: SwitchState refuses a switch to the current state, so a
    // placeholder other than Idle and Patrol lets the real start state run its EnterState. That
    // happens before the cooldowns and the AI below are set up, so it cannot count on them.
    curState = MonsterStateEnum::Vigilance;
    curStateMachine = stateMachineDict[curState].get();
    SwitchState(ClassExpond::IsEqual0(patrolRadius) ? MonsterStateEnum::Idle : MonsterStateEnum::Patrol);

    if (platform::CircleCollider2D* c = bodyCollider.Get()) {
        colliderSize = {c->radius * s, c->radius * s};
    } else {
        DebugLogUtil::LogWarning("monster has not circle collider2d");
        colliderSize = {s, s};
    }
    normalAtkCdMgr = std::make_shared<RoleNormalAtkCdMgr>(this);
    normalAtkCdMgr->UpdateData(normalAtkSkillData);
    InitActiveSkillData();

    // Comes after InitActiveSkillData, which builds a new list; an AI given its list earlier would
    // hold the old one.
    monsterAI = std::make_shared<MonsterSimpleAI>();
    monsterAI->monster = this;
    monsterAI->skillDataList = activeSkillDataList;
    monsterAI->BindEvent();
    if (MonsterBloodBelt* bar = bloodBeltSprite.Get()) bar->Init(roleStateValueMgr);

    // Cleared first so that a repeated UpdateData does not send the events twice. A boss raises
    // both events, any other rank just the second.
    foundEnemyEvent.RemoveAllListeners();
    platform::Ref<MonsterBase> self(this);
    if (d.levelType == MonsterLevelType::Boss)
        foundEnemyEvent.AddListener(this, "BossFoundHero", [self] {
            if (MonsterBase* m = self.Get()) GameEvent::BossFoundHero.Invoke(m);
        });
    foundEnemyEvent.AddListener(this, "monsterFoundHeroEvent", [self] {
        if (MonsterBase* m = self.Get()) GameEvent::monsterFoundHeroEvent.Invoke(m);
    });
}

// Builds the skill list and a cooldown per id, both sharing one skill object. An id of -1 or
// without a config is passed over, but a repeated id ends the loop: 5, 5, 7 loads only 5.
void MonsterBase::InitActiveSkillData() {
    activeSkillDataList = std::make_shared<std::vector<std::shared_ptr<NewSkillData>>>();
    activeSkillCdMgrs.clear();
    if (!monsterData) return;
    for (int id : monsterData->activeSkillIdList) {
        if (id == -1) continue;
        auto config = SkillConfigMgr::instance().GetSkillConfigById(id);
        if (!config) continue;
        if (activeSkillCdMgrs.count(id)) {
            const int modelId = monsterData->monsterModelConfig ? monsterData->monsterModelConfig->modelId : 0;
            DebugLogUtil::LogWarning(Format("monster active skill repeat, monster id: {0} skill id: {1}",
                                            {std::to_string(modelId), std::to_string(id)}));
            break;
        }
        auto skill = SkillConfigExpond::ToSkillData(config);
        activeSkillDataList->push_back(skill);
        auto cd = std::make_shared<RoleSkillCdMgr>(this);
        cd->UpdateData(skill);
        activeSkillCdMgrs[id] = std::move(cd);
    }
}

void MonsterBase::InitAnimListener() { roleAnimListener = animationListener.Get(); }

// Makes two controllers from the same skill data, an ordinary one and a critical one. Without a
// SkillEffectMgr the data is still set, so UpdateData can feed the cooldown while the controllers
// stay as they were.
void MonsterBase::InitNormalAtkCtrl() {
    if (!monsterData) return;
    auto config = SkillConfigMgr::instance().GetSkillConfigById(monsterData->normalAtkSkillId);
    if (!config) return;
    normalAtkSkillData = SkillConfigExpond::ToSkillData(config);
    if (!SkillEffectMgr::instance) return;
    normalAtkCtrl = SkillEffectMgr::instance->GetNormalAtkCtrl(*normalAtkSkillData, this, false);
    critAtkCtrl = SkillEffectMgr::instance->GetNormalAtkCtrl(*normalAtkSkillData, this, true);
}

void MonsterBase::InitColliderInFrontOfBody() {
    if (!GamePrefab::instance || !GamePrefab::instance->BoxColliderInfrontOfBody) return;
    platform::GameObject* box =
        platform::Templates::Instantiate(GamePrefab::kBoxColliderInfrontOfBodyPath, GetTransform());
    if (!box) return;
    box->SetLayer(RoleLayers::kMonster);
    box->GetTransform()->SetLocalPosition({-0.5f, 0, 0});
    if (auto* c = box->GetComponent<platform::BoxCollider2D>()) c->size = {0.6f, 1.5f};
    heroColliderInfrontOfBody = box;
}

// True only in a skill whose state refuses to be broken by BeControl.
bool MonsterBase::IsHardBody() const {
    if (curState != MonsterStateEnum::Skill || !curStateMachine) return false;
    return !curStateMachine->CheckIsCanBreak(MonsterStateEnum::BeControl);
}

void MonsterBase::ShakeSkeBody() {
    if (!CheckIsStrikingFly()) RoleBase::ShakeSkeBody();
}

// The effect is stored before the switch so the new state can read it on entry, and it stays
// stored even if the switch is refused.
void MonsterBase::Control(SkillEffectType hitEffect, float /*value*/) {
    curControlEffect = hitEffect;
    SwitchState(MonsterStateEnum::BeControl);
}

// The base call comes first and runs even when SwitchState then refuses; the two StrikeFly methods
// follow the same order.
void MonsterBase::Dizzy(float duration) {
    RoleBase::Dizzy(duration);
    SwitchState(MonsterStateEnum::BeControl);
}

void MonsterBase::StrikeFlyBySpeed(float speed, float duration) {
    RoleBase::StrikeFlyBySpeed(speed, duration);
    SwitchState(MonsterStateEnum::BeStrikeFly);
}

void MonsterBase::StrikeFlyByDistance(float distance, float duration) {
    RoleBase::StrikeFlyByDistance(distance, duration);
    SwitchState(MonsterStateEnum::BeStrikeFly);
}

void MonsterBase::TryStiff() { SwitchState(MonsterStateEnum::BeHit); }

void MonsterBase::MoveBySpeed() {
    if (roleStateValueMgr && !ClassExpond::IsEqual0(roleStateValueMgr->curMoveSpeed)) RoleBase::MoveBySpeed();
}

// The registry hears of the death first, because entering Die may already end the monster. Die has
// the highest rank, so the order lock lets it through from the other states.
void MonsterBase::OnDie() {
    if (MonsterMgrBase::instance) MonsterMgrBase::instance->OnMonsterDie(this);
    SwitchState(MonsterStateEnum::Die);
}

void MonsterBase::OnGetHurt(float /*damage*/) { UpdateBloodBelt(); }

void MonsterBase::SetSortOrder(int sortOrder) {
    if (platform::SkeletonAnimation* ske = skeAnim.Get()) ske->sortingOrder = sortOrder;
    if (MonsterBloodBelt* bar = bloodBeltSprite.Get()) bar->SetSortOrder(sortOrder);
}

void MonsterBase::SetSortLayer(const std::string& sortingLayerName) {
    if (platform::SkeletonAnimation* ske = skeAnim.Get()) ske->sortingLayerName = sortingLayerName;
}

float MonsterBase::GetHalfBodyWidth() const { return colliderSize.x * SizeScale(); }

// Plays one animation on track 0. Old listeners go first, so the previous animation's callback
// cannot fire for this one. Without a skeleton the callback runs at once, so a caller waiting on
// it moves on.
void MonsterBase::PlayAni(const std::string& aniName, bool isLoop, Action complete) {
    platform::SkeletonAnimation* ske = skeAnim.Get();
    if (!ske) {
        DebugLogUtil::LogError("monster play " + aniName + " ani error, skeAnim is null!!");
        if (complete) complete();
        return;
    }
    AnimationListener* listener = animationListener.Get();
    if (listener) listener->ClearAllListener();
    ske->State().ClearTracks();
    if (!ske->Data()) {
        DebugLogUtil::LogWarning("skeanim is null");
        return;
    }
    platform::TrackEntry* entry = ske->State().SetAnimation(0, aniName, isLoop);
    // The clip's own length, not adjusted for curAnimTimeScale: a 1 s clip at scale 2 still reads
    // 1. A missing animation gives 0.
    curAnimDuration = entry && entry->Animation() ? entry->Animation()->duration : 0;
    if (!complete || !listener) return;
    listener->HookSkeleton();
    listener->completeCallBack.AddListener(this, "PlayAni", std::move(complete));
}

void MonsterBase::StopCurAni() {
    if (AnimationListener* listener = animationListener.Get()) listener->ClearAllListener();
    if (platform::SkeletonAnimation* ske = skeAnim.Get()) ske->State().ClearTracks();
}

platform::Color MonsterBase::RankTint(MonsterLevelType rank) {
    switch (rank) {
        case MonsterLevelType::Elite: return {1, 0.82f, 0.5f, 1};   // a gold cast
        case MonsterLevelType::Boss: return {1, 0.62f, 0.58f, 1};   // a red cast
        default: return platform::Color::White();
    }
}

void MonsterBase::SetAnimTimeScale(float timeScale) {
    curAnimTimeScale = timeScale;
    if (platform::SkeletonAnimation* ske = skeAnim.Get()) ske->State().timeScale = timeScale;
}

// A positive x scale faces left. SizeScale is part of it since the old scale is overwritten: at
// 1.5, left is 1.5 and right is -1.5, while a plain 1 would shrink the monster.
void MonsterBase::SkeFlipX(bool isFaceLeft) {
    const float s = SizeScale();
    if (platform::SkeletonAnimation* ske = skeAnim.Get())
        ske->GetTransform()->SetLocalScale({isFaceLeft ? s : -s, s, 1});
}

// Pair it with RestoreBloodBar: a second attach in between would remember the skeleton as the
// bar's own parent.
void MonsterBase::AttachBloodBarTo(platform::Transform* skeleton) {
    MonsterBloodBelt* bar = bloodBeltSprite.Get();
    if (!bar || !skeleton) return;
    bloodBeltParent_ = bar->GetTransform()->Parent();
    bar->GetTransform()->SetParent(skeleton, true);
}

void MonsterBase::RestoreBloodBar() {
    MonsterBloodBelt* bar = bloodBeltSprite.Get();
    if (!bar || !bloodBeltParent_) return;
    bar->GetTransform()->SetParent(bloodBeltParent_, true);
    bloodBeltParent_ = nullptr;
}

void MonsterBase::CustomUpdate() {
    if (curMoveCtrl) {
        auto keep = curMoveCtrl;  // the walk's end may drop it
        keep->Update();
    }
    if (monsterAI) monsterAI->CheckIsAtk();
}

// Attacks at once when there is no cooldown manager. The cooldown is only read here, not started.
void MonsterBase::DoAtk() {
    if (normalAtkCdMgr && normalAtkCdMgr->isInCd)
        SwitchState(MonsterStateEnum::AtkWaiting);
    else
        SwitchState(MonsterStateEnum::Atk, normalAtkSkillData);
}

// Returns false and leaves the state untouched when a check refuses. True means the state was
// entered, not that it is still current, since EnterState may itself switch again.
bool MonsterBase::SwitchState(MonsterStateEnum state, std::shared_ptr<NewSkillData> skillData) {
    if (isLockStateByEnumOrder && stateSortDict[curState] >= stateSortDict[state]) return false;
    if (state == curState) return false;
    auto it = stateMachineDict.find(state);
    if (it == stateMachineDict.end()) return false;
    if (curStateMachine && !curStateMachine->CheckIsCanBreak(state)) return false;
    // ExitState still sees the old curState and EnterState already sees the new one, so a switch
    // made while entering starts from the right state.
    if (curStateMachine) curStateMachine->ExitState();
    curState = state;
    curStateMachine = it->second.get();
    auto keep = it->second;  // a state may end the monster while entering
    keep->EnterState(std::move(skillData));
    return true;
}

bool MonsterBase::TryReleaseSkill(const std::shared_ptr<NewSkillData>& skillData) {
    if (!skillData || !skillData->skillConfig) return false;
    auto it = activeSkillCdMgrs.find(skillData->id());
    if (it == activeSkillCdMgrs.end()) {
        DebugLogUtil::LogWarning(Format("monster skill: {0} not exist", {std::to_string(skillData->id())}));
        return false;
    }
    auto cd = it->second;
    // The cooldown starts only after the switch went through, so a refused skill stays ready. A
    // monster already in Skill is refused as well, as that is the same state.
    if (cd->isInCd || !SwitchState(MonsterStateEnum::Skill, skillData)) return false;
    cd->StartCd(false, nullptr);
    return true;
}

bool MonsterBase::CheckIsSkillInCd(const std::shared_ptr<NewSkillData>& skillData) const {
    if (!skillData || !skillData->skillConfig) return false;
    auto it = activeSkillCdMgrs.find(skillData->id());
    return it != activeSkillCdMgrs.end() && it->second->isInCd;
}

// Compares the hero's front with the monster's near edge less the distance. Hero at 0 with half
// width 0.3, monster at 5 with colliderSize.x 0.5: distance 4 gives 0.3 > 0.5, false; 4.5 gives
// 0.3 > 0, true. There is no lower bound, so a hero past the monster counts as in range.
bool MonsterBase::CheckIsHeroInDistance(float distance) const {
    RoleBase* h = hero.Get();
    if (!h || !GetGameObject()) return false;
    const float heroFront = h->GetTransform()->Position().x + h->GetHalfBodyWidth();
    return heroFront > GetTransform()->Position().x - distance - colliderSize.x;
}

// One-sided as well: a target at 1 with half width 0.5 and length 2 reaches 3.5, so a monster at
// 3.8 with colliderSize.x 0.5 has its edge at 3.3 and is inside, as is one anywhere further left.
bool MonsterBase::CheckIsBodyInTargetArea(float centerX, float bodyHalfWidth, float length) const {
    const float x = GetGameObject() ? GetTransform()->Position().x : 0;
    return x - colliderSize.x < centerX + bodyHalfWidth + length;
}

void MonsterBase::UpdateBloodBelt() {
    if (MonsterBloodBelt* bar = bloodBeltSprite.Get()) bar->UpdateHp();
}

// Destroys the object without going through OnDie, so no kill is reported from here.
void MonsterBase::Remove() {
    platform::GameObject* go = GetGameObject();
    if (!go || go->IsDestroying()) {
        DebugLogUtil::LogWarning(
            "The object of type 'MonsterBase' has been destroyed but you are still trying to access it. Your script "
            "should either check if it is null or you should not destroy the object.");
        return;
    }
    platform::Destroy(go);
}

// Undoes the BindEvent from UpdateData; a monster that never got its data has no AI to unbind.
void MonsterBase::OnDestroy() {
    if (monsterAI) monsterAI->RemoveEvent();
    RoleBase::OnDestroy();
}

void MonsterBase::OnMouseDown() {
    DebugLogUtil::Log("monster id: " + std::to_string(monsterData ? monsterData->id : 0));
}

}  // namespace game
