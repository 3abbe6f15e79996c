// Offline earnings: rates, the 12-hour cap, chests, the clock, and the quick grants.
#include "SvrTestSupport.h"
#include "data/config/ChestConfigMgr.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/OfflineEarnSvr.h"
#include "data/svr/UserSvr.h"
#include "foundation/SvrEvent.h"

namespace game::test {
namespace {

using platform::LogLevel;

constexpr int64_t kStart = 1710072000;  // 2024-03-10 12:00 UTC, the fixture's clock

class OfflineEarnSvrTest : public SvrFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, then the chest table is added, and the restart at the end
        // lets the services start with that table present.
        SvrFixture::SetUp();
        // The offline chest gives one N fragment per opening.
        AddConfig("Config/chest_config/51002", R"({"id":51002,"chestType":1,"isAuto":1,"reward":"53001,1,10000,0"})");
        Restart();
    }
    void Level(int level) { UserSvr::instance().userData.level = level; }
    // Counts from kStart and not from the current clock, so calling it twice with the same value
    // moves nothing. SetNow takes milliseconds, hence the factor of 1000.
    void Elapse(int64_t sec) { SetNow((kStart + sec) * 1000); }
    int Own(int id) { return ItemSvr::instance().GetOwnItemNumById(id); }
    // Returns the count of the first entry with this id, and 0 when there is none, so an absent
    // item and a zero count look the same.
    int Find(const std::vector<ItemData>& list, int id) {
        for (const auto& i : list)
            if (i.itemId == id) return i.num;
        return 0;
    }

    // Bound once for the whole test and still used after Restart, so a restart has to refresh the
    // service in place and not create another object.
    OfflineEarnSvr& svr = OfflineEarnSvr::instance();
};

TEST_F(OfflineEarnSvrTest, RatesByLevel) {
    struct Case { int level; int coin; int res; };
    // In each row the enhance resource is half the coin rate rounded down: 7 gives 3, 25 gives 12
    // and 221 gives 110.
    const Case cases[] = {{1, 7, 3}, {2, 9, 4}, {5, 15, 7}, {10, 25, 12}, {20, 46, 23}, {50, 110, 55}, {100, 221, 110}};
    for (const Case& c : cases) {
        Level(c.level);
        EXPECT_EQ(svr.GetOfflineEachMinuteGetCoin(), c.coin) << c.level;
        EXPECT_EQ(svr.GetOfflineEachMinuteGetEnhanceRes(), c.res) << c.level;
        EXPECT_EQ(svr.GetOfflineEarnRate().coinPerMinute, c.coin);
        EXPECT_EQ(svr.GetOfflineEarnRate().enhanceResPerMinute, c.res);
    }
}

TEST_F(OfflineEarnSvrTest, FortyFiveMinutesAtLevelOne) {
    Level(1);
    Elapse(45 * 60);
    // Starts at -1 so that an event that never fired can be told from one that reported 0.
    int eventCoin = -1;
    SvrEvent::OffLineGetCoin.AddListener(this, "t", [&](int c) { eventCoin = c; });
    std::optional<std::vector<ItemData>> resolved;
    auto list = svr.ReceiveOfflineEarn(resolved);
    // The listener writes to a local variable, so it has to be gone before the test body ends.
    SvrEvent::OffLineGetCoin.RemoveListenersOf(this);
    // At level 1 the rates are 7 and 3 a minute, so 45 minutes give 315 coins and 135 of the
    // resource. The chest pays once here and 24 times for 720 minutes, which agrees with one
    // opening per full 30 minutes.
    EXPECT_EQ(Find(list, 50001), 315);
    EXPECT_EQ(Find(list, 52001), 135);
    EXPECT_EQ(Find(list, 53001), 1);
    EXPECT_EQ(eventCoin, 315);
    // The 315 coins come on top of the 100 of the starting grant.
    EXPECT_EQ(Own(50001), 415);
    // A claim moves the stored time to now, so the same minutes cannot be paid twice.
    EXPECT_EQ(svr.userOfflineEarnSvrData.lastSaveTimeStamp, kStart + 45 * 60);
    EXPECT_EQ(svr.GetTotalReceiveOfflineEarnTime(), 1);
}

TEST_F(OfflineEarnSvrTest, TwentyHoursAreCappedAtTwelve) {
    Level(10);
    Elapse(20 * 3600);
    // GetOfflineMinute is the raw time, 20 * 60 = 1200. The cap is applied by the next call, and
    // the rewards follow the capped 720: 720 * 25 = 18000 coins and 720 * 12 = 8640 of the
    // resource.
    EXPECT_EQ(svr.GetOfflineMinute(), 1200);
    EXPECT_EQ(svr.GetOfflineMinuteAfterLimit12Hour(), 720);
    EXPECT_EQ(svr.GetOfflineTotalGetCoin(), 18000);
    std::optional<std::vector<ItemData>> resolved;
    auto list = svr.ReceiveOfflineEarn(resolved);
    EXPECT_EQ(Find(list, 50001), 18000);
    EXPECT_EQ(Find(list, 52001), 8640);
    EXPECT_EQ(Find(list, 53001), 24);
}

