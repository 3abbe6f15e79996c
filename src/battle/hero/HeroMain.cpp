/*
 * Drives the player's hero in battle. Set-up stores the worn equipment first, then builds
 * properties, attack controllers, button skills, cooldowns and state objects, in that order,
 * because later steps read what earlier ones stored. After that Update recovers MP, runs the
 * movement step and asks for an attack or a walk, while SwitchState decides whether the request is
 * allowed. Recovery, skill cost and revival share nextRecoverIntMp, which stays one above the
 * whole MP last announced.
 */
#include "battle/hero/HeroMain.h"

#include <cmath>

#include "battle/CameraMgr.h"
#include "battle/MonsterMgrBase.h"
#include "battle/hero/HeroAniName.h"
#include "battle/hero/HeroAnimationCtrl.h"
#include "battle/hero/HeroCollider.h"
#include "battle/hero/HeroColliderInfrontOfBody.h"
#include "battle/hero/HeroSkillCtrl.h"
#include "battle/monster/MonsterBase.h"
#include "battle/role/RoleMoveCtrl.h"
#include "battle/skill/SkillCtrlBase.h"
#include "battle/skill/SkillEffectMgr.h"
#include "data/config/GameConfig.h"
#include "data/config/SkillConfigMgr.h"
#include "data/model/EqData.h"
#include "data/model/RolePropertyData.h"
#include "data/model/RoleStateValueMgr.h"
#include "data/svr/EqSvr.h"
#include "data/svr/HeroPropertySvr.h"
#include "foundation/EnumExpond.h"
#include "foundation/GameEvent.h"
#include "framework/TimeMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace game {

namespace {
// A level-1 record of the config, or of the default skill when it is missing.
std::shared_ptr<NewSkillData> LevelOneSkill(int id) {
    // The record is new on each call, but its config pointer is the one the config manager handed
    // out.
    auto config = SkillConfigMgr::instance().GetSkillConfigById(id);
    if (!config) config = SkillConfigMgr::instance().GetDefaultSkillConfig();
    auto data = std::make_shared<NewSkillData>();
    data->skillConfig = std::move(config);
    return data;
}
}  // namespace

HeroMain::HeroMain() { roleName = "英雄"; }
HeroMain::~HeroMain() = default;

// Only fields that are still null are looked up, so references assigned earlier win. aniCtrl has
// to be resolved before animListener, which falls back to it.
void HeroMain::Awake() {
    instance = this;
    MonsterBase::hero = platform::Ref<RoleBase>(this);
    if (!aniCtrl) aniCtrl = GetGameObject()->GetComponentInChildren<HeroAnimationCtrl>(true);
    if (!animListener) animListener = aniCtrl;
    if (!skillCtrl) skillCtrl = GetGameObject()->GetComponent<HeroSkillCtrl>();
    if (!heroCollider) heroCollider = GetGameObject()->GetComponentInChildren<HeroCollider>(true);
}

void HeroMain::OnDestroy() {
    // The pointer is cleared only while it still names this hero, so a newer hero that has already
    // claimed it keeps it.
    if (instance == this) instance = nullptr;
    // The listener captures this and would otherwise be called on a destroyed hero.
    if (roleStateValueMgr) roleStateValueMgr->rolePropertyChangeByBuffEvent.RemoveListenersOf(this);
    RoleBase::OnDestroy();
}

void HeroMain::Init() {
    InitEqData();
    InitWithProperty(HeroPropertySvr::instance().GetHeroRolePropertyData());
}

void HeroMain::InitEqData() {
    InitEqData(EqSvr::instance().GetCurWearWeaponData(), EqSvr::instance().GetCurWearArmorData(),
               EqSvr::instance().GetCurWearSubWeaponData());
}

