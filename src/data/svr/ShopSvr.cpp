/*
 * Runs the shop's daily goods, the cat's diamonds and the gold and silver chests over one saved
 * record of counters, flags and timestamps. A daily reset refills the counters, while the
 * cooldowns run on timestamps of their own. Selection goods and silver chests are paid for and
 * granted within one call. A gold chest takes several: pay by ticket, free claim or advert, draw
 * the cards with GetGoldChestReward, then grant the chosen one with PickGoldChestFromGoldChest.
 */
#include "data/svr/ShopSvr.h"

#include <algorithm>
#include <limits>
#include <string>

#include "data/config/SaveDataPath.h"
#include "data/config/ShopConfigMgr.h"
#include "data/config/ShopModuleConfig.h"
#include "data/model/EqData.h"
#include "data/svr/DailyReset.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/MainSvr.h"
#include "data/svr/OfflineEarnSvr.h"
#include "data/svr/SvrStore.h"
#include "foundation/DateUtil.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumExpond.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/RandomUtil.h"
#include "foundation/StringFormat.h"
#include "foundation/SvrEvent.h"
#include "framework/AnalysisMgr.h"

namespace game {

namespace {

// Remaining seconds as the screens show them; a clock set far back must not wrap around.
int ClampSec(int64_t sec) {
    // A wait that has run out is negative and becomes exactly 0, the value
    // TryAutoRefreshSelectionGood tests for.
    return static_cast<int>(std::clamp<int64_t>(sec, 0, std::numeric_limits<int>::max()));
}

// Returns null after logging when there is no configuration, so each caller has to test the
// result.
std::shared_ptr<ShopTwoChestConfig> TwoChestConfig() {
    auto config = ShopConfigMgr::instance().GetTwoChestConfig();
    if (!config) DebugLogUtil::LogError("ShopSvr: the shop chest configuration is missing");
    return config;
}

// A card of the gold chest; an empty content gives an empty card with an error.
ItemData DrawOrEmpty(const std::optional<ItemData>& drawn, const char* what) {
    if (drawn) return *drawn;
    DebugLogUtil::LogError(std::string("ShopSvr: the gold chest drew no ") + what);
    return ItemData{};
}

}  // namespace

ShopSvr& ShopSvr::instance() {
    static ShopSvr svr;
    return svr;
}

void ShopSvr::ResetInstance() { instance() = ShopSvr(); }

void ShopSvr::Init() { LoadLocalData(); }

void ShopSvr::LoadLocalData() {
    if (auto record = SvrStore::Load<UserShopData>(SaveDataPath::USER_SHOP_DATA_SAVE_PATH)) {
        userShopData = std::move(*record);
        // Null entries from the file are dropped, since the goods are handed out as pointers for
        // direct use.
        std::erase(userShopData.everyDaySelectionGoods, nullptr);
    } else {
        userShopData = UserShopData();
    }
    // Must follow the load, as it compares the stored reset day. A due reset draws new goods and
    // saves all services, so loading can already write to disk.
    TrySecondDayResetData();
}

void ShopSvr::SaveLocalData() { StoreUtil::Save(SaveDataPath::USER_SHOP_DATA_SAVE_PATH, userShopData); }

void ShopSvr::TrySecondDayResetData() {
    // From 8:00: the hour must be past the configured 7.
    if (!DailyReset::IsDue(userShopData.lastRefreshDataDay, ShopModuleConfig::refreshOClock + 1)) return;
    // Stores today's day before RefreshEveryDaySelection saves. In the reverse order the file
    // would keep the old day, and a restart could run the reset again.
    ResetData();
    RefreshEveryDaySelection();
}

// Only the per-day allowances are renewed. The cat's cooldown, the free gold chest's timestamp and
// the opening totals carry over from day to day.
void ShopSvr::ResetData() {
    auto& d = userShopData;
    d.isGetLevelTwoDiamond = false;
    d.isTodayHasFreeReceiveDiamondFromCat = false;
    d.todayRemainWatchAdToGetDiamondItem = ShopModuleConfig::everyDayGetCarAdDiamondTimeNum;
    d.todayRemainWatchAdToOpenGoldChestTime = ShopModuleConfig::everyDayAdOpenGoldChestTime;
    d.todayRemainWatchAdToRefreshSelectionTime = ShopModuleConfig::selectionEveryDayMaxRefreshTime;
    d.lastRefreshDataDay = DateUtil::GetDayOfYear();
}

// ---- selection goods ----------------------------------------------------------

const std::vector<std::shared_ptr<ShopSelectionData>>& ShopSvr::GetShopSelectionGoodDatas() {
    // Reading the goods can replace them when their time is up. The returned reference follows the
    // live list, so a screen that must survive a later redraw should hold the shared pointers.
    TryAutoRefreshSelectionGood();
    return userShopData.everyDaySelectionGoods;
}

void ShopSvr::TryAutoRefreshSelectionGood() {
    if (GetRefreshSelectionRemainSec() != 0) return;
    RefreshEveryDaySelection();
    userShopData.lastRefreshEveryDaySelectionTimestamp = DateUtil::GetTimestamp();
    // Only this timed redraw restarts the timer and raises the event. The daily reset and the
    // advert redraw call RefreshEveryDaySelection directly and leave both alone.
    SvrEvent::ShopSelectionsAutoRefresh.Invoke();
}

int ShopSvr::GetRefreshSelectionRemainSec() const {
    // If the period were 600, a redraw at 1000 would leave 150 seconds at 1450 and 0 from 1600 on.
    // A clock set back lengthens the wait.
    return ClampSec(userShopData.lastRefreshEveryDaySelectionTimestamp + ShopModuleConfig::selectionsRefreshSec -
                    DateUtil::GetTimestamp());
}

const std::vector<std::shared_ptr<ShopSelectionData>>& ShopSvr::RefreshEveryDaySelection() {
    auto configs = ShopConfigMgr::instance().GetEveryDaySelectionConfigCloneList();
    std::erase(configs, nullptr);
    const auto& discounts = ShopModuleConfig::everyDaySelectionDiscountList;
    // The smallest of the wanted number, the usable entries and the discount lists, so neither
    // list is read past its end: with two entries left, two goods are offered.
    const int slots = std::min({ShopModuleConfig::everyDaySelectionNum, static_cast<int>(configs.size()),
                                static_cast<int>(discounts.size())});
    if (slots < ShopModuleConfig::everyDaySelectionNum)
        DebugLogUtil::LogWarning(Format("ShopSvr: only {0} daily selection entries, offering what there is",
                                        {std::to_string(configs.size())}));

    std::vector<std::shared_ptr<ShopSelectionData>> goods;
    for (int i = 0; i < slots; ++i) {
        // Uniform, not by weight; taken out so the goods differ.
        auto entry = RandomUtil::RandomInList(configs);
        std::erase(configs, entry);
        auto selection = CreateOneSelectionDataInList(*entry);
        // Each slot has its own list of possible discounts, so the position of a good decides
        // which reductions it can get.
        const float x = RandomUtil::RandomInList(discounts[static_cast<size_t>(i)]);
        // The clone keeps the currency of the list price; only the amount is then lowered.
        selection->curMoneyItemData = selection->originMoneyItemData.Clone();
        // Single precision, truncated: a list price of 55 at x = 7 costs 38.
        selection->curMoneyItemData.num =
            static_cast<int>(x * (static_cast<float>(selection->originMoneyItemData.num) / 10.0f));
        selection->discount = x;
        selection->index = i + 1;
        goods.push_back(std::move(selection));
    }
    // Swapped in only when complete. Every new good starts as NotBuy, so a slot bought before the
    // redraw can be bought again with its new content.
    userShopData.everyDaySelectionGoods = std::move(goods);
    MainSvr::instance().SaveAllLocalData();
    return userShopData.everyDaySelectionGoods;
}

std::shared_ptr<ShopSelectionData> ShopSvr::CreateOneSelectionDataInList(const ShopEveryDaySelectionConfig& config) {
    int count = config.num;
    // A configured count of 0 asks for an amount computed from the player's earning rate. It is
    // fixed at drawing time and does not grow until the purchase. An item that is neither enhance
    // material nor coin stays at 0, and BuyEveryDaySelection refuses to sell it.
    if (count == 0) {
        OfflineEarnSvr& offline = OfflineEarnSvr::instance();
        if (config.itemId == ItemIdEnum::EnhanceRes) {
            // The minutes since the last offline collection, 720 at most, are a further factor
            // here. At a rate of 2, 30 minutes and a configured factor of 5, the amount is 300.
            count = offline.GetOfflineEachMinuteGetEnhanceRes() * offline.GetOfflineMinuteAfterLimit12Hour() *
                    ShopModuleConfig::selectionComputedResMinute;
        } else if (config.itemId == ItemIdEnum::Coin) {
            count = offline.GetOfflineEachMinuteGetCoin() * ShopModuleConfig::selectionComputedResMinute;
        }
    }
    auto selection = std::make_shared<ShopSelectionData>();
    selection->originMoneyItemData = ItemData::InsItemData(config.priceItemId, config.price, 1);
    selection->goodsItemData = ItemData::InsItemData(config.itemId, count, 1);
    selection->state = ShopGoodsState::NotBuy;
    return selection;
}

// Expects an entry of the current list: the purchase is marked on the shared object itself, which
// is how it reaches the saved record.
bool ShopSvr::BuyEveryDaySelection(const std::shared_ptr<ShopSelectionData>& selectionData) {
    if (!selectionData) {
        DebugLogUtil::LogWarning("ShopSvr: BuyEveryDaySelection without goods");
        return false;
    }
    if (selectionData->state == ShopGoodsState::HasBuy) {
        DebugLogUtil::Log("selection has bought");
        return false;
    }
    // Enhance material right after an offline collection comes to 0: nothing to sell for the price.
    if (selectionData->goodsItemData.num <= 0) {
        DebugLogUtil::LogWarning(Format("ShopSvr: selection {0} has no goods (count {1}), not sold",
                                        {std::to_string(selectionData->index),
                                         std::to_string(selectionData->goodsItemData.num)}));
        return false;
    }
    // Payment comes before any other change, so a player who cannot afford the price leaves the
    // goods unbought and the inventory as it was.
    if (!ItemSvr::instance().ReduceItem(selectionData->curMoneyItemData)) return false;
    selectionData->state = ShopGoodsState::HasBuy;
    ItemSvr::instance().GainItem(selectionData->goodsItemData);
    // Analytics may be absent; the purchase is complete without it.
    if (AnalysisMgr::instance) AnalysisMgr::instance->NormalBuySelection(selectionData->index, "none");
    // Paid for: a quit right after must neither lose the goods nor allow a second purchase.
    MainSvr::instance().SaveAllLocalData();
    return true;
}

bool ShopSvr::WatchAdRefreshSelection() {
    if (userShopData.todayRemainWatchAdToRefreshSelectionTime <= 0) return false;
    userShopData.todayRemainWatchAdToRefreshSelectionTime -= 1;
    RefreshEveryDaySelection();  // saves the spent redraw with the new goods
    return true;
}

// ---- the cat ------------------------------------------------------------------

int ShopSvr::GetCatDiamondNum() const {
    // The free offer takes precedence over both advert amounts. Of those, the second applies after
    // a refusal.
    if (GetIsCatFree()) return ShopModuleConfig::freeCatDiamond;
    const auto& amounts = ShopModuleConfig::catDiamond;
    return userShopData.isGetLevelTwoDiamond ? amounts[1] : amounts[0];
}

int ShopSvr::AcceptFreeCatDiamond() {
    if (!GetIsCatFree()) {
        DebugLogUtil::LogWarning("get free cat diamond error");
        return -1;
    }
    // The guard above has just established that the cat is free, so this yields the free amount.
    // The -1 returned there tells a refusal apart from an amount.
    const int amount = GetCatDiamondNum();
    ItemSvr::instance().GainItem(ItemData::InsDiamondItemData(amount));
    userShopData.isTodayHasFreeReceiveDiamondFromCat = true;
    if (AnalysisMgr::instance) AnalysisMgr::instance->NormalFreeAcceptDiamond();
    return amount;
}

int ShopSvr::AcceptAdCatDiamond() {
    // Only the daily allowance is tested here; the cooldown is judged in HasCatDiamondCanReceive.
    if (userShopData.todayRemainWatchAdToGetDiamondItem <= 0) {
        DebugLogUtil::LogWarning("today no watchAd to get diamond time");
        return -1;
    }
    // Read before the flag below is lowered; otherwise a player who refused earlier would get the
    // first advert amount instead of the second.
    const int amount = GetCatDiamondNum();
    userShopData.isGetLevelTwoDiamond = false;
    userShopData.todayRemainWatchAdToGetDiamondItem -= 1;
    ItemSvr::instance().GainItem(ItemData::InsDiamondItemData(amount));
    userShopData.catCdUnitlTime = DateUtil::GetTimestamp() + ShopModuleConfig::acceptCatAdDiamondCdSec;
    // Earned by an advert: saved at once, so a quit can neither lose nor repeat it.
    MainSvr::instance().SaveAllLocalData();
    return amount;
}

// Refusing raises the next advert offer to the second amount and starts a separate cooldown
// without using up one of the day's adverts. Refusing again renews the cooldown but raises nothing
// further.
void ShopSvr::RefuseAdCatDiamond() {
    userShopData.isGetLevelTwoDiamond = true;
    userShopData.catCdUnitlTime = DateUtil::GetTimestamp() + ShopModuleConfig::refuseCatAdDiamondCdSec;
}

int ShopSvr::GetCatAdDiamondCdTime() const { return ClampSec(userShopData.catCdUnitlTime - DateUtil::GetTimestamp()); }

bool ShopSvr::HasCatDiamondCanReceive() const {
    // The free diamond ignores the advert cooldown and the advert allowance.
    if (GetIsCatFree()) return true;
    return userShopData.todayRemainWatchAdToGetDiamondItem > 0 && !CheckIsReceiveCatAdDiamondInCd();
}

// ---- the gold chest -----------------------------------------------------------

int ShopSvr::GetFreeGoldChestRemainCdTime() const {
    // Seconds since the last free chest. 100 seconds after one, the wait is goldChestCdTime - 100;
    // once d equals goldChestCdTime it is 0. A clock set back by 50 right after a claim makes d
    // -50 and adds 50 to the wait.
    const int64_t d = DateUtil::GetTimestamp() - userShopData.lastGetFreeGoldChestTimeStamp;
    // A clock set back makes the wait longer than a day.
    if (d < ShopModuleConfig::goldChestCdTime + 1) return ClampSec(ShopModuleConfig::goldChestCdTime - d);
    return 0;
}

// Takes the claim and restarts the wait but hands out nothing; the cards come from
// GetGoldChestReward.
bool ShopSvr::ReceiveFreeGoldChest() {
    if (!GetIsHasFreeGoldChest()) return false;
    userShopData.lastGetFreeGoldChestTimeStamp = DateUtil::GetTimestamp();
    return true;
}

// The one place that sets the ticket price. The check and the payment both use it and so cannot
// disagree.
ItemData ShopSvr::GetGoldChestNeedTicketNum() { return ItemData::InsItemData(ItemIdEnum::shopGoldTicket, 1, 1); }

int ShopSvr::GetGoldChestTicketNum() const { return ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::shopGoldTicket); }

