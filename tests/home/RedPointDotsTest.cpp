// The notification dots on the home page and the equipment tab, as the player meets them after a
// home entry: each position shown by its condition, only while its feature is open, and cleared by
// opening what it points at.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../stage/StageFixture.h"
#include "../support/RealExecutable.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/MainTaskSvr.h"
#include "data/svr/OfflineEarnSvr.h"
#include "data/svr/RedPointSvr.h"
#include "data/svr/ShopSvr.h"
#include "foundation/DateUtil.h"
#include "home/main/MainPage.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace game::test {
namespace {

using Pos = RedPointPos;

struct Dot {
    Pos pos;
    const char* path;
};
// Every dot the home scene holds; the entrust dot stands on two buttons.
const Dot kDots[] = {
    {Pos::MainTask, "HomeUi/MainPage/mainTaskBtn/RedPoint/redPointImg"},
    {Pos::EntrustEnter, "HomeUi/MainPage/entrustTaskBtn/RedPoint/redPointImg"},
    {Pos::EntrustEnter, "HomeUi/ActivityPage/entrustTaskBtn/RedPoint/redPointImg"},
    {Pos::QuickOfflineEarn, "HomeUi/MainPage/quickOfflineEarnBtn/RedPoint/redPointImg"},
    {Pos::Shop, "HomeUi/bottomBar/bottomBtn4/RedPoint/redPointImg"},
    {Pos::EqPage, "HomeUi/bottomBar/bottomBtn3/RedPoint/redPointImg"},
    {Pos::Recast, "HomeUi/EqPage/recastBtn/RedPoint/redPointImg"},
    {Pos::QualityUp, "HomeUi/EqPage/tagUnSelectBtn_1/RedPoint/redPointImg"},
};

class RedPointDots : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        StartAndGoHome();
    }

    // Every condition off: no flag, no claimable task, no free quick collection, nothing free in
    // the shop, both equipment pages seen.
    static void NothingToShow() {
        UserRedPointData& flags = RedPointSvr::instance().userRedPointData;
        flags.isEntrustShow = false;
        flags.isMainTaskShow = false;
        flags.isShopSelectionShow = false;
        flags.hasCheckQuickOfflineEarnInThisGame = false;
        flags.isRecastClick = true;
        flags.isQualityClick = true;
        MainTaskSvr::instance().userMainTaskData.receivedMainTaskDataList.clear();
        MainTaskSvr::instance().userMainTaskData.ownMainTaskStar = 0;
        OfflineEarnSvr::instance().userOfflineEarnSvrData.todayHasFreeQuickOfflineEarnTime = false;
        UserShopData& shop = ShopSvr::instance().userShopData;
        shop.isTodayHasFreeReceiveDiamondFromCat = true;
        shop.todayRemainWatchAdToGetDiamondItem = 0;
        shop.lastGetFreeGoldChestTimeStamp = DateUtil::GetTimestamp();
        ItemSvr::instance().GetUserItemByIdSafe(ShopSvr::GetGoldChestNeedTicketNum().itemId, QualityEnum::None)->num = 0;
    }
    static void FinishedMainTask() {
        auto t = std::make_shared<TaskData>();
        t->id = 70001;
        t->curProgress = t->totalProgress = 3;
        t->mainTaskType = MainTaskType::Stage;
        t->state = TaskState::FinishAndNotReceiveReward;
        MainTaskSvr::instance().userMainTaskData.receivedMainTaskDataList = {t};
        RedPointSvr::instance().userRedPointData.isMainTaskShow = true;
    }
    // Home again at a stage; the activity and equipment tabs opened once, so that their dots
    // have asked, then the main tab again.
    void GoHomeAt(int chapter, int stage) {
        SwitchHomeAt(chapter, stage);
        host.Step(2);
        for (int tab : {MainPageBottomPageIndex::ACTIVITY_PAGE, MainPageBottomPageIndex::EQ_PAGE, MainPageBottomPageIndex::MAIN_PAGE}) {
            MainPage::instance->ShowPage(tab);
            host.Step(2);
        }
    }
    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static platform::GameObject* Find(const std::string& path) { return platform::Engine::Current().FindByPath(path); }
    // The dots showing now, by path (a dot's own state: its tab may be hidden).
    static std::set<std::string> Shown() {
        std::set<std::string> out;
        for (const Dot& d : kDots) {
            platform::GameObject* go = Find(d.path);
            EXPECT_TRUE(go) << d.path;
            if (go && go->ActiveSelf()) out.insert(d.path);
        }
        return out;
    }
    static std::set<std::string> DotsOf(std::initializer_list<Pos> positions) {
        std::set<std::string> out;
        for (const Dot& d : kDots)
            for (Pos p : positions)
                if (d.pos == p) out.insert(d.path);
        return out;
    }
};

