#pragma once
// The shop: three daily selection goods at a discount (redrawn every two hours or after an
// advert), the cat's diamonds, the gold chest (free once a day, by ticket or by advert) and the
// ten-draw silver chest.
#include <memory>
#include <optional>
#include <vector>

#include "data/config/ShopConfig.h"
#include "data/model/ItemData.h"
#include "data/svr/ISvr.h"
#include "data/svr/UserShopData.h"

namespace game {

// The three cards of one gold chest; the player keeps one (or all three after an advert).
struct ShopGoldChestReward {
    ItemData weapon;
    ItemData armor;
    ItemData subWeapon;
};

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

    // Selection goods. Screens hold the goods by identity and hand them back to buy.
    const std::vector<std::shared_ptr<ShopSelectionData>>& GetShopSelectionGoodDatas();
    // Redraws once the 7200 s are over; the new time stamp is written by the next save-all.
    void TryAutoRefreshSelectionGood();
    int GetRefreshSelectionRemainSec() const;
    // Draws up to three different goods (fewer when the table is shorter) and saves all.
    const std::vector<std::shared_ptr<ShopSelectionData>>& RefreshEveryDaySelection();
    std::shared_ptr<ShopSelectionData> CreateOneSelectionDataInList(const ShopEveryDaySelectionConfig& config);
    bool BuyEveryDaySelection(const std::shared_ptr<ShopSelectionData>& selectionData);
    bool WatchAdRefreshSelection();
    int GetCurRemainRefreshSelectionTime() const { return userShopData.todayRemainWatchAdToRefreshSelectionTime; }

    // The cat.
    bool GetIsCatFree() const { return !userShopData.isTodayHasFreeReceiveDiamondFromCat; }
    int GetCatDiamondNum() const;
    // -1 when refused.
    int AcceptFreeCatDiamond();
    int AcceptAdCatDiamond();
    void RefuseAdCatDiamond();
    int GetCatAdDiamondCdTime() const;
    bool CheckIsReceiveCatAdDiamondInCd() const { return GetCatAdDiamondCdTime() > 0; }
    int GetWatchAdToGetCatDiamondRemainTime() const { return userShopData.todayRemainWatchAdToGetDiamondItem; }
    // The free gift untaken, or an advert gift left and its cooldown over.
    bool HasCatDiamondCanReceive() const;

    // The gold chest.
    int GetFreeGoldChestRemainCdTime() const;
    bool GetIsHasFreeGoldChest() const { return GetFreeGoldChestRemainCdTime() <= 0; }
    bool ReceiveFreeGoldChest();
    static ItemData GetGoldChestNeedTicketNum();
    int GetGoldChestTicketNum() const;
    bool CheckIsGoldChestTicketEnough() const;
    bool OpenGoldChestByTicket();
    int GetWatchAdToOpenGoldChestRemainTime() const { return userShopData.todayRemainWatchAdToOpenGoldChestTime; }
    // No check of its own: the shop offers the advert only while the count is above 0.
    void WatchAdToOpenGoldChest();
    // The free chest is due, or a ticket is owned.
    bool GetHasFreeGoldChestOrTicket() const;
    // Draws the three cards and counts the opening; gains nothing.
    ShopGoldChestReward GetGoldChestReward();
    void PickGoldChestFromGoldChest(const ItemData& itemData);
    // Two weapon draws, gained by nobody.
    std::vector<ItemData> OpenGoldChest();

    // The silver chest.
    static ItemData GetOpenSilverChestNeedItem();
    // The ten drawn items, or nothing when the diamonds are short. resolveEqGetItemList gets the
    // refund of the N pieces resolved at once, or nothing.
    std::optional<std::vector<ItemData>> ReceiveSilverChest(
        std::optional<std::vector<ItemData>>& resolveEqGetItemList);
};

}  // namespace game
