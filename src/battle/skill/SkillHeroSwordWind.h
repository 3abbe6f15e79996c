#pragma once
// The hero's three-sword-wind skills: three chained animations ("EarlyEnd" of the first two
// starts the next), each launching one of the template's wind objects at its "Evt1" as a fly
// prop. A wind deals skill-path damage P[k] x the hero's A[0] / 100 to the first enemy it
// touches and stops there. The two skills differ only in how far a wind flies and in the third
// wind's knock.
#include <vector>

#include "battle/skill/SkillCtrlBase.h"

namespace platform {
class GameObject;
}

namespace game {

class FlyProp;

class SkillHeroSwordWindBase : public SkillCtrlBase {
public:
    static constexpr float kLaunchAhead = 1.5f;
    static constexpr float kRecycleDelay = 2;

    platform::Ref<platform::GameObject> swordWind1, swordWind2, swordWind3;
    float swordWindFlySpeed = 12;
    CampEnum enemyType = CampEnum::Evil;
    std::vector<platform::Ref<FlyProp>> flyPropList;

    void StartSkill(Action complete1) override;
    void Clear() override;
    void ReleaseFirstSwordWind();
    void ReleaseSecondSwordWind();
    void ReleaseThirdSwordWind();
    virtual float GetMaxDistance() = 0;
    virtual bool ThirdWindKnocks() const = 0;
    float GetWindDamage(int wind);

private:
    platform::GameObject* Wind(int wind) const;
    void Release(int wind);
    void Launch(int wind);
    void OnWindTouch(int wind, FlyProp* flyProp, RoleBase* target);
};

class SkillSiWangRuFeng : public SkillHeroSwordWindBase {
public:
    float GetMaxDistance() override;
    bool ThirdWindKnocks() const override { return true; }
};

// Its winds stop at their first frame of flight; that frame touches what a wind overlaps at the
// launch point (FlyProp), so they land only on an enemy right there.
class SkillTripleSwordWind : public SkillHeroSwordWindBase {
public:
    float GetMaxDistance() override { return -1; }
    bool ThirdWindKnocks() const override { return false; }
};

}  // namespace game
