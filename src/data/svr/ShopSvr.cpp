#include "data/svr/ShopSvr.h"

#include "data/config/SaveDataPath.h"
#include "data/config/ShopModuleConfig.h"
#include "data/svr/DailyReset.h"
#include "data/svr/SvrStore.h"
#include "foundation/DateUtil.h"

namespace game {

ShopSvr& ShopSvr::instance() {
    static ShopSvr svr;
    return svr;
}

void ShopSvr::ResetInstance() { instance() = ShopSvr(); }

void ShopSvr::Init() { LoadLocalData(); }

void ShopSvr::LoadLocalData() {
    if (auto record = SvrStore::Load<UserShopData>(SaveDataPath::USER_SHOP_DATA_SAVE_PATH)) {
        userShopData = std::move(*record);
        std::erase(userShopData.everyDaySelectionGoods, nullptr);
    } else {
        userShopData = UserShopData();
    }
    TrySecondDayResetData();
}

void ShopSvr::SaveLocalData() { StoreUtil::Save(SaveDataPath::USER_SHOP_DATA_SAVE_PATH, userShopData); }

void ShopSvr::TrySecondDayResetData() {
    // From 8:00: the hour must be past the configured 7.
    if (!DailyReset::IsDue(userShopData.lastRefreshDataDay, ShopModuleConfig::refreshOClock + 1)) return;
    ResetData();
    RefreshEveryDaySelection();
}

void ShopSvr::ResetData() {
    auto& d = userShopData;
    d.isGetLevelTwoDiamond = false;
    d.isTodayHasFreeReceiveDiamondFromCat = false;
    d.todayRemainWatchAdToGetDiamondItem = 3;
    d.todayRemainWatchAdToOpenGoldChestTime = 3;
    d.todayRemainWatchAdToRefreshSelectionTime = 3;
    d.lastRefreshDataDay = DateUtil::GetDayOfYear();
}

}  // namespace game
