#pragma once
// Enhance tables: row n is equipment level n.
#include "foundation/JsonCodec.h"

namespace game {

// Multipliers of the base properties at one level.
struct EqEnhanceConfig {
    int level = 0;
    float maxHpGrowUpRatios = 0;
    float adAtkValueGrowUpRatios = 0;
    float apAtkValueGrowUpRatios = 0;
    float adDefenceValueGrowUpRatios = 0;
    float apDefenceValueGrowUpRatios = 0;
    JSON_FIELDS(EqEnhanceConfig, level, maxHpGrowUpRatios, adAtkValueGrowUpRatios, apAtkValueGrowUpRatios,
                adDefenceValueGrowUpRatios, apDefenceValueGrowUpRatios)
};

// What one enhance or break-through at a level costs.
struct EnhanceAndBreakThroughNeedResConfig {
    int level = 0;
    int coin = 0;
    int enhanceRes = 0;
    int breakThroughRes = 0;
    JSON_FIELDS(EnhanceAndBreakThroughNeedResConfig, level, coin, enhanceRes, breakThroughRes)
};

}  // namespace game
