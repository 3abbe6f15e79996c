#pragma once
// Template folders of skill and game effects.
#include <string_view>

namespace game {

struct ResPathConfig {
    static constexpr std::string_view SKILL_EFFECT = "Prefab/SkillEffect/";
    static constexpr std::string_view GAME_EFFECT = "Prefab/GameEffect/";
    static constexpr std::string_view BE_HIT_GAME_EFFECT = "Prefab/GameEffect/BeHitEffect/";
};

}  // namespace game
