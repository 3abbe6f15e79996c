#pragma once
// The game's fixed numbers, set once at static initialisation and never changed.
#include <vector>

#include "foundation/CoreEnums.h"

namespace game {

struct GameConfig {
    // Step of the weapon-against-armour restraint factor.
    static inline float suppressValue = 0.25f;

    // Highest enhance level per quality.
    static inline int qualityNMaxLevel = 20;
    static inline int qualityRMaxLevel = 40;
    static inline int qualitySrMaxLevel = 60;
    static inline int qualitySsrMaxLevel = 80;
    static inline int qualitySpMaxLevel = 120;
    static inline int qualitySspMaxLevel = 160;

    // Properties that enhancing raises, in display order.
    static inline std::vector<PropertyTypeEnum> canEnhanceProperty = {
        PropertyTypeEnum::MaxHp,          PropertyTypeEnum::AdAtkValue,     PropertyTypeEnum::ApAtkValue,
        PropertyTypeEnum::AdDefenceValue, PropertyTypeEnum::ApDefenceValue,
    };

    // The other constants join here.
};

}  // namespace game
