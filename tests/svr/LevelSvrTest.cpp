// Stage progress, revives per day and the tutorial record.
#include "SvrTestSupport.h"
#include "data/config/LevelConfig.h"
#include "data/config/SaveDataPath.h"
#include "data/svr/BattleSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/TutorialSvr.h"
#include "foundation/SvrEvent.h"

namespace game::test {
namespace {

// Checks how winning a stage moves the player on, pays rewards and raises events, and how revives
// and passed tutorials survive a restart. The fixture writes a small world of chapters, stages and
// one automatic chest, then restarts the services so that they load it. Most win tests set the
// position in LevelSvr, pass a hand-made stage to LevelWin and then compare position, inventory,
// events or the saved file. The daily revive test also moves the clock between saving and
// restarting.
class LevelSvrTest : public SvrFixture {
protected:
    void SetUp() override {
        SvrFixture::SetUp();
        AddConfig("Config/chapter_config/chapter_config",
                  R"([{"chapterId":1,"chapterName":"c1","levelCount":3},{"chapterId":2,"chapterName":"c2","levelCount":3}])");
        AddConfig("Config/chest_config/55002", R"({"id":55002,"chestType":1,"isAuto":1,"reward":"50001,50,10000,0"})");
        AddConfig("Config/common_item_config/55002", ItemConfigJson(55002, "自动箱", 2));
        // Stage 1-4 exists although chapter 1 counts three stages. The test without a chapter row
        // needs it as a stage to move on to.
        for (auto [c, l] : {std::pair{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {2, 3}}) AddStage(c, l);
        Restart();
    }


    // Builds the stage in memory, so a test can choose rewards and chest without a file. A chest
    // id of -1 stands for no chest.
    LevelConfig Stage(int chapter, int level, LevelType type, const std::string& reward, int chestId = -1) {
        LevelConfig c;
        c.chapterId = chapter;
        c.levelId = level;
        c.levelType = type;
        c.reward = reward;
        c.chestId = chestId;
        return c;
    }

    LevelSvr& level = LevelSvr::instance();
    ItemSvr& items = ItemSvr::instance();
};

TEST_F(LevelSvrTest, LastStageOfChapterFinishesItBeforeRewardsAndWinsAfter) {
    // Three is the stage count of chapter 1, so this win ends the chapter.
    level.userLevelData.curLevel = 3;
    std::vector<std::string> order;
    // Each handler notes the coins at the moment it runs, so one string shows both the order of
    // the events and whether the reward was already paid.
    SvrEvent::ChapterFinish.AddListener(this, "t", [&](int c) {
        order.push_back("chapter" + std::to_string(c) + " coin" + std::to_string(items.GetOwnItemNumById(50001)));
    });
    SvrEvent::LevelWin.AddListener(this, "t", [&](int l) {
        order.push_back("win" + std::to_string(l) + " coin" + std::to_string(items.GetOwnItemNumById(50001)));
    });
    auto rewards = level.LevelWin(Stage(1, 3, LevelType::Boss, "50001,10"));
    // The handlers refer to local variables of this test, so they must be removed before it
    // returns.
    SvrEvent::ChapterFinish.RemoveListenersOf(this);
    SvrEvent::LevelWin.RemoveListenersOf(this);
    EXPECT_EQ(level.GetCurChpaterId(), 2);
    EXPECT_EQ(level.GetCurLevelId(), 1);
    // Both events carry the new position: chapter 2 while coins are still 100, then stage 1 once
    // the reward has made them 110.
    EXPECT_EQ(order, (std::vector<std::string>{"chapter2 coin100", "win1 coin110"}));
    ASSERT_EQ(rewards.size(), 1u);
    // The file is read without a restart or a separate save, so the win itself must have written
    // the new chapter.
    EXPECT_NE(ReadText(FileOf(SaveDataPath::USER_LEVEL_DATA_SAVE_PATH)).find("\"curChapter\":2"), std::string::npos);
}

TEST_F(LevelSvrTest, EntrustStageChangesNothing) {
    // Comparing the whole saved file before and after also catches a change in a field that the
    // other checks do not look at.
    const std::string before = ReadText(FileOf(SaveDataPath::USER_LEVEL_DATA_SAVE_PATH));
    int wins = 0;
    SvrEvent::LevelWin.AddListener(this, "t", [&](int) { ++wins; });
    EXPECT_TRUE(level.LevelWin(Stage(1, 1, LevelType::Entrust, "50001,10")).empty());
    SvrEvent::LevelWin.RemoveListenersOf(this);
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(level.GetCurLevelId(), 1);
    EXPECT_EQ(items.GetOwnItemNumById(50001), 100);
    EXPECT_EQ(ReadText(FileOf(SaveDataPath::USER_LEVEL_DATA_SAVE_PATH)), before);
}

TEST_F(LevelSvrTest, AutomaticChestMergesIntoTheRewardList) {
    auto rewards = level.LevelWin(Stage(1, 1, LevelType::Normal, "50001,100", 55002));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].itemId, 50001);
    // The automatic chest is opened at once: 100 + 50 = 150 coins in one entry, and the stack
    // grows from 100 to 250.
    EXPECT_EQ(rewards[0].num, 150);
    EXPECT_EQ(items.GetOwnItemNumById(50001), 250);
    EXPECT_EQ(level.GetCurLevelId(), 2);
}

TEST_F(LevelSvrTest, OtherChestIsGainedAsAnItem) {
    const int before = items.GetOwnItemNumById(55001);
    auto rewards = level.LevelWin(Stage(1, 1, LevelType::Elite, "50001,100", 55001));
    // This chest is not opened automatically, so it stays a second entry of its own and goes into
    // the inventory unopened.
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[1].itemId, 55001);
    EXPECT_EQ(items.GetOwnItemNumById(55001), before + 1);
}