bool ShopSvr::CheckIsGoldChestTicketEnough() const {
    return ItemSvr::instance().CheckIsItemEnough({GetGoldChestNeedTicketNum()});
}

// Pays for the opening and draws nothing. On false no ticket was taken, and the caller must not go
// on to the cards.
bool ShopSvr::OpenGoldChestByTicket() {
    if (!CheckIsGoldChestTicketEnough()) return false;
    return ItemSvr::instance().ReduceItem(GetGoldChestNeedTicketNum());
}

void ShopSvr::WatchAdToOpenGoldChest() {
    // The allowance is not tested here, so the caller has to make sure it is above 0.
    userShopData.todayRemainWatchAdToOpenGoldChestTime -= 1;
    // Earned by an advert: the spent use is on disk before the cards are shown.
    MainSvr::instance().SaveAllLocalData();
}

bool ShopSvr::GetHasFreeGoldChestOrTicket() const { return GetIsHasFreeGoldChest() || CheckIsGoldChestTicketEnough(); }

// Draws three cards without granting any. Each call draws anew and counts as one opening, so call
// it once per paid chest and keep the result. A card without content comes back as an empty item.
ShopGoldChestReward ShopSvr::GetGoldChestReward() {
    ShopGoldChestReward reward;
    if (auto config = TwoChestConfig()) {
        reward.weapon = DrawOrEmpty(config->OpenWeaponGoldChest(), "weapon");
        reward.armor = DrawOrEmpty(config->OpenArmorGoldChest(), "armor");
        reward.subWeapon = DrawOrEmpty(config->OpenSubWeaponGoldChest(), "sub-weapon");
    }
    userShopData.totalOpenGoldChestTime += 1;
    return reward;
}

