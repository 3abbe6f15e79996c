#pragma once
// The battle hero: walks right on its own, attacks the first monster in reach, regenerates MP
// and releases the three button skills of its worn equipment. A seven-state machine with an
// order lock decides what it does each frame.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "battle/hero/HeroStateMachine.h"
#include "battle/role/RoleBase.h"
#include "foundation/Event.h"

namespace game {

class HeroAnimationCtrl;
class HeroSkillCtrl;
class HeroCollider;
class MonsterBase;
struct WeaponData;
struct ArmorData;
struct SubWeaponData;
struct RolePropertyData;

class HeroMain : public RoleBase {
public:
    static inline HeroMain* instance = nullptr;

    HeroAnimationCtrl* aniCtrl = nullptr;
    HeroSkillCtrl* skillCtrl = nullptr;
    AnimationListener* animListener = nullptr;
    HeroCollider* heroCollider = nullptr;
    Event<int> mpChangeEvent;
    std::shared_ptr<WeaponData> weaponData;
    std::shared_ptr<ArmorData> armorData;
    std::shared_ptr<SubWeaponData> subWeaponData;
    std::vector<std::shared_ptr<NewSkillData>> curActiveSkillDataList;
    std::vector<int> activeSkillReleaseTimeList;
    int nextRecoverIntMp = 0;
    std::map<HeroStateEnum, std::unique_ptr<HeroStateMachineBase>> stateMachineDict;
    HeroStateEnum curState = HeroStateEnum::Idle;
    HeroStateMachineBase* curStateMachine = nullptr;
    bool isLockStateByEnumOrder = false;
    bool skill1Enable = true, skill2Enable = true, skill3Enable = true;

    HeroMain();
    ~HeroMain() override;

    void InitAnimListener() override { roleAnimListener = animListener; }
    void InitNormalAtkCtrl() override;
    void InitColliderInFrontOfBody() override;
    RoleTypeEnum GetRoleType() const override { return RoleTypeEnum::Hero; }
    void ShakeSkeBody() override {}
    void StrikeFlyBySpeed(float speed, float duration) override;
    void StrikeFlyByDistance(float distance, float duration) override;
    void OnDie() override;
    void OnGetHurt(float damage) override;
    void OnTreat(float value) override;
    void SetSortLayer(const std::string& sortingLayerName) override;
    platform::SkeletonAnimation* GetSkeAnim() const override;
    float GetHalfBodyWidth() const override;
    void PlayAni(const std::string& aniName, bool isLoop, Action complete) override;
    void SetAnimTimeScale(float timeScale) override;
    virtual void CheckAndTryAtkOrMove();

    // Set-up from the worn equipment; the battle start-up calls it once.
    void Init();
    // The worn pieces from the equipment service, and their weapon and armour types.
    void InitEqData();
    // The same from given equipment (null pieces are simply not worn).
    void InitEqData(std::shared_ptr<WeaponData> weapon, std::shared_ptr<ArmorData> armor,
                    std::shared_ptr<SubWeaponData> subWeapon);
    // The rest of the set-up over the hero's level properties (the forced MP, crit and speed
    // values replace theirs).
    void InitWithProperty(RolePropertyData propertyData);
    bool SwitchState(HeroStateEnum state, std::shared_ptr<NewSkillData> skillData = nullptr);
    bool CheckIsCanSwitchState(HeroStateEnum state) const;
    bool IsReleasingSkill() const { return curState == HeroStateEnum::ReleaseSkill; }
    void ConsumeMp(float mp);
    void OnBattleBoardBtnClick(int btnId);
    void SwitchSkillEnableById(int index, bool state);
    void CompleteAllSkillCd();
    void StopMoveAndStandForTutorial();
    void Revive();
    // The current movement controller's step, then the camera.
    void DoMove();
    MonsterBase* GetMonsterInAtkDistance() const;
    // The passive of the worn weapon's type (none for ranged or no weapon).
    void StartWeaponPassiveSkill();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RecoverMp(float deltaTime);
    void OnRolePropertyChange(PropertyTypeEnum property);
};

}  // namespace game