TEST_F(LevelSvrTest, MissingChapterRowKeepsTheChapter) {
    // Replaces the chapter table with an empty one after loading, so the stage count is missing
    // when the win asks for it.
    source->Add("Config/chapter_config/chapter_config.json", "[]");
    level.userLevelData.curLevel = 3;
    level.LevelWin(Stage(1, 3, LevelType::Normal, ""));
    EXPECT_EQ(level.GetCurChpaterId(), 1);
    // Without a stage count the end of the chapter cannot be recognised, so the level simply goes
    // from 3 to 4.
    EXPECT_EQ(level.GetCurLevelId(), 4);
    EXPECT_TRUE(log.Contains("LevelWin: no stage count for chapter 1"));
}

TEST_F(LevelSvrTest, ProgressStopsAtTheLastExistingStage) {
    // The shipped layout: chapters 1-3 of 12 stages, nothing after 3-12.
    AddConfig("Config/chapter_config/chapter_config",
              R"([{"chapterId":1,"chapterName":"c1","levelCount":12},{"chapterId":2,"chapterName":"c2","levelCount":12},)"
              R"({"chapterId":3,"chapterName":"c3","levelCount":12}])");
    for (int c = 1; c <= 3; ++c)
        for (int l = 1; l <= 12; ++l) AddStage(c, l);
    struct Row { int chapter, stage, nextChapter, nextStage, chapterEvents; };
    // Each row gives the stage won, the expected next position and the number of chapter events.
    // Winning 1-12 leads to 2-1 with one event, while 3-12 would lead to 4-1, which does not
    // exist, so the position stays and no chapter event is raised.
    const Row rows[] = {
        {1, 11, 1, 12, 0}, {1, 12, 2, 1, 1}, {2, 12, 3, 1, 1}, {3, 11, 3, 12, 0}, {3, 12, 3, 12, 0},
    };
    for (const Row& r : rows) {
        level.userLevelData.curChapter = r.chapter;
        level.userLevelData.curLevel = r.stage;
        // Both values start afresh in each row. The handlers point at them, so they are removed
        // before the row ends.
        int chapterEvents = 0, winStage = -1;
        SvrEvent::ChapterFinish.AddListener(this, "t", [&](int) { ++chapterEvents; });
        SvrEvent::LevelWin.AddListener(this, "t", [&](int l) { winStage = l; });
        const int coinBefore = items.GetOwnItemNumById(50001);
        auto rewards = level.LevelWin(Stage(r.chapter, r.stage, LevelType::Normal, "50001,10"));
        SvrEvent::ChapterFinish.RemoveListenersOf(this);
        SvrEvent::LevelWin.RemoveListenersOf(this);
        const std::string at = std::to_string(r.chapter) + "-" + std::to_string(r.stage);
        EXPECT_EQ(level.GetCurChpaterId(), r.nextChapter) << at;
        EXPECT_EQ(level.GetCurLevelId(), r.nextStage) << at;
        EXPECT_EQ(chapterEvents, r.chapterEvents) << at;
        // The win event is raised even when the position does not move; for 3-12 it carries 12.
        EXPECT_EQ(winStage, r.nextStage) << at;
        // The last stage still pays its 10 coins when it is won again.
        EXPECT_EQ(items.GetOwnItemNumById(50001), coinBefore + 10) << at;
        EXPECT_NE(level.GetCurLevelConfig(), nullptr) << at;
    }
    // Winning the last stage again still leaves a stage that starts after a restart; probing
    // for the stage after it is not a missing-record error.
    platform::LogCapture log;
    // The local capture hides the fixture's log, so the two checks below concern this win and not
    // the rows above.
    level.LevelWin(Stage(3, 12, LevelType::Boss, ""));
    EXPECT_EQ(log.CountContaining("== null"), 0);
    EXPECT_TRUE(log.Contains("LevelWin: no stage 4-1, progress stays"));
    Restart();
    EXPECT_EQ(level.GetCurChpaterId(), 3);
    EXPECT_EQ(level.GetCurLevelId(), 12);
    EXPECT_NE(level.GetCurLevelConfig(), nullptr);
}

