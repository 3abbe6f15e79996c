// The entrust board: the two difficulty mixes, the two-hour redraw (also past 2038), the refresh
// allowances, accepting up to five, the difficulty order, dropping and collecting (letters
// included), the monsters' strength, and boards drawn from incomplete tables.
#include <algorithm>
#include <map>
#include <set>

#include "SvrTestSupport.h"
#include "data/config/ConfigPathConfig.h"
#include "data/config/EntrustRewardConfigMgr.h"
#include "data/config/EntrustTaskConfigMgr.h"
#include "data/config/SaveDataPath.h"
#include "data/svr/EntrustSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/UserSvr.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/SceneEnum.h"
#include "foundation/SvrEvent.h"

namespace game::test {
namespace {

using platform::LogLevel;
using D = EntrustTaskDiffculty;
using TaskPtr = EntrustSvr::TaskPtr;

constexpr int64_t kStart = 1710072000;  // 2024-03-10 12:00 UTC, the fixture's clock
// A board is compared with a mix slot by slot, so these vectors fix the order as well as the
// counts. The mixes differ in the second slot (Easy or Normal) and the fourth (Normal or Hard),
// which is how a test tells which kind of refresh drew the board.
const std::vector<D> kFreeMix = {D::Easy, D::Easy, D::Normal, D::Normal, D::Hard};
const std::vector<D> kAdMix = {D::Easy, D::Normal, D::Normal, D::Hard, D::Hard};

// levelIds is pasted between the brackets as it stands: "101,102" gives two stages and an empty
// string gives an empty array, which the incomplete-table test relies on.
std::string TaskJson(int id, int difficulty, int taskType, const std::string& levelIds) {
    return "{\"id\":" + std::to_string(id) + ",\"difficulty\":" + std::to_string(difficulty) +
           ",\"taskType\":" + std::to_string(taskType) + ",\"levelConfigId\":[" + levelIds +
           "],\"desc\":\"\",\"monsterIdHeadIcon\":0}";
}

// Two easy rows, two normal and one hard, with no stage shared between rows, so a stage drawn from
// the wrong row is noticed. The advert mix asks for two hard tasks, so row 5 has to fill both
// slots. The first test repeats these ids, stages and types, so change them together.
const std::vector<std::string> kStandardTasks = {
    TaskJson(1, 1, 1, "101,102"), TaskJson(2, 1, 2, "201"), TaskJson(3, 2, 2, "301,302,303"),
    TaskJson(4, 2, 3, "401"),     TaskJson(5, 3, 1, "501"),
};

// Counts automatic-refresh events from its construction to the end of its scope, so the place
// where a test declares it decides which draws are counted. The listener holds this object's
// address; a copy would not be registered.
struct AutoRefreshCount {
    int n = 0;
    AutoRefreshCount() { SvrEvent::EntrustAutoRefreshEvent.AddListener(this, "t", [this] { ++n; }); }
    // Without this the event would go on calling a lambda that points at a destroyed local.
    ~AutoRefreshCount() { SvrEvent::EntrustAutoRefreshEvent.RemoveListenersOf(this); }
};

class EntrustSvrTest : public SvrFixture {
protected:
    // The table goes in before Restart, because a start that finds no saved board draws one from
    // whatever the table then holds.
    void SetUp() override {
        SvrFixture::SetUp();
        Tasks(kStandardTasks);
        Restart();
    }

