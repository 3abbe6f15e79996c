#pragma once
// The combat service of the battle scene: makes skill controllers from their templates, finds
// the roles an attack reaches, and enters hits into the damage pipeline (dodge, crit, spread,
// hit effect, sound, then the target's own Hit).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/BattleEnums.h"
#include "battle/RoleLayers.h"
#include "foundation/CoreEnums.h"
#include "foundation/ScratchList.h"
#include "platform/core/Object.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Component.h"

namespace platform {
struct TemplateAsset;
class Transform;
}  // namespace platform

namespace game {

struct HitData;
struct NewSkillData;
class RoleBase;
class SkillCtrlBase;
class SkillCtrlNormalAtkBase;

class SkillEffectMgr : public platform::Component {
public:
    using Action = std::function<void()>;
    static inline SkillEffectMgr* instance = nullptr;
    static constexpr int kMonsterLayerMask = RoleLayers::kMonsterMask;
    static constexpr int kHeroLayerMask = RoleLayers::kHeroMask;
    // Told of every sharp hit sound the service asks for (the sound itself goes to AudioMgr).
    static inline std::function<void()> onSharpSound;

    SkillEffectMgr() { SetWantsUpdate(false); }

    platform::Ref<platform::Transform> container;
    std::map<std::string, std::shared_ptr<const platform::TemplateAsset>> dict;

    void Init() {}

    // A skill kind's controller template and its object pool's key ("Skill_" and the key).
    static const std::string& SkillCtrlPath(const std::string& key);
    static const std::string& PoolKeyOf(const std::string& key);
    // A fresh copy bound to the role, never pooled; none (logged) when the template is missing.
    SkillCtrlNormalAtkBase* GetNormalAtkCtrl(const NewSkillData& skillData, RoleBase* role, bool isCrit);
    SkillCtrlBase* GetSkillCtrl(const NewSkillData& skillData, RoleBase* role, bool isCrit);
    SkillCtrlBase* StartPassiveSkill(const NewSkillData& passiveSkillData, RoleBase* role);
    SkillCtrlBase* ReleaseAtkSkill(const NewSkillData& skillData, RoleBase* role, bool isCrit, Action complete);

    // Results in borrowed lists (ScratchList.h): a fight's casts reuse their storage.
    static ScratchList<RoleBase*> DetectSkillEffectAffectEnemy(float minDistance, float maxDistance,
                                                               const RoleBase* roleRelease);
    static ScratchList<platform::RaycastHit2D> DetectMonster(float minDistance, float maxDistance,
                                                             const RoleBase* roleRelease);
    static ScratchList<platform::RaycastHit2D> DetectHero(float minDistance, float maxDistance,
                                                          const RoleBase* roleRelease);
    static RoleBase* GetTheClosestEnemyInTargetList(const RoleBase* originRole, const std::vector<RoleBase*>& targets);
    static RoleBase* GetTheClosestEnemyInDistance(float minDistance, float maxDistance, const RoleBase* roleRelease);
    // The hero's closest monster, or for any other camp the hero.
    static RoleBase* GetClosestEnemy(const RoleBase* targetRole);

    static void ProcessNormalAtkDamage(const HitData& hitData, RoleBase* target);
    static void ProcessNormalAtkDamage(const HitData& hitData, const std::vector<RoleBase*>& targetList);
    static float ProcessSkillDamage(const HitData& hitData, RoleBase* target);
    static void ProcessSkillDamage(const HitData& hitData, const std::vector<RoleBase*>& targetList);
    static void ProcessSkillDamage(float value, bool isCrit, RoleBase* releaseRole,
                                   const std::vector<RoleBase*>& targetList);
    // A copy of the record, aimed at the target, as buff damage: no dodge, crit, effect or sound.
    static float ProcessBuffDamage(const HitData& hitData, RoleBase* targetRole);
    static void ProcessControlEffect(ControlType type, float duration, RoleBase* fromRole,
                                     const std::vector<RoleBase*>& targetList, float value);
    static void ProcessPropertyBuffEffect(float baseValue, float changeValuePercent, PropertyTypeEnum propertyType,
                                          float duration, RoleBase* role);
    static float ComputedFinalValueBySkillValue(float baseValue, float changeValuePercent, PropertyTypeEnum property,
                                                const RoleBase* releaseRole);
    static void TryReleaseStiffnessEffect(RoleBase* releaseRole, RoleBase* target);
    std::shared_ptr<const platform::TemplateAsset> LoadSkillEffectPrefab(const std::string& skillEffectName);

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    SkillCtrlBase* TakeFromPool(const NewSkillData& skillData, RoleBase* role, bool isCrit);
    static void PlaySharpSound();
};

}  // namespace game
