// The shop tab, pressed from the home page's bottom bar: a new page per show, the cat's four
// looks and its gifts, the daily selections' refresh button, countdown, buying.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../stage/StageFixture.h"
#include "battle/GameEffectMgr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/ShopSvr.h"
#include "foundation/DateUtil.h"
#include "foundation/ItemIdEnum.h"
#include "framework/RewardAdBtnCdMgr.h"
#include "framework/WindowMgr.h"
#include "home/common/CommonUiItem.h"
#include "home/common/GameToast.h"
#include "home/common/ItemCellNoEqBg.h"
#include "home/main/CatReceiveDiamondWindow.h"
#include "home/main/ShopCatModule.h"
#include "home/main/ShopPage.h"
#include "home/main/ShopPageOpenGoldChestCongratulationPage.h"
#include "home/main/ShopSelectionItem.h"
#include "home/main/ShopSelectionModule.h"
#include "platform/bridge/RecordingJavaBridge.h"
#include "platform/core/WallClock.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"

namespace game::test {
namespace {

// Presses and lookups go by scene path, so a node renamed or moved in the hierarchy breaks these
// tests at run time and not at compile time.
constexpr const char* kShopTab = "HomeUi/bottomBar/bottomBtn4";
constexpr const char* kMainTab = "HomeUi/bottomBar/bottomBtn2";
constexpr const char* kPage = "HomeUi/ShopPageContainer/ShopPage";
// This prefix and the next end in a slash, so a child's name can be appended directly. They are
// also passed to Find as they are, to reach the module itself.
const std::string kCat = std::string(kPage) + "/catModule/";
const std::string kSel = std::string(kPage) + "/selectionModule/";
// The gift window and the items page hang under the window manager's layer, not under the shop
// page, so they are looked up apart from it.
constexpr const char* kWindow = "MainMgr/WindowMgr/layer1/CatReceiveDiamondWindow";
constexpr const char* kItemsPage = "MainMgr/WindowMgr/layer1/ShopPageOpenGoldChestCongratulationPage";

// Runs the real game up to its home page, writes the shop's state straight into the services, then
// presses buttons and reads the scene nodes. Two clocks are in play: the host's steps drive
// routines and animations, while `now` is the wall clock and moves only when a test changes it. A
// countdown needs both, `now` for the time left and the host for the tick that redraws it.
class Shop : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // Set before the game starts, so startup already sees the fixed time. The lambda reads
        // `now` at each call, which lets a test move time by adding to it.
        clock_.emplace([this] { return now; });
        StartAndGoHome();
        // The shop opens after 1-12.
        LevelSvr::instance().userLevelData.curChapter = 2;
        LevelSvr::instance().userLevelData.curLevel = 3;
        // Going home a second time rebuilds the home scene with the progress set above; the first
        // one was built before it.
        MainMgr::instance->GoHome(nullptr);
        // The scene is already "Home" at this point, so the next wait alone could succeed before
        // the switch has even begun. This one makes sure that it has started.
        ASSERT_TRUE(host.RunUntil([] { return MainMgr::instance->IsSwitchingScene(); }, 60));
        ASSERT_TRUE(host.RunUntil([] { return Scene() == "Home" && !MainMgr::instance->IsSwitchingScene(); }, 600));
        // An advert cooldown left by an earlier test would change the look of the refresh button.
        if (RewardAdBtnCdMgr::instance) RewardAdBtnCdMgr::instance->dict.clear();
    }
    void TearDown() override {
        if (RewardAdBtnCdMgr::instance) RewardAdBtnCdMgr::instance->dict.clear();
        StageFixture::TearDown();
        // Dropped last, so whatever the base teardown runs still reads the fixed time and not the
        // real clock.
        clock_.reset();
    }

