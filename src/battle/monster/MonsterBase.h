#pragma once
// The monster role: set up from its record, driven by its intelligence through ten states with
// priorities and a lock, hit, controlled, knocked up, and finally faded out and removed.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/role/RoleBase.h"
#include "data/config/SkillConfig.h"
#include "data/model/RoleData.h"
#include "foundation/BattleEnums.h"
#include "foundation/Event.h"
#include "platform/core/Math.h"

namespace platform {
class CircleCollider2D;
}

namespace game {

class MonsterBloodBelt;
class MonsterSimpleAI;
class MonsterStateMachineBase;
class RoleNormalAtkCdMgr;
class RoleSkillCdMgr;

struct MonsterAniName {
    static constexpr const char* walk = "walk";
    static constexpr const char* atk = "attack";
    static constexpr const char* control = "knockback";
    static constexpr const char* beHit = "knockback";
    static constexpr const char* dead = "defeated";
    static constexpr const char* idle = "idle";
    static constexpr const char* defaultAni = "default";
};

class MonsterBase : public RoleBase {
public:
    MonsterBase();
    ~MonsterBase() override;

    platform::Ref<MonsterBloodBelt> bloodBeltSprite;
    platform::Ref<platform::CircleCollider2D> bodyCollider;
    std::shared_ptr<MonsterRoleData> monsterData;
    std::shared_ptr<MonsterSimpleAI> monsterAI;
    std::shared_ptr<std::vector<std::shared_ptr<NewSkillData>>> activeSkillDataList;
    std::map<int, std::shared_ptr<RoleSkillCdMgr>> activeSkillCdMgrs;
    float patrolRadius = 3;
    Event<> foundEnemyEvent;
    std::map<MonsterStateEnum, std::shared_ptr<MonsterStateMachineBase>> stateMachineDict;
    MonsterStateEnum curState = MonsterStateEnum::Vigilance;
    MonsterStateMachineBase* curStateMachine = nullptr;
    bool isLockStateByEnumOrder = false;
    std::map<MonsterStateEnum, int> stateSortDict;
    platform::Ref<platform::SkeletonAnimation> skeAnim;
    platform::Ref<AnimationListener> animationListener;
    std::shared_ptr<RoleNormalAtkCdMgr> normalAtkCdMgr;
    // The trigger box in front of the body, made at set-up.
    platform::Ref<platform::GameObject> heroColliderInfrontOfBody;
    // The hero the monsters measure against; the battle sets it when the hero is made.
    static inline platform::Ref<RoleBase> hero;

    void InitAnimListener() override;
    void InitNormalAtkCtrl() override;
    void InitColliderInFrontOfBody() override;
    RoleTypeEnum GetRoleType() const override { return RoleTypeEnum::Monster; }
    bool IsHardBody() const override;
    void ShakeSkeBody() override;
    void Control(SkillEffectType hitEffect, float value) override;
    void Dizzy(float duration) override;
    void StrikeFlyBySpeed(float speed, float duration) override;
    void StrikeFlyByDistance(float distance, float duration) override;
    void TryStiff() override;
    void MoveBySpeed() override;
    void OnDie() override;
    void OnGetHurt(float damage) override;
    void SetSortOrder(int sortOrder) override;
    platform::SkeletonAnimation* GetSkeAnim() const override { return skeAnim.Get(); }
    bool CheckIsStrikingFly() const override { return curState == MonsterStateEnum::BeStrikeFly; }
    float GetHalfBodyWidth() const override;
    void PlayAni(const std::string& aniName, bool isLoop, Action complete) override;
    void StopCurAni() override;
    void SetAnimTimeScale(float timeScale) override;
    void SkeFlipX(bool isFaceLeft) override;
    // The skeleton's colour for a rank: elites and bosses stand out from the normal ones.
    static platform::Color RankTint(MonsterLevelType rank);
    // The knock-up lifts the skeleton; the bar rides on it and comes back when the body lands.
    void AttachBloodBarTo(platform::Transform* skeleton) override;
    void RestoreBloodBar() override;

    virtual void UpdateData(std::shared_ptr<MonsterRoleData> data);
    virtual void InitActiveSkillData();
    void SetSortLayer(const std::string& sortingLayerName) override;
    // Called every frame by the monster manager, never by the engine.
    virtual void CustomUpdate();
    virtual void DoAtk();
    virtual void ReleaseSkill() {}

    bool SwitchState(MonsterStateEnum state, std::shared_ptr<NewSkillData> skillData = nullptr);
    bool TryReleaseSkill(const std::shared_ptr<NewSkillData>& skillData);
    bool CheckIsSkillInCd(const std::shared_ptr<NewSkillData>& skillData) const;
    bool CheckIsHeroInDistance(float distance) const;
    // The body's left edge is short of centerX + bodyHalfWidth + length.
    bool CheckIsBodyInTargetArea(float centerX, float bodyHalfWidth, float length) const;
    void UpdateBloodBelt();
    void Remove();
    float SizeScale() const { return monsterData ? monsterData->sizeScale : 1; }

protected:
    void OnDestroy() override;
    void OnMouseDown() override;

private:
    platform::Transform* bloodBeltParent_ = nullptr;
};

class Wolf : public MonsterBase {
public:
    void UpdateData(std::shared_ptr<MonsterRoleData> data) override { MonsterBase::UpdateData(std::move(data)); }
};

}  // namespace game