void HeroMain::InitEqData(std::shared_ptr<WeaponData> weapon, std::shared_ptr<ArmorData> armor,
                          std::shared_ptr<SubWeaponData> subWeapon) {
    camp = CampEnum::Justice;
    weaponData = std::move(weapon);
    armorData = std::move(armor);
    subWeaponData = std::move(subWeapon);
    // A missing piece gives type None, which later means no passive skill for the weapon.
    weaponType = weaponData ? weaponData->weaponType : WeaponType::None;
    armorType = armorData ? armorData->armorType : ArmorType::None;
}

void HeroMain::InitWithProperty(RolePropertyData propertyData) {
    camp = CampEnum::Justice;
    // The parameter is a copy, so these values do not reach the caller's record. Without buffs,
    // going from 1 to 10 MP at 0.4 a second takes 9 / 0.4 = 22.5 seconds.
    propertyData.maxMp = 10;
    propertyData.mpRecoverSpeed = 0.4f;
    propertyData.initMp = 1;
    propertyData.critDamagePercent = 1.5f;
    propertyData.moveSpeed = GameConfig::heroDefaultMoveSpeed;
    // Empty slots are left out here, unlike in the skill list below, where position matters.
    std::vector<std::shared_ptr<EqData>> eqList;
    for (std::shared_ptr<EqData> eq : {std::shared_ptr<EqData>(weaponData), std::shared_ptr<EqData>(armorData),
                                       std::shared_ptr<EqData>(subWeaponData)})
        if (eq) eqList.push_back(std::move(eq));
    InitStateValue(propertyData, &eqList);
    InitNormalAtkCtrl();

    // The order weapon, armour, sub-weapon is the button order 1, 2, 3. A missing piece still
    // fills its slot with the empty skill, so the later buttons keep their index.
    curActiveSkillDataList.clear();
    for (const EqData* eq : {static_cast<const EqData*>(weaponData.get()), static_cast<const EqData*>(armorData.get()),
                             static_cast<const EqData*>(subWeaponData.get())})
        curActiveSkillDataList.push_back(LevelOneSkill(eq && eq->eqConfig ? eq->eqConfig->activeSkillId
                                                                          : GameConfig::emptySkillId));
    activeSkillReleaseTimeList.assign(3, 0);

    // The half width is 0 until HeroCollider has run its Awake. A box 1.2 wide gives half 0.6 and
    // a collider size of 1.2 by 1.2.
    const float half = GetHalfBodyWidth();
    colliderSize = {2 * half, 2 * half};
    // This reads normalAtkSkillData and curActiveSkillDataList, so both must be filled by now.
    if (skillCtrl) skillCtrl->Init(this);

    stateMachineDict.clear();
    stateMachineDict[HeroStateEnum::Idle] = std::make_unique<HeroStateIdle>(this);
    stateMachineDict[HeroStateEnum::BeHit] = std::make_unique<HeroStateBeHit>(this);
    stateMachineDict[HeroStateEnum::GoAhead] = std::make_unique<HeroStateGoAhead>(this);
    stateMachineDict[HeroStateEnum::Atk] = std::make_unique<HeroStateAtk>(this);
    stateMachineDict[HeroStateEnum::ReleaseSkill] = std::make_unique<HeroStateReleaseSkill>(this);
    stateMachineDict[HeroStateEnum::StrikeFly] = std::make_unique<HeroStateStrikeFly>(this);
    stateMachineDict[HeroStateEnum::Die] = std::make_unique<HeroStateDie>(this);
    // Idle is entered by hand: curState already starts as Idle, and SwitchState refuses a switch
    // to the current state. The old pointer is also stale once the map has been cleared.
    curState = HeroStateEnum::Idle;
    curStateMachine = stateMachineDict[HeroStateEnum::Idle].get();
    curStateMachine->EnterState(nullptr);

    // The next whole MP to announce: an initial 1 gives 2, and 1.5 gives 2 as well.
    nextRecoverIntMp = static_cast<int>(std::floor(roleStateValueMgr->curInitMp)) + 1;
    // Removing first keeps a repeated set-up on the same manager from delivering each change
    // twice.
    roleStateValueMgr->rolePropertyChangeByBuffEvent.RemoveListenersOf(this);
    roleStateValueMgr->rolePropertyChangeByBuffEvent.AddListener(
        this, "OnRolePropertyChange", [this](PropertyTypeEnum p) { OnRolePropertyChange(p); });
    StartWeaponPassiveSkill();
}

