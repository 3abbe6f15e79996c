#include "foundation/BattleValueComputedUtil.h"

#include "foundation/ClassExpond.h"

namespace game {

int BattleValueComputedUtil::ComputedBattleValue(float adAtkValue, float apAtkValue, float adDefenceValue,
                                                 float apDefenceValue, float maxHp, float dodgeRate, float critRate,
                                                 float critEffect, float weaponAtkSpeedRate, float toughness,
                                                 float cdReduceRate) {
    // Summed term by term in this order: float sums are order-sensitive and scores must match saved ones.
    float v = (adAtkValue + apAtkValue) * weaponAtkSpeedRate * 1.5f;
    v += adDefenceValue * 1.5f;
    v += apDefenceValue * 1.5f;
    v += maxHp * 0.7f;
    v += dodgeRate * 500.0f;
    v += critRate * 500.0f;
    v += (critEffect - 1.5f) * 500.0f;
    v += toughness * 500.0f;
    v += cdReduceRate * 500.0f;
    return ClassExpond::ToInt(v);
}

}  // namespace game
