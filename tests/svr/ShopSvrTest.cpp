// The shop: selection prices, counts, purchases and redraws; the cat; the gold and silver chests;
// and that what adverts and purchases gave survives a quit.
#include <functional>
#include <map>
#include <set>

#include "SvrTestSupport.h"
#include "data/config/ConfigPathConfig.h"
#include "data/config/SaveDataPath.h"
#include "data/config/ShopConfigMgr.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/OfflineEarnSvr.h"
#include "data/svr/ShopSvr.h"
#include "data/svr/UserSvr.h"
#include "foundation/SvrEvent.h"

namespace game::test {
namespace {

using platform::LogLevel;

// In seconds, like the time stamps in the shop record. SetNow takes milliseconds, hence the factor
// of 1000 in Elapse.
constexpr int64_t kStart = 1710072000;  // 2024-03-10 12:00 UTC, the fixture's clock
// The item the gold chest asks for, one per opening; TicketOpensAndCounts holds this id against
// GetGoldChestNeedTicketNum.
constexpr int kTicket = 53100;

// Builds one row as a bare JSON object; Selections adds the commas and the brackets. The weight is
// the same for each row, so no expectation may lean on one row being drawn more often than
// another.
std::string SelectionJson(int itemId, int price, int priceItemId, int num) {
    return "{\"itemId\":" + std::to_string(itemId) + ",\"weight\":10,\"price\":" + std::to_string(price) +
           ",\"priceItemId\":" + std::to_string(priceItemId) + ",\"num\":" + std::to_string(num) + "}";
}

// Members are public because the check functions in AdvertGainsSurviveAQuit receive the fixture as
// a ShopSvrTest& and call Own and shop on it. Protected members could not be reached that way from
// the class TEST_F derives.
class ShopSvrTest : public SvrFixture {
public:
    // The tables are put in place before Restart, so the services come up with them and the record
    // already holds three goods when a test body begins.
    void SetUp() override {
        SvrFixture::SetUp();
        // The piece that SilverChestAutoResolveOfDrawnNPieces draws; without its own config here
        // it could not be used as a chest content there.
        AddConfig("Config/eq_config/23002", EqConfigJson(23002, 2, 1));
        // Each pool has a single entry, so the chest draws are fixed whatever the random state:
        // weapon 20002, armor 23001, sub-weapon 25000, and two of item 53001 for each silver draw.
        AddConfig(std::string(ConfigPathConfig::SHOP_CHEST_CONFIG_PATH),
                  R"({"goldChestWeaponContent":"20002,1,10","goldChestArmorContent":"23001,1,10",)"
                  R"("goldChestSubWeaponContent":"25000,1,10","silverChestContent":"53001,2,10"})");
        // Four rows for three slots leave the draw a choice. Price, currency and count are the
        // same in all four, so a purchase test gets the same sums whichever row lands in a slot.
        Selections({SelectionJson(53001, 100, 50002, 5), SelectionJson(53002, 100, 50002, 5),
                    SelectionJson(53003, 100, 50002, 5), SelectionJson(52002, 100, 50002, 5)});
        Restart();
    }

