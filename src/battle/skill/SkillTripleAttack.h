#pragma once
// The sword winds: "Evt1".."Evt3" of the skill animation each launch one of the template's three
// wind objects as a fly prop; a wind that hits the same role as the wind before it does 60 %.
#include <vector>

#include "battle/skill/SkillCtrlBase.h"
#include "data/model/HitData.h"

namespace platform {
class GameObject;
}

namespace game {

class FlyProp;

class SkillTripleAttack : public SkillCtrlActiveSkillBase {
public:
    static constexpr float kSameTargetFactor = 0.6f;
    static constexpr float kLaunchAhead = 1.5f;
    static constexpr float kRecycleDelay = 5;

    platform::Ref<platform::GameObject> swordWind1, swordWind2, swordWind3;
    float swordWindFlySpeed = 12;
    CampEnum enemyType = CampEnum::Evil;
    std::vector<platform::Ref<FlyProp>> flyPropList;
    platform::Ref<RoleBase> lastTarget;

    void StartSkill(Action complete1) override;
    void Clear() override;
    virtual HitData GetHitData(int atkTime, RoleBase* target);
    virtual float GetDamage(int atkTime);
    virtual DamageType GetDamageType();
    virtual PropertyTypeEnum GetPropertyType();
    virtual float GetChangeValuePercent(int atkTime);
    virtual float GetMaxDistance();

private:
    platform::GameObject* Wind(int atkTime) const;
    void Launch(int atkTime);
    void OnWindTouch(int atkTime, FlyProp* flyProp, RoleBase* target);
};

}  // namespace game