void HeroMain::InitNormalAtkCtrl() {
    // Without a weapon config both ids fall back to 30001, so an unarmed hero still has an attack.
    const int normalId = weaponData && weaponData->eqConfig ? weaponData->eqConfig->normalAtkSkillId : 30001;
    const int critId = weaponData && weaponData->eqConfig ? weaponData->eqConfig->critSkillId : 30001;
    normalAtkSkillData = LevelOneSkill(normalId);
    critAtkSkillData = LevelOneSkill(critId);
    // The controllers are then left as they were; HeroStateAtk gives the lock back at once when it
    // finds none.
    if (!SkillEffectMgr::instance) return;
    // Both from the normal-attack skill; the crit one only carries the flag.
    normalAtkCtrl = SkillEffectMgr::instance->GetNormalAtkCtrl(*normalAtkSkillData, this, false);
    critAtkCtrl = SkillEffectMgr::instance->GetNormalAtkCtrl(*normalAtkSkillData, this, true);
}

void HeroMain::InitColliderInFrontOfBody() {
    if (heroColliderInfrontOfBody) return;
    platform::GameObject* go = platform::GameObject::Create("BoxColliderInfrontOfBody", GetTransform());
    go->AddComponent<platform::BoxCollider2D>();
    auto* sensor = go->AddComponent<HeroColliderInfrontOfBody>();
    // With the collider's offset at zero, the box spans 0.9 to 1.5 ahead of the hero and 0.75
    // above and below its origin, in local units. It stays inactive until StartDetect.
    sensor->UpdateData(EnumExpond::GetEnemyRoleType(CampEnum::Justice), {1.2f, 0}, {0.6f, 1.5f}, 9);
    heroColliderInfrontOfBody = platform::Ref<HeroColliderInfrontOfBody>(sensor);
}

void HeroMain::StartWeaponPassiveSkill() {
    std::shared_ptr<NewSkillData> passive;
    switch (weaponType) {
        case WeaponType::Heavy:
            passive = SkillConfigMgr::instance().GetHeavyWeaponPassiveSkillConfig();
            break;
        case WeaponType::Ap:
            passive = SkillConfigMgr::instance().GetApWeaponPassiveSkillCOnfig();
            break;
        case WeaponType::Light:
            passive = SkillConfigMgr::instance().GetLightWeaponPassiveSkillConfig();
            break;
        default:
            return;
    }
    if (!passive || !passive->skillConfig || !SkillEffectMgr::instance) return;
    // A passive has no state to leave when it ends, so its completion is empty.
    if (SkillCtrlBase* ctrl = SkillEffectMgr::instance->StartPassiveSkill(*passive, this)) ctrl->StartSkill([] {});
}

// The equipment is read when the callback runs, not here, so pieces set in the meantime are shown.
// The Ref turns the callback into a no-op if the hero is destroyed before the next frame.
void HeroMain::Start() {
    platform::Ref<HeroMain> self(this);
    auto dress = [self] {
        HeroMain* h = self.Get();
        if (!h || !h->aniCtrl) return;
        h->aniCtrl->SetWeaponAppear(h->weaponData.get());
        h->aniCtrl->SetArmorAppear(h->armorData.get());
        h->aniCtrl->SetSubWeaponAppear(h->subWeaponData.get());
    };
    if (TimeMgr::instance)
        TimeMgr::instance->NextFrameDo(dress);
    else
        dress();
}

void HeroMain::Update() {
    // Until InitWithProperty has run there is nothing to recover or switch, so frames before it
    // are skipped.
    if (!roleStateValueMgr || !curStateMachine) return;
    RecoverMp(platform::Time::DeltaTime());
    CheckAndTryAtkOrMove();
}