    platform::GameObject* Find(const std::string& path) { return host.GetEngine().FindByPath(path); }
    // True only for a node that exists, is not being destroyed and is active along with all its
    // parents. A wrong path gives false just like a hidden node, so a negative check is worth most
    // beside a positive one on the same name.
    bool Shown(const std::string& path) {
        platform::GameObject* go = Find(path);
        return go && !go->IsDestroying() && go->ActiveInHierarchy();
    }
    // Returns null for a missing node, one already being destroyed, or one without the component,
    // so a closed window reads as null even before its object is gone.
    template <class T>
    T* Live(const std::string& path) {
        platform::GameObject* go = Find(path);
        return go && !go->IsDestroying() ? go->GetComponent<T>() : nullptr;
    }
    // The step after the press lets the new page be built before it is looked up. Null means that
    // the tab could not be pressed or that no page came.
    ShopPage* OpenShop() {
        if (!host.Click(kShopTab)) return nullptr;
        host.Step();
        return Live<ShopPage>(kPage);
    }
    // Leaves the tab and comes back: a new page from the current state.
    ShopPage* ReopenShop() {
        if (!host.Click(kMainTab)) return nullptr;
        host.Step();
        return OpenShop();
    }
    CatReceiveDiamondWindow* Window() { return Live<CatReceiveDiamondWindow>(kWindow); }
    // Looks for the exact text among the toasts still alive under the layer, so it has to be asked
    // soon after the press that raises one.
    bool Toasted(const std::string& text) {
        for (GameToast* t : WindowMgr::instance->layer1->GetGameObject()->GetComponentsInChildren<GameToast>())
            if (t->contextText && t->contextText->text == text) return true;
        return false;
    }
    // Reads a service's file back from the test's storage folder. A byte order mark at the front
    // is cut off, and text that does not parse gives a discarded value instead of an exception.
    nlohmann::json SavedFile(const std::string& name) const {
        std::ifstream in(std::filesystem::path(storage) / "Storage" / "svr" / name);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        return nlohmann::json::parse(text, nullptr, false);
    }
    static int Owned(int id) { return ItemSvr::instance().GetOwnItemNumById(id); }
    // Writes the count straight into the item's record, so no reward or payment code runs.
    static void SetOwned(int id, int num) { ItemSvr::instance().GetUserItemByIdSafe(id, QualityEnum::None)->num = num; }
    // The records pile up over the test, so callers compare the count with one taken earlier.
    // Flights of other kinds are left out.
    static int Flights() {
        int n = 0;
        for (const auto& r : GameEffectMgr::instance->flightRecords) n += r.kind == "FlyManyRes";
        return n;
    }
    void SetCat(bool free, int adsLeft, int cdSec) {
        UserShopData& d = ShopSvr::instance().userShopData;
        // The stored flag is true once the gift has been taken, the opposite of `free`.
        d.isTodayHasFreeReceiveDiamondFromCat = !free;
        d.todayRemainWatchAdToGetDiamondItem = adsLeft;
        // The end of the cooldown is kept in seconds while `now` is in milliseconds: with the
        // starting clock, 200 gives 1777636800 + 200 = 1777637000. A `cdSec` of 0 ends at this
        // very second, which means no cooldown.
        d.catCdUnitlTime = now / 1000 + cdSec;
    }
    // The advert page counts 3 s and fades for 0.5 s before it reports.
    void WatchAdvert() { host.RunSeconds(3.7); }

    int64_t now = 1777636800000;  // 2026-05-01 12:00 UTC
    // Optional because the override must start and end at chosen points of SetUp and TearDown and
    // not with the fixture object.
    std::optional<platform::WallClockOverride> clock_;
};

// ---- the tab -------------------------------------------------------------------------

TEST_F(Shop, EveryShowBuildsANewPageAndHidingDestroysIt) {
    // Records the calls to the Java side for this test only, so the analytics event sent on
    // opening the tab can be counted.
    auto bridge = std::make_shared<platform::RecordingJavaBridge>();
    platform::JavaBridgeOverride useBridge{bridge};
    ShopPage* first = OpenShop();
    ASSERT_TRUE(first);
    // This reference turns false when the object is destroyed, which a plain pointer could not
    // show.
    platform::Ref<platform::GameObject> firstGo(first->GetGameObject());
    EXPECT_TRUE(Shown(kCat + "freeBtn"));
    EXPECT_TRUE(Shown(std::string(kPage) + "/eqChestModule/silverChest/openSilverChestBtn"));
    EXPECT_TRUE(Shown(kSel + "selectionItem2/canvasGroup/buyBtn"));
    int opens = 0;
    // Other events may be reported on the way, so only calls whose first argument names the shop
    // press are counted.
    for (const auto& c : bridge->CallsTo("com.example.umeng.UMengMgr", "reportEvent")) opens += c.args.at(0) == "Normal_ClickShop";
    EXPECT_EQ(opens, 1);

    ASSERT_TRUE(host.Click(kMainTab));
    host.Step();
    EXPECT_FALSE(firstGo) << "hiding the tab destroys its page";
    EXPECT_FALSE(Find("HomeUi/ShopPageContainer")->ActiveSelf());

    // The page reads the service anew: the free gift taken meanwhile shows as the advert offer.
    ShopSvr::instance().userShopData.isTodayHasFreeReceiveDiamondFromCat = true;
    ShopPage* second = OpenShop();
    ASSERT_TRUE(second);
    // The old address is only compared and never followed, as its object is gone by now.
    EXPECT_NE(second->GetGameObject(), firstGo.RawUnchecked());
    EXPECT_TRUE(Shown(kCat + "adBtn"));
    EXPECT_FALSE(Shown(kCat + "freeBtn"));
    // A single child shows that the first page did not stay behind under the new one.
    EXPECT_EQ(Find("HomeUi/ShopPageContainer")->GetTransform()->ChildCount(), 1);
}

