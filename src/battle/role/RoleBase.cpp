/*
 * Supplies the default behaviour that heroes and monsters build on, centred on a shared property
 * store. InitStateValue creates the store and subscribes this role to its death, hurt, heal and
 * control events, so it must run before damage, buffs or controls can have an effect; until then
 * most methods return early or fall back to neutral values. Damage goes through armour, shield,
 * filters and a final multiplier before it reaches the store, and controls are recorded on the
 * role and then announced through store events.
 */
#include "battle/role/RoleBase.h"

#include <algorithm>

#include "battle/BattleRoleWord.h"
#include "battle/GameEffectMgr.h"
#include "battle/hero/HeroColliderInfrontOfBody.h"
#include "battle/role/RoleBuffMgr.h"
#include "battle/role/RoleMoveCtrl.h"
#include "battle/role/RolePushMgr.h"
#include "data/config/BuffConfigMgr.h"
#include "data/model/BuffCustomData.h"
#include "data/model/HitData.h"
#include "data/model/RoleStateValueMgr.h"
#include "foundation/DebugLogUtil.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace game {

namespace {
// Tells the caller that buffs were reimplemented and this entry must not be called any more. The
// four methods that log it do nothing else; buffs go through GiveBuffByBuffConfig.
constexpr const char* kObsoleteBuffEntry = "buff实现改了，不要再调用这个接口";
}

RoleBase::RoleBase() = default;

RoleBase::~RoleBase() {
    // A role that never woke (or a bare one in tests) still must not leave listeners behind.
    if (roleStateValueMgr) {
        // The listeners capture this as a raw pointer and the store is shared, so it can outlive
        // the role; a later event would then call into a destroyed object.
        roleStateValueMgr->roleDieEvent.RemoveListenersOf(this);
        roleStateValueMgr->roleGetHurtEvent.RemoveListenersOf(this);
        roleStateValueMgr->roleTreatEvent.RemoveListenersOf(this);
        roleStateValueMgr->beControlEvent.RemoveListenersOf(this);
    }
}

bool RoleBase::IsDie() const { return roleStateValueMgr && roleStateValueMgr->isDie(); }

void RoleBase::OnDestroy() {
    if (roleStateValueMgr) roleStateValueMgr->onDestroyEvent.Invoke();
}

void RoleBase::InitStateValue(const RolePropertyData& propertyData,
                              const std::vector<std::shared_ptr<EqData>>* eqList) {
    // Read from camp, which the subclass must therefore have set before this call.
    isFlipX = camp == CampEnum::Evil;
    // A second call keeps the existing store, so other objects' subscriptions to it survive; only
    // this role's own are removed and added again below.
    if (!roleStateValueMgr) roleStateValueMgr = std::make_shared<RoleStateValueMgr>();
    RoleStateValueMgr& store = *roleStateValueMgr;
    store.Init(platform::Ref<RoleBase>(this), propertyData, weaponType, armorType, eqList);
    store.rolePropertyData = propertyData;
    // A role set up again (a monster's record over its template) must not die or hurt twice.
    store.roleDieEvent.RemoveListenersOf(this);
    store.roleGetHurtEvent.RemoveListenersOf(this);
    store.roleTreatEvent.RemoveListenersOf(this);
    store.beControlEvent.RemoveListenersOf(this);
    // OnDie, OnGetHurt and OnTreat are virtual, so these lambdas reach the subclass's overrides.
    // OnControl, subscribed last, is not virtual.
    store.roleDieEvent.AddListener(this, "OnDie", [this] { OnDie(); });
    store.roleGetHurtEvent.AddListener(this, "OnGetHurt", [this](float d) { OnGetHurt(d); });
    store.roleTreatEvent.AddListener(this, "OnTreat", [this](float v) { OnTreat(v); });
    InitAnimListener();
    normalMoveCtrl = std::make_shared<RoleNormalMoveCtrl>(this);
    InitColliderInFrontOfBody();
    store.beControlEvent.AddListener(this, "OnControl", [this] { OnControl(); });
}

float RoleBase::GetPropertyByType(PropertyTypeEnum property) const {
    return roleStateValueMgr ? roleStateValueMgr->GetPropertyByPropertyName(property) : 0;
}

void RoleBase::ShakeSkeBody() {
    if (RolePushMgr::instance) RolePushMgr::instance->ShakeRoleBody(this);
}

