#pragma once
// A speech bubble over a role. The bubble itself is drawn by the battle's effects later; for now
// it keeps its completion so that stopping it can drop it.
#include <functional>
#include <string>

namespace game {

class BattleRoleWord {
public:
    std::string content;
    std::function<void()> complete;
    bool isStopped = false;

    // Hides the bubble at once; its completion no longer runs.
    void Stop() {
        isStopped = true;
        complete = nullptr;
    }
};

}  // namespace game
