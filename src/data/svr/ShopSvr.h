#pragma once
// The shop. Selection goods, the cat, the gold and silver chests join here; for now the record
// and its daily reset.
#include "data/svr/ISvr.h"
#include "data/svr/UserShopData.h"

namespace game {

class ShopSvr : public ISvr {
public:
    static ShopSvr& instance();
    static void ResetInstance();

    UserShopData userShopData;

    void Init() override;
    void LoadLocalData() override;
    void SaveLocalData() override;

    // When the daily reset is due (from 8:00): ResetData, then a new selection.
    void TrySecondDayResetData();
    void ResetData();
    // Stub: draws the three selection goods once the shop rules exist.
    void RefreshEveryDaySelection() {}
    // Stub: redraws the selection when its 7200 s have run out, once the shop rules exist.
    void TryAutoRefreshSelectionGood() {}
    // Stub: the cat's free gift untaken, or an advert gift left and its cooldown over.
    bool HasCatDiamondCanReceive() const { return false; }
    // Stub: the free gold chest is due, or a ticket is owned.
    bool GetHasFreeGoldChestOrTicket() const { return false; }
};

}  // namespace game