TEST_F(Shop, LeavingTheTabWhileTheCountdownsRunEndsThem) {
    // Starts the cat's countdown at 5 seconds; the next line starts the refresh button's at 30, so
    // both modules have a routine running when the page goes.
    SetCat(false, 2, 5);
    RewardAdBtnCdMgr::instance->WatchRewardAd(AdBtnPosEnum::ShopSelectionsRefresh, 30);
    ASSERT_TRUE(OpenShop());
    // A little over one second, so the routines have ticked at least once before the page is
    // closed.
    host.RunSeconds(1.05);
    ASSERT_TRUE(host.Click(kMainTab));
    // Forty seconds is past the end of both countdowns. A routine still alive would find its time
    // up in the wait below and try to redraw its destroyed module.
    now += 40'000;
    host.RunSeconds(3);  // nothing left to tick: no step reaches a destroyed module
    EXPECT_FALSE(Find(kPage));
}

// ---- the cat -------------------------------------------------------------------------

// First matching row wins; during the cooldown the offer buttons keep the template's looks
// (the free button, as for a new player).
TEST_F(Shop, TheCatShowsOneOfItsFourLooks) {
    struct Case {
        bool free;
        int adsLeft, cdSec;
        const char* button;  // the one offer button on show
        bool bubble, time, runOut;
    };
    // The pairs differ only in the cooldown, which shows the order of the rules: a free gift wins
    // over a running cooldown, and so does having no adverts left. Only with adverts left does the
    // cooldown show, as in the fourth case.
    const Case cases[] = {
        {true, 3, 0, "freeBtn", true, false, false},   {true, 3, 200, "freeBtn", true, false, false},
        {false, 2, 0, "adBtn", true, false, false},    {false, 2, 200, "freeBtn", false, true, false},
        {false, 0, 0, "noAdBtn", false, false, true},  {false, 0, 200, "noAdBtn", false, false, true},
    };
    for (const Case& c : cases) {
        SetCat(c.free, c.adsLeft, c.cdSec);
        // The looks are read when a page is built, so each case needs a new page after its state
        // is set.
        ASSERT_TRUE(ReopenShop());
        // Joins the names of all buttons on show, so two at once give "freeBtn,adBtn" and fail
        // against the single expected name.
        std::string shown;
        for (const char* b : {"freeBtn", "adBtn", "noAdBtn"})
            if (Shown(kCat + b)) shown += shown.empty() ? b : std::string(",") + b;
        const std::string what = std::to_string(c.free) + "/" + std::to_string(c.adsLeft) + "/" + std::to_string(c.cdSec);
        EXPECT_EQ(shown, c.button) << what;
        EXPECT_EQ(Shown(kCat + "catWordGameObj"), c.bubble) << what;
        EXPECT_EQ(Shown(kCat + "coinPipeGameObj"), c.bubble) << what;
        EXPECT_EQ(Shown(kCat + "flashStarContainer"), c.bubble) << what;
        EXPECT_EQ(Shown(kCat + "time"), c.time) << what;
        EXPECT_EQ(Shown(kCat + "runOutOfRewardTime"), c.runOut) << what;
        if (c.time) {
            // 200 seconds are 3 minutes and 20 seconds.
            EXPECT_EQ(Find(kCat + "time/timeText")->GetComponent<platform::Text>()->text, "00:03:20") << what;
        }
    }
}

