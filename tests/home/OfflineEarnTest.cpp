// The offline earnings window, opened by a press on the idle battle's coin pile: collected at
// once, the time away counting on, and what accepting does.
#include <memory>
#include <optional>
#include <string>

#include "../stage/StageFixture.h"
#include "battle/GameEffectMgr.h"
#include "data/config/GameConfig.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/OfflineEarnSvr.h"
#include "foundation/ItemIdEnum.h"
#include "framework/WindowMgr.h"
#include "home/battle/MainPageBattleCoinPile.h"
#include "home/common/CommonGetItemDataPage.h"
#include "home/main/OfflineEarnWindow.h"
#include "platform/core/WallClock.h"

namespace game::test {
namespace {

// Fixes the clock, back-dates the last collection and drives the real home scene with clicks, then
// reads the window's texts, the owned items and the recorded flights. HomeAway has to come before
// Open, because the pile and its window work from the saved time stamp. Opening already changes
// the account, so the tests read expected totals and rates from OfflineEarnSvr before it. The
// first test needs no window and checks the formatting by itself.
constexpr int64_t kNowMs = 1777636800000;  // 2026-05-01 12:00 UTC
constexpr const char* kPile = "MainPageBattle/coinPileCanvas/coinPile/btn";
constexpr const char* kWindow = "MainMgr/WindowMgr/layer1/OfflineEarnWindow/";

class OfflineEarn : public StageFixture {
protected:
    void SetUp() override {
        // The clock is fixed after the base set-up but before the game starts, so start-up and the
        // first home entry already run at kNowMs. TearDown undoes this in reverse order.
        StageFixture::SetUp();
        clock_.emplace(kNowMs);
        StartAndGoHome();
    }
    void TearDown() override {
        clock_.reset();
        StageFixture::TearDown();
    }
    // Home at 1-3 with `seconds` away since the last collection.
    void HomeAway(int64_t seconds) {
        LevelSvr::instance().userLevelData.curChapter = 1;
        LevelSvr::instance().userLevelData.curLevel = 3;
        // The stamp is in seconds while kNowMs is in milliseconds. For 3:07:45 away it is
        // 1777636800 - 11265 = 1777625535.
        OfflineEarnSvr::instance().userOfflineEarnSvrData.lastSaveTimeStamp = kNowMs / 1000 - seconds;
        MainMgr::instance->GoHome(nullptr);
        // The switch must be seen to begin first: the old scene is also called Home, so the second
        // wait alone could pass before the new entry had started.
        ASSERT_TRUE(host.RunUntil([] { return MainMgr::instance->IsSwitchingScene(); }, 60));
        ASSERT_TRUE(host.RunUntil([] { return Scene() == "Home" && !MainMgr::instance->IsSwitchingScene(); }, 600));
    }
    OfflineEarnWindow* Open() {
        if (!host.Click(kPile)) return nullptr;
        // A single step, so the first test still reads the unchanged 03:07:45 afterwards.
        host.Step();
        // kWindow ends in a slash for appending child names; the window's own path is the same
        // text without it.
        platform::GameObject* go = host.GetEngine().FindByPath(std::string(kWindow).substr(0, std::string(kWindow).size() - 1));
        return go ? go->GetComponent<OfflineEarnWindow>() : nullptr;
    }
    static int Owned(int id) { return ItemSvr::instance().GetOwnItemNumById(id); }