    // Replaces the entrust task table.
    void Tasks(const std::vector<std::string>& rows) {
        std::string json = "[";
        for (size_t i = 0; i < rows.size(); ++i) json += (i ? "," : "") + rows[i];
        AddConfig(std::string(ConfigPathConfig::ENTRUST_TASK_CONFIG_PATH), json + "]");
        // Assigning a fresh manager means Init starts from an empty one, so rows of the table used
        // before cannot mix with the new ones.
        EntrustTaskConfigMgr::instance() = EntrustTaskConfigMgr();
        EntrustTaskConfigMgr::instance().Init();
    }
    // The tests reckon in seconds, as the board's stamps do, while the fixture's clock is set in
    // milliseconds. The product is 64-bit, so it also holds for dates past 2038.
    void At(int64_t unixSec) { SetNow(unixSec * 1000); }
    EntrustSvr& svr() { return EntrustSvr::instance(); }
    UserEntrustData& data() { return EntrustSvr::instance().userEntrustData; }
    // This is the live list, not a snapshot. A test that needs the earlier board copies it into a
    // "before" variable; that copies the shared pointers, so a later comparison asks whether the
    // very same task objects are there.
    const EntrustSvr::TaskList& board() { return data().curEntrustTaskList; }
    static std::vector<D> Difficulties(const EntrustSvr::TaskList& list) {
        std::vector<D> out;
        for (const auto& t : list) out.push_back(t->diffculty);
        return out;
    }
    static std::vector<int> Ids(const EntrustSvr::TaskList& list) {
        std::vector<int> out;
        for (const auto& t : list) out.push_back(t->id);
        return out;
    }
    // What the save file holds now.
    UserEntrustData Saved() {
        // Loading builds task objects of its own, so the tests compare a saved list with the live
        // one by ids or sizes, not by pointer.
        auto saved = StoreUtil::Load<UserEntrustData>(SaveDataPath::USER_ENTRUST_Data_SAVE_PATH);
        EXPECT_TRUE(saved.has_value());
        // When nothing could be loaded the test has already been marked as failed, and it goes on
        // with an empty record instead of reading an empty optional.
        return saved.value_or(UserEntrustData{});
    }
    TaskPtr AcceptFirst() {
        // Takes its own pointer before accepting, because the accept removes the task from the
        // board and a reference to front() would then dangle. The board must not be empty.
        TaskPtr task = board().front();
        EXPECT_TRUE(svr().ReceiveTask(task));
        return task;
    }
    // Builds a task without the config table, so its difficulty and reward are exactly what the
    // test chose. Fields not set here keep the defaults of EntrustTaskData.
    TaskPtr Task(int id, D difficulty, int rewardId = 50001, int rewardNum = 10) {
        auto task = std::make_shared<EntrustTaskData>();
        task->id = id;
        task->diffculty = difficulty;
        task->rewardItem = ItemData::InsItemData(rewardId, rewardNum, 1);
        return task;
    }
    // A made-up task put on the board, where an accept takes it from.
    TaskPtr Offered(TaskPtr task) {
        // Appended at the back, so on a board that already has tasks front() still gives a drawn
        // one.
        data().curEntrustTaskList.push_back(task);
        return task;
    }
};

// ---- the board ---------------------------------------------------------------

TEST_F(EntrustSvrTest, NewSaveDrawsAFreeMixBoardOfFreshTasks) {
    // With the saves gone, Restart behaves like a first launch. The counter is declared before it
    // so that the draw made during the start is counted.
    fs::remove_all(SvrDir());
    AutoRefreshCount events;
    Restart();
    EXPECT_EQ(events.n, 1);
    ASSERT_EQ(Difficulties(board()), kFreeMix);
    EXPECT_EQ(data().lastRefreshEntrustTaskTimeStamp, kStart);
    EXPECT_TRUE(data().receivedEntrustTaskList.empty());
    // Restates the standard table by id. at() throws on an id outside it, so a task that came from
    // elsewhere fails the test as well.
    const std::map<int, std::set<int>> levels = {{1, {101, 102}}, {2, {201}}, {3, {301, 302, 303}}, {4, {401}}, {5, {501}}};
    const std::map<int, EntrustTaskType> types = {{1, EntrustTaskType::OneMonster}, {2, EntrustTaskType::TargetNumMonster},
                                                  {3, EntrustTaskType::TargetNumMonster}, {4, EntrustTaskType::TargetDuration},
                                                  {5, EntrustTaskType::OneMonster}};
    for (const auto& t : board()) {
        EXPECT_EQ(t->taskState, TaskState::NotReceive);
        EXPECT_TRUE(t->isNew);
        EXPECT_EQ(t->entrustTaskConfigId, t->id);
        EXPECT_EQ(t->type, types.at(t->id));
        EXPECT_TRUE(levels.at(t->id).count(t->levelId)) << t->id << " drew stage " << t->levelId;
        EXPECT_GT(t->rewardItem.num, 0);
        EXPECT_EQ(t->heroLevel, 1);
    }
}

// Both kinds of refresh run through one sequence: spend the single allowance, check the board,
// event, log, stamp and file, then try again with nothing left.
TEST_F(EntrustSvrTest, FreeAndAdvertRefreshesUseTheirMixesAndAllowances) {
    struct Case {
        const char* what;
        bool byAd;
        std::vector<D> mix;
        // A free refresh raises the automatic-refresh event once; an advert refresh does not raise
        // it.
        int autoEvents;
        const char* analytics;
        const char* noneLeftLog;
    };
    const Case cases[] = {
        {"free", false, kFreeMix, 1, "Normal_EntrustRefreshByFree", "no free refresh entrust task time"},
        {"advert", true, kAdMix, 0, "Normal_EntrustRefreshByAd", "no ad refresh entrust task time"},
    };
    for (const auto& c : cases) {
        Restart();
        // 100 seconds give the new draw a stamp of its own while staying well inside two hours, so
        // a timed redraw cannot be mistaken for the refresh.
        At(kStart + 100);
        // Both allowances start at 1 so that the checks can show one falling to 0 and the other
        // staying at 1.
        data().todayRemainFreeRefreshEntrustTaskNum = 1;
        data().todayRemainAdRefreshEntrustTaskNum = 1;
        // Declared after Restart, and followed by clearing the log, so that whatever the start
        // itself raised or logged is not counted.
        AutoRefreshCount events;
        log.Clear();
        auto refresh = [&] { return c.byAd ? svr().WatchAdToRefreshTask() : svr().FreeRefreshTask(); };

        EXPECT_TRUE(refresh()) << c.what;
        EXPECT_EQ(Difficulties(board()), c.mix) << c.what;
        EXPECT_EQ(events.n, c.autoEvents) << c.what;
        EXPECT_EQ(log.CountContaining(std::string("eventName: ") + c.analytics), 1) << c.what;
        EXPECT_EQ(data().lastRefreshEntrustTaskTimeStamp, kStart + 100) << c.what;
        EXPECT_EQ(svr().GetFreeRefreshRemainTimeNum(), c.byAd ? 1 : 0) << c.what;
        EXPECT_EQ(svr().GetAdRefreshRemainTimeNum(), c.byAd ? 0 : 1) << c.what;
        // The spent allowance and the new board reach the file.
        UserEntrustData saved = Saved();
        EXPECT_EQ(c.byAd ? saved.todayRemainAdRefreshEntrustTaskNum : saved.todayRemainFreeRefreshEntrustTaskNum, 0);
        EXPECT_EQ(Ids(saved.curEntrustTaskList), Ids(board())) << c.what;

        // The copy keeps the task pointers, so a refused call that drew a new board with the same
        // ids would still fail the comparison.
        const auto before = board();
        EXPECT_FALSE(refresh()) << c.what;
        EXPECT_EQ(board(), before) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Info, c.noneLeftLog), 1) << c.what;
    }
}