TEST_F(Shop, TheCatCooldownCountsDownAndTurnsIntoTheAdvertOfferAtZero) {
    SetCat(false, 2, 3);
    ASSERT_TRUE(OpenShop());
    auto* text = Find(kCat + "time/timeText")->GetComponent<platform::Text>();
    EXPECT_EQ(text->text, "00:00:03");
    // One second passes on the wall clock, and the slightly longer run lets the routine tick and
    // read it.
    now += 1'000;
    host.RunSeconds(1.05);
    EXPECT_EQ(text->text, "00:00:02");
    EXPECT_TRUE(Shown(kCat + "time"));
    // Together with the first second this uses up all three, so the next tick finds nothing left
    // and has to swap the timer for the offer.
    now += 2'000;
    host.RunSeconds(1.05);
    EXPECT_FALSE(Shown(kCat + "time"));
    EXPECT_TRUE(Shown(kCat + "adBtn"));
    EXPECT_TRUE(Shown(kCat + "catWordGameObj"));
    EXPECT_TRUE(Shown(kCat + "flashStarContainer"));
    EXPECT_FALSE(Find(kCat)->GetComponent<ShopCatModule>()->cdRoutine) << "the routine stopped";
}

TEST_F(Shop, TheFreeGiftIsGrantedAtOnceAndItsFlightStartsAFifthOfASecondLater) {
    SetCat(true, 3, 0);
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(host.Click(kCat + "freeBtn"));
    // Gives the window time to open before its texts are read and its button is pressed.
    host.RunSeconds(0.4);
    CatReceiveDiamondWindow* w = Window();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->diamondNumText->text, "25");
    EXPECT_EQ(w->wordText->text, "这些是我珍藏的钻石，看在你救了我的份上，就送给你吧");
    EXPECT_FALSE(w->refuseBtn->GetGameObject()->ActiveSelf());
    // With the refuse button hidden, the accept button stands in the middle.
    EXPECT_EQ(w->acceptBtn->GetGameObject()->GetRectTransform()->AnchoredPosition().x, 0.0f);
    const int diamonds = Owned(ItemIdEnum::Diamond), flights = Flights();

    ASSERT_TRUE(host.Click(std::string(kWindow) + "/body/acceptBtn"));
    // Checked with no step after the press, so the grant cannot depend on the flight or on the
    // window closing.
    EXPECT_EQ(Owned(ItemIdEnum::Diamond), diamonds + 25);
    EXPECT_FALSE(ShopSvr::instance().GetIsCatFree());
    EXPECT_TRUE(Shown(kCat + "adBtn")) << "the cat now offers the advert gift";
    // Checks at 0.1 and 0.25 seconds close in on the delay of 0.2: no flight at the first, exactly
    // one at the second.
    host.RunSeconds(0.1);
    EXPECT_EQ(Flights(), flights);
    host.RunSeconds(0.15);
    EXPECT_EQ(Flights(), flights + 1);
    host.RunSeconds(0.4);
    EXPECT_FALSE(Window());
}

// The advert's diamonds are counted and saved the moment the advert reports, with the window
// closed, before the flight: a quit during the flight loses nothing, and its landing adds nothing.
TEST_F(Shop, TheAdvertGiftIsGrantedAtTheAdvertsSuccessBeforeTheFlight) {
    SetCat(false, 3, 0);
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(host.Click(kCat + "adBtn"));
    host.RunSeconds(0.4);
    CatReceiveDiamondWindow* w = Window();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->diamondNumText->text, "100");
    EXPECT_EQ(w->wordText->text, "观看一小段广告就可以获得我珍藏的钻石哦~");
    const int diamonds = Owned(ItemIdEnum::Diamond), flights = Flights();
    ASSERT_TRUE(host.Click(std::string(kWindow) + "/body/acceptBtn"));
    EXPECT_EQ(Owned(ItemIdEnum::Diamond), diamonds) << "nothing before the advert ends";
    EXPECT_TRUE(Window()) << "the window stays open under the advert";

    // Stops as soon as the flight is recorded and not after a fixed time, so the checks below see
    // the state before the diamonds land.
    ASSERT_TRUE(host.RunUntil([&] { return Flights() > flights; }, 600));
    EXPECT_EQ(Owned(ItemIdEnum::Diamond), diamonds + 100) << "granted when the flight starts, not when it lands";
    EXPECT_EQ(ShopSvr::instance().GetWatchAdToGetCatDiamondRemainTime(), 2);
    // The wall clock has not moved since the advert, so the full ten minutes are still left.
    EXPECT_EQ(ShopSvr::instance().GetCatAdDiamondCdTime(), 600);
    EXPECT_EQ(Flights(), flights + 1);
    EXPECT_TRUE(Shown(kCat + "time")) << "the cat is in its cooldown";

    EXPECT_EQ(SavedFile("user_shop_data.json")["todayRemainWatchAdToGetDiamondItem"], 2) << "saved: a quit now keeps them";
    // Long enough for the landing, where a second grant would push the count past 100.
    host.RunSeconds(3);  // the flight lands and grants nothing more
    EXPECT_EQ(Owned(ItemIdEnum::Diamond), diamonds + 100);
    EXPECT_FALSE(Window());
}

