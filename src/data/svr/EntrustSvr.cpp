/*
 * Draws offered tasks onto a board, moves accepted ones to a second list and pays their reward
 * when they are closed. Loading restores both lists or draws a first board, and reading the board
 * redraws it once its period has run out. Tasks are shared objects compared by pointer, so a
 * caller must hand back the object it got from these lists, not a copy with the same id. Hero
 * level, monster equipment and reward are fixed when a task is drawn; later changes to the player
 * leave them alone.
 */
#include "data/svr/EntrustSvr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "data/config/EntrustRewardConfigMgr.h"
#include "data/config/EntrustTaskConfigMgr.h"
#include "data/config/EntrustTaskModuleConfig.h"
#include "data/config/GameConfig.h"
#include "data/config/SaveDataPath.h"
#include "data/svr/DailyReset.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/MainSvr.h"
#include "data/svr/SvrStore.h"
#include "data/svr/UserSvr.h"
#include "foundation/DateUtil.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/RandomUtil.h"
#include "foundation/StringFormat.h"
#include "foundation/SvrEvent.h"
#include "framework/AnalysisMgr.h"

namespace game {

namespace {

using D = EntrustTaskDiffculty;

// One entry stands for one slot on the board, so a repeated difficulty gets several slots. The
// advert mix trades one easy task for a hard one: 1 easy, 2 normal and 2 hard instead of 2, 2 and
// 1.
const std::vector<EntrustTaskDiffculty>& DifficultyMix(bool isRefreshByAd) {
    static const std::vector<EntrustTaskDiffculty> freeMix = {D::Easy, D::Easy, D::Normal, D::Normal, D::Hard};
    static const std::vector<EntrustTaskDiffculty> adMix = {D::Easy, D::Normal, D::Normal, D::Hard, D::Hard};
    return isRefreshByAd ? adMix : freeMix;
}

// ceil((log0.5(L) / 10 + 2.5) * L) in single precision: level 1 gives 3, level 100 gives 184.
int MonsterEqLevel(int heroLevel) {
    if (heroLevel < 1) {
        // The logarithm has no value there; a damaged record must not make the level undefined.
        DebugLogUtil::LogWarning(Format("EntrustSvr: hero level {0} below 1, monsters use level 1",
                                        {std::to_string(heroLevel)}));
        heroLevel = 1;
    }
    const float level = static_cast<float>(heroLevel);
    // The factor starts at 2.5 and drops by 0.1 each time the hero level doubles. At level 10 it
    // is about 2.17, so the product 21.7 is rounded up to 22.
    const float factor = std::log(level) / std::log(0.5f) / 10.0f + 2.5f;
    return static_cast<int>(std::ceil(factor * level));
}

// Compares pointers, so another task with the same id stays in the list. A task that is not there
// changes nothing.
void Remove(EntrustSvr::TaskList& list, const EntrustSvr::TaskPtr& task) { std::erase(list, task); }

}  // namespace

EntrustSvr& EntrustSvr::instance() {
    static EntrustSvr svr;
    return svr;
}

// Assigns over the one static object, so references taken from instance() stay valid while the
// lists and the running task are emptied.
void EntrustSvr::ResetInstance() { instance() = EntrustSvr(); }

void EntrustSvr::Init() { LoadLocalData(); }

void EntrustSvr::LoadLocalData() {
    if (auto record = SvrStore::Load<UserEntrustData>(SaveDataPath::USER_ENTRUST_Data_SAVE_PATH)) {
        userEntrustData = std::move(*record);
        // Sorting and the board's users read through these pointers, so empty entries from the
        // record are dropped before anything else runs.
        std::erase(userEntrustData.curEntrustTaskList, nullptr);
        std::erase(userEntrustData.receivedEntrustTaskList, nullptr);
    } else {
        userEntrustData = UserEntrustData();
        // Drawing the first board reads the hero level from UserSvr and the best equipment from
        // EqSvr, so their data must be in place by now. It also saves all services.
        RefreshCurEntrustTaskList(false);
    }
    TryResetRefreshTime();
}

void EntrustSvr::SaveLocalData() { StoreUtil::Save(SaveDataPath::USER_ENTRUST_Data_SAVE_PATH, userEntrustData); }

void EntrustSvr::TryResetRefreshTime() {
    auto& d = userEntrustData;
    // From 8:00: the hour must be past the configured 7.
    if (!DailyReset::IsDue(d.lastResetRefreshEntrustTaskNumDay, GameConfig::everyDayRefreshDataOClock + 1)) return;
    // Both counts are set, not added to, so refreshes left from the day before are lost. After a
    // reset on day 120, day 121 is due from 8:00 and day 122 at any hour.
    d.todayRemainAdRefreshEntrustTaskNum = EntrustTaskModuleConfig::everyDayAdRefreshTaskTimeNum;
    d.todayRemainFreeRefreshEntrustTaskNum = EntrustTaskModuleConfig::everyDayFreeRefreshTaskTimeNum;
    d.lastResetRefreshEntrustTaskNumDay = DateUtil::GetDayOfYear();
}

// ---- the board ----------------------------------------------------------------

int EntrustSvr::GetRefreshRemainTime() const {
    // 64-bit: the stamp plus the period passes 2^31 in 2038.
    const int64_t remain = userEntrustData.lastRefreshEntrustTaskTimeStamp + EntrustTaskModuleConfig::RefreshSpaceSec -
                           DateUtil::GetTimestamp();
    // With a stamp of 10000 and a period of 7200, time 12000 leaves 5200 seconds; at 18000 the sum
    // is -800 and becomes 0. The upper bound keeps the cast in range if the clock was set far
    // back.
    return static_cast<int>(std::clamp<int64_t>(remain, 0, std::numeric_limits<int>::max()));
}

void EntrustSvr::TryRefreshEntrustTask() {
    if (GetRefreshRemainTime() <= 0) RefreshCurEntrustTaskList(false);
}

// Used for the timed redraw and for both daily refreshes, which take their own counts. Entry i of
// the configs answers entry i of the mix, which is how the warning can name the difficulty that
// had no task.
const EntrustSvr::TaskList& EntrustSvr::RefreshCurEntrustTaskList(bool isRefreshByAd) {
    const auto& mix = DifficultyMix(isRefreshByAd);
    auto configs = EntrustTaskConfigMgr::instance().GetEntrustTaskConfgByDiffcultList(mix);
    TaskList board;
    for (size_t i = 0; i < configs.size(); ++i) {
        // A difficulty without tasks leaves its slot empty rather than the board.
        if (!configs[i]) {
            DebugLogUtil::LogWarning(Format("RefreshCurEntrustTaskList error, no entrust task of difficulty {0}",
                                          {EnumName(mix[i])}));
            continue;
        }
        if (auto task = CreateEntrustDataByConfig(*configs[i])) board.push_back(std::move(task));
    }
    // The new board replaces the old one whole. A task a screen still holds stays alive through
    // its pointer, but ReceiveTask will refuse it.
    userEntrustData.curEntrustTaskList = std::move(board);
    // Every redraw restarts the period, advert and free ones too, and so does one that yielded few
    // or no tasks; otherwise each reading of the board would draw again.
    userEntrustData.lastRefreshEntrustTaskTimeStamp = DateUtil::GetTimestamp();
    if (isRefreshByAd) {
        if (AnalysisMgr::instance) AnalysisMgr::instance->NormalRefreshEntrustRefreshByAd();
    } else {
        // Sent after the board and its stamp are stored, so a listener that reads the board gets
        // the new one and does not start another redraw.
        SvrEvent::EntrustAutoRefreshEvent.Invoke();
        if (AnalysisMgr::instance) AnalysisMgr::instance->NormalRefreshEntrustRefreshByFree();
    }
    MainSvr::instance().SaveAllLocalData();
    return userEntrustData.curEntrustTaskList;
}

// The reference is to the live list: a later redraw or an accepted task changes it, so do not keep
// iterators into it across those calls.
const EntrustSvr::TaskList& EntrustSvr::GetCurEntrustTaskDataList() {
    TryRefreshEntrustTask();
    return userEntrustData.curEntrustTaskList;
}

EntrustSvr::TaskPtr EntrustSvr::CreateEntrustDataByConfig(const EntrustTaskConfig& config) {
    if (config.levelConfigId.empty()) {
        DebugLogUtil::LogWarning(Format("CreateEntrustDataByConfig error, entrust task {0} has no levelConfigId",
                                      {std::to_string(config.id)}));
        return nullptr;
    }
    auto task = std::make_shared<EntrustTaskData>();
    task->id = config.id;
    task->diffculty = config.difficulty;
    task->type = static_cast<EntrustTaskType>(config.taskType);
    // Needs the difficulty set above, because the reward is drawn by difficulty and current hero
    // level.
    GenEntrustTaskRewardData(task);
    task->entrustTaskConfigId = config.id;
    task->levelId = RandomUtil::RandomInList(config.levelConfigId);

    const int heroLevel = UserSvr::instance().GetCurLevel();
    task->monsterEqLevel = MonsterEqLevel(heroLevel);
    if (auto best = EqSvr::instance().GetLevelAndQualityHighestEq()) {
        task->monsterEqQuality = best->quality;
    } else {
        DebugLogUtil::LogWarning("CreateEntrustDataByConfig: no equipment owned, monsters keep quality N");
    }
    task->heroLevel = heroLevel;
    return task;
}

// Fills the reward in place and returns the same task; null passes through.
EntrustSvr::TaskPtr EntrustSvr::GenEntrustTaskRewardData(TaskPtr data) {
    if (!data) return data;
    data->rewardItem =
        EntrustRewardConfigMgr::instance().GetRewardItemByDifficult(data->diffculty, UserSvr::instance().GetCurLevel());
    return data;
}

// ---- refreshes --------------------------------------------------------------

bool EntrustSvr::FreeRefreshTask() {
    if (userEntrustData.todayRemainFreeRefreshEntrustTaskNum <= 0) {
        DebugLogUtil::Log("no free refresh entrust task time");
        return false;
    }
    // This redraw saves while the count is still the old one, so the save below is the one that
    // writes the lowered count.
    RefreshCurEntrustTaskList(false);
    userEntrustData.todayRemainFreeRefreshEntrustTaskNum -= 1;
    MainSvr::instance().SaveAllLocalData();
    return true;
}

bool EntrustSvr::WatchAdToRefreshTask() {
    if (userEntrustData.todayRemainAdRefreshEntrustTaskNum <= 0) {
        DebugLogUtil::Log("no ad refresh entrust task time");
        return false;
    }
    // Taken before the redraw, so the save inside it already holds the lowered count.
    userEntrustData.todayRemainAdRefreshEntrustTaskNum -= 1;
    RefreshCurEntrustTaskList(true);
    MainSvr::instance().SaveAllLocalData();
    return true;
}

// ---- accepted tasks -----------------------------------------------------------

bool EntrustSvr::ReceiveTask(const TaskPtr& taskData) {
    if (!taskData) {
        DebugLogUtil::LogError("ReceiveTask error, task is null");
        return false;
    }
    auto& received = userEntrustData.receivedEntrustTaskList;
    // Only a task still on the board: a second accept of the same task (or of one a redraw took
    // away) would list it twice and take two of the five places.
    if (std::find(received.begin(), received.end(), taskData) != received.end()) {
        DebugLogUtil::LogWarning(Format("ReceiveTask error, task {0} is accepted already", {std::to_string(taskData->id)}));
        return false;
    }
    const auto& board = userEntrustData.curEntrustTaskList;
    if (std::find(board.begin(), board.end(), taskData) == board.end()) {
        DebugLogUtil::LogWarning(Format("ReceiveTask error, task {0} is not on the board", {std::to_string(taskData->id)}));
        return false;
    }
    // Checked before the task is touched, so a refusal leaves its state and both lists unchanged.
    // With a maximum of 5, four accepted tasks let one more in and five do not.
    if (static_cast<int>(received.size()) > EntrustTaskModuleConfig::userMaxReceiveTaskNum - 1) {
        DebugLogUtil::LogWarning(Format("ReceiveEntrustTask error, received task num > max num: {0}",
                                        {std::to_string(EntrustTaskModuleConfig::userMaxReceiveTaskNum)}));
        return false;
    }
    taskData->taskState = TaskState::Received;
    received.push_back(taskData);
    Remove(userEntrustData.curEntrustTaskList, taskData);
    SortReceivedEntrustData();
    if (AnalysisMgr::instance) AnalysisMgr::instance->NormalEntrustAccept();
    return true;
}

void EntrustSvr::SortReceivedEntrustData() {
    // Swaps only a strictly easier later task, so equal difficulties keep their order.
    auto& list = userEntrustData.receivedEntrustTaskList;
    // Adding 1 to pass, rather than taking 1 from the size, keeps an empty list from wrapping the
    // unsigned size. Hard, Easy, Normal becomes Easy, Hard, Normal and then Easy, Normal, Hard
    // within the first pass.
    for (size_t pass = 0; pass + 1 < list.size(); ++pass)
        for (size_t i = 0; i + 1 < list.size() - pass; ++i)
            if (list[i + 1]->diffculty < list[i]->diffculty) std::swap(list[i], list[i + 1]);
}

bool EntrustSvr::DeleteReceivedTask(const TaskPtr& data) {
    auto& received = userEntrustData.receivedEntrustTaskList;
    // Looked up before the removal, since afterwards the list can no longer tell whether the task
    // was in it. The save follows in either case.
    const bool wasThere = data && std::find(received.begin(), received.end(), data) != received.end();
    Remove(received, data);
    MainSvr::instance().SaveAllLocalData();
    return wasThere;
}

// Marks the task in memory only; it stays in the accepted list until its reward is collected or it
// is deleted.
void EntrustSvr::FinishEntrustTask(const TaskPtr& entrustTaskData) {
    if (entrustTaskData) entrustTaskData->taskState = TaskState::FinishAndNotReceiveReward;
}

std::optional<std::vector<ItemData>> EntrustSvr::ReceivedTaskRewardAndClose(const TaskPtr& entrustTaskData) {
    if (!entrustTaskData) {
        DebugLogUtil::LogError("ReceivedTaskRewardAndClose error task not received!!!");
        return std::nullopt;
    }
    // Closed only once it can pay: a refused collection must not be saved as closed.
    auto& received = userEntrustData.receivedEntrustTaskList;
    if (std::find(received.begin(), received.end(), entrustTaskData) == received.end()) {
        DebugLogUtil::LogError("ReceivedTaskRewardAndClose error task not received!!!");
        return std::nullopt;
    }
    // Works on a copy, so opening a letter leaves the task's own reward as it was. If the letter
    // yields nothing, the task can be collected again later with a new draw.
    ItemData reward = entrustTaskData->rewardItem;
    if (reward.itemId == ItemIdEnum::entrustLetter)
        reward = EntrustRewardConfigMgr::instance().GetLetterReward(UserSvr::instance().GetCurLevel());
    if (reward.itemId <= 0) {
        DebugLogUtil::LogError("ReceivedTaskRewardAndClose error: the task has no reward to give, it stays accepted");
        return std::nullopt;
    }
    entrustTaskData->taskState = TaskState::FinishAndClose;
    // Leaving the accepted list is what stops a second payment, as the lookup above then fails.
    // The save comes after both the removal and the gain, so it records them together.
    Remove(received, entrustTaskData);
    std::vector<ItemData> rewards = {reward};
    ItemSvr::instance().GainItem(rewards);
    if (AnalysisMgr::instance) AnalysisMgr::instance->NormalEntrustComplete();
    MainSvr::instance().SaveAllLocalData();
    return rewards;
}

}  // namespace game