// Ignores the first argument and works from hitData. If armour leaves d1 = 100, the shield step
// returns d2 = 70, the filters change nothing and the deepened rate is 0.2, then the store
// receives 84 and hitData reports 100, 70 and 84. Returns 0 without hitData or a store.
float RoleBase::Hit(float /*originDamage*/, HitData* hitData) {
    if (!hitData || !roleStateValueMgr) return 0;
    RoleStateValueMgr& store = *roleStateValueMgr;
    const float d1 = hitData->ComputedDamageWithArmorValue(this, hitData->ComputedDamageNoArmorValue(this));
    // The shield is charged before the filters run, so a filter that lowers the damage afterwards
    // does not give any shield back.
    const float d2 = store.ConsumeHpShield(d1);
    hitData->damage = d2;
    // The size is read again on each pass, so a filter may append another one during its call. A
    // null result keeps the current HitData; a different object replaces it for the later filters,
    // the store and the fields written below.
    for (size_t i = 0; i < hitDataFilterList.size(); ++i) {
        HitData* next = hitDataFilterList[i]->FilterHitData(hitData);
        if (next) hitData = next;
    }
    hitData->damage *= 1 + store.curDamageDeepenedRate;
    store.Hit(*hitData);  // refuses a dead role; the rest still runs
    // Written after store.Hit, so handlers running inside that call do not see these three values
    // yet.
    hitData->damageBeforeConsumeWithShield = d1;
    hitData->damageAfterConsumeWithShield = d2;
    hitData->finalDamage = hitData->damage;
    if (GameEffectMgr* fx = GameEffectMgr::instance) fx->PlayDamageNumJumpEffect(*hitData);
    return hitData->damage;
}

void RoleBase::Treat(float value, bool isTreatAfterDie) {
    platform::Vec3 position = GetGameObject() ? GetTransform()->Position() : platform::Vec3{};
    // The number shows the amount cut towards zero.
    if (GameEffectMgr* fx = GameEffectMgr::instance) fx->PlayTreatNumEffect(position, static_cast<int>(value));
    // The store gets the full value: for 7.9 the number shows 7 but 7.9 is passed on. The number
    // appears even when there is no store.
    if (roleStateValueMgr) roleStateValueMgr->Treat(value, isTreatAfterDie);
}

void RoleBase::GiveHpShield(float, float, RoleBase*, Action) { DebugLogUtil::LogWarning(kObsoleteBuffEntry); }
void RoleBase::GivePropertyBuff(float, PropertyTypeEnum, float, RoleBase*) {
    DebugLogUtil::LogWarning(kObsoleteBuffEntry);
}
void RoleBase::GivePerSecWorkBuff(float, PerSecWorkBuffSubType, float, RoleBase*, int) {
    DebugLogUtil::LogWarning(kObsoleteBuffEntry);
}
void RoleBase::GiveBuff(const BuffCustomData&, RoleBase*) { DebugLogUtil::LogWarning(kObsoleteBuffEntry); }

void RoleBase::GiveBuffByBuffConfig(std::shared_ptr<const BuffConfig> config, RoleBase* fromRole,
                                    std::shared_ptr<BuffCustomData> customData) {
    // A dead role, a missing config or a missing store drops the buff silently.
    if (IsDie() || !config || !roleStateValueMgr) return;
    roleStateValueMgr->roleBuffMgr.GiveBuff(std::move(config), fromRole, std::move(customData));
}

void RoleBase::GiveHpShieldCustom(std::shared_ptr<BuffCustomData> customData, RoleBase* fromRole) {
    // The config is the same for every custom shield; what differs between shields travels in
    // customData.
    GiveBuffByBuffConfig(BuffConfigMgr::instance().GetOneHpShieldBuffConfig(), fromRole, std::move(customData));
}

// The data must be stored before the events fire, because their listeners receive no arguments and
// can only read it from the role. The control event goes first, which also stops any word being
// shown, and the shutdown event follows.
void RoleBase::SetControl(SkillEffectType type, float value, float duration) {
    curControlEffectData = SkillEffectData::Ins(type, value, duration);
    if (!roleStateValueMgr) return;
    roleStateValueMgr->beControlEvent.Invoke();
    roleStateValueMgr->roleShutDownEvent.Invoke();
}

void RoleBase::Dizzy(float duration) { SetControl(SkillEffectType::Dizzy, 0, duration); }
void RoleBase::StrikeFlyBySpeed(float speed, float duration) {
    SetControl(SkillEffectType::StikeFlyBySpeed, speed, duration);
}
void RoleBase::StrikeFlyByDistance(float distance, float duration) {
    // Turns a distance into a speed: 3 units in 0.5 seconds gives 6. A zero duration gives speed 0
    // instead of dividing by zero.
    SetControl(SkillEffectType::StikeFlyBySpeed, duration != 0 ? distance / duration : 0, duration);
}

void RoleBase::MoveBySpeed() {
    platform::Transform* t = GetTransform();
    if (!t || !roleStateValueMgr) return;
    platform::Vec3 p = t->LocalPosition();
    // Scaled by frame time so the pace does not depend on frame rate: speed 2 over a 0.02 second
    // frame moves 0.04. A negative speed moves the role the other way.
    p.x += roleStateValueMgr->curMoveSpeed * platform::Time::DeltaTime();
    t->SetLocalPosition(p);
}