TEST_F(LevelSvrTest, ReviveCountNeverGoesBelowZero) {
    auto& battle = BattleSvr::instance();
    struct Row { int before, returned; };
    // The lower bound also repairs bad data: a stored -3 becomes 0, not -4.
    const Row rows[] = {{5, 4}, {1, 0}, {0, 0}, {-3, 0}};
    for (const Row& r : rows) {
        battle.userBattleData.todayRemainNormalStageReviveTime = r.before;
        EXPECT_EQ(battle.NormalStateRevive(), r.returned) << r.before;
        EXPECT_EQ(battle.GetNormalStageRemainReviveTimes(), r.returned) << r.before;
    }
    battle.userBattleData.todayRemainNormalStageReviveTime = 0;
    for (int i = 0; i < 3; ++i) battle.NormalStateRevive();
    EXPECT_EQ(battle.GetNormalStageRemainReviveTimes(), 0);
    EXPECT_FALSE(battle.HasNormalStageRemainReviveTimes());
    Restart();
    // Checks just the lower bound after loading, not an exact number.
    EXPECT_GE(battle.GetNormalStageRemainReviveTimes(), 0);
}

TEST_F(LevelSvrTest, RevivesPerDay) {
    auto& battle = BattleSvr::instance();
    EXPECT_EQ(battle.GetNormalStageRemainReviveTimes(), 5);
    // Three revives take the count from 5 to 2.
    for (int i = 0; i < 3; ++i) battle.NormalStateRevive();
    EXPECT_EQ(battle.GetNormalStageRemainReviveTimes(), 2);
    EXPECT_TRUE(battle.HasNormalStageRemainReviveTimes());
    EXPECT_TRUE(log.Contains("remain revive time2"));

    struct Case { int day; int hour; int expected; };
    // The daily refill happens at hour 8, not at midnight. With the last refresh on 10 March, 11
    // March at 7 keeps 2 and at 8 gives 5. On 13 March at 3 a boundary has long passed, so the
    // count is 5 again.
    const Case cases[] = {{10, 20, 2}, {11, 7, 2}, {11, 8, 5}, {13, 3, 5}};
    for (const Case& c : cases) {
        battle.userBattleData.todayRemainNormalStageReviveTime = 2;
        // Day 70 counts from the start of the year: 31 + 29 + 10 in a leap year.
        battle.userBattleData.lastRefreshDay = 70;  // 10 March 2024
        // The save must come before the clock moves and the services restart, because the restart
        // has to load the prepared count and day.
        MainSvr::instance().SaveAllLocalData();
        SetNow(UtcMs(2024, 3, c.day, c.hour));
        Restart();
        EXPECT_EQ(BattleSvr::instance().GetNormalStageRemainReviveTimes(), c.expected) << c.day << " " << c.hour;
        // Puts the clock back to 10 March, so the next case is also prepared and saved on the day
        // of its last refresh.
        SetNow(UtcMs(2024, 3, 10, 12));
    }
}

TEST_F(LevelSvrTest, TutorialPassIsRecordedAndSurvivesARestart) {
    auto& tutorial = TutorialSvr::instance();
    EXPECT_FALSE(tutorial.CheckHasTutorialPass(1, 7));
    tutorial.RecordTutorialHasPass(1, 7);
    EXPECT_TRUE(tutorial.CheckHasTutorialPass(1, 7));
    // The order of the two numbers matters: the record is kept under 1_7, so asking for 7 and 1
    // must not find it.
    EXPECT_FALSE(tutorial.CheckHasTutorialPass(7, 1));
    Restart();
    EXPECT_TRUE(TutorialSvr::instance().CheckHasTutorialPass(1, 7));
    EXPECT_NE(ReadText(FileOf(SaveDataPath::USER_TUTORIAL_DATA_SAVE_PATH)).find("\"1_7\":true"), std::string::npos);
}

}  // namespace
}  // namespace game::test
