#include "home/common/MonsterUI.h"

namespace game {

const std::vector<std::string>& MonsterUI::BossIcons() {
    // The content's boss ranks use these three models (monster_config, monsterLevelType 3).
    static const std::vector<std::string> icons = {"BoarKing", "BearKing", "Necromancer"};
    return icons;
}

}  // namespace game