TEST_F(EntrustSvrTest, BoardRedrawsTwoHoursAfterTheLastDraw) {
    // The second start lies just before 2^31 seconds: its deadline passes 2038.
    for (int64_t start : {kStart, int64_t{2147483000}}) {
        // The redraw has two triggers: arriving at the home scene and reading the list through the
        // service. In the home case the test looks at board() directly, so the read cannot be what
        // caused the redraw.
        for (bool arriveHome : {false, true}) {
            // The limit is inclusive: at 7199 seconds one second is left and the board stays, at
            // 7200 the wait is 0 and the board is redrawn. For the later start the deadline is
            // 2147483000 + 7200 = 2147490200, above the signed 32-bit maximum 2147483647.
            for (int64_t elapsed : {7199, 7200}) {
                const std::string what = std::to_string(start) + (arriveHome ? " home " : " read ") +
                                         std::to_string(elapsed);
                At(start);
                svr().RefreshCurEntrustTaskList(true);  // the advert mix, to tell the redraw apart
                EXPECT_EQ(svr().GetRefreshRemainTime(), 7200) << what;
                const auto before = board();
                // Created after the forced draw, so that one is left out of the count.
                AutoRefreshCount events;
                At(start + elapsed);
                EXPECT_EQ(svr().GetRefreshRemainTime(), 7200 - elapsed) << what;
                if (arriveHome) MainSvr::instance().OnSceneSwitch(SceneEnum::Home);
                const auto& now = arriveHome ? board() : svr().GetCurEntrustTaskDataList();
                if (elapsed < 7200) {
                    EXPECT_EQ(now, before) << what;
                    EXPECT_EQ(events.n, 0) << what;
                } else {
                    // The copy in "before" keeps the old tasks alive, so a new task cannot take
                    // over an old address, and a different pointer does mean a new draw.
                    EXPECT_NE(now.front(), before.front()) << what;
                    EXPECT_EQ(Difficulties(now), kFreeMix) << what;
                    EXPECT_EQ(events.n, 1) << what;
                    EXPECT_EQ(data().lastRefreshEntrustTaskTimeStamp, start + elapsed) << what;
                    EXPECT_EQ(svr().GetRefreshRemainTime(), 7200) << what;
                }
            }
        }
    }
}