    std::optional<platform::WallClockOverride> clock_;
};

TEST_F(OfflineEarn, TheTimeAwayIsShownAsHoursMinutesSecondsAndCappedPastTwelveHours) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // The cut comes at thirteen hours, not twelve: 46799 s still reads 12:59:59, while 46800 s
    // falls back to 12:00:00.
    const Case cases[] = {{3 * 3600 + 7 * 60 + 45, "03:07:45"}, {12 * 3600 + 30 * 60, "12:30:00"}, {12 * 3600 + 59 * 60 + 59, "12:59:59"},
                          {13 * 3600, "12:00:00"},           {20 * 3600, "12:00:00"},           {59, "00:00:59"}};
    for (const Case& c : cases) EXPECT_EQ(OfflineEarnWindow::FormatOfflineTime(c.seconds), c.text) << c.seconds;
}

TEST_F(OfflineEarn, APressOnThePileCollectsAtOnceAndAcceptingFliesAndResetsThePile) {
    HomeAway(3 * 3600 + 7 * 60 + 45);
    OfflineEarnSvr& svr = OfflineEarnSvr::instance();
    // Read before the window opens, since opening grants these amounts and leaves nothing to
    // compare with.
    const int coinTotal = svr.GetOfflineTotalGetCoin(), oreTotal = svr.GetOfflineTotalGetEnhanceRes();
    // Whole minutes count: 3 * 60 + 7 = 187, and the 45 s left over are dropped.
    ASSERT_EQ(svr.GetOfflineMinute(), 187);
    const int coins = Owned(ItemIdEnum::Coin);
    ASSERT_TRUE(MainPageBattleCoinPile::instance->GetGameObject()->ActiveSelf());

    OfflineEarnWindow* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->offlineTimeText->text, "03:07:45");
    EXPECT_EQ(w->getCoinText->text, std::to_string(coinTotal));
    EXPECT_EQ(w->getEnhanceText->text, std::to_string(oreTotal));
    EXPECT_EQ(w->acceptBtnText->text, "领 取");
    // The accept button has not been pressed yet, so this increase comes from opening alone.
    EXPECT_EQ(Owned(ItemIdEnum::Coin), coins + coinTotal) << "granted when the window opened";
    EXPECT_FALSE(w->noGetResText->ActiveSelf());
    // Slightly more than one second, enough to pass one tick and too short for a second.
    host.RunSeconds(1.05);
    EXPECT_EQ(w->offlineTimeText->text, "03:07:46") << "counting on";

    // Emptied right before the press, so the two records counted below belong to accepting.
    GameEffectMgr::instance->flightRecords.clear();
    ASSERT_TRUE(host.Click(std::string(kWindow) + "body/acceptBtn"));
    EXPECT_EQ(GameEffectMgr::instance->flightRecords.size(), 2u) << "coins and ore to the home page";
    EXPECT_FALSE(MainPageBattleCoinPile::instance->GetGameObject()->ActiveSelf()) << "nothing left to collect";
    host.RunSeconds(0.5);
    EXPECT_FALSE(host.GetEngine().FindByPath("MainMgr/WindowMgr/layer1/OfflineEarnWindow"));
}

TEST_F(OfflineEarn, AwayTwentyHoursPaysTwelveAndAWindowOpenedAgainShowsTheRates) {
    HomeAway(20 * 3600);
    OfflineEarnSvr& svr = OfflineEarnSvr::instance();
    const int perMinute = svr.GetOfflineEachMinuteGetCoin();
    OfflineEarnWindow* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->offlineTimeText->text, "12:00:00");
    // The limit replaces the time away: 20 hours would be 1200 minutes, but the product stops at
    // maxOfflineHour * 60.
    EXPECT_EQ(w->getCoinText->text, std::to_string(perMinute * GameConfig::maxOfflineHour * 60));
    // The close button, once the window has opened: nothing more (the earnings were granted on
    // opening).
    host.RunSeconds(0.4);
    ASSERT_TRUE(host.Click(std::string(kWindow) + "body/closeBtn"));
    host.RunSeconds(0.5);

    // Opened again at once (the pile is hidden now, so as its window would be opened).
    auto* again = WindowMgr::instance->Show<OfflineEarnWindow>(false);
    ASSERT_TRUE(again);
    // Fills the texts for a window that was not opened by the pile. The first opening has just
    // taken the earnings, so the rate per minute stands where the total was.
    again->UpdateData();
    EXPECT_EQ(again->getCoinText->text, std::to_string(perMinute) + "/min");
    EXPECT_EQ(again->acceptBtnText->text, "确 定");
    EXPECT_TRUE(again->noGetResText->ActiveSelf());
    GameEffectMgr::instance->flightRecords.clear();
    host.RunSeconds(0.4);
    ASSERT_TRUE(host.Click(std::string(kWindow) + "body/acceptBtn"));
    EXPECT_TRUE(GameEffectMgr::instance->flightRecords.empty()) << "nothing collected: no flight";
}

}  // namespace
}  // namespace game::test
