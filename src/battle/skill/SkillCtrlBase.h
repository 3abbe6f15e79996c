#pragma once
// The skill controllers: one component on the object made from a skill's template
// ("Prefab/SkillCtrl/Skill_" + key). Active and passive controllers go back to their key pool
// when they really complete; normal-attack controllers stay with their role.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/role/AnimationListener.h"
#include "battle/role/RoleBase.h"
#include "data/config/SkillConfig.h"
#include "foundation/BattleEnums.h"
#include "foundation/CoreEnums.h"
#include "foundation/Event.h"
#include "foundation/ScratchList.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/Wait.h"

namespace platform {
class Transform;
}

namespace game {

class BulletBase;
class RoleStateValueMgr;
struct HitData;

class SkillCtrlBase : public platform::Component {
public:
    using Action = std::function<void()>;

    SkillCtrlBase() { SetWantsUpdate(false); }

    platform::Ref<RoleBase> role;
    NewSkillData skillData;
    std::shared_ptr<SkillConfig> skillConfig;
    Action complete;
    std::vector<std::vector<int>> eachLevelSkillIdList;
    bool isCrit = false;
    Event<> skillCompleteEvent;
    Event<> skillClearEvent;
    Action enterReleaseSkillStateAction;
    platform::WaitHandle delayDoRoutine;

    virtual void UpdateData(const NewSkillData& newSkillData, RoleBase* role1, bool isCrit1, Action complete1);
    virtual bool GetIsNeedToEnterReleaseSkillStateImmediately() { return true; }
    virtual void StartSkill(Action complete1);
    virtual int GetSkillLevel();
    virtual float ComputedFinalValueBySkillValue(float baseValue, float changeValuePercent, PropertyTypeEnum property,
                                                 RoleBase* releaseRole);
    virtual void SkillComplete(float delayRemoveTime);
    virtual void SkillRealComplete();
    virtual void Recovery();
    virtual void Clear();
    virtual void Stop();

    void SetEnterReleaseSkillStateAction(Action action) { enterReleaseSkillStateAction = std::move(action); }
    float ComputedFinalValueBySkillValue(float changeValuePercent, PropertyTypeEnum property, RoleBase* releaseRole) {
        return ComputedFinalValueBySkillValue(0, changeValuePercent, property, releaseRole);
    }
    // The configured animation at `index` (monster list for the Evil camp). A list too short is
    // a configuration fault: nothing plays and the end action runs once on the next frame.
    void PlayAnimInConfigAnimList(int index, bool isNormalAtk, Action aniComplete, bool isLoop);
    float GetRoleNormalAtkDistance() const;
    ScratchList<RoleBase*> SkillDetectAndMakeDamage(HitData& hitData, float distance, SkillAreaType areaType,
                                                    float value1, float value2);
    ScratchList<RoleBase*> NormalAtkDetectAndMakeDamage(HitData& hitData, float distance, SkillAreaType areaType);
    std::string GetEffectName() const;
    // The skill's effect as a short effect at the struck role, or at the end of the releaser's
    // reach when nothing was struck.
    void PlayEffectAtStruck(const RoleBase* struck) const;
    std::string GetBeHitEffectName() const;
    float GetRoleOriginMoveSpeed() const;
    void SetFlipXByRoleType(platform::Transform* transform) const;
    void DelayDo(float delayTime, Action complete1);
    const std::string& PoolKey() const;

    // The GroupAverage factor for n targets: value1 per further target, at least value2.
    static float GroupAverageFactor(float value1, float value2, size_t n);

    // Puts the role into its skill or attack state without skill data (the hero's or a
    // monster's); false, with a warning, for any other kind of role.
    bool TryEnterReleaseSkillState();
    bool TryEnterNormalAtkState();

    // A bullet from the pool for this skill's effect; none without a pool or a template.
    BulletBase* TakeSkillBullet() const;
};

class SkillCtrlActiveSkillBase : public SkillCtrlBase {
public:
    void StartSkill(Action complete1) override;
    float ComputedFinalValueBySkillValue(float baseValue, float changeValuePercent, PropertyTypeEnum property,
                                         RoleBase* releaseRole) override;
    using SkillCtrlBase::ComputedFinalValueBySkillValue;
    static float ComputedSkillValue(float baseValue, float changeValuePercent, PropertyTypeEnum property,
                                    const RoleStateValueMgr& store);

protected:
    // The first animation, whose end calls SkillComplete(endCode) (-1 for the lasting skills: it
    // only reports the skill over, it really ends later), and `onEvt1` on the role's first
    // animation event.
    template <class Self>
    void PlayFirstAnimAndHookEvt1(Self* self, void (Self::*onEvt1)(), int endCode = -1);
};

class SkillCtrlNormalAtkBase : public SkillCtrlBase {
public:
    // One attack is over; the controller stays bound to its role.
    void SkillComplete(float delayRemoveTime) override;
    virtual void DoNormalAtk(bool isCrit1, Action complete1);
    void PlayNormalAtkAnim(Action complete1, int index);
};

class SkillHitDataFilterBase : public SkillCtrlActiveSkillBase, public IHitDataFilter {
public:
    HitData* FilterHitData(HitData* hitData) override { return hitData; }
};

class SkillCtrlActiveContinueAndEndInTargetTime : public SkillCtrlActiveSkillBase {
public:
    void StartSkill(Action complete1) override;
    virtual void OnAtkAnimFirstCallBack();
    virtual float GetDuration() { return 1; }
};

class SkillAreaContinuedDamage : public SkillCtrlActiveSkillBase {
public:
    void StartSkill(Action complete1) override;
    virtual void OnEvt1();
    virtual void PlaySkillEffect() {}
    virtual void IntervalHitEnemy();
    virtual void SkillCompleteForAreaContinueDamage() { SkillRealComplete(); }
    virtual void HitOnce() {}
    virtual float GetDamageInterval() { return 0.2f; }
    virtual float GetDistance() { return 3; }
    virtual int GetDamageTime() { return 1; }
    virtual float GetDamageEachTime() { return 1; }
    virtual DamageType GetDamageType() { return DamageType::Ad; }

private:
    void HitStep(int done, int total, float interval);
};

template <class Self>
void SkillCtrlActiveSkillBase::PlayFirstAnimAndHookEvt1(Self* self, void (Self::*onEvt1)(), int endCode) {
    platform::Ref<SkillCtrlBase> ref(this);
    PlayAnimInConfigAnimList(
        0, false,
        [ref, endCode] {
            if (SkillCtrlBase* c = ref.Get()) c->SkillComplete(endCode);
        },
        false);
    if (RoleBase* r = role.Get(); r && r->roleAnimListener) r->roleAnimListener->callBack1.AddListener(self, onEvt1);
}

}  // namespace game
