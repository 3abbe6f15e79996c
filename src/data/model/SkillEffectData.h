#pragma once
// A control effect given to a role: its type, strength and length in seconds.
#include "foundation/BattleEnums.h"

namespace game {

struct SkillEffectData {
    SkillEffectType skillEffectType{};
    float value = 0;
    float duration = 0;

    static SkillEffectData Ins(SkillEffectType type, float value, float duration) {
        SkillEffectData data;
        data.skillEffectType = type;
        data.value = value;
        data.duration = duration;
        return data;
    }
};

}  // namespace game
