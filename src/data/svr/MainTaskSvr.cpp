/*
 * Keeps the player's main tasks moving from unlock to reward. The unlock pass hands out tasks by
 * the stage in LevelSvr, events from other services raise the counters in userMainTaskData, and a
 * check per task type turns those counters into curProgress and, at the target, into a claimable
 * state. A claim pays stars and items, moves the same record on to the next task and checks it
 * again at once; the stars open the chest. LevelSvr has to be loaded before Init, since loading
 * already reads the current stage. Event handlers change memory only, while the two claim methods
 * save everything through MainSvr.
 */
#include "data/svr/MainTaskSvr.h"

#include <algorithm>

#include "data/config/GameConfig.h"
#include "data/config/MainTaskConfigMgr.h"
#include "data/config/SaveDataPath.h"
#include "data/model/EqData.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/MainSvr.h"
#include "data/svr/SvrStore.h"
#include "data/svr/UserItem.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumNames.h"
#include "foundation/StringFormat.h"
#include "foundation/SvrEvent.h"

namespace game {

namespace {

// Shared by OnGetOneEq and CheckQualityUpTask, so the log names OnGetOneEq even when the
// quality-up check wrote it.
constexpr const char* kQualityMissingLog = "task svr OnGetOneEq error, quality is not exist {0}";

}  // namespace

MainTaskSvr& MainTaskSvr::instance() {
    static MainTaskSvr svr;
    return svr;
}

// The listeners go first because they are registered under the object's address, which the
// assignment does not change: a service put back to its unloaded state would otherwise go on
// counting events.
void MainTaskSvr::ResetInstance() {
    instance().RemoveEvent();
    instance() = MainTaskSvr();
}

// Loading comes before binding, so no event is counted into a record that the load then replaces.
void MainTaskSvr::Init() {
    LoadLocalData();
    BindEvent();
}

void MainTaskSvr::LoadLocalData() {
    if (auto record = SvrStore::Load<UserMainTaskData>(SaveDataPath::USER_MAIN_TASK_DATA_SAVE_PATH)) {
        userMainTaskData = std::move(*record);
        // The lookups below dereference each entry without a test, so null entries must not stay
        // in the list.
        std::erase(userMainTaskData.receivedMainTaskDataList, nullptr);
        // An older or hand-edited file may lack a quality; without its key it would never count.
        for (QualityEnum quality : GameConfig::qualityList) userMainTaskData.eachQualityGetEqNumDict.try_emplace(quality, 0);
        // A chain whose unlock stage saw no level-up would otherwise never be offered.
        OnUserLevelWinAndUnlockMainTask();
        return;
    }
    // Unlocking before the quality counts exist is fine: TryReceiveMainTask only adds records and
    // runs no progress check that would read them.
    userMainTaskData = UserMainTaskData();
    OnUserLevelWinAndUnlockMainTask();
    for (QualityEnum quality : GameConfig::qualityList) userMainTaskData.eachQualityGetEqNumDict[quality] = 0;
}

void MainTaskSvr::SaveLocalData() { StoreUtil::Save(SaveDataPath::USER_MAIN_TASK_DATA_SAVE_PATH, userMainTaskData); }

void MainTaskSvr::BindEvent() {
    // Dropping the old registrations first lets BindEvent run again without an event being counted
    // twice.
    RemoveEvent();
    SvrEvent::UserLevelUp.AddListener(this, &MainTaskSvr::OnUserNewLevel);
    SvrEvent::LevelWin.AddListener(this, &MainTaskSvr::OnLevelWin);
    SvrEvent::ChapterFinish.AddListener(this, &MainTaskSvr::OnChapterFinish);
    SvrEvent::EqEnhance.AddListener(this, &MainTaskSvr::OnEqEnhance);
    SvrEvent::EqQualityUp.AddListener(this, &MainTaskSvr::OnEqQualityUp);
    SvrEvent::GainEq.AddListener(this, &MainTaskSvr::OnGainEq);
    SvrEvent::EqResolve.AddListener(this, &MainTaskSvr::OnEqResolve);
    SvrEvent::OffLineGetCoin.AddListener(this, &MainTaskSvr::OnOfflineEarnGetCoin);
    SvrEvent::EqRecast.AddListener(this, &MainTaskSvr::OnEqReCast);
}

// Must list the same events as BindEvent. One that is added there and not here would outlive a
// reset and be registered again by the next bind.
void MainTaskSvr::RemoveEvent() {
    SvrEvent::UserLevelUp.RemoveListenersOf(this);
    SvrEvent::LevelWin.RemoveListenersOf(this);
    SvrEvent::ChapterFinish.RemoveListenersOf(this);
    SvrEvent::EqEnhance.RemoveListenersOf(this);
    SvrEvent::EqQualityUp.RemoveListenersOf(this);
    SvrEvent::GainEq.RemoveListenersOf(this);
    SvrEvent::EqResolve.RemoveListenersOf(this);
    SvrEvent::OffLineGetCoin.RemoveListenersOf(this);
    SvrEvent::EqRecast.RemoveListenersOf(this);
}

// ---- held tasks ----

void MainTaskSvr::OnUserLevelWinAndUnlockMainTask() {
    const UserLevelData& stage = LevelSvr::instance().userLevelData;
    for (const auto& config : MainTaskConfigMgr::instance().GetFirstTaskInEveryTypeMainTask()) {
        if (config->unlockLevel != stage.curLevel || config->unlockChapter != stage.curChapter) continue;
        // The type is tested as well as the id, because a chain that has moved on holds a later
        // id. With tasks 1 and 2 in a chain and the record now at 2, TryReceiveMainTask(1) would
        // find no id 1 and start the chain a second time.
        if (CheckIsReceivedTargetTypeMainTask(config->taskType)) {
            DebugLogUtil::LogWarning("已接同类型任务");
            continue;
        }
        TryReceiveMainTask(config->id);
    }
}

void MainTaskSvr::ReceiveInitMainTask() { OnUserLevelWinAndUnlockMainTask(); }

std::vector<std::shared_ptr<TaskData>> MainTaskSvr::ListCurReceivedTask() const {
    // The list is a copy but its pointers are not: a change made through an entry changes the
    // record that gets saved.
    return userMainTaskData.receivedMainTaskDataList;
}

// Returns the first match, which is enough while a type is held once. The checks write progress
// through the returned pointer straight into the held record.
std::shared_ptr<TaskData> MainTaskSvr::GetTaskDataByMainTaskType(MainTaskType mainTaskType) const {
    for (const auto& task : userMainTaskData.receivedMainTaskDataList)
        if (task->mainTaskType == mainTaskType) return task;
    return nullptr;
}

bool MainTaskSvr::CheckIsReceivedTargetTypeMainTask(MainTaskType mainTaskType) const {
    return GetTaskDataByMainTaskType(mainTaskType) != nullptr;
}

bool MainTaskSvr::HasFinishButNotReceiveRewardTask() const {
    return std::ranges::any_of(userMainTaskData.receivedMainTaskDataList,
                               [](const auto& task) { return task->state == TaskState::FinishAndNotReceiveReward; });
}

std::shared_ptr<TaskData> MainTaskSvr::TryReceiveMainTask(int id) {
    for (const auto& task : userMainTaskData.receivedMainTaskDataList)
        if (task->id == id) return nullptr;
    auto config = MainTaskConfigMgr::instance().GetMainTaskConfigById(id);
    if (!config) return nullptr;
    auto task = std::make_shared<TaskData>();
    task->id = id;
    // Progress starts at 0 and no check runs here, so what the counters gathered earlier shows up
    // at the next check of this type.
    task->curProgress = 0;
    // The target is copied into the record, so a later check measures against the value that held
    // when the task was given.
    task->totalProgress = config->value1;
    task->mainTaskType = config->taskType;
    task->state = TaskState::Received;
    userMainTaskData.receivedMainTaskDataList.push_back(task);
    return task;
}

std::optional<std::vector<ItemData>> MainTaskSvr::FinishTaskAndReceiveReward(std::shared_ptr<TaskData> taskData) {
    if (!taskData) {
        DebugLogUtil::LogWarning("FinishTaskAndReceiveReward: no task given");
        return std::nullopt;
    }
    // This test keeps a reward from being paid twice: a claim leaves the state at Received or
    // FinishAndClose, unless the next task in the chain is already complete as well.
    if (taskData->state != TaskState::FinishAndNotReceiveReward) return std::nullopt;
    auto config = MainTaskConfigMgr::instance().GetMainTaskConfigById(taskData->id);
    if (!config) return std::nullopt;

    // The stars are added before the chest test, so the event goes out on the claim that fills the
    // chest, and on each later claim until the chest is opened.
    userMainTaskData.ownMainTaskStar += config->star;
    if (IsMainTaskChestStarFull()) SvrEvent::MainTaskChestStarFullEvent.Invoke();

    // Copied: gaining experience can level the hero up, and that runs the unlock pass.
    std::vector<ItemData> rewards = config->getReward();
    ItemSvr::instance().GainItem(rewards);

    auto next = MainTaskConfigMgr::instance().GetMainTaskConfigById(config->nextTaskId);
    if (next) {
        // The record itself moves on, so a chain keeps its type and its place in the list.
        taskData->id = next->id;
        taskData->curProgress = 0;
        taskData->state = TaskState::Received;
        taskData->totalProgress = next->value1;
        // Counters run on across a chain and are not reset per task, so the next task may be done
        // already. With 12 pieces resolved and a next target of 10, progress becomes 10 and the
        // task can be claimed at once instead of waiting for another resolve.
        CheckTaskProgress(*taskData);
    } else {
        // The closed record stays in the list, so its type still counts as held and the unlock
        // pass does not start the chain over.
        taskData->state = TaskState::FinishAndClose;
        DebugLogUtil::Log("没有下一个任务了");
    }
    // Saving once at the end puts the stars, the items and the moved record into the same
    // save-all.
    MainSvr::instance().SaveAllLocalData();
    return rewards;
}

// ---- progress ----

void MainTaskSvr::CheckTaskDataProgress(TaskData& taskData) {
    // The state only moves forward here: progress that later drops does not take a finished task
    // back to Received. A finished but unclaimed task passes again and raises the event again; a
    // closed one stops here.
    if (taskData.curProgress < taskData.totalProgress || taskData.state == TaskState::FinishAndClose) return;
    taskData.state = TaskState::FinishAndNotReceiveReward;
    SvrEvent::MainTaskCanReceiveTaskEvent.Invoke();
}

// Only the type of the argument is used. Each check looks up the held record of that type itself,
// and a type without a rule is left unchanged.
void MainTaskSvr::CheckTaskProgress(const TaskData& taskData) {
    const UserMainTaskData& d = userMainTaskData;
    switch (taskData.mainTaskType) {
        case MainTaskType::Stage: CheckStageTask(); break;
        case MainTaskType::Chapter: CheckChapterTask(); break;
        case MainTaskType::Enhance: CheckEnhanceTask(); break;
        case MainTaskType::QualityUp: CheckQualityUpTask(); break;
        case MainTaskType::ResolveTime: CheckCounterTask(MainTaskType::ResolveTime, d.resolveEqNum); break;
        case MainTaskType::RecastTime: CheckCounterTask(MainTaskType::RecastTime, d.recastNum); break;
        case MainTaskType::OfflinGetCoin: CheckCounterTask(MainTaskType::OfflinGetCoin, d.offlineTotalGetCoin); break;
        default: break;
    }
}

void MainTaskSvr::CheckStageTask() {
    auto task = GetTaskDataByMainTaskType(MainTaskType::Stage);
    if (!task) return;
    auto config = MainTaskConfigMgr::instance().GetMainTaskConfigById(task->id);
    // The record's type and the table's type must agree, because value1 and value2 mean different
    // things for each type.
    if (!config || config->taskType != MainTaskType::Stage) return;
    const UserLevelData& stage = LevelSvr::instance().userLevelData;
    // value2 is the chapter and value1, copied to totalProgress, the level. For chapter 2, level
    // 5: chapter 1 gives 0, stage 2-4 gives 4, stage 2-5 reaches the target and any stage of
    // chapter 3 gives the full 5.
    if (stage.curChapter > config->value2) task->curProgress = task->totalProgress;
    else if (stage.curChapter < config->value2) task->curProgress = 0;
    else task->curProgress = stage.curLevel;
    CheckTaskDataProgress(*task);
}

void MainTaskSvr::CheckChapterTask() {
    auto task = GetTaskDataByMainTaskType(MainTaskType::Chapter);
    if (!task) return;
    auto config = MainTaskConfigMgr::instance().GetMainTaskConfigById(task->id);
    if (!config || config->taskType != MainTaskType::Chapter) return;
    const int chapter = LevelSvr::instance().userLevelData.curChapter;
    // The current chapter is still being played, so chapter - 1 are finished. With a target of 3,
    // chapter 1 gives 0, chapter 3 gives 2 and chapter 4 gives the full 3.
    task->curProgress = chapter > config->value1 ? task->totalProgress : chapter - 1;
    CheckTaskDataProgress(*task);
}

void MainTaskSvr::CheckEnhanceTask() {
    auto task = GetTaskDataByMainTaskType(MainTaskType::Enhance);
    if (!task) return;
    auto config = MainTaskConfigMgr::instance().GetMainTaskConfigById(task->id);
    if (!config) return;
    // This is the highest level ever seen, not the best piece still owned, so resolving a piece
    // costs no progress. With a target of 10, a best of 7 shows 7 and a best of 12 shows 10.
    const int best = userMainTaskData.ownHighestEqLevel;
    task->curProgress = best < config->value1 ? best : task->totalProgress;
    CheckTaskDataProgress(*task);
}

void MainTaskSvr::CheckQualityUpTask() {
    auto task = GetTaskDataByMainTaskType(MainTaskType::QualityUp);
    if (!task) return;
    auto config = MainTaskConfigMgr::instance().GetMainTaskConfigById(task->id);
    if (!config) return;
    const auto& counts = userMainTaskData.eachQualityGetEqNumDict;
    const auto least = static_cast<QualityEnum>(config->value2);
    // A least quality without a counter sets progress to 0 and returns before the completion test,
    // so the task's state is untouched.
    if (!counts.contains(least)) {
        DebugLogUtil::LogWarning(Format(kQualityMissingLog, {EnumName(least)}));
        task->curProgress = 0;
        return;
    }
    int sum = 0;
    for (QualityEnum quality : GameConfig::qualityList) {
        // Relies on the enum's numbers rising with quality. With a least quality of 3 and counts
        // of 5, 2 and 1 for qualities 2, 3 and 4, the sum is 2 + 1 = 3.
        if (static_cast<int>(quality) < config->value2) continue;
        if (auto it = counts.find(quality); it != counts.end()) sum += it->second;
    }
    task->curProgress = std::min(sum, task->totalProgress);
    CheckTaskDataProgress(*task);
}

void MainTaskSvr::CheckCounterTask(MainTaskType type, int counter) {
    auto task = GetTaskDataByMainTaskType(type);
    if (!task) return;
    // The row's values are not needed; the lookup only stops progress for a task whose id is no
    // longer in the table.
    if (!MainTaskConfigMgr::instance().GetMainTaskConfigById(task->id)) return;
    task->curProgress = std::min(counter, task->totalProgress);
    CheckTaskDataProgress(*task);
}

// ---- star chest ----

std::shared_ptr<MainTaskChestRewardConfig> MainTaskSvr::CurChestConfig() const {
    // The number of chests opened so far selects the row, so opening one moves on to the next
    // lookup.
    return MainTaskConfigMgr::instance().GetChestRewardConfigByOpenChestTime(userMainTaskData.receiveMainTaskChestTime);
}

int MainTaskSvr::GetCurMainTaskChestStar() const { return userMainTaskData.ownMainTaskStar; }

int MainTaskSvr::GetTotalMainTaskChestStar() const {
    auto chest = CurChestConfig();
    return chest ? chest->needStar : 0;
}

bool MainTaskSvr::IsMainTaskChestStarFull() const {
    // Without a chest row there is nothing to open: never full.
    return CurChestConfig() && GetCurMainTaskChestStar() >= GetTotalMainTaskChestStar();
}

std::vector<ItemData> MainTaskSvr::GetCurChestReward() const {
    auto chest = CurChestConfig();
    return chest ? chest->GetReward() : std::vector<ItemData>{};
}

std::optional<std::vector<ItemData>> MainTaskSvr::ReceiveMainTaskChestReward() {
    auto chest = CurChestConfig();
    if (!chest) {
        DebugLogUtil::LogWarning("ReceiveMainTaskChestReward error, no star chest configured");
        return std::nullopt;
    }
    if (userMainTaskData.ownMainTaskStar < chest->needStar) {
        DebugLogUtil::LogWarning("ReceiveMainTaskChestReward error, star num is not enough");
        return std::nullopt;
    }
    // Read before the opened count goes up, since that count decides which chest is the current
    // one.
    std::vector<ItemData> rewards = chest->GetReward();
    for (const auto& item : rewards) ItemSvr::instance().GainItem(item);
    // Only the price is taken, so surplus stars carry over: 13 stars on a chest of 10 leave 3 for
    // the next.
    userMainTaskData.ownMainTaskStar -= chest->needStar;
    userMainTaskData.receiveMainTaskChestTime += 1;
    MainSvr::instance().SaveAllLocalData();
    return rewards;
}

// ---- event handlers: memory only, written by the next save-all ----

void MainTaskSvr::OnUserNewLevel(const UserLevelUpData& /*data*/) { OnUserLevelWinAndUnlockMainTask(); }

void MainTaskSvr::OnLevelWin(int /*level*/) {
    // The win has already moved the stage on, so this offers the chains of the stage to play next,
    // also when the win brought no level-up.
    OnUserLevelWinAndUnlockMainTask();
    // Runs after the unlock pass, so a stage task handed out by this very win is measured right
    // away.
    CheckStageTask();
}

// The chapter number passed in is ignored. The check reads LevelSvr's curChapter, which must have
// moved on before the event is raised.
void MainTaskSvr::OnChapterFinish(int /*chapter*/) { CheckChapterTask(); }

void MainTaskSvr::OnEqEnhance(std::shared_ptr<EqData> eqData) {
    if (!eqData) {
        DebugLogUtil::LogWarning("task svr OnEqEnhance: no piece given");
        return;
    }
    // The linked item's level is preferred; the piece's own level is used when there is no linked
    // item.
    const int level = eqData->userItem ? eqData->userItem->level : eqData->level;
    userMainTaskData.ownHighestEqLevel = std::max(userMainTaskData.ownHighestEqLevel, level);
    CheckEnhanceTask();
}

void MainTaskSvr::OnEqQualityUp(std::shared_ptr<EqData> eqData) {
    if (!eqData) {
        DebugLogUtil::LogWarning("task svr OnEqQualityUp: no piece given");
        return;
    }
    // A raised piece counts as one more gain at its new quality and its old count stays, so the
    // counts are gains, not pieces owned.
    OnGetOneEq(eqData->userItem ? eqData->userItem->quality : eqData->quality());
}

void MainTaskSvr::OnGainEq(std::shared_ptr<UserItem> userItem) {
    if (!userItem) {
        DebugLogUtil::LogWarning("task svr OnGainEq: no item given");
        return;
    }
    OnGetOneEq(userItem->quality);
}

void MainTaskSvr::OnGetOneEq(QualityEnum quality) {
    // Uses find rather than the index operator, so an unknown quality is logged instead of
    // silently getting an entry.
    auto it = userMainTaskData.eachQualityGetEqNumDict.find(quality);
    if (it == userMainTaskData.eachQualityGetEqNumDict.end()) {
        DebugLogUtil::LogWarning(Format(kQualityMissingLog, {EnumName(quality)}));
        return;
    }
    it->second += 1;
    CheckQualityUpTask();
}

void MainTaskSvr::OnEqResolve(const std::vector<std::shared_ptr<EqData>>& eqDataList) {
    // Counts pieces, not calls: resolving 5 at once adds 5, and an empty list adds 0.
    userMainTaskData.resolveEqNum += static_cast<int>(eqDataList.size());
    CheckCounterTask(MainTaskType::ResolveTime, userMainTaskData.resolveEqNum);
}

void MainTaskSvr::OnOfflineEarnGetCoin(int coin) {
    userMainTaskData.offlineTotalGetCoin += coin;
    CheckCounterTask(MainTaskType::OfflinGetCoin, userMainTaskData.offlineTotalGetCoin);
}

void MainTaskSvr::OnEqReCast(std::shared_ptr<EqData> /*eqData*/) {
    userMainTaskData.recastNum += 1;
    CheckCounterTask(MainTaskType::RecastTime, userMainTaskData.recastNum);
}

}  // namespace game
