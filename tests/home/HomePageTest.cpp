// The home page as the player meets it: the tabs and their gates, the left-side buttons, the
// start button and what the page does after a battle.
#include <string>
#include <vector>

#include "../stage/StageFixture.h"
#include "data/svr/UserLevelUpData.h"
#include "data/svr/UserSvr.h"
#include "battle/GameEffectMgr.h"
#include "battle/ui/ChapterChangeWindow.h"
#include "framework/LoadingEffect.h"
#include "framework/WindowMgr.h"
#include "home/common/GameToast.h"
#include "home/main/ActivityPage.h"
#include "home/main/MainPage.h"
#include "home/main/MainPageTopBar.h"
#include "home/main/PresentWindow.h"
#include "home/main/SettingWindow.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace game::test {
namespace {

using platform::LogLevel;

class HomePageTest : public StageFixture {
protected:
    // Home again at a stage, with the after-home action a battle window would leave.
    void GoHomeAt(int chapter, int stage, AfterGoMainPageHandleType action = AfterGoMainPageHandleType::None) {
        LevelSvr::instance().userLevelData.curChapter = chapter;
        LevelSvr::instance().userLevelData.curLevel = stage;
        MainMgr::instance->afterGoMainPageHandleType = action;
        MainMgr::instance->GoHome(nullptr);
        ASSERT_TRUE(host.RunUntil([] { return MainMgr::instance->IsSwitchingScene(); }, 60));
        ASSERT_TRUE(host.RunUntil([] { return Scene() == "Home" && !MainMgr::instance->IsSwitchingScene() && MainPage::instance; }, 600));
    }
    static platform::GameObject* Find(const std::string& path) {
        platform::Engine* e = platform::Engine::TryCurrent();
        return e ? e->FindByPath(path) : nullptr;
    }
    static bool Shown(const std::string& path) {
        platform::GameObject* go = Find(path);
        return go && go->ActiveInHierarchy();
    }
    // The texts of the toasts on screen now.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        if (!WindowMgr::instance) return out;
        for (GameToast* t : WindowMgr::instance->layer1->GetGameObject()->GetComponentsInChildren<GameToast>())
            out.push_back(t->contextText->text);
        return out;
    }
    static bool Toasted(const std::string& text) {
        for (const std::string& t : Toasts())
            if (t == text) return true;
        return false;
    }
    static AfterGoMainPageHandleType Action() { return MainMgr::instance->afterGoMainPageHandleType; }
    static int Tab() { return MainPage::instance->bottomBtnCurIndex; }
    // The battle scene is on its way: the switch has begun or is done.
    static bool BattleStarting() { return Scene() == "Game" || (MainMgr::instance->IsSwitchingScene()); }
    static bool PrepareShown() { return Shown("HomeUi/BattlePreparePageMain"); }
    // The prepare page's start button, once the page has initialised.
    void StartFromPreparePage() {
        host.RunSeconds(0.2);
        ASSERT_TRUE(host.Click("HomeUi/BattlePreparePageMain/startBtn"));
    }

    void SetUp() override {
        StageFixture::SetUp();
        StartAndGoHome();
    }
};

