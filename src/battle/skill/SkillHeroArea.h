#pragma once
// The hero's area skills: the snow field (a hit each second, healing by the damage dealt), the
// sword rain (a hit each 0.2 s, a slow from level 3) and the poison field (enemies in it take more
// damage). Their damage is the hero's current property times the percentage, without the
// active-skill factors.
#include <optional>

#include "battle/skill/SkillCtrlBase.h"
#include "platform/core/Object.h"

namespace platform {
class ParticleSystem;
}

namespace game {

// The buff record the hero's skills give their slows, deepening and raises through.
inline constexpr int kHeroSkillPropertyBuffId = 80103;

// The hero's current value of the property at position `a` times the percentage at `p`.
float HeroSkillValue(SkillCtrlBase* self, int a, int p);

// That buff on `target` for `duration` seconds: `amount` of `property` when given, otherwise
// `percent` of the giver's value of it.
void GiveHeroSkillPropertyBuff(RoleBase* target, RoleBase* giver, PropertyTypeEnum property,
                               std::optional<float> amount, float percent, float duration);

class SkillQianShanNiaoFeiJue : public SkillAreaContinuedDamage {
public:
    platform::Ref<platform::ParticleSystem> fx;
    float totalDamage = 0;  // dealt in the current cast

    void StartSkill(Action complete1) override;
    void PlaySkillEffect() override;
    void SkillCompleteForAreaContinueDamage() override;
    void HitOnce() override;
    float GetDamageInterval() override { return 1; }
    float GetDistance() override;
    int GetDamageTime() override;
    float GetDamageEachTime() override;
};

class SkillJianYu : public SkillAreaContinuedDamage {
public:
    platform::Ref<platform::ParticleSystem> fx;
    bool hasAddMoveSpeedDeBuff = false;

    void StartSkill(Action complete1) override;
    void PlaySkillEffect() override;
    void HitOnce() override;
    float GetDistance() override;
    int GetDamageTime() override;
    float GetDamageEachTime() override;

private:
    void Slow(RoleBase* target);
};

class SkillBiLinDuZhen : public SkillCtrlBase {
public:
    platform::Ref<platform::ParticleSystem> smokeFx;

    void StartSkill(Action complete1) override;
    void Clear() override;
    // One round at once, then one each second, F[2] rounds; the controller ends a second after the last.
    void GiveDamageDepeendPerSec();
    void InitFxSizeAndPos();

private:
    void OnAnimEnd();
    void Round(int done, int total);
    platform::WaitHandle rounds_;
};

}  // namespace game