void ShopSvr::PickGoldChestFromGoldChest(const ItemData& itemData) {
    ItemSvr::instance().GainItem(itemData);
    // Also stores the ticket payment or the free-chest timestamp, since OpenGoldChestByTicket and
    // ReceiveFreeGoldChest call no save themselves.
    MainSvr::instance().SaveAllLocalData();
}

// Two weapon draws, returned without being granted or counted as an opening. Empty draws are left
// out, so the list holds zero to two items.
std::vector<ItemData> ShopSvr::OpenGoldChest() {
    std::vector<ItemData> list;
    auto config = TwoChestConfig();
    if (!config) return list;
    for (int i = 0; i < 2; ++i)
        if (auto item = config->OpenWeaponGoldChest()) list.push_back(*item);
    return list;
}

// ---- the silver chest ---------------------------------------------------------

ItemData ShopSvr::GetOpenSilverChestNeedItem() { return ShopModuleConfig::openTenSilverChestPrice; }

std::optional<std::vector<ItemData>> ShopSvr::ReceiveSilverChest(
    std::optional<std::vector<ItemData>>& resolveEqGetItemList) {
    // Cleared first so that a result from an earlier call cannot be taken for this one; it stays
    // unset when nothing is resolved.
    resolveEqGetItemList.reset();
    // Without contents the player would pay for nothing: refuse before spending.
    auto config = TwoChestConfig();
    if (!config || config->GetSilverChestReward().empty()) {
        DebugLogUtil::LogError("ShopSvr: the silver chest has no contents, not opened");
        return std::nullopt;
    }
    // One price covers all ten draws. If it cannot be paid, the call ends before anything is
    // drawn.
    if (!ItemSvr::instance().ReduceItem(GetOpenSilverChestNeedItem())) return std::nullopt;

    std::vector<ItemData> drawn;
    for (int i = 0; i < 10; ++i)
        if (auto item = config->OpenSilverChest()) drawn.push_back(*item);
    // Resolving needs the inventory entries this returns, because the drawn items are only
    // descriptions of what was won.
    auto owned = ItemSvr::instance().GainItem(drawn);

    EqSvr& eqSvr = EqSvr::instance();
    if (eqSvr.userEqData.isAutoResolveNEq) {
        std::vector<std::shared_ptr<EqData>> resolve;
        for (const auto& userItem : owned) {
            // Only equipment of a resolvable quality is collected; other gains stay in the
            // inventory untouched.
            if (!ItemIdEnum::IsEq(userItem->itemId) || !EnumExpond::IsQualityCanResolve(userItem->quality)) continue;
            if (auto eqData = eqSvr.GetEqDataByUserItem(userItem)) resolve.push_back(std::move(eqData));
        }
        if (!resolve.empty()) resolveEqGetItemList = eqSvr.ResolveEq(resolve);
    }
    userShopData.totalOpenSilverChestTime += 1;
    MainSvr::instance().SaveAllLocalData();
    // Lists the winnings as drawn, resolved pieces included. If three of ten were resolved, all
    // ten are still here and the refund for the three is in resolveEqGetItemList.
    return drawn;
}

}  // namespace game
