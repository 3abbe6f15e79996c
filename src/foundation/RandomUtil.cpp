/*
 * Chance rolls compare strictly, so a chance of 0 or less never succeeds.
 */
#include "foundation/RandomUtil.h"

namespace game {

bool RandomUtil::DoRand(float probability) { return platform::Random::Range(0.0f, 1.0f) < probability; }

bool RandomUtil::DoRandByPercent(float percent) { return platform::Random::Range(0.0f, 100.0f) < percent; }

}  // namespace game
