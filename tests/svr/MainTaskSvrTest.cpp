// Main tasks: unlocking, progress by type, claims along a chain, stars and the star chest.
#include "SvrTestSupport.h"
#include "data/config/MainTaskConfigMgr.h"
#include "data/config/SaveDataPath.h"
#include "data/model/EqData.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/MainTaskSvr.h"
#include "data/svr/UserItem.h"
#include "data/svr/UserLevelUpData.h"
#include "foundation/SvrEvent.h"

namespace game::test {
namespace {

using platform::LogLevel;

// taskType: Stage 1, Chapter 2, Enhance 3, QualityUp 4, ResolveTime 7, RecastTime 8, OfflinGetCoin 9
constexpr const char* kTasks = R"([
  {"id":101,"taskType":1,"value1":3,"value2":1,"nextTaskId":102,"star":4,"rewards":"50001,10,0","unlockLevel":1,"unlockChapter":1},
  {"id":102,"taskType":1,"value1":5,"value2":2,"nextTaskId":0,"star":4,"rewards":"50002,5,0"},
  {"id":201,"taskType":2,"value1":2,"nextTaskId":0,"star":3,"rewards":"50001,1,0","unlockLevel":1,"unlockChapter":1},
  {"id":301,"taskType":3,"value1":10,"nextTaskId":0,"star":2,"rewards":"50001,1,0","unlockLevel":2,"unlockChapter":1},
  {"id":401,"taskType":4,"value1":3,"value2":3,"nextTaskId":0,"star":2,"rewards":"50001,1,0","unlockLevel":1,"unlockChapter":1},
  {"id":701,"taskType":7,"value1":2,"nextTaskId":0,"star":2,"rewards":"50001,1,0","unlockLevel":1,"unlockChapter":2},
  {"id":801,"taskType":8,"value1":2,"nextTaskId":802,"star":5,"rewards":"50001,7,0","unlockLevel":1,"unlockChapter":1},
  {"id":802,"taskType":8,"value1":6,"nextTaskId":0,"star":5,"rewards":"52001,3,0"},
  {"id":901,"taskType":9,"value1":1000,"nextTaskId":0,"star":1,"rewards":"50001,1,0","unlockLevel":1,"unlockChapter":1}
])";

// Rows are used in table order by the number of chests already opened: the first chest needs 10
// stars, the second 5. Within a reward, the bar separates items and each starts with item id and
// amount, so the second row pays 50 of 50001 and 2 of 52001.
constexpr const char* kChests = R"([
  {"id":1,"needStar":10,"reward":"50002,20,0"},
  {"id":2,"needStar":5,"reward":"50001,50,0|52001,2,0"}
])";

