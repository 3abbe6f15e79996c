#pragma once
// The battle role component of the hero, the monsters and summoned roles: its property store,
// damage intake, heals, control entries, movement controllers and animation requests. Almost
// every operation is virtual; the hero and the monster override the defaults.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/model/SkillEffectData.h"
#include "foundation/BattleEnums.h"
#include "foundation/CoreEnums.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Wait.h"

namespace platform {
class GameObject;
class SkeletonAnimation;
class Transform;
}  // namespace platform

namespace game {

class RoleStateValueMgr;
class AnimationListener;
class RoleBodyShakeHandler;
class RoleMoveCtrlBase;
class RoleNormalMoveCtrl;
class BattleRoleWord;
class HeroColliderInfrontOfBody;
class SkillCtrlBase;
class SkillCtrlNormalAtkBase;
struct HitData;
struct BuffConfig;
struct BuffCustomData;
struct RolePropertyData;
struct NewSkillData;
struct EqData;

// Joins a role's damage intake; what it returns is what the rest of the hit uses.
class IHitDataFilter {
public:
    virtual ~IHitDataFilter() = default;
    virtual HitData* FilterHitData(HitData* hitData) = 0;
};

// Told after each of the role's normal attacks that dealt damage.
class IListenNormalAtkAfter {
public:
    virtual ~IListenNormalAtkAfter() = default;
    virtual void OnNormalAtkAfter(HitData* hitData) = 0;
};

class RoleBase : public platform::Component {
public:
    using Action = std::function<void()>;

    RoleBase();
    ~RoleBase() override;

    std::shared_ptr<RoleStateValueMgr> roleStateValueMgr;
    std::string roleName = "角色";
    CampEnum camp = CampEnum::Evil;
    platform::GameObject* centerPoint = nullptr;
    bool isFlipX = false;
    AnimationListener* roleAnimListener = nullptr;
    RoleTypeEnum roleType = RoleTypeEnum::Hero;
    WeaponType weaponType = WeaponType::None;
    ArmorType armorType = ArmorType::None;
    SkillEffectType curControlEffect{};
    platform::Vec2 colliderSize{};
    RoleBodyShakeHandler* roleBodyShakeHandler = nullptr;
    float curAnimDuration = 0;
    float curAnimTimeScale = 1;
    SkillEffectData curControlEffectData;
    std::shared_ptr<RoleMoveCtrlBase> curMoveCtrl;
    std::shared_ptr<RoleNormalMoveCtrl> normalMoveCtrl;
    std::shared_ptr<NewSkillData> normalAtkSkillData, critAtkSkillData;
    std::vector<IHitDataFilter*> hitDataFilterList;
    std::vector<IListenNormalAtkAfter*> normalAtkCauseDamageListenerList;
    int normalAtkCount = 0;
    platform::Ref<BattleRoleWord> battleRoleWord;
    // The front sensor made by InitColliderInFrontOfBody (roles without one have none).
    platform::Ref<HeroColliderInfrontOfBody> heroColliderInfrontOfBody;
    // Made once per role from its normal-attack skill and kept; the crit one carries the crit flag.
    platform::Ref<SkillCtrlNormalAtkBase> normalAtkCtrl, critAtkCtrl;
    // The skill being released, taken from its pool.
    platform::Ref<SkillCtrlBase> curReleaseSkillCtrlBase;

    // The store's death flag; a role without a store is not dead.
    virtual bool IsDie() const;
    bool isDie() const { return IsDie(); }

