#pragma once
// The weapon passives: started once per battle by the hero and never recycled. Spell weapons
// raise MP recovery, heavy weapons may knock a normal attack's target away, light weapons make
// normal attacks bleed.
#include "battle/skill/SkillCtrlBase.h"

namespace game {

class ApWeaponPassiveSkill : public SkillCtrlBase {
public:
    void StartSkill(Action complete1) override;
};

class HeavyWeaponPassiveSkill : public SkillCtrlBase, public IListenNormalAtkAfter {
public:
    float strikeFlyRate = 0;
    void StartSkill(Action complete1) override;
    void OnNormalAtkAfter(HitData* hitData) override;
    float GetStrikeFlyRate() const;

protected:
    void OnDestroy() override;
};

class LightWeaponPassiveSkill : public SkillCtrlBase, public IListenNormalAtkAfter {
public:
    float buffDamageValue = 0;
    float duration = 0;
    void StartSkill(Action complete1) override;
    void OnNormalAtkAfter(HitData* hitData) override;
    float GetDamageValue() const;
    float GetDuration() const;

protected:
    void OnDestroy() override;
};

}  // namespace game