TEST_F(EntrustSvrTest, LongOverdueBoardRedrawsAfter2038) {
    // A stamp of 0 (a file without the key) read in 2038: 32-bit sums would wrap to a wait of
    // about 68 years instead of a redraw.
    for (int64_t now : {kStart, int64_t{2147483647} + 10000, int64_t{4102444800}}) {
        data().lastRefreshEntrustTaskTimeStamp = 0;
        At(now);
        // The deadline would be 0 + 7200, long past, yet the wait is reported as 0 and not as a
        // negative number.
        EXPECT_EQ(svr().GetRefreshRemainTime(), 0) << now;
        // Called for its effect, not its result: reading an overdue board redraws it, stamps it
        // with the current time and saves it without a separate save-all.
        svr().GetCurEntrustTaskDataList();
        EXPECT_EQ(data().lastRefreshEntrustTaskTimeStamp, now) << now;
        EXPECT_EQ(Saved().lastRefreshEntrustTaskTimeStamp, now) << now;
    }
}

// ---- accepting, ordering, dropping -------------------------------------------

TEST_F(EntrustSvrTest, AcceptMovesTheTaskAndWaitsForTheNextSaveAll) {
    const UserEntrustData before = Saved();
    TaskPtr task = AcceptFirst();
    EXPECT_EQ(task->taskState, TaskState::Received);
    // Compared by pointer: the accepted task is the object that lay on the board, not a copy. The
    // gap it leaves is not refilled, so four remain.
    EXPECT_EQ(svr().GetReceivedEntrustTask(), EntrustSvr::TaskList{task});
    EXPECT_EQ(board().size(), 4u);
    EXPECT_EQ(std::count(board().begin(), board().end(), task), 0);
    EXPECT_EQ(log.CountContaining("eventName: Normal_EntrustAccept"), 1);

    // Not written by itself ...
    UserEntrustData saved = Saved();
    EXPECT_TRUE(saved.receivedEntrustTaskList.empty());
    EXPECT_EQ(Ids(saved.curEntrustTaskList), Ids(before.curEntrustTaskList));
    // ... but by whichever save-all comes next.
    MainSvr::instance().SaveAllLocalData();
    saved = Saved();
    ASSERT_EQ(saved.receivedEntrustTaskList.size(), 1u);
    EXPECT_EQ(saved.receivedEntrustTaskList[0]->taskState, TaskState::Received);
    EXPECT_EQ(saved.curEntrustTaskList.size(), 4u);
}