// Each test starts from a new game at stage 1-1, running on the small task, chest, chapter and
// stage tables set up here.
class MainTaskSvrTest : public SvrFixture {
protected:
    // The order matters. The base fixture comes first, then the tables, and Restart last, so that
    // the services start with the tables in place. Tasks are offered during start-up, and without
    // the tables the new game would hold none.
    void SetUp() override {
        SvrFixture::SetUp();
        AddConfig("Config/main_task_config/main_task_config", kTasks);
        AddConfig("Config/main_task_config/main_task_chest_reward_config", kChests);
        MainTaskConfigMgr::instance().Init();
        AddConfig("Config/chapter_config/chapter_config",
                  R"([{"chapterId":1,"chapterName":"c1","levelCount":2},{"chapterId":2,"chapterName":"c2","levelCount":2}])");
        // One stage for each level that the two chapters announce, 1-1 to 2-2. Only the first pair
        // names its type; the others take the element type deduced from it.
        for (auto [c, l] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}}) AddStage(c, l);
        Restart();
    }


    // Writes the two fields and raises no event, so the task service notices nothing until the
    // test invokes one. The values are not checked against the chapter table, and some tests go
    // past its two levels on purpose.
    void SetStage(int chapter, int level) {
        LevelSvr::instance().userLevelData.curChapter = chapter;
        LevelSvr::instance().userLevelData.curLevel = level;
    }

    // The ids come in list order, so comparisons against this check the position of a task as well
    // as its presence.
    std::vector<int> HeldIds() const {
        std::vector<int> ids;
        for (const auto& t : svr.ListCurReceivedTask()) ids.push_back(t->id);
        return ids;
    }

    // Only these tasks held, freshly received.
    void Hold(std::initializer_list<int> ids) {
        // Clears the list but not the counters in the record. The tasks are then received by id
        // whatever their unlock stage: 301 and 701 can be held at 1-1, and so can 102, which has
        // no unlock stage. A failed ASSERT leaves this helper only, not the calling test.
        svr.userMainTaskData.receivedMainTaskDataList.clear();
        for (int id : ids) ASSERT_NE(svr.TryReceiveMainTask(id), nullptr) << id;
    }

    // The result points at the service's own record, so a test can change a task through it.
    // Looking up by type is enough because a type is held at most once.
    std::shared_ptr<TaskData> Task(MainTaskType type) const { return svr.GetTaskDataByMainTaskType(type); }

    // Builds a piece that serves as an event argument only. It is not added to the item service,
    // and the uuid is 99 for each one.
    static std::shared_ptr<EqData> Piece(int itemId, QualityEnum quality, int level) {
        auto eq = std::make_shared<EqData>();
        eq->userItem = std::make_shared<UserItem>(99, itemId, level, 1, quality);
        return eq;
    }

    // Returns the raw text of the file. Tests look for fragments such as "id":802 in it, which
    // match because saves are written without a space after the colon.
    std::string SavedText() const { return ReadText(FileOf(SaveDataPath::USER_MAIN_TASK_DATA_SAVE_PATH)); }

    // Bound before SetUp runs and still used after Restart and ResetInstance, so the tests rely on
    // a reset leaving this reference valid.
    MainTaskSvr& svr = MainTaskSvr::instance();
};

// ---- new game, load and unlocking ----

TEST_F(MainTaskSvrTest, NewGameHoldsTheFirstTasksOfStageOneOneAndZeroCounts) {
    // These are the rows unlocked at exactly 1-1, in table order. 301 waits for 1-2 and 701 for
    // 2-1, while 102 and 802 have no unlock stage and are reached through nextTaskId.
    EXPECT_EQ(HeldIds(), (std::vector<int>{101, 201, 401, 801, 901}));
    for (const auto& t : svr.ListCurReceivedTask()) {
        EXPECT_EQ(t->state, TaskState::Received);
        EXPECT_EQ(t->curProgress, 0);
    }
    // The total is value1 of row 801.
    EXPECT_EQ(Task(MainTaskType::RecastTime)->totalProgress, 2);
    EXPECT_EQ(svr.userMainTaskData.eachQualityGetEqNumDict.size(), 6u);
    // The four starting pieces came before the subscriptions: none counted.
    for (auto [quality, count] : svr.userMainTaskData.eachQualityGetEqNumDict) EXPECT_EQ(count, 0) << EnumName(quality);
    EXPECT_NE(SavedText().find("\"SSP\":0"), std::string::npos);
}

TEST_F(MainTaskSvrTest, AStageWinWithoutALevelUpOffersTheChainsOfTheNextStage) {
    // 1-2 unlocks the Enhance chain; winning 1-1 gives no hero level-up here.
    int levelUps = 0;
    // Counts level-ups so that the test can rule them out: the new task must then come from the
    // win itself.
    SvrEvent::UserLevelUp.AddListener(this, "t", [&](const UserLevelUpData&) { ++levelUps; });
    auto stage = LevelSvr::instance().GetCurLevelConfig();
    ASSERT_NE(stage, nullptr);
    LevelSvr::instance().LevelWin(*stage);
    SvrEvent::UserLevelUp.RemoveListenersOf(this);
    EXPECT_EQ(levelUps, 0);
    ASSERT_NE(Task(MainTaskType::Enhance), nullptr);
    // The win moves the stage from 1-1 to 1-2 before chains are looked up, and 1-2 is where 301
    // unlocks.
    EXPECT_EQ(Task(MainTaskType::Enhance)->id, 301);
    // The win's own Stage rule: the stage to play next is 1-2.
    EXPECT_EQ(Task(MainTaskType::Stage)->curProgress, 2);
    // Written by the win's save-all.
    EXPECT_NE(SavedText().find("\"id\":301"), std::string::npos);
}