    // Replaces the daily-selection table.
    void Selections(const std::vector<std::string>& rows) {
        std::string json = "[";
        for (size_t i = 0; i < rows.size(); ++i) json += (i ? "," : "") + rows[i];
        AddConfig(std::string(ConfigPathConfig::SHOP_EVERY_DAY_SELECTION_CONFIG_PATH), json + "]");
        // Init takes over the new table. Tests that need goods from it call
        // RefreshEveryDaySelection afterwards, as goods drawn earlier came from the old table.
        ShopConfigMgr::instance().Init();
    }
    // Counts from kStart, not from the current test time: Elapse(600) followed by Elapse(900)
    // leaves the clock at 900 s, not 1500 s.
    void Elapse(int64_t sec) { SetNow((kStart + sec) * 1000); }
    // Sets the count outright instead of adding to it, and writes to memory only. A test that
    // needs the value on disk must save afterwards.
    void SetStack(int id, int num) { ItemSvr::instance().GetUserItemByIdSafe(id, QualityEnum::None)->num = num; }
    int Own(int id) { return ItemSvr::instance().GetOwnItemNumById(id); }
    ShopSvr& shop() { return ShopSvr::instance(); }
    // The const covers the record's own fields but not the goods behind its pointers, so tests can
    // still set a good's state through data(). Plain fields are written through
    // shop().userShopData.
    const UserShopData& data() { return ShopSvr::instance().userShopData; }
    // Ids in slot order, so comparing two results also compares which slot each good is in.
    std::vector<int> GoodsIds() {
        std::vector<int> ids;
        for (const auto& g : data().everyDaySelectionGoods) ids.push_back(g->goodsItemData.itemId);
        return ids;
    }
};

// Counts the automatic redraws for as long as it lives. The listener captures this, so the object
// must stay where it was made; the destructor removes it even when a failed ASSERT leaves the test
// early, and no later event can call into a dead object.
struct AutoRefreshCount {
    int n = 0;
    AutoRefreshCount() { SvrEvent::ShopSelectionsAutoRefresh.AddListener(this, "t", [this] { ++n; }); }
    ~AutoRefreshCount() { SvrEvent::ShopSelectionsAutoRefresh.RemoveListenersOf(this); }
};

// ---- selection goods ----------------------------------------------------------

TEST_F(ShopSvrTest, PricesBySlotAndDiscount) {
    // list price -> for each slot, discount -> price
    const std::map<int, std::vector<std::map<int, int>>> table = {
        {100, {{{4, 40}, {5, 50}}, {{6, 60}, {7, 70}}, {{8, 80}, {9, 90}}}},
        {55, {{{4, 22}, {5, 27}}, {{6, 33}, {7, 38}}, {{8, 44}, {9, 49}}}},
    };
    // The price is the list price times the discount in tenths, with the fraction dropped: 55 at 5
    // is 27.5 and becomes 27, 55 at 7 is 38.5 and becomes 38. The list price 55 is there to show
    // the rounding, which 100 never does.
    for (const auto& [listPrice, slots] : table) {
        // Exactly as many rows as slots, so three different ids below mean that no row was drawn
        // twice.
        Selections({SelectionJson(53001, listPrice, 50002, 5), SelectionJson(53002, listPrice, 50002, 5),
                    SelectionJson(53003, listPrice, 50002, 5)});
        // Gathered over all seeds of one list price, one set per slot, and started afresh for the
        // next list price.
        std::vector<std::set<int>> seen(3);
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            // Fixed seeds make each draw repeatable, so the check that both discounts of a slot
            // turn up gives the same result on each run.
            platform::Random::Seed(seed);
            const auto& goods = shop().RefreshEveryDaySelection();
            ASSERT_EQ(goods.size(), 3u);
            std::set<int> ids;
            for (int i = 0; i < 3; ++i) {
                const auto& g = *goods[static_cast<size_t>(i)];
                EXPECT_EQ(g.index, i + 1);
                EXPECT_EQ(g.state, ShopGoodsState::NotBuy);
                EXPECT_EQ(g.originMoneyItemData.itemId, 50002);
                EXPECT_EQ(g.originMoneyItemData.num, listPrice);
                EXPECT_EQ(g.curMoneyItemData.itemId, 50002);
                const int x = static_cast<int>(g.discount);
                // Stops the test here for a discount the slot does not allow; otherwise at(x) on
                // the next line would throw.
                ASSERT_TRUE(slots[static_cast<size_t>(i)].contains(x)) << "slot " << i + 1 << " discount " << x;
                EXPECT_EQ(g.curMoneyItemData.num, slots[static_cast<size_t>(i)].at(x)) << listPrice << " x " << x;
                seen[static_cast<size_t>(i)].insert(x);
                ids.insert(g.goodsItemData.itemId);
            }
            EXPECT_EQ(ids.size(), 3u) << "the three goods differ";
        }
        for (const auto& s : seen) EXPECT_EQ(s.size(), 2u) << "both discounts of a slot are drawn";
    }
}

// A configured count above 0 is used as it is (7 stays 7). With 0, coin and enhance material are
// worked out from the per-minute earnings: 3600 s is 60 minutes, 12 * 60 * 80 = 57600. The 20-hour
// case is 1200 minutes but counts as 720, giving 691200.
TEST_F(ShopSvrTest, GoodsCountFromConfigOrOfflineEarnings) {
    UserSvr::instance().userData.level = 10;  // 25 coin and 12 enhance material a minute
    struct Case { int itemId; int num; int64_t waitingSec; int expected; };
    const Case cases[] = {
        {50001, 0, 0, 25 * 80},            // coin: independent of the waiting time
        {50001, 0, 3600, 25 * 80},
        {52001, 0, 0, 0},                  // right after a collection
        {52001, 0, 3600, 12 * 60 * 80},    // 57 600
        {52001, 0, 20 * 3600, 12 * 720 * 80},
        {53001, 0, 3600, 0},               // other items keep 0
        {52001, 7, 3600, 7},
    };
    for (const Case& c : cases) {
        // The waiting time is made by moving the last collection back while the clock stays at
        // kStart.
        OfflineEarnSvr::instance().userOfflineEarnSvrData.lastSaveTimeStamp = kStart - c.waitingSec;
        ShopEveryDaySelectionConfig config;
        config.itemId = c.itemId;
        config.num = c.num;
        config.price = 30;
        config.priceItemId = 50002;
        // Builds a single good straight from a config, so neither the table nor the draw plays a
        // part.
        auto g = shop().CreateOneSelectionDataInList(config);
        EXPECT_EQ(g->goodsItemData.itemId, c.itemId);
        EXPECT_EQ(g->goodsItemData.num, c.expected) << c.itemId << " after " << c.waitingSec << " s";
        EXPECT_EQ(g->originMoneyItemData.num, 30);
        EXPECT_EQ(g->state, ShopGoodsState::NotBuy);
    }
}

TEST_F(ShopSvrTest, ShortTableOffersWhatThereIs) {
    for (size_t rows = 0; rows < 3; ++rows) {
        std::vector<std::string> table;
        for (size_t i = 0; i < rows; ++i) table.push_back(SelectionJson(53001 + static_cast<int>(i), 100, 50002, 5));
        Selections(table);
        // Cleared on each pass, so the message checked below must come from this table size and
        // not from the one before.
        log.Clear();
        const auto& goods = shop().RefreshEveryDaySelection();
        ASSERT_EQ(goods.size(), rows);
        for (size_t i = 0; i < rows; ++i) EXPECT_EQ(goods[i]->index, static_cast<int>(i) + 1);
        EXPECT_TRUE(log.Contains("daily selection entries")) << rows;
    }
    // What is offered can be bought.
    ASSERT_EQ(data().everyDaySelectionGoods.size(), 2u);
    // The last pass left two goods. No stack is set here, so the purchase relies on the starting
    // diamonds covering the first slot's price, 40 or 50.
    EXPECT_TRUE(shop().BuyEveryDaySelection(data().everyDaySelectionGoods[0]));
}

TEST_F(ShopSvrTest, BuyingSpendsGainsReportsAndIsSaved) {
    // Enough for the first slot, which costs 40 or 50 at a list price of 100.
    SetStack(50002, 100);
    auto goods = data().everyDaySelectionGoods;
    ASSERT_EQ(goods.size(), 3u);
    auto g = goods[0];
    const int goodsId = g->goodsItemData.itemId;
    // Read from the good because the discount is drawn; the expected balance then holds for either
    // price.
    const int price = g->curMoneyItemData.num;
    const int before = Own(goodsId);

    EXPECT_TRUE(shop().BuyEveryDaySelection(g));
    EXPECT_EQ(g->state, ShopGoodsState::HasBuy);
    EXPECT_EQ(Own(50002), 100 - price);
    EXPECT_EQ(Own(goodsId), before + 5);
    EXPECT_TRUE(log.Contains("eventName: Normal_BuySelection1"));
    EXPECT_TRUE(log.Contains("\"itemName\":\"none\""));

    // A second purchase is refused and changes nothing.
    EXPECT_FALSE(shop().BuyEveryDaySelection(g));
    EXPECT_EQ(log.Count(LogLevel::Info, "selection has bought"), 1);
    EXPECT_EQ(Own(50002), 100 - price);
    EXPECT_EQ(Own(goodsId), before + 5);

    // A quit right after the purchase keeps the goods and the bought state.
    Restart();
    EXPECT_EQ(Own(50002), 100 - price);
    EXPECT_EQ(Own(goodsId), before + 5);
    // Restart loads the record anew, so g still points at the old object. The goods are fetched
    // again to see what was really saved.
    ASSERT_EQ(data().everyDaySelectionGoods.size(), 3u);
    EXPECT_EQ(data().everyDaySelectionGoods[0]->state, ShopGoodsState::HasBuy);
    EXPECT_FALSE(shop().BuyEveryDaySelection(data().everyDaySelectionGoods[0]));
}

TEST_F(ShopSvrTest, RefusedPurchasesChangeNothing) {
    // Short of money, and enhance material drawn right after an offline collection (count 0).
    Selections({SelectionJson(52001, 100, 50002, 0)});
    // Must come before the redraw: the count is fixed when the good is made, and a collection at
    // this very moment gives 0 minutes of material.
    OfflineEarnSvr::instance().userOfflineEarnSvrData.lastSaveTimeStamp = kStart;
    shop().RefreshEveryDaySelection();
    auto empty = data().everyDaySelectionGoods.at(0);
    ASSERT_EQ(empty->goodsItemData.num, 0);

    struct Case { int diamonds; const char* why; };
    for (const Case& c : {Case{100, "count 0"}, Case{0, "no money"}}) {
        // The first case has the money but no goods, the second has goods but no money, so each
        // refusal has one cause.
        if (c.diamonds == 0) empty->goodsItemData.num = 10;
        SetStack(50002, c.diamonds);
        const int res = Own(52001);
        EXPECT_FALSE(shop().BuyEveryDaySelection(empty)) << c.why;
        EXPECT_EQ(empty->state, ShopGoodsState::NotBuy) << c.why;
        EXPECT_EQ(Own(50002), c.diamonds) << c.why;
        EXPECT_EQ(Own(52001), res) << c.why;
    }
    EXPECT_TRUE(log.Contains("has no goods (count 0), not sold"));
    EXPECT_FALSE(shop().BuyEveryDaySelection(nullptr));
}

TEST_F(ShopSvrTest, TimedRedrawAtTwoHours) {
    AutoRefreshCount events;
    // A new record's time stamp is 1: the first look draws at once.
    EXPECT_EQ(data().lastRefreshEveryDaySelectionTimestamp, 1);
    // Asking for the goods is what triggers the timed redraw; it also sets the time stamp to now
    // and raises the event.
    shop().GetShopSelectionGoodDatas();
    EXPECT_EQ(events.n, 1);
    EXPECT_EQ(data().lastRefreshEveryDaySelectionTimestamp, kStart);
    EXPECT_EQ(shop().GetRefreshSelectionRemainSec(), 7200);

    struct Case { int64_t after; int remain; bool redrawn; };
    const Case cases[] = {{7199, 1, false}, {7200, 0, true}};
    for (const Case& c : cases) {
        auto first = data().everyDaySelectionGoods.at(0);
        // Marked as bought so that a redraw shows: new goods start as NotBuy, kept ones stay
        // HasBuy.
        first->state = ShopGoodsState::HasBuy;
        Elapse(c.after);
        // Checked before the goods are asked for, because at 7200 s that call redraws and starts
        // the two hours again.
        EXPECT_EQ(shop().GetRefreshSelectionRemainSec(), c.remain) << c.after;
        const auto& goods = shop().GetShopSelectionGoodDatas();
        // Compares pointers, since a redraw makes new objects even if the same item comes up.
        // Holding first keeps the old object alive, so its address cannot be reused.
        EXPECT_EQ(goods.at(0) != first, c.redrawn) << c.after;
        EXPECT_EQ(goods.at(0)->state, c.redrawn ? ShopGoodsState::NotBuy : ShopGoodsState::HasBuy);
    }
    // One from the first look and one from the 7200 s case; 7199 s adds none.
    EXPECT_EQ(events.n, 2);
    EXPECT_EQ(data().lastRefreshEveryDaySelectionTimestamp, kStart + 7200);

    // A clock set back only lengthens the wait.
    SetNow((kStart - 1000) * 1000);
    // The last redraw was at kStart + 7200 and the clock is at kStart - 1000, so the elapsed time
    // is -8200 s and the wait is 7200 + 8200 = 15400 s.
    EXPECT_EQ(shop().GetRefreshSelectionRemainSec(), 7200 + 8200);
}

TEST_F(ShopSvrTest, AdvertRedrawsLeaveTheTimerAndAreSaved) {
    // Gets the timed draw out of the way before the listener exists, so events stays at 0 unless
    // an advert redraw wrongly raises the event.
    shop().GetShopSelectionGoodDatas();
    AutoRefreshCount events;
    for (int left = 2; left >= 0; --left) {
        auto first = data().everyDaySelectionGoods.at(0);
        // Moves the clock off kStart, so that an advert redraw that touched the timer would show
        // in the time stamp check below.
        Elapse(10);
        EXPECT_TRUE(shop().WatchAdRefreshSelection());
        EXPECT_NE(data().everyDaySelectionGoods.at(0), first);
        EXPECT_EQ(shop().GetCurRemainRefreshSelectionTime(), left);
    }
    EXPECT_FALSE(shop().WatchAdRefreshSelection());
    EXPECT_EQ(shop().GetCurRemainRefreshSelectionTime(), 0);
    EXPECT_EQ(events.n, 0);
    EXPECT_EQ(data().lastRefreshEveryDaySelectionTimestamp, kStart);

    const auto ids = GoodsIds();
    Restart();
    EXPECT_EQ(shop().GetCurRemainRefreshSelectionTime(), 0);
    EXPECT_EQ(GoodsIds(), ids);
}

TEST_F(ShopSvrTest, NextDayResetDrawsNewGoods) {
    shop().GetShopSelectionGoodDatas();
    shop().userShopData.everyDaySelectionGoods.at(0)->state = ShopGoodsState::HasBuy;
    shop().userShopData.todayRemainWatchAdToRefreshSelectionTime = 0;
    // The two fields above were changed in memory only and must be on disk for the restart to load
    // them.
    MainSvr::instance().SaveAllLocalData();
    SetNow(UtcMs(2024, 3, 11, 8));
    Restart();
    ASSERT_EQ(data().everyDaySelectionGoods.size(), 3u);
    // The goods are read straight from the record, without GetShopSelectionGoodDatas, so this test
    // itself asks for no timed redraw even though far more than two hours have passed.
    for (const auto& g : data().everyDaySelectionGoods) EXPECT_EQ(g->state, ShopGoodsState::NotBuy);
    EXPECT_EQ(shop().GetCurRemainRefreshSelectionTime(), 3);
}

// ---- the cat ------------------------------------------------------------------

TEST_F(ShopSvrTest, CatSequenceThroughTheDay) {
    SetStack(50002, 0);
    EXPECT_TRUE(shop().GetIsCatFree());
    EXPECT_TRUE(shop().HasCatDiamondCanReceive());
    EXPECT_EQ(shop().GetCatDiamondNum(), 25);
    EXPECT_EQ(shop().AcceptFreeCatDiamond(), 25);
    EXPECT_TRUE(log.Contains("eventName: Normal_FreeAcceptDiamond"));
    EXPECT_EQ(shop().AcceptFreeCatDiamond(), -1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "get free cat diamond error"), 1);
    EXPECT_EQ(Own(50002), 25);
    EXPECT_TRUE(shop().HasCatDiamondCanReceive());  // an advert gift is left, no cooldown

