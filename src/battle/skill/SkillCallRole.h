#pragma once
// The summoning skill: at "Evt1" F[0] roles of the caster's camp, built from one of two models
// with shares of the caster's current numbers, then the closest enemy within 2 is knocked up.
#include <memory>

#include "battle/skill/SkillCtrlBase.h"

namespace game {

struct MonsterModelConfig;
struct MonsterRoleData;

class SkillCallRole : public SkillCtrlActiveSkillBase {
public:
    static constexpr float kStep = 0.3f;  // along x per summon, and the height offset
    static constexpr float kKnockReach = 2;

    void StartSkill(Action complete1) override;
    virtual std::shared_ptr<MonsterRoleData> GetMonsterData();
    virtual std::shared_ptr<MonsterModelConfig> GetMonsterModelConfig();
    virtual int GetCallRoleNum();
    virtual float GetMaxHp();
    virtual float GetAdAtkValue();
    virtual float GetApAtkValue();
    virtual float GetAdDefenceValue();
    virtual float GetApDefenceValue();

private:
    void OnEvt1();
    float Share(PropertyTypeEnum property, int percentIndex) const;
};

}  // namespace game