TEST_F(MainTaskSvrTest, ALevelUpAtAnUnlockStageReceivesUnlessTheTypeIsHeld) {
    // 2-1 is the exact unlock stage of 701 and of no other row.
    SetStage(2, 1);
    SvrEvent::UserLevelUp.Invoke(UserLevelUpData{});
    // A newly received task is appended, so it stands last.
    EXPECT_EQ(HeldIds().back(), 701);
    EXPECT_EQ(Task(MainTaskType::ResolveTime)->state, TaskState::Received);

    // Same stage again: nothing doubles.
    SvrEvent::UserLevelUp.Invoke(UserLevelUpData{});
    EXPECT_EQ(HeldIds().size(), 6u);
    // The first event found the type free and logged nothing. The second offered 701 again and was
    // refused, which gives the one warning.
    EXPECT_EQ(log.Count(LogLevel::Warning, "已接同类型任务"), 1);

    // The Stage type is held by its second task: its first is not offered again at 1-1.
    Task(MainTaskType::Stage)->id = 102;
    // Back at 1-1, the five first tasks are offered again. A check by id would not find 101 and
    // would add it; the check by type sees 102 and refuses, so the list below is unchanged.
    SetStage(1, 1);
    SvrEvent::UserLevelUp.Invoke(UserLevelUpData{});
    EXPECT_EQ(HeldIds(), (std::vector<int>{102, 201, 401, 801, 901, 701}));
}

TEST_F(MainTaskSvrTest, LoadingAddsMissingQualitiesAndOffersOnlyTheCurrentStagesChains) {
    // An older record: two qualities only, no Enhance task though the stage is its unlock stage.
    WriteText(FileOf(SaveDataPath::USER_MAIN_TASK_DATA_SAVE_PATH),
              R"({"ownMainTaskStar":3,"eachQualityGetEqNumDict":{"SR":2,"N":1},"receivedMainTaskDataList":[)"
              R"({"id":401,"curProgress":2,"totalProgress":3,"mainTaskType":4,"state":1}]})");
    // The hand-written records replace two files only. The rest stay from the start made in SetUp,
    // so the restart loads an existing game, now at 1-2.
    WriteText(FileOf(SaveDataPath::USER_LEVEL_DATA_SAVE_PATH), R"({"curChapter":1,"curLevel":2})");
    Restart();

    // A reference, so the count raised by the event further down is visible through it.
    const auto& counts = svr.userMainTaskData.eachQualityGetEqNumDict;
    // Two entries come from the file with their values kept, and the four missing ones are added
    // at 0.
    EXPECT_EQ(counts.size(), 6u);
    EXPECT_EQ(counts.at(QualityEnum::SR), 2);
    EXPECT_EQ(counts.at(QualityEnum::N), 1);
    EXPECT_EQ(counts.at(QualityEnum::SSR), 0);
    EXPECT_EQ(svr.userMainTaskData.ownMainTaskStar, 3);
    // Only the chain unlocked exactly at 1-2; the 1-1 chains the record lacks are not invented.
    EXPECT_EQ(HeldIds(), (std::vector<int>{401, 301}));

    // A quality that the file lacked now counts.
    SvrEvent::GainEq.Invoke(std::make_shared<UserItem>(50, 20300, 1, 1, QualityEnum::SSR));
    EXPECT_EQ(counts.at(QualityEnum::SSR), 1);
    // Target quality SR and above: 2 SR from the file plus the new SSR make 3, which meets the
    // target of 3.
    EXPECT_EQ(Task(MainTaskType::QualityUp)->curProgress, 3);
    EXPECT_EQ(Task(MainTaskType::QualityUp)->state, TaskState::FinishAndNotReceiveReward);
    // Without the entries added on load, the SSR gain would have ended in this warning and not
    // been counted.
    EXPECT_FALSE(log.Contains("quality is not exist"));
}