    // The advert gifts of the day are 100, 180 and 100, three in all. Accepting one starts a wait
    // of 600 s.
    EXPECT_EQ(shop().AcceptAdCatDiamond(), 100);
    EXPECT_EQ(shop().GetCatAdDiamondCdTime(), 600);
    EXPECT_TRUE(shop().CheckIsReceiveCatAdDiamondInCd());
    EXPECT_FALSE(shop().HasCatDiamondCanReceive());
    Elapse(600);
    EXPECT_FALSE(shop().CheckIsReceiveCatAdDiamondInCd());
    EXPECT_TRUE(shop().HasCatDiamondCanReceive());

    // A refusal starts a shorter wait of 300 s and uses up none of the three adverts: two more
    // gifts are accepted below before the remaining count reaches 0.
    shop().RefuseAdCatDiamond();
    EXPECT_EQ(shop().GetCatAdDiamondCdTime(), 300);
    EXPECT_EQ(shop().GetCatDiamondNum(), 180);
    // 900 s from kStart is exactly the refusal at 600 s plus its 300 s wait.
    Elapse(900);
    EXPECT_EQ(shop().AcceptAdCatDiamond(), 180);
    EXPECT_EQ(shop().GetCatDiamondNum(), 100);
    // No time passes between this gift and the one before, so the wait alone does not make an
    // accept fail. CheckIsReceiveCatAdDiamondInCd is the call that reports it.
    EXPECT_EQ(shop().AcceptAdCatDiamond(), 100);
    EXPECT_EQ(shop().GetWatchAdToGetCatDiamondRemainTime(), 0);
    EXPECT_EQ(Own(50002), 25 + 100 + 180 + 100);

