#pragma once
// Main tasks. The unlock pass, progress rules, claiming and the star chest join here; for now
// the record and the new-game counters.
#include "data/svr/ISvr.h"
#include "data/svr/UserMainTaskData.h"

namespace game {

class MainTaskSvr : public ISvr {
public:
    static MainTaskSvr& instance();
    static void ResetInstance();

    UserMainTaskData userMainTaskData;

    void Init() override;
    void LoadLocalData() override;
    void SaveLocalData() override;

    // Stub: the subscriptions join here.
    void BindEvent() {}
    // Stub: the unlock pass (first task of every type unlocked at the current stage) joins here.
    void OnUserLevelWinAndUnlockMainTask() {}
    // Stub: any held task finished and not yet claimed.
    bool HasFinishButNotReceiveRewardTask() const { return false; }
    // Stub: the stars reach the current star chest's need.
    bool IsMainTaskChestStarFull() const { return false; }
};

}  // namespace game
