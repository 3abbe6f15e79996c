/*
 * Runs the temporary effects on one role: damage or healing over time, property changes, damage
 * shields, healing on attack and reflected damage. GiveBuff picks a controller class from the
 * config's type; UpdateData then has it work out its numbers, start its timer and hook into the
 * role, after which it is filed in the lists. A buff ends by its timer, by a shield being used up
 * or by ClearAllBuff, and EndBuff goes through EndBase, which unfiles the controller before the
 * subclass undoes its own effect. Controllers reach the role through the store they share with the
 * manager.
 */
#include "battle/role/RoleBuffMgr.h"

#include <algorithm>

#include "battle/skill/SkillEffectMgr.h"
#include "data/config/BuffConfig.h"
#include "data/config/BuffConfigExpond.h"
#include "data/model/BuffCustomData.h"
#include "data/model/HitData.h"
#include "data/model/RoleStateValueMgr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumNames.h"
#include "foundation/StringFormat.h"
#include "framework/ObjPoolMgr.h"
#include "framework/TimeMgr.h"
#include "platform/core/Format.h"

namespace game {

// ---- base -----------------------------------------------------------------------

RoleBuffCtrlBase::~RoleBuffCtrlBase() { timer.Stop(); }

RoleBase* RoleBuffCtrlBase::Role() const { return roleStateValueMgr ? roleStateValueMgr->role.Get() : nullptr; }

// ParseBuff reads the fields set here and StartBuff applies what ParseBuff worked out, so the
// order matters. The controller must already be owned by a shared_ptr: otherwise weak_from_this is
// empty and the timer could not reach it to end it.
void RoleBuffCtrlBase::UpdateData(std::shared_ptr<const BuffConfig> config, RoleStateValueMgr* store,
                                  RoleBase* fromRole1, RoleBuffMgr* mgr, std::shared_ptr<BuffCustomData> customData) {
    buffConfig = std::move(config);
    roleStateValueMgr = store;
    fromRole = fromRole1;
    roleBuffMgr = mgr;
    buffCustomData = std::move(customData);
    ParseBuff();
    StartBuff();
    RoleBase* role = Role();
    if (role && role->camp == CampEnum::Justice && buffConfig && BattleBoardBuffMgr::instance)
        battleBoardBuffItem = BattleBoardBuffMgr::instance->AddItem(weak_from_this(), buffConfig->icon);
}

void RoleBuffCtrlBase::StartBuff() {
    buffHasEnd = false;
    // A negative duration in the config means no timer, so the buff runs until something else ends
    // it. Only the config's duration is tested, so a custom duration cannot make such a buff
    // timed.
    if (!buffConfig || buffConfig->duration < 0 || !TimeMgr::instance) return;
    std::weak_ptr<RoleBuffCtrlBase> weak = weak_from_this();
    timer = TimeMgr::instance->DelayDoByTimer(GetDuration(), [weak] {
        // The weak reference keeps the timer from prolonging the controller's life, and the lock
        // holds the controller until EndBuff has returned.
        if (auto self = weak.lock()) self->EndBuff(true);
    });
}

// The flag is set before anything else, so a second or nested end returns false and the subclass
// does not undo its effect twice.
bool RoleBuffCtrlBase::EndBase() {
    if (buffHasEnd) return false;
    buffHasEnd = true;
    // This reference lasts only until EndBase returns. Overrides that go on reading members rely
    // on the caller's own shared_ptr, as held by the timer callback, ClearAllBuff and
    // ConsumeHpShield.
    auto keep = weak_from_this().lock();  // leaving the lists must not free us mid-way
    if (roleBuffMgr) roleBuffMgr->OnBuffComplete(this);
    timer.Stop();
    if (BattleBoardBuffItem* icon = battleBoardBuffItem.Get()) icon->Complete();
    return true;
}

float RoleBuffCtrlBase::GetSec() const {
    if (CountDownTimer* t = timer.Get()) return t->getCurRestTime();
    if (!buffConfig || buffConfig->duration < 0) return 1;
    return 0;
}

float RoleBuffCtrlBase::GetTotalSec() const {
    if (CountDownTimer* t = timer.Get()) return t->getTotalRestTime();
    if (!buffConfig || buffConfig->duration < 0) return 1;
    const float d = GetDuration();
    // A duration of 0 is reported as 1, so this fallback can serve as a divisor.
    return d > 0 ? d : 1;
}

float RoleBuffCtrlBase::GetDuration() const {
    // A custom duration counts only above 0; 0 or less falls back to the config. GetBuffLevel
    // treats the custom level the same way.
    if (buffCustomData && buffCustomData->duration > 0) return buffCustomData->duration;
    return buffConfig ? buffConfig->duration : 0;
}

int RoleBuffCtrlBase::GetBuffLevel() const {
    if (buffCustomData && buffCustomData->level > 0) return buffCustomData->level;
    return buffConfig ? buffConfig->level : 0;
}

// Both indexes point into the config's value list. A giver's property of 200 with a percent of 50
// gives 200 * 50 / 100 = 100.
float RoleBuffCtrlBase::GiverValue(int propertyIndex, int percentIndex, float fallback) const {
    RoleBase* giver = fromRole.Get();
    if (!giver || !buffConfig) return fallback;
    return giver->GetPropertyByType(BuffConfigExpond::GetPropertyInValueList(*buffConfig, propertyIndex)) *
           BuffConfigExpond::GetPercentFloatInValueList(*buffConfig, percentIndex) / 100;
}

// ---- per second -------------------------------------------------------------------

void RolePerSecWorkBuffCtrl::ParseBuff() {
    lastTickValue = GiverValue(0, 1, 0);
    const int sub = buffConfig ? buffConfig->subType : 0;
    if (sub == static_cast<int>(PerSecWorkBuffSubType::Blood) ||
        sub == static_cast<int>(PerSecWorkBuffSubType::Poisoning)) {
        // A skill's own value (above 0) is the damage of every tick, fixed when it was given.
        const bool custom = buffCustomData && buffCustomData->value > 0;
        if (custom) lastTickValue = buffCustomData->value;
        perSecAction = [this, custom] {
            // Worked out anew at each tick, so a change in the giver's property shows in the next
            // one. Passing lastTickValue as the fallback repeats the last amount once the giver is
            // gone.
            if (!custom) lastTickValue = GiverValue(0, 1, lastTickValue);
            RoleBase* role = Role();
            if (!role) return;
            HitData* hit = HitData::Ins(fromRole, lastTickValue, WeaponType::None, false, DamageType::Real);
            // The hit is copied and its pooled object handed back before the damage is processed,
            // so nothing set off by the damage works on an object that is still borrowed.
            const HitData record = *hit;
            ObjPoolMgr::hitDataObjPool.Free(hit);
            SkillEffectMgr::ProcessBuffDamage(record, role);
        };
    } else if (sub == static_cast<int>(PerSecWorkBuffSubType::Treat)) {
        perSecAction = [this] {
            // Healing follows the giver's property at each tick and ignores a custom value, unlike
            // the damage branch.
            lastTickValue = GiverValue(0, 1, lastTickValue);
            if (RoleBase* role = Role()) role->Treat(lastTickValue, false);
        };
    } else {
        perSecAction = nullptr;
    }
}

// The base must run first because it creates the timer that the ticks hang on. A buff without a
// timer therefore does not tick.
void RolePerSecWorkBuffCtrl::StartBuff() {
    RoleBuffCtrlBase::StartBuff();
    if (!perSecAction) return;
    if (CountDownTimer* t = timer.Get()) {
        std::weak_ptr<RoleBuffCtrlBase> weak = weak_from_this();
        t->perSecEvent.AddListener(this, "perSec", [weak] {
            if (auto self = std::static_pointer_cast<RolePerSecWorkBuffCtrl>(weak.lock()))
                if (self->perSecAction) self->perSecAction();
        });
    }
}

// ---- property ----------------------------------------------------------------------

namespace {
void DebugLog(std::string_view format, const RoleBase* role, PropertyTypeEnum property, float value) {
    const std::string name = role ? role->roleName : std::string();
    const std::string propertyName = EnumName(property);
    const std::string number = platform::ToShortestString(value);
    DebugLogUtil::Log("Buff debug msg: " + Format(format, {name, propertyName, number}));
}
}  // namespace

// The amount is taken from the giver's property, not the receiver's, and is fixed here for the
// buff's whole life. With a property of 400 and a percent of 25, value is 100. A nonzero custom
// value replaces the percent.
void RolePropertyBuffCtrl::ParseBuff() {
    float percent = buffConfig ? BuffConfigExpond::GetPercentFloatInValueList(*buffConfig, 1) : 0;
    if (buffCustomData && buffCustomData->value != 0) percent = buffCustomData->value;
    property = buffConfig ? BuffConfigExpond::GetPropertyInValueList(*buffConfig, 0) : PropertyTypeEnum::None;
    if (buffCustomData && buffCustomData->property != PropertyTypeEnum::None) property = buffCustomData->property;
    // A custom amount is used as it stands, without percent or giver. The property has to be
    // settled before this return, since StartBuff needs it either way.
    if (buffCustomData && buffCustomData->amount) {
        value = *buffCustomData->amount;
        return;
    }
    RoleBase* giver = fromRole.Get();
    value = giver ? giver->GetPropertyByType(property) * percent / 100 : 0;
}

void RolePropertyBuffCtrl::StartBuff() {
    RoleBuffCtrlBase::StartBuff();
    if (!roleStateValueMgr) return;
    RoleBase* role = Role();
    roleStateValueMgr->AddPropertyValueByPropertyName(property, value);
    DebugLog("add property{0} {1} {2}", role, property, value);
    roleStateValueMgr->EmitPropertyChangeEvent(property);
}

// Takes off the same stored value that StartBuff added, so the property returns to its level even
// if the giver has changed since. The event comes after the change so that listeners reading the
// store find the new number.
void RolePropertyBuffCtrl::EndBuff(bool /*isEndByOverTime*/) {
    if (!EndBase() || !roleStateValueMgr) return;
    RoleBase* role = Role();
    DebugLog("recover property{0} {1} {2}", role, property, value);
    roleStateValueMgr->ReducePropertyValueByPropertyName(property, value);
    roleStateValueMgr->EmitPropertyChangeEvent(property);
}

// ---- HP shield ----------------------------------------------------------------------

void RoleHpShieldBuffCtrl::ParseBuff() {
    // A custom value above 0 is the shield's size itself, not a percent; otherwise the size is a
    // share of the giver's property, or 0 without a giver.
    if (buffCustomData && buffCustomData->value > 0)
        shieldValue = buffCustomData->value;
    else
        shieldValue = GiverValue(0, 1, 0);
}

// EndBase has already unfiled the shield when the event fires, so GetCurHpShield no longer counts
// it.
void RoleHpShieldBuffCtrl::EndBuff(bool isEndByOverTime) {
    if (!EndBase()) return;
    if (isEndByOverTime) {
        if (buffCustomData && buffCustomData->completeByTime) buffCustomData->completeByTime();
        if (roleStateValueMgr) roleStateValueMgr->hpShieldChangeEvent.Invoke();
    } else if (buffCustomData && buffCustomData->completeByEffect) {
        // Reached both when damage uses the shield up and when ClearAllBuff ends it. The change
        // event is left out here because ConsumeHpShield raises it once for the whole hit.
        buffCustomData->completeByEffect();
    }
}

// ---- suck blood ----------------------------------------------------------------------

void RoleAfterSuckBloodBuffCtrl::ParseBuff() {
    // The config holds a percent: 30 becomes a rate of 0.3, and a final damage of 200 then heals
    // 60.
    suckBloodRate = buffConfig ? BuffConfigExpond::GetPercentFloatInValueList(*buffConfig, 0) / 100 : 0;
}

void RoleAfterSuckBloodBuffCtrl::StartBuff() {
    RoleBuffCtrlBase::StartBuff();
    // The role is handed a bare pointer to this controller, which EndBuff takes back.
    if (RoleBase* role = Role()) role->AddNormalAtkAfterListener(this);
}

void RoleAfterSuckBloodBuffCtrl::EndBuff(bool /*isEndByOverTime*/) {
    if (!EndBase()) return;
    if (RoleBase* role = Role()) role->RemoveNormalAtkAfterListener(this);
}

void RoleAfterSuckBloodBuffCtrl::OnNormalAtkAfter(HitData* hitData) {
    if (RoleBase* role = Role(); role && hitData) role->Treat(hitData->finalDamage * suckBloodRate, false);
}

// ---- beat back ------------------------------------------------------------------------

void RoleDamageBeatBackBuffCtrl::ParseBuff() {
    if (!buffConfig) return;
    returnDamageRate = BuffConfigExpond::GetPercentFloatInValueList(*buffConfig, 0) / 100;
    RoleBase* role = Role();
    if (!role) return;
    const auto& c = *buffConfig;
    // Two pairs of property and percent add a flat part, read once from the buffed role itself and
    // not from the giver. Values of 100 at 20 percent and 50 at 10 percent give 20 + 5 = 25.
    // Without a role it stays 0.
    returnExtraDamage += role->GetPropertyByType(BuffConfigExpond::GetPropertyInValueList(c, 1)) *
                             BuffConfigExpond::GetPercentFloatInValueList(c, 2) / 100 +
                         role->GetPropertyByType(BuffConfigExpond::GetPropertyInValueList(c, 3)) *
                             BuffConfigExpond::GetPercentFloatInValueList(c, 4) / 100;
}

void RoleDamageBeatBackBuffCtrl::StartBuff() {
    RoleBuffCtrlBase::StartBuff();
    if (RoleBase* role = Role()) role->AddHitDataFilter(this);
}

void RoleDamageBeatBackBuffCtrl::EndBuff(bool /*isEndByOverTime*/) {
    if (!EndBase()) return;
    if (RoleBase* role = Role()) role->RemoveHitDataFilter(this);
}

// The incoming hit is returned unchanged, so reflecting does not lessen it. With a rate of 0.5, a
// flat part of 25 and damage of 80, the attacker takes 40 + 25 = 65.
HitData* RoleDamageBeatBackBuffCtrl::FilterHitData(HitData* hitData) {
    if (!hitData || hitData->isReflected) return hitData;
    RoleBase* role = Role();
    RoleBase* attacker = hitData->fromRole.Get();
    if (!role || !attacker) return hitData;
    const float back = returnDamageRate * hitData->damage + returnExtraDamage;
    HitData* pooled = HitData::Ins(role, back, role->weaponType, false, hitData->type);
    HitData record = *pooled;
    ObjPoolMgr::hitDataObjPool.Free(pooled);
    // Marked on the copy, not on the pooled object. Without the mark, two roles that both carry
    // this buff would send one hit back and forth without end.
    record.isReflected = true;
    attacker->Hit(back, &record);
    return hitData;
}

// ---- manager ----------------------------------------------------------------------------

RoleBuffMgr::~RoleBuffMgr() {
    RemoveEvent();
    // The store is going: stop the timers quietly, no buff's ending may touch it any more.
    for (auto& ctrl : curBuffList)
        if (ctrl) {
            // With the flag set, a later EndBuff on a controller still held elsewhere stops in
            // EndBase before it reaches this manager.
            ctrl->buffHasEnd = true;
            ctrl->timer.Stop();
        }
}

void RoleBuffMgr::Init(RoleStateValueMgr* store) {
    // Must come before the pointer changes, because RemoveEvent unsubscribes from the store that
    // is currently set. Passing null just detaches.
    RemoveEvent();
    roleStateValueMgr = store;
    if (!store) return;
    store->roleDieEvent.AddListener(this, &RoleBuffMgr::OnRoleDie);
    store->onDestroyEvent.AddListener(this, &RoleBuffMgr::OnDestroy);
}

// A null config, or a type or subtype without a controller, gives no buff. The reference to the
// type's list stays valid while other types are added, since map entries do not move.
void RoleBuffMgr::GiveBuff(std::shared_ptr<const BuffConfig> config, RoleBase* fromRole,
                           std::shared_ptr<BuffCustomData> customData) {
    if (!config) return;
    BuffList& typeList = BuffCtrlDict[config->type];
    std::shared_ptr<RoleBuffCtrlBase> ctrl;
    switch (config->type) {
        case BuffEffectType::PerSecWork:
            ctrl = std::make_shared<RolePerSecWorkBuffCtrl>();
            break;
        case BuffEffectType::Property:
            ctrl = std::make_shared<RolePropertyBuffCtrl>();
            break;
        case BuffEffectType::HpShield:
            ctrl = std::make_shared<RoleHpShieldBuffCtrl>();
            break;
        case BuffEffectType::NormalAtkAfterFilter:
            ctrl = std::make_shared<RoleAfterSuckBloodBuffCtrl>();
            break;
        case BuffEffectType::DamageFilter:
            if (config->subType == static_cast<int>(DamageFilterBuffSubType::BeatBack))
                ctrl = std::make_shared<RoleDamageBeatBackBuffCtrl>();
            break;
        default:
            break;
    }
    if (!ctrl) return;
    // Copied because config is moved away in the next call and is null afterwards.
    const BuffEffectType type = config->type;
    ctrl->UpdateData(std::move(config), roleStateValueMgr, fromRole, this, std::move(customData));
    typeList.push_back(ctrl);
    curBuffList.push_back(ctrl);
    // Raised only after filing, so a listener that asks for GetCurHpShield gets the new shield
    // included.
    if (type == BuffEffectType::HpShield && roleStateValueMgr) roleStateValueMgr->hpShieldChangeEvent.Invoke();
}

// Works on the HpShield entry of BuffCtrlDict. With shields of 30 and 50 and damage of 60, the
// first is used up and leaves 30, the second drops to 20, and 0 is returned. Damage that is not
// above 0 comes back untouched.
float RoleBuffMgr::ConsumeHpShield(float totalDamageValue) {
    if (hpShieldList.empty() || !(totalDamageValue > 0)) return totalDamageValue;
    float rest = totalDamageValue;
    for (int whileCount = 0;; ++whileCount) {
        if (hpShieldList.empty()) break;
        if (whileCount >= 31) {
            DebugLogUtil::LogError("ConsumeHpShield error, whileCount is > 30");
            break;
        }
        auto shield = std::dynamic_pointer_cast<RoleHpShieldBuffCtrl>(hpShieldList.front());
        if (!shield) {
            DebugLogUtil::LogError("ConsumeHpShield error, hpShieldBuffCtrl is null");
            break;
        }
        // The comparison is strict, so a shield exactly equal to the damage is ended rather than
        // kept at 0.
        if (shield->shieldValue > rest) {
            shield->shieldValue -= rest;
            rest = 0;
            break;
        }
        rest -= shield->shieldValue;
        shield->EndBuff(false);
        // EndBuff normally unfiles the shield through OnBuffComplete. One without a roleBuffMgr,
        // or already ended, would stay in front and be met again on the next pass.
        if (!hpShieldList.empty() && hpShieldList.front() == shield) hpShieldList.erase(hpShieldList.begin());
        if (!(rest > 0)) break;
    }
    if (rest < totalDamageValue && roleStateValueMgr) roleStateValueMgr->hpShieldChangeEvent.Invoke();
    return rest;
}

float RoleBuffMgr::GetCurHpShield() const {
    float sum = 0;
    for (const auto& s : hpShieldList)
        if (s) sum += s->GetValue();
    return sum;
}

// Called from EndBase. Dropping these entries may release the lists' last references, so the
// caller must keep the controller alive.
void RoleBuffMgr::OnBuffComplete(RoleBuffCtrlBase* ctrl) {
    auto same = [&](const std::shared_ptr<RoleBuffCtrlBase>& s) { return s.get() == ctrl; };
    std::erase_if(curBuffList, same);
    for (auto& [type, list] : BuffCtrlDict) std::erase_if(list, same);
}

// Works on a copy because each EndBuff erases from the very lists being walked. The search adds a
// controller once even though it is normally filed in two lists.
void RoleBuffMgr::ClearAllBuff() {
    // Ending removes from the lists; shields filed by hand are in their type's list only.
    BuffList all = curBuffList;
    for (const auto& [type, list] : BuffCtrlDict)
        for (const auto& c : list)
            if (std::find(all.begin(), all.end(), c) == all.end()) all.push_back(c);
    for (auto& c : all)
        if (c) c->EndBuff(false);
    // Drops shields that could not unfile themselves for want of a roleBuffMgr.
    hpShieldList.clear();
}

void RoleBuffMgr::OnRoleDie() { ClearAllBuff(); }

void RoleBuffMgr::OnDestroy() {
    // Buffs end first, while the store can still take back their property changes.
    ClearAllBuff();
    RemoveEvent();
}

void RoleBuffMgr::RemoveEvent() {
    if (!roleStateValueMgr) return;
    roleStateValueMgr->roleDieEvent.RemoveListenersOf(this);
    roleStateValueMgr->onDestroyEvent.RemoveListenersOf(this);
}

}  // namespace game
