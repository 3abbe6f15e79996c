#pragma once

namespace game {

struct BattleValueComputedUtil {
    // The power score of a piece, a property set or a role; single precision, truncated toward zero.
    static int ComputedBattleValue(float adAtkValue, float apAtkValue, float adDefenceValue, float apDefenceValue,
                                   float maxHp, float dodgeRate, float critRate, float critEffect,
                                   float weaponAtkSpeedRate, float toughness, float cdReduceRate);
};

}  // namespace game