// Each position by its condition, with its feature open (2-3: all of them) and closed (1-5:
// only the equipment tab is open). A locked feature shows no dot although its condition holds.
TEST_F(RedPointDots, EachPositionShowsByItsConditionOnlyWhileItsFeatureIsOpen) {
    struct Row {
        const char* what;
        std::function<void()> set;
        std::set<std::string> at23, at15;
    };
    const std::vector<Row> rows{
        {"nothing", [] {}, {}, {}},
        {"a finished main task", [] { FinishedMainTask(); }, DotsOf({Pos::MainTask}), {}},
        {"an unseen entrust board", [] { RedPointSvr::instance().userRedPointData.isEntrustShow = true; },
         DotsOf({Pos::EntrustEnter}), {}},
        {"today's free quick collection",
         [] { OfflineEarnSvr::instance().userOfflineEarnSvrData.todayHasFreeQuickOfflineEarnTime = true; },
         DotsOf({Pos::QuickOfflineEarn}), {}},
        {"redrawn selections", [] { RedPointSvr::instance().userRedPointData.isShopSelectionShow = true; }, DotsOf({Pos::Shop}), {}},
        {"the cat's free diamonds", [] { ShopSvr::instance().userShopData.isTodayHasFreeReceiveDiamondFromCat = false; },
         DotsOf({Pos::Shop}), {}},
        {"a free gold chest", [] { ShopSvr::instance().userShopData.lastGetFreeGoldChestTimeStamp = 0; }, DotsOf({Pos::Shop}), {}},
        {"the recast page never opened", [] { RedPointSvr::instance().userRedPointData.isRecastClick = false; },
         DotsOf({Pos::Recast, Pos::EqPage}), {}},
        {"the quality-up page never opened", [] { RedPointSvr::instance().userRedPointData.isQualityClick = false; },
         DotsOf({Pos::QualityUp, Pos::EqPage}), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        for (bool open : {true, false}) {
            SCOPED_TRACE(open ? "at 2-3" : "at 1-5");
            NothingToShow();
            row.set();
            GoHomeAt(open ? 2 : 1, open ? 3 : 5);
            EXPECT_EQ(Shown(), open ? row.at23 : row.at15);
        }
    }
    // The locked main task's condition did hold: only its entrance kept the dot away.
    NothingToShow();
    FinishedMainTask();
    GoHomeAt(1, 5);
    EXPECT_TRUE(RedPointSvr::instance().CheckMainTaskRedPoint());
    EXPECT_FALSE(Find("HomeUi/MainPage/mainTaskBtn/RedPoint/redPointImg")->ActiveSelf());
}

// Opening what a dot points at clears it, and only the dots of its position.
TEST_F(RedPointDots, OpeningWhatADotPointsAtClearsIt) {
    struct Row {
        const char* what;
        std::function<void()> open;
        std::set<std::string> cleared;
    };
    const std::string windows = "MainMgr/WindowMgr/layer1/";
    const std::vector<Row> rows{
        {"the main-task window", [&] { ASSERT_TRUE(host.Click("HomeUi/MainPage/mainTaskBtn")); }, DotsOf({Pos::MainTask})},
        {"the entrust window from the side button", [&] { ASSERT_TRUE(host.Click("HomeUi/MainPage/entrustTaskBtn")); },
         DotsOf({Pos::EntrustEnter})},
        {"the entrust window from the activity tab",
         [&] {
             ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn0"));
             host.Step();
             ASSERT_TRUE(host.Click("HomeUi/ActivityPage/entrustTaskBtn"));
         },
         DotsOf({Pos::EntrustEnter})},
        {"the quick-offline window", [&] { ASSERT_TRUE(host.Click("HomeUi/MainPage/quickOfflineEarnBtn")); },
         DotsOf({Pos::QuickOfflineEarn})},
        {"the shop tab", [&] { ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn4")); }, DotsOf({Pos::Shop})},
        // The equipment tab's dot stays while the other page's dot is left.
        {"the recast window",
         [&] {
             ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn3"));
             host.Step();
             ASSERT_TRUE(host.Click("HomeUi/EqPage/recastBtn"));
         },
         DotsOf({Pos::Recast})},
        {"the quality-up tag",
         [&] {
             ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn3"));
             host.Step();
             ASSERT_TRUE(host.Click("HomeUi/EqPage/tagUnSelectBtn_1"));
         },
         DotsOf({Pos::QualityUp})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Every condition on.
        NothingToShow();
        FinishedMainTask();
        UserRedPointData& flags = RedPointSvr::instance().userRedPointData;
        flags.isEntrustShow = flags.isShopSelectionShow = true;
        flags.isRecastClick = flags.isQualityClick = false;
        OfflineEarnSvr::instance().userOfflineEarnSvrData.todayHasFreeQuickOfflineEarnTime = true;
        GoHomeAt(2, 3);
        std::set<std::string> all;
        for (const Dot& d : kDots) all.insert(d.path);
        ASSERT_EQ(Shown(), all);
        row.open();
        host.RunSeconds(0.5);
        std::set<std::string> left = all;
        for (const std::string& p : row.cleared) left.erase(p);
        EXPECT_EQ(Shown(), left);
        for (platform::GameObject* w : {Find(windows + "MainTaskWindow"), Find(windows + "EntrustTaskWindow"),
                                        Find(windows + "QuickOfflineEarnWindow"), Find(windows + "EqRecastWindow")})
            if (w) platform::Destroy(w);
        host.Step();
    }
    // With the recast page seen, the quality-up tag leaves the equipment tab nothing: its dot goes too.
    NothingToShow();
    RedPointSvr::instance().userRedPointData.isQualityClick = false;
    GoHomeAt(2, 3);
    ASSERT_EQ(Shown(), DotsOf({Pos::QualityUp, Pos::EqPage}));
    ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn3"));
    host.Step();
    ASSERT_TRUE(host.Click("HomeUi/EqPage/tagUnSelectBtn_1"));
    host.Step();
    EXPECT_TRUE(Shown().empty());
}

// Red pixels around a dot's centre (design pixels from the top left) in a picture.
int RedAround(const std::vector<uint32_t>& px, int w, int cx, int cy) {
    int red = 0;
    for (int y = cy - 6; y <= cy + 6; ++y)
        for (int x = cx - 6; x <= cx + 6; ++x) {
            const uint32_t p = px[static_cast<size_t>(y) * w + x];
            red += ((p >> 16) & 0xFF) > 180 && ((p >> 8) & 0xFF) < 110 && (p & 0xFF) < 110;
        }
    return red;
}
// The centres of the left-side buttons' dots: the buttons at x -315 and y 360 (main task) and 220
// (entrust) from the screen's centre, their dots 36 up and right.
constexpr int kSideDotX = 375 - 315 + 36;
constexpr int kMainTaskDotY = 667 - 360 - 36;
constexpr int kEntrustDotY = 667 - 220 - 36;

// The real executable on a save at 2-3 with a finished, unclaimed main task and an unseen entrust
// board: both dots on the home page; the main-task window opened by a tap clears its own.
TEST_F(RedPointDots, TheRealGameShowsTheSavedDotsAndOpeningTheMainTasksClearsItsOwn) {
    NothingToShow();
    FinishedMainTask();
    RedPointSvr::instance().userRedPointData.isEntrustShow = true;
    LevelSvr::instance().userLevelData.curChapter = 2;
    LevelSvr::instance().userLevelData.curLevel = 3;
    MainSvr::instance().SaveAllLocalData();

    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("red-points-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(storage, dir / "s", fs::copy_options::recursive);
    std::ofstream(dir / "dots.txt") << "wait HomeUi/MainPage/mainTaskBtn 30\n"
                                    << "at 1 screenshot " << (dir / "before.png").string() << "\n"
                                    << "at 1.5 click HomeUi/MainPage/mainTaskBtn\n"
                                    << "wait MainMgr/WindowMgr/layer1/MainTaskWindow/body/closeBtn 5\n"
                                    << "at 0.5 click MainMgr/WindowMgr/layer1/MainTaskWindow/body/closeBtn\n"
                                    << "at 1.5 screenshot " << (dir / "after.png").string() << "\n"
                                    << "at 2 quit\n";
    RunResult run = RunGame("--headless --seconds 30 --storage " + (dir / "s").string() + " --script " + (dir / "dots.txt").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<uint32_t> before, after;
    int w = 0, h = 0;
    ASSERT_TRUE(platform::LoadPngPixels((dir / "before.png").string(), before, w, h));
    ASSERT_EQ(w, 750);
    ASSERT_TRUE(platform::LoadPngPixels((dir / "after.png").string(), after, w, h));
    EXPECT_GT(RedAround(before, w, kSideDotX, kMainTaskDotY), 60) << "the main-task dot";
    EXPECT_GT(RedAround(before, w, kSideDotX, kEntrustDotY), 60) << "the entrust dot";
    EXPECT_EQ(RedAround(after, w, kSideDotX, kMainTaskDotY), 0) << "cleared by the window, closed again";
    EXPECT_GT(RedAround(after, w, kSideDotX, kEntrustDotY), 60) << "the entrust dot stays";
    // The service saved the cleared flag at once.
    EXPECT_NE(ReadFile(dir / "s" / "Storage" / "svr" / "user_red_point_data.json").find("\"isMainTaskShow\":false"), std::string::npos);
    fs::remove_all(dir);
}

// The picture of the home page with its dots, written where HOME_DOTS_PICTURE says, else to a
// temporary file that is checked and removed.
TEST_F(RedPointDots, ThePicture) {
    NothingToShow();
    FinishedMainTask();
    UserRedPointData& flags = RedPointSvr::instance().userRedPointData;
    flags.isEntrustShow = flags.isShopSelectionShow = true;
    flags.isRecastClick = false;
    OfflineEarnSvr::instance().userOfflineEarnSvrData.todayHasFreeQuickOfflineEarnTime = true;
    GoHomeAt(2, 3);
    host.RunSeconds(1);
    auto rs = platform::RenderSystem::CreateOffscreen();
    if (!rs) GTEST_SKIP() << "no software renderer";
    const char* env = std::getenv("HOME_DOTS_PICTURE");
    const std::string file = env && *env ? std::string(env)
                                         : (std::filesystem::temp_directory_path() / ("home-dots-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(rs->SaveScreenshot(host.GetEngine(), file));
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(platform::LoadPngPixels(file, px, w, h));
    EXPECT_GT(RedAround(px, w, kSideDotX, kMainTaskDotY), 60) << "the main-task dot is drawn";
    if (!(env && *env)) std::filesystem::remove(file);
}

}  // namespace
}  // namespace game::test