// ---- progress rules ----

TEST_F(MainTaskSvrTest, StageAndChapterRulesFollowTheStageProgress) {
    Hold({102, 201});  // Stage: value2 2, value1 5; Chapter: value1 2
    struct Case { int chapter, level, stage, chapterProgress; TaskState stageState; };
    // Stage progress is 0 below the target chapter, the current level within it (2-3 gives 3), and
    // the full value1 of 5 beyond it. Chapter progress counts the chapters left behind: being in
    // chapter 2 gives 1, in chapter 3 gives 2. The rows ascend because the same two tasks are
    // carried through the whole loop.
    const Case cases[] = {
        {1, 2, 0, 0, TaskState::Received},
        {2, 3, 3, 1, TaskState::Received},
        {2, 5, 5, 1, TaskState::FinishAndNotReceiveReward},
        {3, 1, 5, 2, TaskState::FinishAndNotReceiveReward},
    };
    for (const Case& c : cases) {
        SetStage(c.chapter, c.level);
        // The position is set before the events because LevelWin carries the level alone; the
        // chapter half of the Stage rule has to be read from LevelSvr.
        SvrEvent::LevelWin.Invoke(c.level);
        SvrEvent::ChapterFinish.Invoke(c.chapter);
        EXPECT_EQ(Task(MainTaskType::Stage)->curProgress, c.stage) << c.chapter << "-" << c.level;
        EXPECT_EQ(Task(MainTaskType::Stage)->state, c.stageState) << c.chapter << "-" << c.level;
        EXPECT_EQ(Task(MainTaskType::Chapter)->curProgress, c.chapterProgress) << c.chapter;
    }
    EXPECT_EQ(Task(MainTaskType::Chapter)->state, TaskState::FinishAndNotReceiveReward);
}

TEST_F(MainTaskSvrTest, EnhanceTakesTheBestLevelSeenCappedAtTheTarget) {
    Hold({301});  // value1 10
    // The best level is taken over all pieces, not per piece, which is why the next event uses a
    // different item id with a lower level.
    SvrEvent::EqEnhance.Invoke(Piece(20000, QualityEnum::N, 7));
    SvrEvent::EqEnhance.Invoke(Piece(20001, QualityEnum::N, 3));  // lower: the best stays
    EXPECT_EQ(svr.userMainTaskData.ownHighestEqLevel, 7);
    EXPECT_EQ(Task(MainTaskType::Enhance)->curProgress, 7);
    SvrEvent::EqEnhance.Invoke(Piece(20000, QualityEnum::N, 12));
    // Level 12 against a target of 10 is shown as 10.
    EXPECT_EQ(Task(MainTaskType::Enhance)->curProgress, 10);
    EXPECT_EQ(Task(MainTaskType::Enhance)->state, TaskState::FinishAndNotReceiveReward);
}

TEST_F(MainTaskSvrTest, QualityUpCountsTheTargetQualityAndAbove) {
    Hold({401});  // value2 SR, value1 3
    SvrEvent::GainEq.Invoke(std::make_shared<UserItem>(50, 20000, 1, 1, QualityEnum::N));
    SvrEvent::GainEq.Invoke(std::make_shared<UserItem>(51, 20100, 1, 1, QualityEnum::R));
    // A quality-up counts under the quality reached, just like a gain. N and R lie below SR, so
    // the progress stays at 0.
    SvrEvent::EqQualityUp.Invoke(Piece(20100, QualityEnum::R, 1));
    EXPECT_EQ(Task(MainTaskType::QualityUp)->curProgress, 0);
    SvrEvent::GainEq.Invoke(std::make_shared<UserItem>(52, 20200, 1, 1, QualityEnum::SR));
    SvrEvent::EqQualityUp.Invoke(Piece(20200, QualityEnum::SP, 1));
    // One SR gained and one piece raised to SP: 2 of 3.
    EXPECT_EQ(Task(MainTaskType::QualityUp)->curProgress, 2);
    EXPECT_EQ(Task(MainTaskType::QualityUp)->state, TaskState::Received);
    SvrEvent::EqQualityUp.Invoke(Piece(20200, QualityEnum::SSP, 1));
    SvrEvent::EqQualityUp.Invoke(Piece(20200, QualityEnum::SSR, 1));
    EXPECT_EQ(Task(MainTaskType::QualityUp)->curProgress, 3);  // four counted, capped at the target
    EXPECT_EQ(Task(MainTaskType::QualityUp)->state, TaskState::FinishAndNotReceiveReward);
    const auto& counts = svr.userMainTaskData.eachQualityGetEqNumDict;
    // One R gained and one raised to R. The later events add under their own quality and take
    // nothing away here.
    EXPECT_EQ(counts.at(QualityEnum::R), 2);
    EXPECT_EQ(counts.at(QualityEnum::SP), 1);
}