TEST_F(OfflineEarnSvrTest, UnderAMinuteGivesNothingAndKeepsTheClock) {
    Elapse(59);
    std::optional<std::vector<ItemData>> resolved;
    EXPECT_TRUE(svr.ReceiveOfflineEarn(resolved).empty());
    // Since the stored time does not move, the 59 seconds still count toward the next claim.
    // Resetting it here would let frequent attempts eat up the earnings.
    EXPECT_EQ(svr.userOfflineEarnSvrData.lastSaveTimeStamp, kStart);
    EXPECT_EQ(svr.GetTotalReceiveOfflineEarnTime(), 0);
}

TEST_F(OfflineEarnSvrTest, SavedClockFromTheFutureOrAgesAgoIsClamped) {
    struct Case { int64_t stored; int minutes; };
    // The clock stays at kStart, so each row sets the gap by the stored time alone. A negative gap
    // counts as 0 minutes and a huge one as the cap of 720. Halving INT64_MIN keeps the
    // subtraction itself within 64 bits.
    const Case cases[] = {
        {kStart + 3600, 0},                  // the device clock went back an hour
        {kStart + 5'000'000'000LL, 0},       // far future
        {kStart - 10'000'000'000LL, 720},    // would overflow 32 bits
        {INT64_MIN / 2, 720},
    };
    Level(1);
    for (const Case& c : cases) {
        // Set again in each pass, because a claim can move the stored time.
        svr.userOfflineEarnSvrData.lastSaveTimeStamp = c.stored;
        EXPECT_EQ(svr.GetOfflineMinuteAfterLimit12Hour(), c.minutes);
        std::optional<std::vector<ItemData>> resolved;
        auto list = svr.ReceiveOfflineEarn(resolved);
        // The capped rows give 720 * 7 = 5040 coins. A count that wrapped around would show here
        // or as a negative resource below.
        EXPECT_EQ(Find(list, 50001), c.minutes * 7) << c.stored;
        EXPECT_GE(Find(list, 52001), 0);
    }
    EXPECT_TRUE(log.Contains("offline sec error, offlineSec < 0 -3600"));
}

TEST_F(OfflineEarnSvrTest, QuickGrantsThroughTheDay) {
    Level(1);
    EXPECT_EQ(svr.GetTodayRemainQuickOfflineEarnTime(), 3);
    // The free use is worth 150 minutes, so 150 * 7 = 1050 coins and 150 * 3 = 450 of the
    // resource. It does not use up one of the three remaining uses, as the first ad below still
    // leaves 2.
    auto free = svr.ReceiveFreeQuickOfflineEarn();
    EXPECT_EQ(Find(free, 50001), 1050);
    EXPECT_EQ(Find(free, 52001), 450);
    EXPECT_FALSE(svr.GetIsHasFreeQuickOfflineEarn());
    EXPECT_TRUE(svr.ReceiveFreeQuickOfflineEarn().empty());
    // The expected text contains a full-width comma, which must match the logged message byte for
    // byte.
    EXPECT_EQ(log.Count(LogLevel::Warning, "ReceiveFreeQuickOfflineEarn error，today has receive"), 1);

    // Each ad use is worth 30 minutes more than the one before. After the last one the value stays
    // at 210 and does not grow further.
    const int minutes[] = {150, 180, 210};
    const int remain[] = {2, 1, 0};
    for (int i = 0; i < 3; ++i) {
        auto ad = svr.ReceiveAdQuickOfflineEarn();
        EXPECT_EQ(Find(ad, 50001), minutes[i] * 7);
        EXPECT_EQ(svr.GetTodayRemainQuickOfflineEarnTime(), remain[i]);
    }
    EXPECT_EQ(svr.GetQuickOfflineEarnMinute(), 210);
    EXPECT_EQ(svr.userOfflineEarnSvrData.lastSaveTimeStamp, kStart);  // quick grants leave the clock
}

TEST_F(OfflineEarnSvrTest, AdQuickUseIsSavedWithItsReward) {
    Level(1);
    struct Row { int minutes, remainAfterRestart; };
    const Row rows[] = {{150, 2}, {180, 1}, {210, 0}};
    for (const Row& r : rows) {
        // Read again in each pass, since the totals keep growing from one grant to the next.
        const int coinBefore = Own(50001);
        const int resBefore = Own(52001);
        auto ad = svr.ReceiveAdQuickOfflineEarn();
        EXPECT_EQ(Find(ad, 50001), r.minutes * 7);
        EXPECT_EQ(Find(ad, 52001), r.minutes * 3);
        // A restart straight after the grant: the reward and the use were saved together.
        Restart();
        // Sets the level again after the reload, so that the next pass surely uses the rates of 7
        // and 3.
        Level(1);
        EXPECT_EQ(svr.GetTodayRemainQuickOfflineEarnTime(), r.remainAfterRestart) << r.minutes;
        EXPECT_EQ(Own(50001), coinBefore + r.minutes * 7) << r.minutes;
        EXPECT_EQ(Own(52001), resBefore + r.minutes * 3) << r.minutes;
    }
}

TEST_F(OfflineEarnSvrTest, OfflineEarnChestUsesTheRealRate) {
    AddConfig("Config/chest_config/55009", R"({"id":55009,"chestType":3,"isAuto":0,"reward":"50001,2,10000,0"})");
    Level(10);
    auto chest = ChestConfigMgr::instance().GetChestConfigById(55009);
    ASSERT_TRUE(chest);
    auto items = chest->OpenChest(svr.GetOfflineEarnRate());
    ASSERT_EQ(items.size(), 1u);
    // The 2 in the reward counts hours of the current coin rate, so level 10 gives 2 * 60 * 25 =
    // 3000 coins.
    EXPECT_EQ(items[0].num, 2 * 60 * 25);
}

TEST_F(OfflineEarnSvrTest, AutoResolveTurnsTheGainedNPiecesIntoTheirRefund) {
    // The offline chest also gives one N weapon per opening.
    AddConfig("Config/chest_config/51002",
              R"({"id":51002,"chestType":1,"isAuto":1,"reward":"20002,1,10000,0|53001,1,10000,0"})");
    struct Row { bool autoResolve; };
    const Row rows[] = {{true}, {false}};
    // Elapse counts from kStart, so the offset has to add up: 2700 seconds, then 5400. As the
    // first claim moved the stored time, each pass is paid for exactly 45 minutes.
    int64_t at = 0;
    for (const Row& r : rows) {
        EqSvr::instance().userEqData.isAutoResolveNEq = r.autoResolve;
        Level(1);
        at += 45 * 60;
        Elapse(at);
        const size_t piecesBefore = ItemSvr::instance().ListOwnEqItemData().size();
        const int coinBefore = Own(50001);
        // A diamond entry that no reward here contains serves as a mark: if it is still there
        // afterwards, the argument was left alone.
        std::optional<std::vector<ItemData>> resolved = std::vector<ItemData>{ItemData::InsDiamondItemData(1)};

        auto list = svr.ReceiveOfflineEarn(resolved);

        EXPECT_EQ(Find(list, 20002), 1) << r.autoResolve;  // the list shows what was gained
        ASSERT_TRUE(resolved.has_value()) << r.autoResolve;
        const size_t piecesAfter = ItemSvr::instance().ListOwnEqItemData().size();
        if (r.autoResolve) {
            // The refund of the one N piece is 50 coins and 10 of item 52002. It replaces the
            // content of the argument, so the diamond mark is gone.
            EXPECT_EQ(Find(*resolved, 50001), 50);
            EXPECT_EQ(Find(*resolved, 52002), 10);
            EXPECT_EQ(Find(*resolved, 50002), 0);
            EXPECT_EQ(piecesAfter, piecesBefore);
            // 315 coins for the 45 minutes and 50 from the refund are both credited.
            EXPECT_EQ(Own(50001), coinBefore + 315 + 50);
        } else {
            EXPECT_EQ(Find(*resolved, 50002), 1);  // left as passed
            EXPECT_EQ(piecesAfter, piecesBefore + 1);
            EXPECT_EQ(Own(50001), coinBefore + 315);
        }
    }
}

// Completes the three outcomes for the argument: untouched when auto-resolve is off, replaced by
// the refund when pieces were resolved, and emptied when it is on but found none.
TEST_F(OfflineEarnSvrTest, AutoResolveWithNoNPieceLeavesNothing) {
    EqSvr::instance().userEqData.isAutoResolveNEq = true;
    Level(1);
    Elapse(45 * 60);
    std::optional<std::vector<ItemData>> resolved = std::vector<ItemData>{ItemData::InsDiamondItemData(1)};
    auto list = svr.ReceiveOfflineEarn(resolved);
    EXPECT_EQ(Find(list, 53001), 1);
    EXPECT_FALSE(resolved.has_value());  // the resolve found nothing to do
    EXPECT_EQ(Own(53001), 1);
}

}  // namespace
}  // namespace game::test
