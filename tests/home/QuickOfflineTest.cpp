// The quick offline earnings window from the main page's left button: the button table, the free
// and advert payments, and the flight 0.2 s after the items page closes.
#include <string>

#include "../stage/StageFixture.h"
#include "battle/GameEffectMgr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/OfflineEarnSvr.h"
#include "foundation/ItemIdEnum.h"
#include "framework/RewardAdBtnCdMgr.h"
#include "framework/WindowMgr.h"
#include "home/common/RewardAdCdBtn.h"
#include "home/main/QuickOfflineEarnWindow.h"
#include "home/main/ShopPageOpenGoldChestCongratulationPage.h"

namespace game::test {
namespace {

// Walks one player through a day's quick collections in a single test: one free, three by advert,
// then none. Each round opens the window from the main page, pays, waits for the window to give
// way to the items page and closes that page. The rounds build on each other through the counters
// in OfflineEarnSvr, so their order matters. Waits in host time separate the steps, because
// windows open, close and start flights with delays.
constexpr const char* kWindow = "MainMgr/WindowMgr/layer1/QuickOfflineEarnWindow/";

class QuickOffline : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        StartAndGoHome();
        LevelSvr::instance().userLevelData.curChapter = 2;
        LevelSvr::instance().userLevelData.curLevel = 1;
        // Home is entered a second time so that the page is built with stage 2-1 already set. The
        // wait for the switch to begin keeps the old Home from satisfying the second wait.
        MainMgr::instance->GoHome(nullptr);
        ASSERT_TRUE(host.RunUntil([] { return MainMgr::instance->IsSwitchingScene(); }, 60));
        ASSERT_TRUE(host.RunUntil([] { return Scene() == "Home" && !MainMgr::instance->IsSwitchingScene(); }, 600));
    }
    // Gives null when the button cannot be clicked or no window is found after the wait. The
    // pointer lasts only as long as that window, so each round calls this again.
    QuickOfflineEarnWindow* Open() {
        if (!host.Click("HomeUi/MainPage/quickOfflineEarnBtn")) return nullptr;
        host.RunSeconds(0.4);
        return Layer()->GetComponentInChildren<QuickOfflineEarnWindow>();
    }
    static platform::GameObject* Layer() { return WindowMgr::instance->layer1->GetGameObject(); }
    static ShopPageOpenGoldChestCongratulationPage* Page() { return Layer()->GetComponentInChildren<ShopPageOpenGoldChestCongratulationPage>(); }
    // A missing component counts as not shown, and so does one whose parent is hidden.
    static bool Shown(platform::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
    // Each comparison adds 0 or 1, so the sum is the number of matching records since the list was
    // last cleared.
    static int Flights(const char* kind) {
        int n = 0;
        for (const auto& r : GameEffectMgr::instance->flightRecords) n += r.kind == kind;
        return n;
    }
};

TEST_F(QuickOffline, TheFreePaymentFirstThenThreeAdvertsThenNothing) {
    OfflineEarnSvr& svr = OfflineEarnSvr::instance();
    QuickOfflineEarnWindow* w = Open();
    ASSERT_TRUE(w);
    EXPECT_TRUE(Shown(w->freeQuickOfflineEarnBtn.Get()));
    EXPECT_FALSE(Shown(w->rewardAdCdBtn.Get()));
    EXPECT_FALSE(Shown(w->remainTimeText.Get()));
    EXPECT_EQ(w->offlineTipsText->text, "立即获得150分钟的挂机收益");
    EXPECT_EQ(w->recoverTimeText->text, "每日07:00重置次数");

    // Free: granted, the window closes, the items page shows; its close flies 0.2 s later.
    const int coins = ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::Coin);
    ASSERT_TRUE(host.Click(std::string(kWindow) + "body/freeQuickOfflineEarnBtn"));
    // Checked with no step after the click, so the payment does not wait for the items page or the
    // flight.
    EXPECT_GT(ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::Coin), coins);
    EXPECT_FALSE(svr.GetIsHasFreeQuickOfflineEarn());
    host.RunSeconds(0.5);
    EXPECT_FALSE(Layer()->GetComponentInChildren<QuickOfflineEarnWindow>());
    ASSERT_TRUE(Page());
    // Cleared while the items page is still open, so that what is counted next comes from closing
    // it.
    GameEffectMgr::instance->flightRecords.clear();
    ASSERT_TRUE(host.Click("MainMgr/WindowMgr/layer1/ShopPageOpenGoldChestCongratulationPage/fullScreenBtn"));
    // The two waits bracket the 0.2 s delay: nothing at 0.1 s, at least one flight by 0.3 s.
    host.RunSeconds(0.1);
    EXPECT_EQ(Flights("DiffRes"), 0);
    host.RunSeconds(0.2);
    EXPECT_GE(Flights("DiffRes"), 1) << "coins and ore to the top bar";
    // Lets the flight run on before the next round presses the button again.
    host.RunSeconds(1);

    // Then the advert button with its label and three uses; each advert pays and closes.
    for (int used = 0; used < 3; ++used) {
        SCOPED_TRACE(used);
        RewardAdBtnCdMgr::instance->dict.clear();  // the 30 s cooldown of the last advert, skipped
        w = Open();
        ASSERT_TRUE(w);
        EXPECT_FALSE(Shown(w->freeQuickOfflineEarnBtn.Get()));
        ASSERT_TRUE(Shown(w->rewardAdCdBtn.Get()));
        EXPECT_EQ(w->rewardAdCdBtn->text->text, "领 取");
        // Runs 3, 2, 1, as the text is read before the round's advert is used.
        EXPECT_EQ(w->remainTimeText->text, "今日剩余次数：" + std::to_string(3 - used));
        // The first advert pays the same 150 minutes as the free collection, and each later one 30
        // more: 150, 180, 210.
        EXPECT_EQ(w->offlineTipsText->text, "立即获得" + std::to_string(used == 0 ? 150 : used == 1 ? 180 : 210) + "分钟的挂机收益");
        ASSERT_TRUE(host.Click(std::string(kWindow) + "body/rewardAdCdBtn/btn"));
        host.RunSeconds(4);  // the mock advert's 3 s and its fade
        EXPECT_FALSE(Layer()->GetComponentInChildren<QuickOfflineEarnWindow>());
        ASSERT_TRUE(Page());
        ASSERT_TRUE(host.Click("MainMgr/WindowMgr/layer1/ShopPageOpenGoldChestCongratulationPage/fullScreenBtn"));
        // Longer than the flight's delay, so it starts within this round and not during the next
        // opening.
        host.RunSeconds(1);
    }
    // The main page button still opens the window when all uses are gone; the window then offers
    // neither way to pay and no remaining count.
    w = Open();
    ASSERT_TRUE(w);
    EXPECT_FALSE(Shown(w->freeQuickOfflineEarnBtn.Get()));
    EXPECT_FALSE(Shown(w->rewardAdCdBtn.Get()));
    EXPECT_FALSE(Shown(w->remainTimeText.Get()));
}

}  // namespace
}  // namespace game::test