TEST_F(EntrustSvrTest, SixthAcceptIsRefusedAndChangesNothing) {
    for (int i = 0; i < 5; ++i) AcceptFirst();
    EXPECT_TRUE(board().empty());
    // Five accepts have used up the board, so a new one is needed before a sixth task can be
    // offered. This spends a free refresh of the new save, and front() below depends on the draw
    // having succeeded.
    svr().FreeRefreshTask();
    const auto boardBefore = board();
    const auto receivedBefore = svr().GetReceivedEntrustTask();

    EXPECT_FALSE(svr().ReceiveTask(board().front()));
    EXPECT_EQ(log.Count(LogLevel::Warning, "ReceiveEntrustTask error, received task num > max num: 5"), 1);
    EXPECT_EQ(board(), boardBefore);
    EXPECT_EQ(svr().GetReceivedEntrustTask(), receivedBefore);
    EXPECT_EQ(svr().GetCurReceivedTaskNum(), 5);
    EXPECT_EQ(boardBefore.front()->taskState, TaskState::NotReceive);
}

TEST_F(EntrustSvrTest, AcceptedTasksOrderByDifficultyKeepingTies) {
    struct Case {
        std::vector<std::pair<int, D>> accepted;
        std::vector<int> order;
    };
    // Equal difficulties keep the order in which they were accepted. In the first case 2 and 4 are
    // easy and stay in that order, then comes the normal 3, then the hard 1.
    const Case cases[] = {
        {{{1, D::Hard}, {2, D::Easy}, {3, D::Normal}, {4, D::Easy}}, {2, 4, 3, 1}},
        {{{1, D::Normal}, {2, D::Normal}, {3, D::Easy}, {4, D::Hard}, {5, D::Easy}}, {3, 5, 1, 2, 4}},
    };
    for (const auto& c : cases) {
        // The accepted list carries over between cases: with four tasks left from the first, the
        // five of the second would run into the limit.
        data().receivedEntrustTaskList.clear();
        for (const auto& [id, difficulty] : c.accepted) EXPECT_TRUE(svr().ReceiveTask(Offered(Task(id, difficulty))));
        EXPECT_EQ(Ids(svr().GetReceivedEntrustTask()), c.order);
    }
}

TEST_F(EntrustSvrTest, DropRemovesAnAcceptedTaskAndSaves) {
    TaskPtr kept = AcceptFirst();
    TaskPtr dropped = AcceptFirst();
    // Unlike an accept, a drop writes the file itself, which is why the saved list is read below
    // without a save-all.
    EXPECT_TRUE(svr().DeleteReceivedTask(dropped));
    EXPECT_EQ(svr().GetReceivedEntrustTask(), EntrustSvr::TaskList{kept});
    EXPECT_EQ(Saved().receivedEntrustTaskList.size(), 1u);
    // A task must be on the accepted list to be dropped. Neither the one dropped a moment ago nor
    // one still on the board qualifies, and the count stays at 1.
    EXPECT_FALSE(svr().DeleteReceivedTask(dropped));
    EXPECT_FALSE(svr().DeleteReceivedTask(board().front()));
    EXPECT_EQ(svr().GetCurReceivedTaskNum(), 1);
}

// ---- collecting --------------------------------------------------------------