TEST_F(Shop, RefusingStartsTheShortCooldownAndTheNextOfferIsHigher) {
    SetCat(false, 3, 0);
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(host.Click(kCat + "adBtn"));
    host.RunSeconds(0.4);
    const int diamonds = Owned(ItemIdEnum::Diamond);
    ASSERT_TRUE(host.Click(std::string(kWindow) + "/body/refuseBtn"));
    EXPECT_EQ(Owned(ItemIdEnum::Diamond), diamonds);
    // Refusing costs 300 seconds, half of the 600 that follow a watched advert.
    EXPECT_EQ(ShopSvr::instance().GetCatAdDiamondCdTime(), 300);
    EXPECT_TRUE(Shown(kCat + "time"));
    // The window has to finish closing before the cat's button can be pressed again.
    host.RunSeconds(0.4);
    // The advert button keeps its look in the cooldown; pressed, it only toasts.
    ASSERT_TRUE(host.Click(kCat + "adBtn"));
    EXPECT_TRUE(Toasted("广告冷却中"));
    // Waits as long as a window takes to open elsewhere in these tests, so its absence means that
    // none was opened and not that it is still on its way.
    host.RunSeconds(0.4);
    EXPECT_FALSE(Window());

    // 300 seconds in milliseconds, exactly the cooldown; the run after it lets the routine notice.
    now += 300'000;
    host.RunSeconds(1.05);
    ASSERT_TRUE(host.Click(kCat + "adBtn"));
    host.RunSeconds(0.4);
    ASSERT_TRUE(Window());
    // The first offer was 100, as the advert test above shows; after a refusal it is 180.
    EXPECT_EQ(Window()->diamondNumText->text, "180");
}

TEST_F(Shop, WithNoAdvertLeftTheCatOnlyToasts) {
    SetCat(false, 0, 0);
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(host.Click(kCat + "noAdBtn"));
    EXPECT_TRUE(Toasted("今日领取钻石次数已用尽"));
    // Time enough for a window to appear if the press had opened one.
    host.RunSeconds(0.4);
    EXPECT_FALSE(Window());
}

// ---- the daily selections --------------------------------------------------------------

TEST_F(Shop, TheRefreshButtonShowsOneOfThreeLooks) {
    struct Case {
        int left;
        bool inCd;
        bool ad, cd, none;
        const char* label;
    };
    // With refreshes left, the cooldown decides between the button and its timer. With none left
    // the cooldown no longer matters, as the last two cases show. Labels are compared only for the
    // first two looks.
    const Case cases[] = {
        {3, false, true, false, false, "刷新(3/3)"}, {1, false, true, false, false, "刷新(1/3)"},
        {2, true, false, true, false, "00:00:30"},   {0, true, false, false, true, ""},
        {0, false, false, false, true, ""},
    };
    for (const Case& c : cases) {
        ShopSvr::instance().userShopData.todayRemainWatchAdToRefreshSelectionTime = c.left;
        // Each case starts with no cooldown, since the one set for an earlier case would still be
        // running on the unmoving clock.
        RewardAdBtnCdMgr::instance->dict.clear();
        if (c.inCd) RewardAdBtnCdMgr::instance->WatchRewardAd(AdBtnPosEnum::ShopSelectionsRefresh, 30);
        ASSERT_TRUE(ReopenShop());
        const std::string what = std::to_string(c.left) + (c.inCd ? " in cd" : "");
        EXPECT_EQ(Shown(kSel + "adRefreshBtn"), c.ad) << what;
        EXPECT_EQ(Shown(kSel + "adCdBtn"), c.cd) << what;
        EXPECT_EQ(Shown(kSel + "noAdTimeText"), c.none) << what;
        if (c.ad) {
            EXPECT_EQ(Find(kSel + "adRefreshBtn/adRefreshBtnText")->GetComponent<platform::Text>()->text, c.label) << what;
        }
        if (c.cd) {
            EXPECT_EQ(Find(kSel + "adCdBtn/adCdBtnText")->GetComponent<platform::Text>()->text, c.label) << what;
        }
    }
}

