#pragma once
// The shared healing skills: blood tide (area damage each second, a share of it healed above
// level 2), flowers' blessing (a heal each second) and the plain heal.
#include "battle/skill/SkillCtrlBase.h"

namespace game {

class SkillXueZhiChaoXi : public SkillAreaContinuedDamage {
public:
    float totalDamage = 0;  // this cast's damage dealt, for the heal at its end

    void StartSkill(Action complete1) override;
    void PlaySkillEffect() override {}
    void SkillCompleteForAreaContinueDamage() override;
    void HitOnce() override;
    float GetDamageInterval() override { return 1; }
    float GetDistance() override;
    int GetDamageTime() override;
    float GetDamageEachTime() override;
    DamageType GetDamageType() override;
};

class SkillHuaMuZhiYou : public SkillCtrlActiveSkillBase {
public:
    void StartSkill(Action complete1) override;
    float GetContinuedTreatHp();
    float GetTreatHpImmediately();
    int GetDuration();  // whole seconds
    // D whole seconds heal D + 1 times, one second apart; the controller ends after the last.
    void IntervalTreat();
    void Clear() override;

private:
    void OnEvt1();
    void TreatStep(int rest);
    platform::WaitHandle treat_;
};

class SkillTreat : public SkillCtrlActiveSkillBase {
public:
    void StartSkill(Action complete1) override;
    float GetTreatHp();
    float GetChangeValuePercent();
    PropertyTypeEnum GetChangeValueProperty();

private:
    void OnEvt1();
};

}  // namespace game