TEST_F(HomePageTest, EachAfterHomeActionIsCarriedOutOnceAndResetAsItsRowSays) {
    using A = AfterGoMainPageHandleType;
    struct Case {
        A action;
        int chapter, stage;
        bool battle;  // the prepare page opened (its start button then starts the battle)
        int tab;
        A after;
        const char* log;  // a line the action leaves, or null
    };
    const std::vector<Case> cases{
        {A::None, 2, 1, false, 2, A::None, nullptr},
        {A::WinAndContinue, 2, 1, false, 2, A::WinAndContinue, nullptr},  // the map opens it after a won battle only
        {A::LoseAndContinue, 2, 1, true, 2, A::None, nullptr},
        {A::PauseWindowRestart, 2, 1, true, 2, A::None, nullptr},
        {A::GoEnhancePage, 2, 1, false, 3, A::None, nullptr},
        {A::GoEnhancePage, 1, 2, false, 2, A::None, "通关1-3解锁"},  // behind its gate, reset anyway
        {A::GoQualityPage, 2, 1, false, 2, A::GoQualityPage, nullptr},
        {A::GoRoleDetailPage, 2, 1, false, 1, A::None, nullptr},
        {A::GoRoleDetailPage, 1, 3, false, 2, A::None, "通关1-4解锁"},
        {A::NewChapter, 2, 1, false, 2, A::NewChapter, nullptr},
        {A::GiftForWarrior, 3, 12, false, 2, A::GiftForWarrior, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.action)) + " at " + std::to_string(c.chapter) + "-" + std::to_string(c.stage));
        log.Clear();
        GoHomeAt(c.chapter, c.stage, c.action);
        host.Step(3);
        EXPECT_EQ(PrepareShown(), c.battle);
        EXPECT_FALSE(BattleStarting());
        if (c.battle) {
            // The battle is the current stage's, handed on through the level service.
            ASSERT_TRUE(LevelSvr::instance().curLevelConfig);
            EXPECT_EQ(LevelSvr::instance().curLevelConfig->chapterId, c.chapter);
            StartFromPreparePage();
            EXPECT_TRUE(BattleStarting());
            ASSERT_TRUE(host.RunUntil([] { return Scene() == "Game" && !MainMgr::instance->IsSwitchingScene(); }, 600));
            continue;
        }
        EXPECT_EQ(Tab(), c.tab);
        EXPECT_EQ(Action(), c.after);
        if (c.log) EXPECT_TRUE(log.Contains(c.log) || Toasted(c.log)) << c.log;
        if (c.action == A::NewChapter)
            EXPECT_TRUE(WindowMgr::instance->layer1->GetGameObject()->GetComponentInChildren<ChapterChangeWindow>());
        if (c.action == A::GiftForWarrior) EXPECT_TRUE(WindowMgr::instance->layer1->GetGameObject()->GetComponentInChildren<PresentWindow>());
        // Whatever stays pending is gone with the next way into a battle (where no window
        // covers the start button).
        if (c.after == A::WinAndContinue || c.after == A::GoQualityPage) {
            ASSERT_TRUE(host.Click("HomeUi/MainPage/startBtn"));
            EXPECT_EQ(Action(), A::None);
            EXPECT_TRUE(PrepareShown());
            StartFromPreparePage();
            ASSERT_TRUE(host.RunUntil([] { return Scene() == "Game" && !MainMgr::instance->IsSwitchingScene(); }, 600));
        }
    }
}

TEST_F(HomePageTest, TabsSwitchTheirPagesBehindTheirGates) {
    GoHomeAt(1, 3);  // 1-2 cleared: the role, equipment and shop tabs are still locked
    for (int tab : {1, 3, 4}) {
        const size_t before = Toasts().size();
        ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn" + std::to_string(tab)));
        EXPECT_EQ(Tab(), 2);
        EXPECT_EQ(Toasts().size(), before + 1) << "tab " << tab;
    }
    EXPECT_TRUE(Shown("HomeUi/MainPage"));

    GoHomeAt(2, 1);
    int switches = 0;
    MainPage::instance->bottomBtnSwitchEvent.AddListener(this, "count", [&switches] { ++switches; });
    const std::vector<std::pair<int, std::string>> pages{
        {0, "HomeUi/ActivityPage"}, {1, "HomeUi/RoleDetailPage"}, {3, "HomeUi/EqPage"}, {4, "HomeUi/ShopPageContainer"}, {2, "HomeUi/MainPage"}};
    for (const auto& [tab, page] : pages) {
        ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn" + std::to_string(tab)));
        EXPECT_EQ(Tab(), tab);
        EXPECT_TRUE(Shown(page)) << page;
        for (const auto& [other, otherPage] : pages)
            if (other != tab) EXPECT_FALSE(Shown(otherPage)) << otherPage << " with tab " << tab;
        const platform::Text* label = MainPage::instance->bottomIconTextList[tab].Get();
        EXPECT_FLOAT_EQ(label->color.r, 0.64f);
    }
    EXPECT_EQ(switches, 5);
    // The current tab again: no switch.
    ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn2"));
    EXPECT_EQ(switches, 5);
    MainPage::instance->bottomBtnSwitchEvent.RemoveListenersOf(this);
}

TEST_F(HomePageTest, ALockedGateToastsEvenOnTheCurrentTab) {
    GoHomeAt(2, 1);
    ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn3"));
    ASSERT_EQ(Tab(), 3);
    // The data is reset while the page stays: the same tab again is refused with its toast.
    LevelSvr::instance().userLevelData.curChapter = 1;
    LevelSvr::instance().userLevelData.curLevel = 1;
    ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn3"));
    EXPECT_TRUE(Toasted("通关1-3解锁"));
    EXPECT_EQ(Tab(), 3);
}