// A bought cell, then the advert refresh: new goods without the mark, the cooldown from
// 00:00:30, and the button back with one refresh fewer.
TEST_F(Shop, TheAdvertRefreshRedrawsAndCoolsDownForThirtySeconds) {
    // Goods may be priced in either currency, so both are filled to make sure that the purchase
    // goes through.
    SetOwned(ItemIdEnum::Diamond, 100000);
    SetOwned(ItemIdEnum::Coin, 10000000);
    ASSERT_TRUE(OpenShop());
    auto* module = Find(kSel)->GetComponent<ShopSelectionModule>();
    ASSERT_TRUE(host.Click(kSel + "selectionItem0/canvasGroup/buyBtn"));
    // If the purchase brought up the items page, it is closed so that the refresh button can be
    // pressed.
    if (Live<ShopPageOpenGoldChestCongratulationPage>(kItemsPage)) {
        host.RunSeconds(0.2);
        host.Click(std::string(kItemsPage) + "/fullScreenBtn");
    }
    ASSERT_TRUE(Shown(kSel + "selectionItem0/canvasGroup/TickImg"));
    // Keeps the record itself, so the comparisons below ask whether the cell holds the same record
    // and not whether two goods look alike.
    const auto before = module->selectionItems[0]->selectionData;

    ASSERT_TRUE(host.Click(kSel + "adRefreshBtn"));
    EXPECT_EQ(module->selectionItems[0]->selectionData, before) << "nothing before the advert ends";
    WatchAdvert();
    EXPECT_EQ(ShopSvr::instance().GetCurRemainRefreshSelectionTime(), 2);
    // Every cell must show the service's new record, and the tick, the dimming and the price of
    // the old goods must be gone with it.
    for (int i = 0; i < ShopSelectionModule::kCellCount; ++i) {
        ShopSelectionItem* cell = module->selectionItems[i].Get();
        EXPECT_EQ(cell->selectionData, ShopSvr::instance().GetShopSelectionGoodDatas()[i]) << i;
        EXPECT_FALSE(cell->TickImg->ActiveSelf()) << i;
        EXPECT_EQ(cell->canvasGroup->alpha, 1.0f) << i;
        EXPECT_EQ(cell->priceText->text, std::to_string(cell->selectionData->curMoneyItemData.num)) << i;
    }
    EXPECT_NE(module->selectionItems[0]->selectionData, before);
    EXPECT_TRUE(Shown(kSel + "adCdBtn"));
    auto* cdText = Find(kSel + "adCdBtn/adCdBtnText")->GetComponent<platform::Text>();
    // The full 30 seconds show because the advert ran on the host's time while the wall clock
    // stood still.
    EXPECT_EQ(cdText->text, "00:00:30");
    // 30 minus 29 leaves one second, which keeps the timer on show for one more check before it
    // ends.
    now += 29'000;
    host.RunSeconds(1.05);
    EXPECT_EQ(cdText->text, "00:00:01");
    ASSERT_TRUE(host.Click(kSel + "adCdBtn"));  // does nothing
    now += 1'000;
    host.RunSeconds(1.05);
    EXPECT_TRUE(Shown(kSel + "adRefreshBtn"));
    EXPECT_EQ(Find(kSel + "adRefreshBtn/adRefreshBtnText")->GetComponent<platform::Text>()->text, "刷新(2/3)");
}

TEST_F(Shop, TheCountdownToTheRedrawRefillsTheCellsAtZero) {
    UserShopData& d = ShopSvr::instance().userShopData;
    // Asked for before the timestamp is set, so that a first draw made by this call cannot
    // overwrite it.
    ShopSvr::instance().GetShopSelectionGoodDatas();
    // The goods last 7200 seconds. Setting the last draw 7198 seconds back leaves two, which the
    // label shows as 00:00:02.
    d.lastRefreshEveryDaySelectionTimestamp = now / 1000 - 7200 + 2;
    ASSERT_TRUE(OpenShop());
    auto* module = Find(kSel)->GetComponent<ShopSelectionModule>();
    const auto before = module->selectionItems[1]->selectionData;
    auto* text = Find(kSel + "remainTimeCountDownText/countDownText")->GetComponent<platform::Text>();
    EXPECT_EQ(text->text, "00:00:02");
    now += 2'000;
    host.RunSeconds(2.1);
    EXPECT_NE(module->selectionItems[1]->selectionData, before) << "redrawn";
    EXPECT_EQ(module->selectionItems[1]->selectionData, ShopSvr::instance().GetShopSelectionGoodDatas()[1]);
    // The new period starts in full: 7200 seconds are two hours.
    EXPECT_EQ(text->text, "02:00:00");
}

