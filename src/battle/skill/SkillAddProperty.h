#pragma once
// The monsters' timed self-bonuses: from "Evt1" on, each configured property grows by a share
// of the monster's starting value for the F duration, then the same amount is taken off. The
// first skill effect lasts on the monster as long as the bonus.
#include <vector>

#include "battle/skill/SkillCtrlBase.h"
#include "platform/core/Object.h"

namespace game {

class GameEffectActiveLongEffectBase;

class SkillAddPropertyBase : public SkillCtrlActiveContinueAndEndInTargetTime {
public:
    // Read as null once it went with its monster, so the end of the bonus leaves it alone.
    platform::Ref<GameEffectActiveLongEffectBase> longEffect;

    void OnAtkAnimFirstCallBack() override;
    float GetDuration() override;
    void Clear() override;

protected:
    // Bonuses at value positions 1-2, 3-4, ... ; 1, 2 or 3 of them.
    virtual int BonusCount() const = 0;
    // The first one adds as soon as it is computed; the others compute all first.
    virtual bool AddEachAtOnce() const { return false; }
    // The third bonus shows its effect before its wait starts, the others after.
    virtual bool ShowEffectFirst() const { return false; }
    virtual void StoreBonus(int i, PropertyTypeEnum property, float rate, float value) = 0;
    virtual void ReadBonus(int i, PropertyTypeEnum& property, float& value) const = 0;

private:
    void ShowLongEffect();
    void ReduceBonus();
    bool applied_ = false;
    // The store the bonus went into; Clear leaves it alone once the monster is gone or dead.
    std::weak_ptr<RoleStateValueMgr> store_;
};

class SkillAddProperty1 : public SkillAddPropertyBase {
public:
    PropertyTypeEnum property1{};
    float rate1 = 0;
    float value1 = 0;

protected:
    int BonusCount() const override { return 1; }
    bool AddEachAtOnce() const override { return true; }
    void StoreBonus(int i, PropertyTypeEnum property, float rate, float value) override;
    void ReadBonus(int i, PropertyTypeEnum& property, float& value) const override;
};

class SkillAddProperty2 : public SkillAddPropertyBase {
public:
    PropertyTypeEnum property1{}, property2{};
    float rate1 = 0, rate2 = 0;
    float value1 = 0, value2 = 0;

protected:
    int BonusCount() const override { return 2; }
    void StoreBonus(int i, PropertyTypeEnum property, float rate, float value) override;
    void ReadBonus(int i, PropertyTypeEnum& property, float& value) const override;
};

class SkillAddProperty3 : public SkillAddPropertyBase {
public:
    PropertyTypeEnum property1{}, property2{}, property3{};
    float rate1 = 0, rate2 = 0, rate3 = 0;
    float value1 = 0, value2 = 0, value3 = 0;

protected:
    int BonusCount() const override { return 3; }
    bool ShowEffectFirst() const override { return true; }
    void StoreBonus(int i, PropertyTypeEnum property, float rate, float value) override;
    void ReadBonus(int i, PropertyTypeEnum& property, float& value) const override;
};

}  // namespace game