void HeroMain::RecoverMp(float deltaTime) {
    RoleStateValueMgr& store = *roleStateValueMgr;
    if (store.curMp >= store.curMaxMp) return;
    store.curMp += store.curMpRecoverSpeed * deltaTime;
    // The event fires only when a whole point is crossed. For example, 1.99 plus 0.4 * 0.05 is
    // 2.01, which announces 2 and makes 3 the next target. At most one point is announced per
    // frame.
    if (store.curMp >= static_cast<float>(nextRecoverIntMp)) {
        mpChangeEvent.Invoke(nextRecoverIntMp);
        ++nextRecoverIntMp;
    }
}

// Runs each frame and relies on SwitchState to refuse repeats and locked states, so asking for
// GoAhead while already walking does not restart the run animation. Moving first means the
// distance check uses this frame's position.
void HeroMain::CheckAndTryAtkOrMove() {
    DoMove();
    if (GetMonsterInAtkDistance()) {
        if (skillCtrl) skillCtrl->NormalAtk();
    } else {
        SwitchState(HeroStateEnum::GoAhead);
    }
}

void HeroMain::DoMove() {
    if (!curMoveCtrl) return;
    // Held while it runs: the step may replace the hero's controller.
    std::shared_ptr<RoleMoveCtrlBase> ctrl = curMoveCtrl;
    ctrl->Update();
    if (CameraMgr::instance) CameraMgr::instance->OnHeroMove(GetTransform()->Position());
}

MonsterBase* HeroMain::GetMonsterInAtkDistance() const {
    if (!MonsterMgrBase::instance || !roleStateValueMgr) return nullptr;
    return MonsterMgrBase::instance->GetMonsterByDistance(GetTransform()->Position().x, GetHalfBodyWidth(),
                                                          roleStateValueMgr->curAtkDistance);
}

// With the lock on, the new state must have a higher number than the current one. Die is 6, the
// highest, so a locked dead hero can enter nothing until the lock is cleared.
bool HeroMain::CheckIsCanSwitchState(HeroStateEnum state) const {
    if (state == curState) return false;
    return !(isLockStateByEnumOrder && curState >= state);
}

bool HeroMain::SwitchState(HeroStateEnum state, std::shared_ptr<NewSkillData> skillData) {
    if (!CheckIsCanSwitchState(state)) return false;
    auto it = stateMachineDict.find(state);
    if (it == stateMachineDict.end()) return false;
    // The old state leaves while curState still names it. Both fields are then updated before
    // EnterState, because entering may itself switch again, as when an attack completes at once
    // and asks for Idle.
    if (curStateMachine) curStateMachine->ExitState();
    curState = state;
    curStateMachine = it->second.get();
    curStateMachine->EnterState(std::move(skillData));
    return true;
}

void HeroMain::StrikeFlyBySpeed(float speed, float duration) {
    // The StrikeFly state copies curControlEffectData when it is entered, so whatever the base
    // call records there must be in place before the switch.
    RoleBase::StrikeFlyBySpeed(speed, duration);
    SwitchState(HeroStateEnum::StrikeFly);
}

void HeroMain::StrikeFlyByDistance(float distance, float duration) {
    RoleBase::StrikeFlyByDistance(distance, duration);
    SwitchState(HeroStateEnum::StrikeFly);
}

void HeroMain::OnDie() {
    // The switch comes before the event, so listeners find the hero already in Die.
    SwitchState(HeroStateEnum::Die);
    GameEvent::HeroDie.Invoke();
}

// Listeners get the remaining HP, not the damage, so the argument is unused.
void HeroMain::OnGetHurt(float) {
    if (roleStateValueMgr) GameEvent::HeroHpChange.Invoke(roleStateValueMgr->curHp);
}

void HeroMain::OnTreat(float) {
    if (roleStateValueMgr) GameEvent::HeroHpChange.Invoke(roleStateValueMgr->curHp);
}

void HeroMain::OnRolePropertyChange(PropertyTypeEnum property) { GameEvent::HeroPropertyChange.Invoke(property); }

