#include "data/svr/MainTaskSvr.h"

#include "data/config/GameConfig.h"
#include "data/config/SaveDataPath.h"
#include "data/svr/SvrStore.h"

namespace game {

MainTaskSvr& MainTaskSvr::instance() {
    static MainTaskSvr svr;
    return svr;
}

void MainTaskSvr::ResetInstance() { instance() = MainTaskSvr(); }

void MainTaskSvr::Init() {
    LoadLocalData();
    BindEvent();
}

void MainTaskSvr::LoadLocalData() {
    if (auto record = SvrStore::Load<UserMainTaskData>(SaveDataPath::USER_MAIN_TASK_DATA_SAVE_PATH)) {
        userMainTaskData = std::move(*record);
        std::erase(userMainTaskData.receivedMainTaskDataList, nullptr);
        return;
    }
    userMainTaskData = UserMainTaskData();
    OnUserLevelWinAndUnlockMainTask();
    for (QualityEnum quality : GameConfig::qualityList) userMainTaskData.eachQualityGetEqNumDict[quality] = 0;
}

void MainTaskSvr::SaveLocalData() { StoreUtil::Save(SaveDataPath::USER_MAIN_TASK_DATA_SAVE_PATH, userMainTaskData); }

}  // namespace game