TEST_F(MainTaskSvrTest, AQualityMissingFromTheCountsIsLoggedAndChangesNothing) {
    Hold({401});
    // Loading fills in missing qualities, so the gap has to be made by hand.
    svr.userMainTaskData.eachQualityGetEqNumDict.erase(QualityEnum::SR);
    SvrEvent::GainEq.Invoke(std::make_shared<UserItem>(52, 20200, 1, 1, QualityEnum::SR));
    // A single warning shows that handling stops at the missing entry. Going on to the task, which
    // also needs SR, would have logged a second one. The check below makes sure that the lookup
    // did not create the entry.
    EXPECT_EQ(log.Count(LogLevel::Warning, "task svr OnGetOneEq error, quality is not exist SR"), 1);
    EXPECT_FALSE(svr.userMainTaskData.eachQualityGetEqNumDict.contains(QualityEnum::SR));
    // The task's own quality missing: progress reads 0 and the task is not completed.
    Task(MainTaskType::QualityUp)->curProgress = 3;
    // SSR has an entry and is counted, but the sum for the task starts at SR, which is missing.
    // That gives the second warning and a progress of 0, not 1 for the SSR piece, and overwrites
    // the 3 set above.
    SvrEvent::GainEq.Invoke(std::make_shared<UserItem>(53, 20300, 1, 1, QualityEnum::SSR));
    EXPECT_EQ(log.Count(LogLevel::Warning, "task svr OnGetOneEq error, quality is not exist SR"), 2);
    EXPECT_EQ(Task(MainTaskType::QualityUp)->curProgress, 0);
    EXPECT_EQ(Task(MainTaskType::QualityUp)->state, TaskState::Received);
}

TEST_F(MainTaskSvrTest, CounterRulesAndTheCompletionEventRepeatWhileComplete) {
    Hold({701, 801, 901});  // resolve 2, recast 2, offline coin 1000
    int canReceive = 0;
    SvrEvent::MainTaskCanReceiveTaskEvent.AddListener(this, "t", [&] { ++canReceive; });
    // One event carries a list of pieces and each of them counts, so the total goes from 0 to 3 in
    // one step and passes the target of 2.
    SvrEvent::EqResolve.Invoke({Piece(20000, QualityEnum::N, 1), Piece(20001, QualityEnum::N, 1), Piece(20002, QualityEnum::N, 1)});
    SvrEvent::OffLineGetCoin.Invoke(400);
    SvrEvent::OffLineGetCoin.Invoke(500);
    // The recast rule only counts events, so a null piece will do.
    SvrEvent::EqRecast.Invoke(nullptr);
    EXPECT_EQ(svr.userMainTaskData.resolveEqNum, 3);
    EXPECT_EQ(Task(MainTaskType::ResolveTime)->curProgress, 2);
    EXPECT_EQ(Task(MainTaskType::OfflinGetCoin)->curProgress, 900);
    EXPECT_EQ(Task(MainTaskType::RecastTime)->curProgress, 1);
    // Only the resolve task is complete so far: offline coins stand at 900 of 1000 and recasts at
    // 1 of 2.
    EXPECT_EQ(canReceive, 1);
    EXPECT_TRUE(svr.HasFinishButNotReceiveRewardTask());

    // 900 + 100 reaches the target exactly, which raises the event a second time; the resolve
    // below raises it a third.
    SvrEvent::OffLineGetCoin.Invoke(100);
    SvrEvent::EqResolve.Invoke({Piece(20000, QualityEnum::N, 1)});  // already complete: raised again
    EXPECT_EQ(canReceive, 3);
    // A closed task keeps its state whatever the counters do.
    Task(MainTaskType::ResolveTime)->state = TaskState::FinishAndClose;
    SvrEvent::EqResolve.Invoke({Piece(20000, QualityEnum::N, 1)});
    // The listener holds a reference to the local counter, while the event outlives the test, so
    // it has to be removed before the function ends.
    SvrEvent::MainTaskCanReceiveTaskEvent.RemoveListenersOf(this);
    EXPECT_EQ(canReceive, 3);
    EXPECT_EQ(Task(MainTaskType::ResolveTime)->state, TaskState::FinishAndClose);
    // Events change memory only.
    EXPECT_EQ(SavedText().find("\"resolveEqNum\":5"), std::string::npos);
}