void HeroMain::SetSortLayer(const std::string& sortingLayerName) {
    if (platform::SkeletonAnimation* ske = GetSkeAnim()) ske->sortingLayerName = sortingLayerName;
}

platform::SkeletonAnimation* HeroMain::GetSkeAnim() const { return animListener ? animListener->skeAnim.Get() : nullptr; }

float HeroMain::GetHalfBodyWidth() const { return heroCollider ? heroCollider->colliderHalfWidth : 0; }

void HeroMain::PlayAni(const std::string& aniName, bool isLoop, Action complete) {
    // Callers can read the clip's length from curAnimDuration; it is 0 without an animation
    // controller.
    curAnimDuration = aniCtrl ? aniCtrl->PlayAni(aniName, isLoop, std::move(complete)) : 0;
}

void HeroMain::SetAnimTimeScale(float timeScale) {
    curAnimTimeScale = timeScale;
    if (aniCtrl) aniCtrl->SetTimeScale(timeScale);
}

// A cost above the current MP is refused whole, without an event. When 5.7 MP drops to 2.7, the
// event carries 2 and the next recovery event waits for 3.
void HeroMain::ConsumeMp(float mp) {
    if (!roleStateValueMgr || mp > roleStateValueMgr->curMp) return;
    roleStateValueMgr->ReduceMp(mp);
    const int whole = static_cast<int>(std::floor(roleStateValueMgr->curMp));
    nextRecoverIntMp = whole + 1;
    mpChangeEvent.Invoke(whole);
}

// Checks only that the button is enabled and holds a real skill; MP, cooldown and state are left
// to HeroSkillCtrl. Button 2, for instance, reads entry 1, the armour's skill.
void HeroMain::OnBattleBoardBtnClick(int btnId) {
    if (!skillCtrl || btnId < 1 || btnId > 3 || btnId > static_cast<int>(curActiveSkillDataList.size())) return;
    const bool enabled = btnId == 1 ? skill1Enable : btnId == 2 ? skill2Enable : skill3Enable;
    const auto& skill = curActiveSkillDataList[btnId - 1];
    if (!enabled || !skill || !skill->skillConfig || skill->id() == GameConfig::emptySkillId) return;
    if (btnId == 1)
        skillCtrl->ReleaseSkillOnBtn1();
    else if (btnId == 2)
        skillCtrl->ReleaseSkillOnBtn2();
    else
        skillCtrl->ReleaseSkillOnBtn3();
}

// Takes the button number, counted from 1, and ignores other values.
void HeroMain::SwitchSkillEnableById(int index, bool state) {
    if (index == 1) skill1Enable = state;
    else if (index == 2) skill2Enable = state;
    else if (index == 3) skill3Enable = state;
}

void HeroMain::CompleteAllSkillCd() {
    if (skillCtrl) skillCtrl->CompleteAllSkillCd();
}

void HeroMain::StopMoveAndStandForTutorial() {
    // The lock goes first, since a locked attack or skill would refuse Idle.
    isLockStateByEnumOrder = false;
    SwitchState(HeroStateEnum::Idle);
    // Repeated here because a hero already in Idle does not enter it again, so its EnterState
    // would not clear the controller.
    curMoveCtrl = nullptr;
    PlayNormalAni(HeroAniName::idle1, false, nullptr);
    // Disabling stops Update, and with it MP recovery, movement and attacks.
    SetEnabled(false);
}

void HeroMain::Revive() {
    // Die holds the lock at the highest number, so Idle would be refused without this.
    isLockStateByEnumOrder = false;
    SwitchState(HeroStateEnum::Idle);
    if (roleStateValueMgr) {
        Treat(roleStateValueMgr->curMaxHp, true);
        roleStateValueMgr->curMp = 1;
    }
    // One above the 1 MP given back, so the next recovery event announces 2.
    nextRecoverIntMp = 2;
    // The skill buttons' MP masks follow this event: without it they would keep the MP of
    // before the death.
    mpChangeEvent.Invoke(1);
}

}  // namespace game
