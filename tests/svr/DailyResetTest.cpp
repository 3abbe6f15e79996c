// The daily reset of the four allowances, as a table and through the services at start-up.
#include "SvrTestSupport.h"
#include "data/svr/BattleSvr.h"
#include "data/svr/DailyReset.h"
#include "data/svr/EntrustSvr.h"
#include "data/svr/OfflineEarnSvr.h"
#include "data/svr/ShopSvr.h"

namespace game::test {
namespace {

// Checks when daily allowances come back, first as arithmetic on day-of-year numbers, then through
// four services at start-up. The table calls DailyReset::IsDue directly. The fixture saves records
// with spent allowances and a chosen last reset day, each test sets the clock, and a launch reads
// the files back and reports which services reset. The clock has to be set before the launch,
// because the resets are decided during start-up.
struct ResetCase {
    const char* name;
    int lastDay;
    int today;
    int hour;
    int fromHour;
    bool due;
};

// The same day is never due, the next day is due from fromHour on, and a gap of two days or more
// is due at any hour. Days are numbered within the year, so 365 to 1 is one day and 364 to 1 is
// two. A lastDay of 0 is a new record: day 1 is its next day and day 70 is far past it.
TEST(DailyResetRule, Table) {
    const ResetCase cases[] = {
        {"next day before the hour", 100, 101, 7, 8, false},
        {"next day at the hour", 100, 101, 8, 8, true},
        {"next day late", 100, 101, 23, 8, true},
        {"next day at 7 from 7", 100, 101, 7, 7, true},
        {"next day at 6 from 7", 100, 101, 6, 7, false},
        {"two days later at midnight", 100, 102, 0, 8, true},
        {"much later", 100, 250, 3, 8, true},
        {"same day", 100, 100, 23, 8, false},
        {"same day early", 100, 100, 0, 7, false},
        {"new year's day before the hour", 365, 1, 7, 8, false},
        {"new year's day at the hour", 365, 1, 8, 8, true},
        {"second of January", 365, 2, 0, 8, true},
        {"reset on the 30th, new year's day", 364, 1, 0, 8, true},
        {"new record, first day before the hour", 0, 1, 7, 8, false},
        {"new record, first day at the hour", 0, 1, 8, 8, true},
        {"new record, later in the year", 0, 70, 2, 8, true},
    };
    // IsDue takes fromHour before today, unlike the order in a row. The last argument is the
    // length of the year that lastDay belongs to.
    for (const auto& c : cases)
        EXPECT_EQ(DailyReset::IsDue(c.lastDay, c.fromHour, c.today, c.hour, 365), c.due) << c.name;
    // After a leap year, the last day is 366.
    EXPECT_FALSE(DailyReset::IsDue(366, 8, 1, 7, 366));
    EXPECT_TRUE(DailyReset::IsDue(366, 8, 1, 8, 366));
    // The gap is 1 + 366 - 365 = 2 days, so midnight is enough. With a year length of 365 it would
    // be one day, and hour 0 would be too early.
    EXPECT_TRUE(DailyReset::IsDue(365, 8, 1, 0, 366));  // 30 December of a leap year
}

class DailyResetTest : public SvrFixture {
protected:
    // Records whose allowances are used up, last reset on `lastDay`.
    void WriteUsedUpRecords(int lastDay) {
        // Every value written here differs from what a reset gives, so a reset shows: the flag
        // turns true and the count goes from 3 to 0.
        auto& offline = OfflineEarnSvr::instance().userOfflineEarnSvrData;
        offline.lastQuickOfflineEarnDate = lastDay;
        offline.todayHasFreeQuickOfflineEarnTime = false;
        offline.todayQuickOfflineEarnTime = 3;
        OfflineEarnSvr::instance().SaveLocalData();

        auto& battle = BattleSvr::instance().userBattleData;
        battle.lastRefreshDay = lastDay;
        battle.todayRemainNormalStageReviveTime = 0;
        BattleSvr::instance().SaveLocalData();

        auto& shop = ShopSvr::instance().userShopData;
        shop.lastRefreshDataDay = lastDay;
        shop.isGetLevelTwoDiamond = true;
        // True is the used-up state here, despite the name: a reset sets it to false.
        shop.isTodayHasFreeReceiveDiamondFromCat = true;
        shop.todayRemainWatchAdToGetDiamondItem = 0;
        shop.todayRemainWatchAdToOpenGoldChestTime = 0;
        shop.todayRemainWatchAdToRefreshSelectionTime = 0;
        // Not an allowance: Launch checks that the 9 survives, reset or not.
        shop.totalOpenGoldChestTime = 9;
        ShopSvr::instance().SaveLocalData();

        auto& entrust = EntrustSvr::instance().userEntrustData;
        entrust.lastResetRefreshEntrustTaskNumDay = lastDay;
        entrust.todayRemainAdRefreshEntrustTaskNum = 0;
        entrust.todayRemainFreeRefreshEntrustTaskNum = 0;
        EntrustSvr::instance().SaveLocalData();
    }