// ---- claims ----

TEST_F(MainTaskSvrTest, AClaimMovesAlongTheChainCountingProgressAlreadyMade) {
    // Two more recasts than task 801 asks for. The service keeps the total in its own record, and
    // the next task in the chain is measured against that.
    for (int i = 0; i < 4; ++i) SvrEvent::EqRecast.Invoke(nullptr);
    auto task = Task(MainTaskType::RecastTime);
    ASSERT_EQ(task->state, TaskState::FinishAndNotReceiveReward);

    auto rewards = svr.FinishTaskAndReceiveReward(task);
    ASSERT_TRUE(rewards);
    ASSERT_EQ(rewards->size(), 1u);
    EXPECT_EQ((*rewards)[0].itemId, 50001);
    // 100 from the new game plus the 7 paid by task 801.
    EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(50001), 107);
    EXPECT_EQ(svr.GetCurMainTaskChestStar(), 5);
    // Same record, next task, its place in the list kept.
    EXPECT_EQ(Task(MainTaskType::RecastTime), task);
    EXPECT_EQ(task->id, 802);
    EXPECT_EQ(task->totalProgress, 6);
    // All four recasts count towards 802, including the two that completed 801. With a target of 6
    // it is not finished yet, so it returns to Received.
    EXPECT_EQ(task->curProgress, 4);
    EXPECT_EQ(task->state, TaskState::Received);
    EXPECT_EQ(HeldIds(), (std::vector<int>{101, 201, 401, 802, 901}));
    // The test requests no save, so the new id and the stars reach the file through the claim
    // itself.
    EXPECT_NE(SavedText().find("\"id\":802"), std::string::npos);
    EXPECT_NE(SavedText().find("\"ownMainTaskStar\":5"), std::string::npos);
}

TEST_F(MainTaskSvrTest, ClaimingTheLastTaskOfAChainClosesItForGood) {
    Hold({102});
    // Chapter 3 lies past the task's target chapter 2, so the win below completes it.
    SetStage(3, 1);
    SvrEvent::LevelWin.Invoke(1);
    auto task = Task(MainTaskType::Stage);
    ASSERT_TRUE(svr.FinishTaskAndReceiveReward(task));
    EXPECT_EQ(task->state, TaskState::FinishAndClose);
    EXPECT_TRUE(log.Contains("没有下一个任务了"));
    // The chain's end is found by looking its next id up, which the table reports as missing.
    EXPECT_EQ(log.Count(LogLevel::Warning, "GetMainTaskConfigById error, id: 0 is not exist"), 1);
    // 100 from the new game plus the 5 paid by task 102.
    EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(50002), 105);

    // Closed but held: the type is never offered again, and a second claim pays nothing.
    SetStage(1, 1);
    // At 1-1 the five first tasks are offered. Hold had cleared the other four types, so they are
    // received again, while the closed 102 still occupies the Stage type and keeps 101 out.
    svr.OnUserLevelWinAndUnlockMainTask();
    EXPECT_EQ(HeldIds(), (std::vector<int>{102, 201, 401, 801, 901}));
    EXPECT_TRUE(svr.CheckIsReceivedTargetTypeMainTask(MainTaskType::Stage));
    EXPECT_FALSE(svr.FinishTaskAndReceiveReward(task));
    // Still the 4 stars of the first claim; the refused one added none.
    EXPECT_EQ(svr.GetCurMainTaskChestStar(), 4);
    EXPECT_FALSE(svr.HasFinishButNotReceiveRewardTask());
}