TEST_F(HomePageTest, TryOpenPrepareBattlePageOnAnotherTabClearsTheContinue) {
    GoHomeAt(2, 1);
    ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn0"));
    MainMgr::instance->afterGoMainPageHandleType = AfterGoMainPageHandleType::WinAndContinue;
    MainPage::instance->TryOpenPrepareBattlePage();
    EXPECT_EQ(Action(), AfterGoMainPageHandleType::None);
    host.Step(3);
    EXPECT_FALSE(PrepareShown());
    EXPECT_FALSE(BattleStarting());

    // On the main tab with any other action, nothing opens and the action stays.
    ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn2"));
    MainMgr::instance->afterGoMainPageHandleType = AfterGoMainPageHandleType::GoQualityPage;
    MainPage::instance->TryOpenPrepareBattlePage();
    EXPECT_EQ(Action(), AfterGoMainPageHandleType::GoQualityPage);
    MainMgr::instance->afterGoMainPageHandleType = AfterGoMainPageHandleType::WinAndContinue;
    MainPage::instance->TryOpenPrepareBattlePage();
    EXPECT_EQ(Action(), AfterGoMainPageHandleType::None);
    host.Step(3);
    EXPECT_TRUE(PrepareShown());
    StartFromPreparePage();
    EXPECT_TRUE(BattleStarting());
}

TEST_F(HomePageTest, AWonBattleWithContinueComesBackToTheNextStagesBattle) {
    GoHomeAt(1, 5);
    MainMgr::instance->isLaseGameWin = true;
    MainMgr::instance->lastGameResult = LastGameResult::Win;
    GoHomeAt(1, 5, AfterGoMainPageHandleType::WinAndContinue);
    host.Step(3);
    // The chapter map's flag jumps to the stage first; the prepare page follows its landing.
    EXPECT_FALSE(PrepareShown());
    host.RunSeconds(2.7);
    EXPECT_TRUE(PrepareShown());
    StartFromPreparePage();
    EXPECT_TRUE(BattleStarting());
    EXPECT_EQ(Action(), AfterGoMainPageHandleType::None);
    EXPECT_FALSE(MainMgr::instance->isLaseGameWin);
}

// The chapter card opens while Home loads behind the cover; until the cover has opened, a tap
// where the card lies lands on the cover, and the card stays for the tap after.
TEST_F(HomePageTest, TheChapterCardTakesNoTapUntilTheCoverHasOpened) {
    const std::string mask = "MainMgr/WindowMgr/layer1/ChapterChangeWindow/maskBtn";
    LevelSvr::instance().userLevelData.curChapter = 2;
    LevelSvr::instance().userLevelData.curLevel = 1;
    MainMgr::instance->afterGoMainPageHandleType = AfterGoMainPageHandleType::NewChapter;
    LoadingEffect* cover = GameEffectMgr::instance->loadingEffect.Get();
    ASSERT_TRUE(cover);
    log.Clear();
    MainMgr::instance->GoHome(nullptr);
    ASSERT_TRUE(host.RunUntil([] { return MainMgr::instance->IsSwitchingScene(); }, 60));
    int tapsDuringTheOpening = 0;
    for (int frame = 0; frame < 900 && (cover->Covering() || MainMgr::instance->IsSwitchingScene()); ++frame) {
        if (cover->Covering() && log.Contains("loading cover opening") && Find(mask)) {
            EXPECT_FALSE(host.Click(mask)) << "the cover takes the tap";
            ++tapsDuringTheOpening;
        } else {
            host.Step();
        }
    }
    EXPECT_GT(tapsDuringTheOpening, 3);
    ASSERT_FALSE(cover->Covering());
    host.RunSeconds(ChapterChangeWindow::kMaskFadeOutSeconds + 0.5f);
    ASSERT_TRUE(Shown(mask)) << "no tap reached the card";
    EXPECT_TRUE(host.Click(mask));
    host.RunSeconds(ChapterChangeWindow::kMaskFadeOutSeconds + 0.5f);
    EXPECT_FALSE(Find(mask));
}