TEST_F(EntrustSvrTest, CollectingGrantsTheRewardAndOpensLetters) {
    const int coinBefore = ItemSvr::instance().GetOwnItemNumById(50001);
    TaskPtr coinTask = Offered(Task(1, D::Easy, 50001, 123));
    ASSERT_TRUE(svr().ReceiveTask(coinTask));
    // One call does the whole collection: it grants the reward, returns what was granted, closes
    // the task, takes it off the accepted list and saves.
    auto rewards = svr().ReceivedTaskRewardAndClose(coinTask);
    ASSERT_TRUE(rewards.has_value());
    ASSERT_EQ(rewards->size(), 1u);
    EXPECT_EQ((*rewards)[0].itemId, 50001);
    EXPECT_EQ((*rewards)[0].num, 123);
    EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(50001), coinBefore + 123);
    EXPECT_EQ(coinTask->taskState, TaskState::FinishAndClose);
    EXPECT_EQ(svr().GetCurReceivedTaskNum(), 0);
    EXPECT_EQ(Saved().receivedEntrustTaskList.size(), 0u);
    EXPECT_EQ(log.CountContaining("eventName: Normal_EntrustComplete"), 1);

    // A letter is opened at collection: the same draw the letter table gives, never the letter.
    UserSvr::instance().userData.level = 20;
    std::set<int> letterItems;
    for (const auto& row : EntrustRewardConfigMgr::instance().letterConfigList) letterItems.insert(row.itemId);
    for (uint64_t seed : {1, 2, 3, 4, 5}) {
        TaskPtr letter = Offered(Task(2, D::Hard, ItemIdEnum::entrustLetter, 1));
        ASSERT_TRUE(svr().ReceiveTask(letter));
        // The order of steps matters. The task is accepted before seeding, the expected reward is
        // drawn, and the same seed is set again so that the collection repeats that draw. Any
        // other random draw between seeding and use would break the match.
        platform::Random::Seed(seed);
        // 20 is the user level set above, so this also checks that the collection looks the letter
        // up with the user's level.
        const ItemData expected = EntrustRewardConfigMgr::instance().GetLetterReward(20);
        const int ownBefore = ItemSvr::instance().GetOwnItemNumById(expected.itemId);
        platform::Random::Seed(seed);
        auto got = svr().ReceivedTaskRewardAndClose(letter);
        ASSERT_TRUE(got.has_value());
        ASSERT_EQ(got->size(), 1u);
        EXPECT_EQ((*got)[0].itemId, expected.itemId) << seed;
        EXPECT_EQ((*got)[0].num, expected.num) << seed;
        EXPECT_TRUE(letterItems.count((*got)[0].itemId)) << seed;
        EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(expected.itemId), ownBefore + expected.num) << seed;
    }
    EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(ItemIdEnum::entrustLetter), 0);
}

TEST_F(EntrustSvrTest, CollectingATaskNotAcceptedGivesNothing) {
    TaskPtr offered = board().front();
    const TaskState stateBefore = offered->taskState;
    const int coinBefore = ItemSvr::instance().GetOwnItemNumById(offered->rewardItem.itemId);
    EXPECT_FALSE(svr().ReceivedTaskRewardAndClose(offered).has_value());
    EXPECT_EQ(log.Count(LogLevel::Error, "ReceivedTaskRewardAndClose error task not received!!!"), 1);
    EXPECT_EQ(offered->taskState, stateBefore) << "a refused collection does not close the task";
    EXPECT_EQ(ItemSvr::instance().GetOwnItemNumById(offered->rewardItem.itemId), coinBefore);
    EXPECT_EQ(board().size(), 5u);
    // A null task is answered like one that was not accepted, with an empty optional.
    EXPECT_FALSE(svr().ReceivedTaskRewardAndClose(nullptr).has_value());

    // A letter with no letter table cannot pay: the task stays accepted and open, on disk too.
    EntrustRewardConfigMgr::instance().letterConfigList.clear();
    TaskPtr letter = Offered(Task(2, D::Hard, ItemIdEnum::entrustLetter, 1));
    ASSERT_TRUE(svr().ReceiveTask(letter));
    // An accept does not save, so without this the text searched below would come from a file that
    // lacks the letter.
    MainSvr::instance().SaveAllLocalData();
    EXPECT_FALSE(svr().ReceivedTaskRewardAndClose(letter).has_value());
    EXPECT_EQ(letter->taskState, TaskState::Received);
    EXPECT_EQ(svr().GetCurReceivedTaskNum(), 1);
    // Searching the raw text covers the whole file, the board and the accepted list alike.
    const std::string saved = ReadText(FileOf(SaveDataPath::USER_ENTRUST_Data_SAVE_PATH));
    EXPECT_EQ(saved.find("\"taskState\":3"), std::string::npos);
}

// ---- monster strength ------------------------------------------------------------

