#include "data/svr/EntrustSvr.h"

#include "data/config/GameConfig.h"
#include "data/config/SaveDataPath.h"
#include "data/svr/DailyReset.h"
#include "data/svr/SvrStore.h"
#include "foundation/DateUtil.h"

namespace game {

EntrustSvr& EntrustSvr::instance() {
    static EntrustSvr svr;
    return svr;
}

void EntrustSvr::ResetInstance() { instance() = EntrustSvr(); }

void EntrustSvr::Init() { LoadLocalData(); }

void EntrustSvr::LoadLocalData() {
    if (auto record = SvrStore::Load<UserEntrustData>(SaveDataPath::USER_ENTRUST_Data_SAVE_PATH)) {
        userEntrustData = std::move(*record);
        std::erase(userEntrustData.curEntrustTaskList, nullptr);
        std::erase(userEntrustData.receivedEntrustTaskList, nullptr);
    } else {
        userEntrustData = UserEntrustData();
        RefreshCurEntrustTaskList(false);
    }
    TryResetRefreshTime();
}

void EntrustSvr::SaveLocalData() { StoreUtil::Save(SaveDataPath::USER_ENTRUST_Data_SAVE_PATH, userEntrustData); }

void EntrustSvr::TryResetRefreshTime() {
    auto& d = userEntrustData;
    // From 8:00: the hour must be past the configured 7.
    if (!DailyReset::IsDue(d.lastResetRefreshEntrustTaskNumDay, GameConfig::everyDayRefreshDataOClock + 1)) return;
    d.todayRemainAdRefreshEntrustTaskNum = 3;
    d.todayRemainFreeRefreshEntrustTaskNum = 2;
    d.lastResetRefreshEntrustTaskNumDay = DateUtil::GetDayOfYear();
}

const std::vector<std::shared_ptr<EntrustTaskData>>& EntrustSvr::RefreshCurEntrustTaskList(bool) {
    return userEntrustData.curEntrustTaskList;
}

}  // namespace game
