#pragma once
// The battle record that outlives the battle scene: the player's level and experience when the
// battle started and what the last stage win granted. The win window reads all three.
#include <vector>

#include "data/model/ItemData.h"

namespace game {

class GameData {
public:
    // Made on first use and never replaced.
    static GameData* const instance;

    int levelBeforeGameEnd = 0;
    int expBeforeGameEnd = 0;
    // Replaced (not cleared) at each win; empty until the first.
    std::vector<ItemData> levelWinGetItem;

    // Takes the player's level and experience; called at every battle start.
    void Init();
};

}  // namespace game
