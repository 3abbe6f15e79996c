#pragma once
// The hero's level table: row n is hero level n.
#include "foundation/JsonCodec.h"

namespace game {

struct HeroPropertyConfig {
    int level = 0;
    int exp = 0;  // experience needed to leave the level
    float adAtkValue = 0;
    float apAtkValue = 0;
    float adDefenceValue = 0;
    float apDefenceValue = 0;
    float maxHp = 0;
    int getDiamondNum = 0;          // diamonds reported with a level-up from this level
    int diamondAcceptMultiple = 0;  // and their multiplier
    JSON_FIELDS(HeroPropertyConfig, level, exp, adAtkValue, apAtkValue, adDefenceValue, apDefenceValue, maxHp,
                getDiamondNum, diamondAcceptMultiple)
};

}  // namespace game