    // Long past any wait, so the -1 below comes from the spent adverts. The clock is also past
    // midnight, but without a restart the day's count is still used up.
    Elapse(100000);
    EXPECT_EQ(shop().AcceptAdCatDiamond(), -1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "today no watchAd to get diamond time"), 1);
    EXPECT_EQ(Own(50002), 405);
    EXPECT_FALSE(shop().HasCatDiamondCanReceive());
}

// ---- the gold chest -----------------------------------------------------------

TEST_F(ShopSvrTest, FreeGoldChestIsDueADayLater) {
    EXPECT_TRUE(shop().GetIsHasFreeGoldChest());
    EXPECT_TRUE(shop().ReceiveFreeGoldChest());
    EXPECT_EQ(shop().GetFreeGoldChestRemainCdTime(), 86400);
    EXPECT_FALSE(shop().ReceiveFreeGoldChest());
    EXPECT_EQ(data().lastGetFreeGoldChestTimeStamp, kStart);

    // The wait is 86400 s less the time since the free chest: 86400 - 3600 = 82800, and 100 s
    // before it gives 86500. Once due, the remainder stays at 0 and does not go negative.
    struct Case { int64_t after; int remain; bool due; };
    const Case cases[] = {
        {-100, 86500, false},  // clock set back
        {3600, 82800, false},
        {86399, 1, false},
        {86400, 0, true},
        {86401, 0, true},
        {10 * 86400, 0, true},
    };
    // The loop calls getters only, so the cases do not affect each other. No ticket is owned,
    // which is why the combined check equals due.
    for (const Case& c : cases) {
        Elapse(c.after);
        EXPECT_EQ(shop().GetFreeGoldChestRemainCdTime(), c.remain) << c.after;
        EXPECT_EQ(shop().GetIsHasFreeGoldChest(), c.due) << c.after;
        EXPECT_EQ(shop().GetHasFreeGoldChestOrTicket(), c.due) << c.after;
    }

    // The daily reset does not bring it back early.
    MainSvr::instance().SaveAllLocalData();
    SetNow(UtcMs(2024, 3, 11, 9));
    Restart();
    // 9:00 the next day is 21 hours after the chest was taken at 12:00, leaving 3 of the 24 hours.
    EXPECT_EQ(shop().GetFreeGoldChestRemainCdTime(), 3 * 3600);
    EXPECT_FALSE(shop().GetIsHasFreeGoldChest());
}

