#pragma once
// First-time guidance. For now only the feature-unlock table that every gated entrance asks and
// the toast naming the stage that opens a feature. The scene side (overlay, finger hints,
// scripted tutorials) joins later as a component; the unlock query stays reachable through
// instance() without any scene, because the services ask it.
#include <map>

#include "foundation/CoreEnums.h"
#include "tutorial/FunctionEntranceUnlockConfig.h"

namespace game {

class TutorialMgr {
public:
    static TutorialMgr& instance();

    std::map<FunctionEntranceEnum, FunctionEntranceUnlockConfig> dict;
    // True while a scripted tutorial runs; the pause window refuses to pause then.
    bool curRunningTutorial = false;

    TutorialMgr();

    // Open once the entry's stage has been cleared (the current level is the stage played next).
    // An entrance missing from the table is logged and counts as open.
    bool CheckIsFunctionUnlock(FunctionEntranceEnum entrance) const;
    // The table entry, or 1-1 when the entrance has none.
    FunctionEntranceUnlockConfig GetFunctionEntranceUnlockConfig(FunctionEntranceEnum entrance) const;
    // The toast shown when a locked entrance is pressed.
    void ShowUnlockTip(FunctionEntranceEnum entrance) const;
    void TryStartTutorial(int chapter, int stage);
};

}  // namespace game
