#pragma once
// The entrust board. Drawing boards, refreshing, accepting and finishing tasks join here; for
// now the record and the daily reset of the refresh counts.
#include <memory>
#include <vector>

#include "data/svr/ISvr.h"
#include "data/svr/UserEntrustData.h"

namespace game {

class EntrustSvr : public ISvr {
public:
    static EntrustSvr& instance();
    static void ResetInstance();

    UserEntrustData userEntrustData;

    void Init() override;
    void LoadLocalData() override;
    void SaveLocalData() override;

    // The daily reset of the refresh counts, from 8:00.
    void TryResetRefreshTime();
    // Stub: draws and stores a new board once the board rules exist; returns the board.
    const std::vector<std::shared_ptr<EntrustTaskData>>& RefreshCurEntrustTaskList(bool isRefreshByAd);
    // Stub: redraws the board when its 7200 s have run out, once the board rules exist.
    void TryRefreshEntrustTask() {}
};

}  // namespace game
