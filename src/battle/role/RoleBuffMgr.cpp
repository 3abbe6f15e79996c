#include "battle/role/RoleBuffMgr.h"

#include <algorithm>

#include "data/model/RoleStateValueMgr.h"
#include "foundation/DebugLogUtil.h"

namespace game {

void RoleHpShieldBuffCtrl::EndBuff(bool /*isEndByOverTime*/) {
    if (buffHasEnd) return;
    buffHasEnd = true;
    if (roleBuffMgr) roleBuffMgr->OnBuffComplete(this);
}

RoleBuffMgr::~RoleBuffMgr() { RemoveEvent(); }

void RoleBuffMgr::Init(RoleStateValueMgr* store) {
    RemoveEvent();
    roleStateValueMgr = store;
    if (!store) return;
    store->roleDieEvent.AddListener(this, &RoleBuffMgr::OnRoleDie);
    store->onDestroyEvent.AddListener(this, &RoleBuffMgr::OnDestroy);
}

float RoleBuffMgr::ConsumeHpShield(float totalDamageValue) {
    if (hpShieldList.empty() || !(totalDamageValue > 0)) return totalDamageValue;
    float rest = totalDamageValue;
    for (int whileCount = 0;; ++whileCount) {
        if (hpShieldList.empty()) break;
        if (whileCount >= 31) {
            DebugLogUtil::LogError("ConsumeHpShield error, whileCount is > 30");
            break;
        }
        std::shared_ptr<RoleHpShieldBuffCtrl> shield = hpShieldList.front();
        if (!shield) {
            DebugLogUtil::LogError("ConsumeHpShield error, hpShieldBuffCtrl is null");
            break;
        }
        if (shield->shieldValue > rest) {
            shield->shieldValue -= rest;
            rest = 0;
            break;
        }
        rest -= shield->shieldValue;
        shield->EndBuff(false);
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

void RoleBuffMgr::OnBuffComplete(RoleHpShieldBuffCtrl* ctrl) {
    std::erase_if(hpShieldList, [&](const auto& s) { return s.get() == ctrl; });
}

void RoleBuffMgr::ClearAllBuff() {
    auto copy = hpShieldList;  // ending removes from the list
    for (auto& s : copy)
        if (s) s->EndBuff(false);
    hpShieldList.clear();
}

void RoleBuffMgr::OnRoleDie() {
    ClearAllBuff();
    RemoveEvent();
}

void RoleBuffMgr::OnDestroy() {
    ClearAllBuff();
    RemoveEvent();
}

void RoleBuffMgr::RemoveEvent() {
    if (!roleStateValueMgr) return;
    roleStateValueMgr->roleDieEvent.RemoveListenersOf(this);
    roleStateValueMgr->onDestroyEvent.RemoveListenersOf(this);
}

}  // namespace game
