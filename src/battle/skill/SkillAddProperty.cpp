/*
 * Gives a monster property bonuses for a limited time and takes the same amounts off again. The
 * attack animation's callback reads property and percentage pairs from the skill's value list, has
 * the subclass store each result and adds it to the role's store; Clear reverses this through
 * ReduceBonus. The subclasses differ in how many bonuses they keep, and in the order of adding and
 * showing the effect. applied_ and store_ link the two halves.
 */
#include "battle/skill/SkillAddProperty.h"

#include "battle/GameEffectMgr.h"
#include "battle/effect/GameEffectSkillEffect.h"
#include "battle/skill/SkillCtrlTemplates.h"
#include "battle/skill/SkillMonsterActiveAtk.h"
#include "data/config/SkillConfigExpond.h"
#include "data/model/RoleStateValueMgr.h"

namespace game {

REGISTER_SKILL_CTRL("add_property1", SkillAddProperty1);
REGISTER_SKILL_CTRL("add_property2", SkillAddProperty2);
REGISTER_SKILL_CTRL("add_property3", SkillAddProperty3);

// Position 0 of the value list is the duration; the bonus pairs start at position 1.
float SkillAddPropertyBase::GetDuration() {
    return skillConfig ? SkillConfigExpond::GetFloatInValueList(*skillConfig, 0) : 0;
}

void SkillAddPropertyBase::ShowLongEffect() {
    RoleBase* r = role.Get();
    GameEffectMgr* fx = GameEffectMgr::instance;
    if (!r || !fx) return;
    // Stopped before its reference is overwritten, as nothing here could reach it afterwards.
    if (GameEffectActiveLongEffectBase* old = longEffect.Get()) old->Stop();
    longEffect = fx->PlaySkillLongEffect(GetEffectName(), RoleCentre(r), r);
}

void SkillAddPropertyBase::OnAtkAnimFirstCallBack() {
    if (ShowEffectFirst()) ShowLongEffect();
    SkillCtrlActiveContinueAndEndInTargetTime::OnAtkAnimFirstCallBack();
    if (!ShowEffectFirst()) ShowLongEffect();
    // Without a role, store or config the method leaves before applied_ is set, so this call adds
    // no bonus.
    RoleBase* r = role.Get();
    if (!r || !r->roleStateValueMgr || !skillConfig) return;
    RoleStateValueMgr& store = *r->roleStateValueMgr;
    store_ = r->roleStateValueMgr;
    applied_ = true;
    const int n = BonusCount();
    for (int i = 0; i < n; ++i) {
        // Bonus i takes its property from position 1 + 2i and its percentage from the next: i = 1
        // reads 3 and 4.
        const PropertyTypeEnum p = SkillConfigExpond::GetPropertyInValueList(*skillConfig, 1 + 2 * i);
        const float rate = SkillConfigExpond::GetPercentFloatInValueList(*skillConfig, 2 + 2 * i) / 100;
        // Taken from the starting value, so bonuses already active do not enlarge it: 20 percent
        // of a starting 50 adds 10, whatever the current value is.
        const float value = store.GetOriginPropertyValue(p) * rate;
        // The amount itself is kept, so that ReduceBonus takes off exactly what was added without
        // computing it again.
        StoreBonus(i, p, rate, value);
        if (AddEachAtOnce()) store.AddPropertyValueByPropertyName(p, value);
    }
    if (AddEachAtOnce()) return;
    // Second pass for the variants that compute all amounts before adding the first.
    for (int i = 0; i < n; ++i) {
        PropertyTypeEnum p{};
        float value = 0;
        ReadBonus(i, p, value);
        store.AddPropertyValueByPropertyName(p, value);
    }
}

void SkillAddPropertyBase::Clear() {
    SkillCtrlActiveContinueAndEndInTargetTime::Clear();
    ReduceBonus();
    if (GameEffectActiveLongEffectBase* e = longEffect.Get()) e->Stop();
    // Let go of the copy: back in its pool it is the next player's.
    longEffect = nullptr;
}

void SkillAddPropertyBase::ReduceBonus() {
    // Clear can come before any bonus was added, or more than once; the flag lets each bonus be
    // taken off a single time.
    if (!applied_) return;
    applied_ = false;
    auto store = store_.lock();
    store_.reset();
    RoleBase* r = role.Get();
    // The weak pointer does not keep the store alive, so it may be gone by now.
    if (!store || !r || r->IsDie()) return;
    for (int i = 0; i < BonusCount(); ++i) {
        PropertyTypeEnum p{};
        float value = 0;
        ReadBonus(i, p, value);
        store->ReducePropertyValueByPropertyName(p, value);
    }
}

// The index is ignored, as BonusCount is 1 here.
void SkillAddProperty1::StoreBonus(int, PropertyTypeEnum property, float rate, float value) {
    property1 = property;
    rate1 = rate;
    value1 = value;
}
void SkillAddProperty1::ReadBonus(int, PropertyTypeEnum& property, float& value) const {
    property = property1;
    value = value1;
}

// Index 0 picks the first set of fields, any other the second, so ReadBonus must choose in the
// same way.
void SkillAddProperty2::StoreBonus(int i, PropertyTypeEnum property, float rate, float value) {
    (i == 0 ? property1 : property2) = property;
    (i == 0 ? rate1 : rate2) = rate;
    (i == 0 ? value1 : value2) = value;
}
void SkillAddProperty2::ReadBonus(int i, PropertyTypeEnum& property, float& value) const {
    property = i == 0 ? property1 : property2;
    value = i == 0 ? value1 : value2;
}

// Indices 0 and 1 pick the first two sets and the rest fall to the third; BonusCount keeps i at 2
// or below.
void SkillAddProperty3::StoreBonus(int i, PropertyTypeEnum property, float rate, float value) {
    (i == 0 ? property1 : i == 1 ? property2 : property3) = property;
    (i == 0 ? rate1 : i == 1 ? rate2 : rate3) = rate;
    (i == 0 ? value1 : i == 1 ? value2 : value3) = value;
}
void SkillAddProperty3::ReadBonus(int i, PropertyTypeEnum& property, float& value) const {
    property = i == 0 ? property1 : i == 1 ? property2 : property3;
    value = i == 0 ? value1 : i == 1 ? value2 : value3;
}

}  // namespace game