TEST_F(MainTaskSvrTest, ARefusedClaimChangesAndSavesNothing) {
    // Brings the file level with memory first, so that the text taken next is a true starting
    // point.
    MainSvr::instance().SaveAllLocalData();
    const std::string before = SavedText();
    auto notDone = Task(MainTaskType::Stage);
    EXPECT_FALSE(svr.FinishTaskAndReceiveReward(notDone));
    EXPECT_EQ(notDone->state, TaskState::Received);

    // Finished, but its configuration is gone.
    auto unknown = Task(MainTaskType::Chapter);
    unknown->id = 999;
    unknown->state = TaskState::FinishAndNotReceiveReward;
    // The configuration is looked up before anything is changed. Otherwise the task could be
    // closed without a reward to pay for it.
    EXPECT_FALSE(svr.FinishTaskAndReceiveReward(unknown));
    EXPECT_EQ(unknown->state, TaskState::FinishAndNotReceiveReward);
    EXPECT_TRUE(log.Contains("GetMainTaskConfigById error, id: 999 is not exist"));
    EXPECT_FALSE(svr.FinishTaskAndReceiveReward(nullptr));

    EXPECT_EQ(svr.GetCurMainTaskChestStar(), 0);
    EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(50001), 100);
    // Memory now differs from the file, as one task carries the id 999. Any save made by a refused
    // claim would therefore show up here.
    EXPECT_EQ(SavedText(), before);
}

// ---- stars and the star chest ----

TEST_F(MainTaskSvrTest, TheClaimThatReachesTheNeedFillsTheChest) {
    int full = 0;
    SvrEvent::MainTaskChestStarFullEvent.AddListener(this, "t", [&] { ++full; });
    // Task 801 brings 5 stars, so starting from 5 makes the claim reach the need of 10 exactly.
    svr.userMainTaskData.ownMainTaskStar = 5;
    for (int i = 0; i < 2; ++i) SvrEvent::EqRecast.Invoke(nullptr);
    // Finishing a task gives no stars yet; they come with the claim.
    EXPECT_FALSE(svr.IsMainTaskChestStarFull());
    ASSERT_TRUE(svr.FinishTaskAndReceiveReward(Task(MainTaskType::RecastTime)));  // +5: exactly 10
    SvrEvent::MainTaskChestStarFullEvent.RemoveListenersOf(this);
    EXPECT_EQ(full, 1);
    EXPECT_TRUE(svr.IsMainTaskChestStarFull());

    auto chest = svr.ReceiveMainTaskChestReward();
    ASSERT_TRUE(chest);
    // 100 from the new game plus the 20 in the first chest.
    EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(50002), 120);
    // Opening the chest takes its need off the stars: 10 - 10 leaves 0.
    EXPECT_EQ(svr.GetCurMainTaskChestStar(), 0);
    EXPECT_EQ(svr.userMainTaskData.receiveMainTaskChestTime, 1);
}