TEST_F(ShopSvrTest, TicketOpensAndCounts) {
    // Uses up the free chest, so that from here on GetHasFreeGoldChestOrTicket depends on tickets
    // alone.
    shop().ReceiveFreeGoldChest();
    EXPECT_EQ(shop().GetGoldChestNeedTicketNum().itemId, kTicket);
    EXPECT_EQ(shop().GetGoldChestNeedTicketNum().num, 1);
    EXPECT_FALSE(shop().CheckIsGoldChestTicketEnough());
    EXPECT_FALSE(shop().GetHasFreeGoldChestOrTicket());
    EXPECT_FALSE(shop().OpenGoldChestByTicket());

    SetStack(kTicket, 2);
    EXPECT_TRUE(shop().GetHasFreeGoldChestOrTicket());
    EXPECT_TRUE(shop().OpenGoldChestByTicket());
    EXPECT_TRUE(shop().OpenGoldChestByTicket());
    EXPECT_EQ(shop().GetGoldChestTicketNum(), 0);
    EXPECT_FALSE(shop().OpenGoldChestByTicket());
}

TEST_F(ShopSvrTest, GoldChestCardsAndPick) {
    const size_t piecesBefore = ItemSvr::instance().ListOwnEqItemData().size();
    // Draws the three cards and counts the opening, but gives nothing; the player gets a piece
    // when PickGoldChestFromGoldChest is called with the chosen card.
    ShopGoldChestReward reward = shop().GetGoldChestReward();
    EXPECT_EQ(reward.weapon.itemId, 20002);
    EXPECT_EQ(reward.armor.itemId, 23001);
    EXPECT_EQ(reward.subWeapon.itemId, 25000);
    EXPECT_EQ(data().totalOpenGoldChestTime, 1);
    EXPECT_EQ(ItemSvr::instance().ListOwnEqItemData().size(), piecesBefore) << "the cards are not gained yet";

    shop().PickGoldChestFromGoldChest(reward.armor);
    Restart();  // the pick is saved
    EXPECT_EQ(ItemSvr::instance().ListOwnEqItemData().size(), piecesBefore + 1);
    // Still 1: the opening was counted when the cards were drawn, and the pick does not count it
    // again.
    EXPECT_EQ(data().totalOpenGoldChestTime, 1);

    auto two = shop().OpenGoldChest();
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].itemId, 20002);
    // OpenGoldChest likewise returns its draw without adding it to the owned pieces; the one extra
    // piece is the earlier pick.
    EXPECT_EQ(ItemSvr::instance().ListOwnEqItemData().size(), piecesBefore + 1);
}