TEST_F(Shop, BuyingPaysShowsTheItemsPageAndDimsTheCell) {
    SetOwned(ItemIdEnum::Diamond, 100000);
    SetOwned(ItemIdEnum::Coin, 10000000);
    ASSERT_TRUE(OpenShop());
    // A cell with goods to sell (enhance stones right after an offline collection count 0).
    int at = 0;
    while (at < 2 && ShopSvr::instance().GetShopSelectionGoodDatas()[at]->goodsItemData.num <= 0) ++at;
    // The search above stops at 2 at the latest, so the path names one of the first three cells.
    const std::string path = kSel + "selectionItem" + std::to_string(at);
    auto* cell = Find(path)->GetComponent<ShopSelectionItem>();
    // Held from before the purchase, so its state can be checked afterwards on the very record
    // that was sold.
    const auto data = cell->selectionData;
    const int priceId = data->curMoneyItemData.itemId, price = data->curMoneyItemData.num;
    const int goodsId = data->goodsItemData.itemId;
    // The balance before the purchase; the press must take the price once, and the second press
    // nothing more.
    const int money = Owned(priceId);
    EXPECT_EQ(cell->goodName->text, ItemIdEnum::GetItemName(goodsId));
    EXPECT_EQ(cell->discountText->text, ShopSelectionItem::DiscountNumberText(data->discount) + "折");
    EXPECT_FALSE(cell->iconImg->GetGameObject()->ActiveSelf()) << "the goods cell stands in its place";
    // The goods cell is created at run time and has to take the second place among its siblings,
    // which also settles what is drawn over it.
    EXPECT_EQ(cell->initGameObject->GetTransform()->GetSiblingIndex(), 1);

    ASSERT_TRUE(host.Click(path + "/canvasGroup/buyBtn"));
    EXPECT_EQ(Owned(priceId), money - price);
    EXPECT_EQ(data->state, ShopGoodsState::HasBuy);
    EXPECT_TRUE(cell->TickImg->ActiveSelf());
    EXPECT_EQ(cell->canvasGroup->alpha, 0.5f);
    // The record, the look and the button must all change, because the button alone is what stops
    // the second press below.
    EXPECT_FALSE(cell->buyBtn->interactable);
    auto* items = Live<ShopPageOpenGoldChestCongratulationPage>(kItemsPage);
    ASSERT_TRUE(items);
    EXPECT_EQ(items->container->GetTransform()->ChildCount(), 1);

    host.RunSeconds(0.2);
    ASSERT_TRUE(host.Click(std::string(kItemsPage) + "/fullScreenBtn"));
    host.Step();
    host.Click(path + "/canvasGroup/buyBtn");  // not interactable: nothing happens
    EXPECT_EQ(Owned(priceId), money - price);
    EXPECT_FALSE(Live<ShopPageOpenGoldChestCongratulationPage>(kItemsPage));
}

TEST_F(Shop, BuyingWithoutTheMoneyOnlyToasts) {
    ASSERT_TRUE(OpenShop());
    auto* cell = Find(kSel + "selectionItem2")->GetComponent<ShopSelectionItem>();
    // The currency differs from goods to goods, so it is read from the cell before that balance is
    // emptied.
    const int priceId = cell->selectionData->curMoneyItemData.itemId;
    SetOwned(priceId, 0);
    ASSERT_TRUE(host.Click(kSel + "selectionItem2/canvasGroup/buyBtn"));
    EXPECT_TRUE(Toasted(ItemIdEnum::GetItemName(priceId) + "不足"));
    // A refused purchase must leave the record and the cell as they were, ready to be bought once
    // the money is there.
    EXPECT_EQ(cell->selectionData->state, ShopGoodsState::NotBuy);
    EXPECT_FALSE(cell->TickImg->ActiveSelf());
    EXPECT_EQ(cell->canvasGroup->alpha, 1.0f);
    EXPECT_FALSE(Live<ShopPageOpenGoldChestCongratulationPage>(kItemsPage));
}

