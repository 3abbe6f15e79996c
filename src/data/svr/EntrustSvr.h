#pragma once
// The entrust board: five offered tasks drawn by difficulty, up to five accepted tasks, the
// automatic redraw every two hours, the daily free and advert refreshes, the task being played
// and the reward of a won task.
#include <memory>
#include <optional>
#include <vector>

#include "data/config/EntrustTaskConfig.h"
#include "data/model/ItemData.h"
#include "data/svr/ISvr.h"
#include "data/svr/UserEntrustData.h"

namespace game {

class EntrustSvr : public ISvr {
public:
    using TaskPtr = std::shared_ptr<EntrustTaskData>;
    using TaskList = std::vector<TaskPtr>;

    static EntrustSvr& instance();
    static void ResetInstance();

    UserEntrustData userEntrustData;
    // The accepted task whose level was started last; memory only.
    TaskPtr curRunningEntrustData;

    void Init() override;
    // A missing record starts a new one with a first board; then the daily reset.
    void LoadLocalData() override;
    void SaveLocalData() override;

    int GetFreeRefreshRemainTimeNum() const { return userEntrustData.todayRemainFreeRefreshEntrustTaskNum; }
    int GetAdRefreshRemainTimeNum() const { return userEntrustData.todayRemainAdRefreshEntrustTaskNum; }
    int GetCurReceivedTaskNum() const { return static_cast<int>(userEntrustData.receivedEntrustTaskList.size()); }
    // Seconds until the automatic redraw, never below 0.
    int GetRefreshRemainTime() const;

    // Redraws the board (free mix) once its 7200 s have run out.
    void TryRefreshEntrustTask();
    // Draws a new board (advert or free mix), stores it and saves all; returns the board.
    const TaskList& RefreshCurEntrustTaskList(bool isRefreshByAd);
    // The board, redrawn first when due. Screens hold its tasks by identity.
    const TaskList& GetCurEntrustTaskDataList();
    const TaskList& GetReceivedEntrustTask() const { return userEntrustData.receivedEntrustTaskList; }

    void StartEntrustLevel(TaskPtr entrustTaskData) { curRunningEntrustData = std::move(entrustTaskData); }
    TaskPtr GetCurRunningEntrustTaskData() const { return curRunningEntrustData; }

    // Moves a board task to the accepted list; false when five are accepted already or the task
    // is not on the board (accepted already, or redrawn away). Does not save: the next save-all
    // writes it.
    bool ReceiveTask(const TaskPtr& taskData);
    // By difficulty, easiest first; equal difficulties keep their order.
    void SortReceivedEntrustData();
    bool FreeRefreshTask();
    // The advert itself is the caller's business.
    bool WatchAdToRefreshTask();
    // Saves all; false when the task was not accepted.
    bool DeleteReceivedTask(const TaskPtr& data);
    void FinishEntrustTask(const TaskPtr& entrustTaskData);
    // Grants a won task's reward (a letter is opened into a fresh letter reward), removes the
    // task and saves all; nothing when the task was not accepted.
    std::optional<std::vector<ItemData>> ReceivedTaskRewardAndClose(const TaskPtr& entrustTaskData);

    // Null, with a log, for a task that has no stage to draw.
    TaskPtr CreateEntrustDataByConfig(const EntrustTaskConfig& config);
    TaskPtr GenEntrustTaskRewardData(TaskPtr data);

    // The daily reset of the refresh counts, from 8:00; does not save.
    void TryResetRefreshTime();
};

}  // namespace game