TEST_F(ShopSvrTest, AdvertGainsSurviveAQuit) {
    // Each advert reward alone, then a quit: neither lost nor repeatable.
    struct Case { const char* what; std::function<void(ShopSvr&)> run; std::function<void(ShopSvrTest&)> check; };
    // The cat case first marks the free gift as taken, the state in which CatSequenceThroughTheDay
    // gets its first advert gift of 100.
    const Case cases[] = {
        {"cat", [](ShopSvr& s) { s.userShopData.isTodayHasFreeReceiveDiamondFromCat = true; s.AcceptAdCatDiamond(); },
         [](ShopSvrTest& t) {
             EXPECT_EQ(t.Own(50002), 100);
             EXPECT_EQ(t.shop().GetWatchAdToGetCatDiamondRemainTime(), 2);
             EXPECT_EQ(t.shop().GetCatAdDiamondCdTime(), 600);
         }},
        {"gold chest", [](ShopSvr& s) { s.WatchAdToOpenGoldChest(); },
         [](ShopSvrTest& t) { EXPECT_EQ(t.shop().GetWatchAdToOpenGoldChestRemainTime(), 2); }},
        {"redraw", [](ShopSvr& s) { s.WatchAdRefreshSelection(); },
         [](ShopSvrTest& t) { EXPECT_EQ(t.shop().GetCurRemainRefreshSelectionTime(), 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The services are reset before their files are deleted, and Restart then begins from an
        // empty save directory, so no case sees the adverts used by the one before.
        MainSvr::ResetAllForTests();
        fs::remove_all(SvrDir());
        Restart();
        SetStack(50002, 0);
        // Puts the zero balance on disk. Nothing is saved between the reward and the restart
        // below, so whatever the check finds was written by the reward call itself.
        MainSvr::instance().SaveAllLocalData();
        c.run(shop());
        Restart();
        c.check(*this);
    }
}

// ---- the silver chest ---------------------------------------------------------

TEST_F(ShopSvrTest, SilverChestAt799And800Diamonds) {
    EXPECT_EQ(shop().GetOpenSilverChestNeedItem().itemId, 50002);
    EXPECT_EQ(shop().GetOpenSilverChestNeedItem().num, 800);
    SetStack(53001, 0);

    SetStack(50002, 799);
    // Starts out holding an empty list, so the check after the call proves that a refused opening
    // resets it.
    std::optional<std::vector<ItemData>> resolved = std::vector<ItemData>{};
    EXPECT_FALSE(shop().ReceiveSilverChest(resolved));
    EXPECT_FALSE(resolved);
    EXPECT_EQ(Own(50002), 799);
    EXPECT_EQ(Own(53001), 0);
    EXPECT_EQ(data().totalOpenSilverChestTime, 0);

    SetStack(50002, 800);
    auto drawn = shop().ReceiveSilverChest(resolved);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->size(), 10u) << "ten entries, not merged";
    EXPECT_FALSE(resolved) << "no equipment drawn";
    Restart();  // saved
    EXPECT_EQ(Own(50002), 0);
    // Ten draws of two each, while the returned list keeps them as ten entries.
    EXPECT_EQ(Own(53001), 20);
    EXPECT_EQ(data().totalOpenSilverChestTime, 1);
}

TEST_F(ShopSvrTest, SilverChestAutoResolveOfDrawnNPieces) {
    // The only entry is now 23002, so all ten draws give that piece.
    AddConfig(std::string(ConfigPathConfig::SHOP_CHEST_CONFIG_PATH), R"({"silverChestContent":"23002,1,10"})");
    ShopConfigMgr::instance().Init();
    EqSvr::instance().userEqData.isAutoResolveNEq = false;
    SetStack(50002, 800);
    const size_t before = ItemSvr::instance().ListOwnEqItemData().size();
    std::optional<std::vector<ItemData>> resolved;
    auto drawn = shop().ReceiveSilverChest(resolved);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->size(), 10u);
    EXPECT_FALSE(resolved);
    EXPECT_EQ(ItemSvr::instance().ListOwnEqItemData().size(), before + 10);

    // With resolving on, only this opening's N pieces are resolved; the earlier ten stay.
    EqSvr::instance().userEqData.isAutoResolveNEq = true;
    SetStack(50002, 800);
    drawn = shop().ReceiveSilverChest(resolved);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->size(), 10u);
    EXPECT_TRUE(resolved);
    // The second opening adds ten pieces and resolves the same ten, which leaves the ten from the
    // first. The returned list still names all ten drawn.
    EXPECT_EQ(ItemSvr::instance().ListOwnEqItemData().size(), before + 10);
    EXPECT_EQ(data().totalOpenSilverChestTime, 2);
}

TEST_F(ShopSvrTest, SilverChestWithoutContentsTakesNoDiamonds) {
    AddConfig(std::string(ConfigPathConfig::SHOP_CHEST_CONFIG_PATH), R"({"silverChestContent":""})");
    ShopConfigMgr::instance().Init();
    // Exactly the price of one opening, so lack of money cannot be the reason for the refusal.
    SetStack(50002, 800);
    std::optional<std::vector<ItemData>> resolved;
    EXPECT_FALSE(shop().ReceiveSilverChest(resolved));
    EXPECT_EQ(Own(50002), 800);
    EXPECT_EQ(data().totalOpenSilverChestTime, 0);
    EXPECT_TRUE(log.Contains("the silver chest has no contents, not opened"));
}

}  // namespace
}  // namespace game::test