    struct Resets {
        bool offline, battle, shop, entrust;
    };
    // A flag is true only when all the checked allowances of that service are back at their full
    // values; one field left behind makes it false.
    Resets Launch() {
        Restart();
        auto& offline = OfflineEarnSvr::instance().userOfflineEarnSvrData;
        auto& battle = BattleSvr::instance().userBattleData;
        auto& shop = ShopSvr::instance().userShopData;
        auto& entrust = EntrustSvr::instance().userEntrustData;
        EXPECT_EQ(shop.totalOpenGoldChestTime, 9);  // only the allowances change
        Resets r{};
        r.offline = offline.todayHasFreeQuickOfflineEarnTime && offline.todayQuickOfflineEarnTime == 0;
        r.battle = battle.todayRemainNormalStageReviveTime == 5;
        r.shop = !shop.isGetLevelTwoDiamond && !shop.isTodayHasFreeReceiveDiamondFromCat &&
                 shop.todayRemainWatchAdToGetDiamondItem == 3 && shop.todayRemainWatchAdToOpenGoldChestTime == 3 &&
                 shop.todayRemainWatchAdToRefreshSelectionTime == 3;
        r.entrust = entrust.todayRemainAdRefreshEntrustTaskNum == 3 && entrust.todayRemainFreeRefreshEntrustTaskNum == 2;
        return r;
    }
};

TEST_F(DailyResetTest, NextDayBeforeEightOnlyTheQuickOfflineAllowance) {
    // 10 March 2024 is day 70.
    WriteUsedUpRecords(69);
    // 7:30 lies between the two limits: the quick offline allowance returns from 7, the other
    // three from 8.
    SetNow(UtcMs(2024, 3, 10, 7, 30));
    Resets r = Launch();
    EXPECT_TRUE(r.offline);
    EXPECT_FALSE(r.battle);
    EXPECT_FALSE(r.shop);
    EXPECT_FALSE(r.entrust);
    EXPECT_EQ(OfflineEarnSvr::instance().userOfflineEarnSvrData.lastQuickOfflineEarnDate, 70);
    // The day moves only together with a reset. Battle stays at 69, so its reset is still due from
    // 8 o'clock.
    EXPECT_EQ(BattleSvr::instance().userBattleData.lastRefreshDay, 69);
}

TEST_F(DailyResetTest, NextDayFromEightAllFour) {
    WriteUsedUpRecords(69);
    // Exactly 8:00, the first minute that counts.
    SetNow(UtcMs(2024, 3, 10, 8, 0));
    Resets r = Launch();
    EXPECT_TRUE(r.offline && r.battle && r.shop && r.entrust);
    EXPECT_EQ(BattleSvr::instance().userBattleData.lastRefreshDay, 70);
    EXPECT_EQ(ShopSvr::instance().userShopData.lastRefreshDataDay, 70);
    EXPECT_EQ(EntrustSvr::instance().userEntrustData.lastResetRefreshEntrustTaskNumDay, 70);
}

TEST_F(DailyResetTest, TwoDaysLaterAtAnyHour) {
    WriteUsedUpRecords(68);
    // Day 68 to day 70 is a gap of two, so five past midnight is enough for all four.
    SetNow(UtcMs(2024, 3, 10, 0, 5));
    Resets r = Launch();
    EXPECT_TRUE(r.offline && r.battle && r.shop && r.entrust);
}

TEST_F(DailyResetTest, SecondLaunchOnTheSameDayResetsNothing) {
    WriteUsedUpRecords(70);
    SetNow(UtcMs(2024, 3, 10, 22, 0));
    Resets r = Launch();
    EXPECT_FALSE(r.offline || r.battle || r.shop || r.entrust);
}

TEST_F(DailyResetTest, AcrossTheNewYear) {
    // Reset on 31 December 2023 (day 365); the allowances must come back in January.
    WriteUsedUpRecords(365);
    SetNow(UtcMs(2024, 1, 1, 7, 30));
    Resets early = Launch();
    EXPECT_TRUE(early.offline);
    EXPECT_FALSE(early.battle || early.shop || early.entrust);

    // The records are written again because the launch before this one has already reset the
    // offline allowance.
    WriteUsedUpRecords(365);
    SetNow(UtcMs(2024, 1, 1, 8, 0));
    Resets r = Launch();
    EXPECT_TRUE(r.offline && r.battle && r.shop && r.entrust);
    EXPECT_EQ(BattleSvr::instance().userBattleData.lastRefreshDay, 1);

    WriteUsedUpRecords(365);
    // Day 365 to day 5 is a gap of five days, so one in the morning is late enough.
    SetNow(UtcMs(2024, 1, 5, 1, 0));
    r = Launch();
    EXPECT_TRUE(r.offline && r.battle && r.shop && r.entrust);
}

TEST_F(DailyResetTest, ResetsReachTheFilesAtStartUp) {
    WriteUsedUpRecords(69);
    SetNow(UtcMs(2024, 3, 10, 9, 0));
    Restart();
    // Read back without a save-all of our own: the one at the end of start-up wrote them.
    MainSvr::ResetAllForTests();
    // The services were just cleared, so the values checked below come from the battle file and
    // not from memory.
    BattleSvr::instance().LoadLocalData();
    EXPECT_EQ(BattleSvr::instance().userBattleData.lastRefreshDay, 70);
    EXPECT_EQ(BattleSvr::instance().userBattleData.todayRemainNormalStageReviveTime, 5);
}

}  // namespace
}  // namespace game::test