    virtual void InitAnimListener() {}
    virtual void InitNormalAtkCtrl() {}
    virtual void InitColliderInFrontOfBody() {}
    virtual RoleTypeEnum GetRoleType() const { return RoleTypeEnum::Monster; }
    virtual bool IsHardBody() const { return false; }
    virtual void ShakeSkeBody();
    virtual float Hit(float originDamage, HitData* hitData);
    virtual void Treat(float value, bool isTreatAfterDie);
    virtual void GiveHpShield(float value, float duration, RoleBase* fromRole, Action complete);
    virtual void GivePropertyBuff(float value, PropertyTypeEnum property, float duration, RoleBase* fromRole);
    virtual void GivePerSecWorkBuff(float value, PerSecWorkBuffSubType subType, float duration, RoleBase* fromRole,
                                    int level);
    virtual void GiveBuff(const BuffCustomData& customData, RoleBase* fromRole);
    virtual void GiveBuffByBuffConfig(std::shared_ptr<const BuffConfig> config, RoleBase* fromRole,
                                      std::shared_ptr<BuffCustomData> customData);
    virtual void Control(SkillEffectType /*effect*/, float /*value*/) {}
    virtual void Dizzy(float duration);
    virtual void StrikeFlyBySpeed(float speed, float duration);
    virtual void StrikeFlyByDistance(float distance, float duration);
    virtual void TryStiff() {}
    virtual void MoveBySpeed();
    virtual void OnDie() {}
    virtual void OnGetHurt(float /*damage*/) {}
    virtual void OnTreat(float /*value*/) {}
    virtual void SetSortOrder(int /*order*/) {}
    virtual void SetSortLayer(const std::string& /*sortingLayerName*/) {}
    virtual void SetSkeLayer(int layer);
    virtual void ResetSkeLayer() { SetSkeLayer(0); }
    virtual platform::SkeletonAnimation* GetSkeAnim() const { return nullptr; }
    virtual bool CheckIsStrikingFly() const { return false; }
    virtual float GetHalfBodyWidth() const { return 0; }
    virtual void PlayAni(const std::string& /*aniName*/, bool /*isLoop*/, Action /*complete*/) {}
    virtual void StopCurAni() {}
    virtual void SetAnimTimeScale(float timeScale) { curAnimTimeScale = timeScale; }
    virtual void PlayNormalAtkAni(const std::string& aniName, Action complete);
    virtual void PlayNormalAni(const std::string& aniName, bool isLoop, Action complete);
    virtual void PauseAni() {}
    virtual void ResumeAni() {}
    virtual void SkeFlipX(bool /*isFaceLeft*/) {}
    // Where the knock-up carries the blood bar: under the flying skeleton, and back (monsters).
    virtual void AttachBloodBarTo(platform::Transform* /*skeleton*/) {}
    virtual void RestoreBloodBar() {}

    float GetPropertyByType(PropertyTypeEnum property) const;
    // Called once by the subclass after it has set camp, weaponType and armorType.
    void InitStateValue(const RolePropertyData& propertyData, const std::vector<std::shared_ptr<EqData>>* eqList);
    void PlayNormalSkillAni(const std::string& aniName, bool isLoop, Action complete);
    float GetNormalAtkAniTime() const;
    float GetCritAtkAniTime() const { return GetNormalAtkAniTime(); }
    void AddHitDataFilter(IHitDataFilter* filter) { hitDataFilterList.push_back(filter); }
    void RemoveHitDataFilter(IHitDataFilter* filter);
    void AddNormalAtkAfterListener(IListenNormalAtkAfter* listener) {
        normalAtkCauseDamageListenerList.push_back(listener);
    }
    void RemoveNormalAtkAfterListener(IListenNormalAtkAfter* listener);
    void OnCauseNormalAtkDamage(HitData* hitData);
    void GiveHpShieldCustom(std::shared_ptr<BuffCustomData> customData, RoleBase* fromRole);
    void StopMove();
    // Starts the front sensor and subscribes the handlers (either may be empty) to its reports.
    void StartDetectMonsterInFrontOfBody(std::function<void(RoleBase*)> enterHandler,
                                         std::function<void(RoleBase*)> stayHandler);
    // Stops the sensor and drops every handler.
    void StopDetectMonsterInFrontOfBodyEvent();
    void SetMoveSpeedToOriginSpeed();
    void SetMoveSpeed(float) {}
    void ShowWord(const std::string& content, float duration);
    void TryStopShowWord();
    void OnControl();
    // Waits on scaled time and ends with the role's object (destroyed or deactivated).
    platform::WaitHandle DelayDo(float delayTime, Action complete);

protected:
    void OnDestroy() override;

private:
    void SetControl(SkillEffectType type, float value, float duration);
};

}  // namespace game