TEST_F(EntrustSvrTest, MonsterEquipmentFollowsHeroLevelAndBestPiece) {
    // Built by hand instead of read from the table. With a single stage the random choice is
    // settled, so the created task must have stage 301.
    EntrustTaskConfig config;
    config.id = 3;
    config.difficulty = D::Normal;
    config.taskType = 2;
    config.levelConfigId = {301};
    // Pairs of hero level and expected monster equipment level. They are fixed results, not a
    // repeat of the formula, so a change to the curve shows here.
    const std::pair<int, int> levels[] = {{1, 3}, {2, 5}, {10, 22}, {50, 97}, {100, 184}};
    for (const auto& [hero, monsterEq] : levels) {
        UserSvr::instance().userData.level = hero;
        TaskPtr task = svr().CreateEntrustDataByConfig(config);
        ASSERT_TRUE(task);
        EXPECT_EQ(task->monsterEqLevel, monsterEq) << hero;
        EXPECT_EQ(task->heroLevel, hero);
        EXPECT_EQ(task->levelId, 301);
        EXPECT_EQ(task->monsterEqQuality, QualityEnum::N);  // the new game's pieces
    }
    // A damaged record's level 0 has no logarithm: the monsters take level 1's strength.
    UserSvr::instance().userData.level = 0;
    EXPECT_EQ(svr().CreateEntrustDataByConfig(config)->monsterEqLevel, 3);
    EXPECT_EQ(log.Count(LogLevel::Warning, "EntrustSvr: hero level 0 below 1, monsters use level 1"), 1);

    // Gaining the piece is enough to raise the monsters' quality from N to SR; nothing here wears
    // it. The hero level is still 0, which does not matter to the quality.
    ItemSvr::instance().GainOneEqItem(20100, 1, 1, QualityEnum::SR);
    EXPECT_EQ(svr().CreateEntrustDataByConfig(config)->monsterEqQuality, QualityEnum::SR);
}

// ---- incomplete tables -----------------------------------------------------------

TEST_F(EntrustSvrTest, BoardSkipsWhatTheTablesCannotGive) {
    struct Case {
        const char* what;
        std::vector<std::string> tasks;
        bool ownsNoPiece;
        std::vector<D> board;
        const char* logText;
    };
    // A slot that cannot be filled is left out and the others keep their order. Without a hard row
    // the five slots shrink to four; a normal row without stages costs both normal slots and
    // leaves three.
    const Case cases[] = {
        {"no hard task", {TaskJson(1, 1, 1, "101"), TaskJson(3, 2, 2, "301")}, false,
         {D::Easy, D::Easy, D::Normal, D::Normal}, "no entrust task of difficulty Hard"},
        {"normal task without stages", {TaskJson(1, 1, 1, "101"), TaskJson(3, 2, 2, ""), TaskJson(5, 3, 1, "501")},
         false, {D::Easy, D::Easy, D::Hard}, "entrust task 3 has no levelConfigId"},
        {"empty table", {}, false, {}, "no entrust task of difficulty Easy"},
        {"no equipment owned", kStandardTasks, true, kFreeMix, "no equipment owned"},
    };
    for (const auto& c : cases) {
        Tasks(c.tasks);
        // This is not undone, so the case has to stay last: one placed after it would also run
        // without equipment.
        if (c.ownsNoPiece) ItemSvr::instance().userItemSvrData.userOwnEqItems.clear();
        log.Clear();
        svr().RefreshCurEntrustTaskList(false);
        EXPECT_EQ(Difficulties(board()), c.board) << c.what;
        // At least one, not exactly one, because two slots of the same difficulty can each log the
        // message.
        EXPECT_GE(log.CountContaining(c.logText), 1) << c.what;
        for (const auto& t : board()) {
            EXPECT_NE(t->levelId, 0) << c.what;
            EXPECT_EQ(t->monsterEqQuality, QualityEnum::N) << c.what;
        }
        // The draw is stamped even when the board comes out short or empty, so the two-hour wait
        // starts again.
        EXPECT_EQ(data().lastRefreshEntrustTaskTimeStamp, kStart) << c.what;
    }
}

}  // namespace
}  // namespace game::test
