#pragma once
// The combat service. For now only the damage of buffs over time.
namespace game {

struct HitData;
class RoleBase;

class SkillEffectMgr {
public:
    // A copy of the record, aimed at the target, as buff damage: no dodge, crit, effect or sound.
    static float ProcessBuffDamage(const HitData& hitData, RoleBase* targetRole);
};

}  // namespace game
