#include "data/svr/OfflineEarnSvr.h"

#include "data/config/OfflineEarnModuleConfig.h"
#include "data/config/SaveDataPath.h"
#include "data/svr/DailyReset.h"
#include "data/svr/SvrStore.h"
#include "foundation/DateUtil.h"

namespace game {

OfflineEarnSvr& OfflineEarnSvr::instance() {
    static OfflineEarnSvr svr;
    return svr;
}

void OfflineEarnSvr::ResetInstance() { instance() = OfflineEarnSvr(); }

void OfflineEarnSvr::Init() { LoadLocalData(); }

void OfflineEarnSvr::LoadLocalData() {
    auto record = SvrStore::Load<UserOfflineEarnSvrData>(SaveDataPath::USER_OFF_LINE_EARN_DATA_SAVE_PATH);
    // A new record starts the offline clock now (its constructor reads the clock).
    userOfflineEarnSvrData = record ? std::move(*record) : UserOfflineEarnSvrData();
    TryResetOfflineTime();
}

void OfflineEarnSvr::SaveLocalData() {
    StoreUtil::Save(SaveDataPath::USER_OFF_LINE_EARN_DATA_SAVE_PATH, userOfflineEarnSvrData);
}

void OfflineEarnSvr::TryResetOfflineTime() {
    // This allowance comes back at 7:00 itself, not after it.
    auto& d = userOfflineEarnSvrData;
    if (!DailyReset::IsDue(d.lastQuickOfflineEarnDate, OfflineEarnModuleConfig::everyDayRecoverQuickOfflineEarnOclock))
        return;
    d.todayHasFreeQuickOfflineEarnTime = true;
    d.todayQuickOfflineEarnTime = 0;
    d.lastQuickOfflineEarnDate = DateUtil::GetDayOfYear();
}

}  // namespace game
