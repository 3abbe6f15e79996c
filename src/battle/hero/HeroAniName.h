/*
 * Gives the code's names for hero actions the strings the skeleton knows; some share one string,
 * so buff1, buff2 and buff3 play the same animation, as do idle1 and idle2, and comparing strings
 * can't tell them apart.
 */
#pragma once
// The hero skeleton's animation names.
#include <string>

namespace game {

struct HeroAniName {
    static inline const std::string buff1 = "1t_buff";
    static inline const std::string buff2 = "1t_buff";
    static inline const std::string buff3 = "1t_buff";
    static inline const std::string dead = "1t_dead";
    static inline const std::string hit = "1t_hit";
    static inline const std::string idle1 = "1t_idle";
    static inline const std::string idle2 = "1t_idle";
    static inline const std::string run = "1t_run";
    static inline const std::string chopAttack = "1t_attack";
    static inline const std::string shieldAttack = "7shield_attack_fast_youxia";
    static inline const std::string swordAttack = "3m_attack";
};

}  // namespace game
