#pragma once
// The shared protecting skills, for the hero's equipment and for monsters alike: two hit filters
// that send damage back (revenge counter, spike defence), the buff shields (ice barrier, HP
// shield), a shield with a property raise (solid defence) and a shield that blasts the enemies
// when it ends (holy shield fury).
#include <memory>

#include "battle/skill/SkillCtrlBase.h"
#include "platform/core/Object.h"

namespace game {

class GameEffectActiveLongEffectBase;

// The filters' common life: protection from the animation's end for the F duration; the filter
// leaves the role's intake at Clear. Neither sends anything back to an attacker that is gone.
class SkillReflectFilterBase : public SkillHitDataFilterBase {
public:
    void StartSkill(Action complete1) override;
    void Clear() override;

protected:
    virtual float FilterDuration() = 0;
    // "Evt1": the skill effect for the duration, the buff light and the shield sound.
    void OnEvt1();
    void OnAnimEnd();
    // Sends a marked skill hit of `damage` to the attacker of `hit`, when it is still in the fight.
    void SendBack(const HitData& hit, float damage, DamageType type);
    void OnDestroy() override;
};

class SkillFuChouFanji : public SkillReflectFilterBase {
public:
    // A hit that was itself sent back is taken in full but never answered: two counters (or a
    // counter and any other reflector) cannot trade hits without end.
    HitData* FilterHitData(HitData* hitData) override;

protected:
    float FilterDuration() override;
};

class SkillJianCiFangYu : public SkillReflectFilterBase {
public:
    static constexpr int kMaxReturnTime = 100;
    int returnTime = 0;  // reflections made in the current cast

    void StartSkill(Action complete1) override;
    // Answers sent-back hits too, but only up to its own cap per cast.
    HitData* FilterHitData(HitData* hitData) override;

protected:
    float FilterDuration() override;  // position 2
};

class SkillHanBingPingZhang : public SkillCtrlActiveSkillBase {
public:
    static constexpr int kBuffId = 80102;
    void StartSkill(Action complete1) override;
    // Read by the screens that describe the skill; buff 80102 carries what acts.
    float GetDuration();
    PropertyTypeEnum GetShieldEffectProperty();
    float GetImproveRate();

private:
    void OnEvt1();
};

class SkillHpShield : public SkillCtrlActiveSkillBase {
public:
    static constexpr int kBuffId = 81001;
    static constexpr int kStrongBuffId = 81101;  // also given above level 3
    void StartSkill(Action complete1) override;

private:
    void OnEvt1();
};

class SkillJianShiFangYu : public SkillCtrlActiveContinueAndEndInTargetTime {
public:
    PropertyTypeEnum property1 = PropertyTypeEnum::None;
    float addRate = 0;
    platform::Ref<GameEffectActiveLongEffectBase> longEffect;

    void OnAtkAnimFirstCallBack() override;
    float GetDuration() override;
    void Clear() override;

private:
    void StopLongEffect();
    // The store the raise went into, so it is taken off exactly once, from that store.
    std::weak_ptr<RoleStateValueMgr> raisedStore_;
    int cast_ = 0;  // a shield of an earlier cast must not stop this cast's effect
};

class SkillShengDunZhiNu : public SkillCtrlActiveSkillBase {
public:
    void StartSkill(Action complete1) override;

private:
    void OnEvt1();
    void OnAnimEnd();
    void Blast();
    int cast_ = 0;  // the blast belongs to the cast that raised the shield
};

}  // namespace game