void RoleBase::SetSkeLayer(int layer) {
    // Changes the layer on the skeleton's object, leaving the role's own object, which may carry
    // its collider, as the target of separate calls.
    if (platform::SkeletonAnimation* ske = GetSkeAnim()) ske->GetGameObject()->SetLayer(layer);
}

void RoleBase::PlayNormalAtkAni(const std::string& aniName, Action complete) {
    // Counted before the animation starts, so code run by PlayAni or by complete already sees the
    // new number.
    ++normalAtkCount;
    PlayAni(aniName, false, std::move(complete));
    SetAnimTimeScale(roleStateValueMgr ? roleStateValueMgr->curAtkSpeed : 1);
}

void RoleBase::PlayNormalAni(const std::string& aniName, bool isLoop, Action complete) {
    PlayAni(aniName, isLoop, std::move(complete));
    // Resets the scale so that the attack speed set by an earlier PlayNormalAtkAni does not carry
    // over.
    SetAnimTimeScale(1);
}

void RoleBase::PlayNormalSkillAni(const std::string& aniName, bool isLoop, Action complete) {
    PlayAni(aniName, isLoop, std::move(complete));
    SetAnimTimeScale(1);
}

float RoleBase::GetNormalAtkAniTime() const {
    const float scale = curAnimTimeScale != 0 ? curAnimTimeScale : 1;
    return curAnimDuration / scale + (roleStateValueMgr ? roleStateValueMgr->curAtkInterval : 0);
}

// Removes the first match only, so a filter added twice stays in once; an unknown filter is
// ignored. The list does not own its filters, so they must be removed before they are destroyed.
void RoleBase::RemoveHitDataFilter(IHitDataFilter* filter) {
    auto it = std::find(hitDataFilterList.begin(), hitDataFilterList.end(), filter);
    if (it != hitDataFilterList.end()) hitDataFilterList.erase(it);
}

void RoleBase::RemoveNormalAtkAfterListener(IListenNormalAtkAfter* listener) {
    auto it = std::find(normalAtkCauseDamageListenerList.begin(), normalAtkCauseDamageListenerList.end(), listener);
    if (it != normalAtkCauseDamageListenerList.end()) normalAtkCauseDamageListenerList.erase(it);
}

void RoleBase::OnCauseNormalAtkDamage(HitData* hitData) {
    for (size_t i = 0; i < normalAtkCauseDamageListenerList.size(); ++i)
        normalAtkCauseDamageListenerList[i]->OnNormalAtkAfter(hitData);
}

// Gives up only this role's share of the controller; it is destroyed here if nobody else holds it.
void RoleBase::StopMove() { curMoveCtrl = nullptr; }

void RoleBase::StartDetectMonsterInFrontOfBody(std::function<void(RoleBase*)> enterHandler,
                                               std::function<void(RoleBase*)> stayHandler) {
    HeroColliderInfrontOfBody* sensor = heroColliderInfrontOfBody.Get();
    if (!sensor) return;
    // Handlers are subscribed before StartDetect so that reports made while it starts are not
    // missed. Without a sensor they are simply discarded.
    if (enterHandler) sensor->onCollilderEnterMonster.AddListener(this, "enter", std::move(enterHandler));
    if (stayHandler) sensor->onCollilderStayMonster.AddListener(this, "stay", std::move(stayHandler));
    sensor->StartDetect();
}

void RoleBase::StopDetectMonsterInFrontOfBodyEvent() {
    HeroColliderInfrontOfBody* sensor = heroColliderInfrontOfBody.Get();
    if (!sensor) return;
    sensor->StopDetect();
    // Clears the whole list, including handlers that other objects subscribed to this sensor.
    sensor->onCollilderEnterMonster.RemoveAllListeners();
    sensor->onCollilderStayMonster.RemoveAllListeners();
}
void RoleBase::SetMoveSpeedToOriginSpeed() { curMoveCtrl = nullptr; }

void RoleBase::ShowWord(const std::string& content, float duration) {
    if (content.empty()) return;
    // The callback may run after the role is gone, so it captures this reference and checks it
    // rather than using this directly.
    platform::Ref<RoleBase> self(this);
    GameEffectMgr* fx = GameEffectMgr::instance;
    if (!fx) return;
    battleRoleWord = fx->ShowRoleWord(content, this, duration, [self] {
        if (RoleBase* role = self.Get()) role->battleRoleWord = nullptr;
    });
}

void RoleBase::TryStopShowWord() {
    BattleRoleWord* word = battleRoleWord.Get();
    // Cleared before Stop, so the role no longer refers to the word while Stop and anything it
    // triggers are running.
    battleRoleWord = nullptr;
    if (word) word->Stop();
}

// Reached through beControlEvent, so being controlled cuts off whatever word the role is showing.
void RoleBase::OnControl() { TryStopShowWord(); }

platform::WaitHandle RoleBase::DelayDo(float delayTime, Action complete) {
    return StartWait(platform::Wait::ForSeconds(delayTime), std::move(complete));
}

}  // namespace game