// Goods with nothing to sell (enhance stones right after an offline collection) are shown with
// the buy button off; a tap takes nothing, claims no shortage and marks nothing bought.
TEST_F(Shop, GoodsWithNothingToSellShowTheirButtonOffAndATapTakesNothing) {
    SetOwned(ItemIdEnum::Diamond, 100000);
    SetOwned(ItemIdEnum::Coin, 10000000);
    // Set before the page opens, because the cell decides on its button when it is filled.
    ShopSvr::instance().GetShopSelectionGoodDatas()[1]->goodsItemData.num = 0;
    ASSERT_TRUE(OpenShop());
    const std::string path = kSel + "selectionItem1";
    auto* cell = Find(path)->GetComponent<ShopSelectionItem>();
    auto* other = Find(kSel + "selectionItem2")->GetComponent<ShopSelectionItem>();
    ASSERT_EQ(cell->selectionData->goodsItemData.num, 0);
    EXPECT_FALSE(cell->buyBtn->interactable);
    EXPECT_FALSE(cell->TickImg->ActiveSelf()) << "not marked bought";
    EXPECT_EQ(cell->canvasGroup->alpha, 1.0f);
    // The colours are compared by channel: grey has red and blue nearly equal, while orange has
    // far more red than blue. Exact shades may change without breaking the test.
    const platform::Color off = cell->buyBtn->GetComponent<platform::Image>()->color;
    const platform::Color on = other->buyBtn->GetComponent<platform::Image>()->color;
    EXPECT_NEAR(off.r, off.b, 0.1f) << "greyed";
    EXPECT_GT(on.r - on.b, 0.5f) << "a cell with goods keeps its orange button";

    const int priceId = cell->selectionData->curMoneyItemData.itemId, money = Owned(priceId);
    host.Click(path + "/canvasGroup/buyBtn");
    host.Step();
    // Calls the handler past the disabled button, so the check inside it is tested as well and not
    // just the button's state.
    cell->OnBuyBtnClick();  // even reached directly
    EXPECT_EQ(Owned(priceId), money);
    EXPECT_EQ(cell->selectionData->state, ShopGoodsState::NotBuy);
    // The balance is ample, so a toast about missing money would give the player the wrong reason.
    EXPECT_FALSE(Toasted(ItemIdEnum::GetItemName(priceId) + "不足"));
    EXPECT_FALSE(Live<ShopPageOpenGoldChestCongratulationPage>(kItemsPage));
}

// The picture of the shop for docs/shop.png, written where SHOP_PICTURE says, else to a
// temporary file that is checked and removed: the cat's advert offer and one cell bought.
TEST_F(Shop, ThePicture) {
    SetCat(false, 2, 0);
    SetOwned(ItemIdEnum::Diamond, 100000);
    SetOwned(ItemIdEnum::Coin, 10000000);
    ASSERT_TRUE(OpenShop());
    ShopSvr::instance().GetShopSelectionGoodDatas()[0]->state = ShopGoodsState::HasBuy;
    // The cell was marked as bought behind the page's back, so only a new page shows it that way.
    ASSERT_TRUE(ReopenShop());
    host.Step(20);
    auto rs = platform::RenderSystem::CreateOffscreen();
    // A machine without an offscreen renderer skips the test, as nothing can be drawn there.
    if (!rs) GTEST_SKIP() << "no software renderer";
    const char* env = std::getenv("SHOP_PICTURE");
    // An empty variable counts as unset. The process id in the temporary name keeps test runs at
    // the same time from writing over each other.
    const std::string file = env && *env ? std::string(env)
                                         : (std::filesystem::temp_directory_path() / ("shop-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(rs->SaveScreenshot(host.GetEngine(), file));
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(platform::LoadPngPixels(file, px, w, h));
    EXPECT_EQ(w, 750);
    EXPECT_EQ(h, 1334);
    // A blank or half-drawn page has few colours, so more than 50 different ones show that real
    // content was drawn.
    EXPECT_GT(std::set<uint32_t>(px.begin(), px.end()).size(), 50u);
    // Only the temporary picture is removed; one asked for through the variable stays.
    if (!env || !*env) std::filesystem::remove(file);
}

// Needs no running game, as the function is static. Whole numbers lose their decimal part, and
// 4.2f, which a float cannot hold exactly, must still give "4.2" and not a longer run of digits.
TEST(ShopSelectionItemText, TheDiscountIsItsShortestDecimal) {
    EXPECT_EQ(ShopSelectionItem::DiscountNumberText(8), "8");
    EXPECT_EQ(ShopSelectionItem::DiscountNumberText(7.5f), "7.5");
    EXPECT_EQ(ShopSelectionItem::DiscountNumberText(4.2f), "4.2");
}

}  // namespace
}  // namespace game::test
