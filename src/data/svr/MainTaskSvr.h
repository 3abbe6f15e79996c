#pragma once
// Main tasks: at most one held task per type, each type a chain linked by nextTaskId; progress
// counters fed by the other services' events; stars from claims, spent on the star chest.
#include <memory>
#include <optional>
#include <vector>

#include "data/model/ItemData.h"
#include "data/svr/ISvr.h"
#include "data/svr/UserMainTaskData.h"

namespace game {

struct EqData;
struct MainTaskChestRewardConfig;
struct UserItem;
struct UserLevelUpData;

class MainTaskSvr : public ISvr {
public:
    static MainTaskSvr& instance();
    static void ResetInstance();

    UserMainTaskData userMainTaskData;

    void Init() override;
    void LoadLocalData() override;
    void SaveLocalData() override;

    void BindEvent();
    // The unlock pass: the first task of every chain whose unlock stage is exactly the stage to
    // play next, unless a task of its type is held already.
    void OnUserLevelWinAndUnlockMainTask();
    void ReceiveInitMainTask();

    std::vector<std::shared_ptr<TaskData>> ListCurReceivedTask() const;
    // Null when no task of that type is held.
    std::shared_ptr<TaskData> GetTaskDataByMainTaskType(MainTaskType mainTaskType) const;
    // Closed chains count as held.
    bool CheckIsReceivedTargetTypeMainTask(MainTaskType mainTaskType) const;
    bool HasFinishButNotReceiveRewardTask() const;

    // Null when the id is held already or has no configuration.
    std::shared_ptr<TaskData> TryReceiveMainTask(int id);
    // The rewards gained; nothing, and no change, unless the task is finished and configured.
    std::optional<std::vector<ItemData>> FinishTaskAndReceiveReward(std::shared_ptr<TaskData> taskData);
    // Runs the rule of the task's type on the held task of that type.
    void CheckTaskProgress(const TaskData& taskData);
    // The completion test.
    void CheckTaskDataProgress(TaskData& taskData);

    int GetCurMainTaskChestStar() const;
    // 0 when the chest table has no row.
    int GetTotalMainTaskChestStar() const;
    bool IsMainTaskChestStarFull() const;
    std::vector<ItemData> GetCurChestReward() const;
    std::optional<std::vector<ItemData>> ReceiveMainTaskChestReward();

    void OnUserNewLevel(const UserLevelUpData& data);
    void OnLevelWin(int level);
    void OnChapterFinish(int chapter);
    void OnEqEnhance(std::shared_ptr<EqData> eqData);
    void OnEqQualityUp(std::shared_ptr<EqData> eqData);
    void OnGainEq(std::shared_ptr<UserItem> userItem);
    void OnEqResolve(const std::vector<std::shared_ptr<EqData>>& eqDataList);
    void OnOfflineEarnGetCoin(int coin);
    void OnEqReCast(std::shared_ptr<EqData> eqData);
    void OnGetOneEq(QualityEnum quality);

private:
    void RemoveEvent();
    std::shared_ptr<MainTaskChestRewardConfig> CurChestConfig() const;

    void CheckStageTask();
    void CheckChapterTask();
    void CheckEnhanceTask();
    void CheckQualityUpTask();
    // ResolveTime, RecastTime and OfflinGetCoin: min(counter, totalProgress).
    void CheckCounterTask(MainTaskType type, int counter);
};

}  // namespace game