TEST_F(MainTaskSvrTest, SurplusStarsCarryOverAndTheLastChestRepeats) {
    svr.userMainTaskData.ownMainTaskStar = 12;
    ASSERT_TRUE(svr.ReceiveMainTaskChestReward());  // row 0: needs 10
    // 12 - 10: the surplus is kept for the next chest.
    EXPECT_EQ(svr.GetCurMainTaskChestStar(), 2);
    EXPECT_NE(SavedText().find("\"receiveMainTaskChestTime\":1"), std::string::npos);

    svr.userMainTaskData.ownMainTaskStar = 11;
    // Two chests are opened here, taking the stars from 11 to 6 and then to 1. In the third pass
    // three chests have been opened in all, one more than the table has rows, and the last row
    // still supplies the need of 5 and the two rewards.
    for (int opened = 1; opened <= 3; ++opened) {  // row 1, then past the table's end
        EXPECT_EQ(svr.GetTotalMainTaskChestStar(), 5) << opened;
        EXPECT_EQ(svr.GetCurChestReward().size(), 2u);
        // The third pass only reads the need and the rewards, because the 1 star left would not
        // pay for another chest.
        if (opened < 3) {
            ASSERT_TRUE(svr.ReceiveMainTaskChestReward()) << opened;
        }
    }
    EXPECT_EQ(svr.GetCurMainTaskChestStar(), 1);
    EXPECT_EQ(svr.userMainTaskData.receiveMainTaskChestTime, 3);
    // The last row was paid twice: 100 + 2 * 50 here, and 100 + 2 * 2 for 52001 below. The first
    // chest gave only 50002, so it does not show in either number.
    EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(50001), 200);
    EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(52001), 104);

    // One star against a need of five.
    const std::string before = SavedText();
    EXPECT_FALSE(svr.IsMainTaskChestStarFull());
    EXPECT_FALSE(svr.ReceiveMainTaskChestReward());
    EXPECT_EQ(log.Count(LogLevel::Warning, "ReceiveMainTaskChestReward error, star num is not enough"), 1);
    EXPECT_EQ(svr.GetCurMainTaskChestStar(), 1);
    EXPECT_EQ(svr.userMainTaskData.receiveMainTaskChestTime, 3);
    // A refused claim must leave the file alone as well as the stars and the chest count.
    EXPECT_EQ(SavedText(), before);
}

TEST_F(MainTaskSvrTest, WithoutAChestTableTheChestIsNeverFull) {
    // The manager is shared between tests, but SetUp runs its Init again, so clearing the list
    // here does not affect the next test.
    MainTaskConfigMgr::instance().mainTaskChestRewardConfigList.clear();
    svr.userMainTaskData.ownMainTaskStar = 3;
    // An empty table has to count as not full in its own right. Comparing 3 stars with a need of 0
    // would call the chest full, with no row to pay from.
    EXPECT_FALSE(svr.IsMainTaskChestStarFull());
    EXPECT_FALSE(svr.ReceiveMainTaskChestReward());
    EXPECT_EQ(svr.GetCurMainTaskChestStar(), 3);
    EXPECT_EQ(svr.userMainTaskData.receiveMainTaskChestTime, 0);
}

// ---- lifecycle ----

TEST_F(MainTaskSvrTest, ResetRemovesEveryListener) {
    // Taken as a baseline because other listeners may be subscribed to the same global events;
    // only the drop of one on each is checked.
    const size_t recast = SvrEvent::EqRecast.ListenerCount(), win = SvrEvent::LevelWin.ListenerCount(),
                 gain = SvrEvent::GainEq.ListenerCount(), levelUp = SvrEvent::UserLevelUp.ListenerCount();
    MainTaskSvr::ResetInstance();
    EXPECT_EQ(SvrEvent::EqRecast.ListenerCount(), recast - 1);
    EXPECT_EQ(SvrEvent::LevelWin.ListenerCount(), win - 1);
    EXPECT_EQ(SvrEvent::GainEq.ListenerCount(), gain - 1);
    EXPECT_EQ(SvrEvent::UserLevelUp.ListenerCount(), levelUp - 1);
    SvrEvent::EqRecast.Invoke(nullptr);
    // The event was raised with nobody from this service listening, so the count stays at 0.
    EXPECT_EQ(svr.userMainTaskData.recastNum, 0);
    // Binding twice does not count twice.
    svr.BindEvent();
    // A second subscription would make the one recast below count as 2.
    svr.BindEvent();
    SvrEvent::EqRecast.Invoke(nullptr);
    EXPECT_EQ(svr.userMainTaskData.recastNum, 1);
}

}  // namespace
}  // namespace game::test