TEST_F(HomePageTest, LeftSideButtonsFollowTheirGates) {
    GoHomeAt(1, 1);
    EXPECT_FALSE(Shown("HomeUi/MainPage/mainTaskBtn"));
    EXPECT_FALSE(Shown("HomeUi/MainPage/packageWindowBtn"));
    EXPECT_FALSE(Shown("HomeUi/MainPage/quickOfflineEarnBtn"));
    EXPECT_TRUE(Shown("HomeUi/MainPage/entrustTaskBtn"));
    GoHomeAt(3, 1);
    EXPECT_TRUE(Shown("HomeUi/MainPage/mainTaskBtn"));
    EXPECT_TRUE(Shown("HomeUi/MainPage/packageWindowBtn"));
    EXPECT_TRUE(Shown("HomeUi/MainPage/quickOfflineEarnBtn"));
    // Every caption plate lies inside the screen.
    for (const char* btn : {"mainTaskBtn", "entrustTaskBtn", "packageWindowBtn", "quickOfflineEarnBtn"}) {
        platform::GameObject* caption = Find(std::string("HomeUi/MainPage/") + btn + "/caption");
        ASSERT_TRUE(caption) << btn;
        const platform::Rect r =
            platform::UiSystem::ScreenRect(caption->GetComponentInParent<platform::Canvas>()->RootCanvas(), caption->GetRectTransform());
        EXPECT_GE(r.x, 0) << btn;
        EXPECT_LE(r.x + r.width, platform::Screen::Width()) << btn;
    }
    // An open gate opens its window, and the home page stays.
    ASSERT_TRUE(host.Click("HomeUi/MainPage/packageWindowBtn"));
    EXPECT_TRUE(host.GetEngine().FindByPath("MainMgr/WindowMgr/layer1/PackageWindow"));
    EXPECT_EQ(Scene(), "Home");
}

TEST_F(HomePageTest, TheActivityTabsOtherButtonsToastForTwoSeconds) {
    ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn0"));
    ASSERT_TRUE(host.Click("HomeUi/ActivityPage/secondActivityBtn"));
    EXPECT_TRUE(Toasted("暂未开放，敬请期待"));
    host.RunSeconds(2.8);  // 0.5 s in, 2 s shown, 0.5 s out
    EXPECT_TRUE(Toasted("暂未开放，敬请期待"));
    host.RunSeconds(0.4);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(HomePageTest, TheTopBarShowsTheLevelAndBattleValueAndFollowsTheirEvents) {
    const MainPageTopBar* top = MainPageTopBar::instance;
    ASSERT_TRUE(top);
    EXPECT_EQ(top->levelText->text, "Lv.1");
    EXPECT_NE(top->battleValueText->text, "0");
    UserSvr::instance().userData.level = 7;
    SvrEvent::UserLevelUp.Invoke(UserLevelUpData{});
    EXPECT_EQ(top->levelText->text, "Lv.7");
    // The head button is the settings, open after 1-2.
    ASSERT_TRUE(host.Click("HomeUi/MainPageTopBar/settingBtn"));
    EXPECT_TRUE(Toasted("通关1-2解锁"));
    GoHomeAt(1, 3);
    log.Clear();
    ASSERT_TRUE(host.Click("HomeUi/MainPageTopBar/settingBtn"));
    host.Step();
    EXPECT_TRUE(WindowMgr::instance->layer1->GetGameObject()->GetComponentInChildren<SettingWindow>());
}

// The items-obtained window's small flight: seven coins to the top bar's coin text and seven ore
// to the package button.
TEST_F(HomePageTest, TheSmallRewardFlightAimsAtTheCoinTextAndThePackageButton) {
    GoHomeAt(3, 1);
    GameEffectMgr::instance->flightRecords.clear();
    GameEffectMgr::instance->FlyALittleCoinAndOreEffect();
    const auto& flights = GameEffectMgr::instance->flightRecords;
    ASSERT_EQ(flights.size(), 2u);
    EXPECT_EQ(flights[0].kind, "FlyCoin");
    EXPECT_EQ(flights[0].num, 7);
    const platform::Vec3 coin = MainPageTopBar::instance->GetCoinTextPos(), package = MainPage::instance->GetPackagePosition();
    EXPECT_FLOAT_EQ(flights[0].flyPos.x, coin.x);
    EXPECT_FLOAT_EQ(flights[0].flyPos.y, coin.y);
    EXPECT_FLOAT_EQ(flights[1].flyPos.x, package.x);
    EXPECT_FLOAT_EQ(flights[1].flyPos.y, package.y);
}

}  // namespace
}  // namespace game::test
