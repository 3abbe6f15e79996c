#pragma once
// The service hub: brings the player services up in a fixed order, saves all of them, refreshes
// the timed boards on arriving home and wipes the save folder on a data reset.
#include <vector>

#include "data/svr/ISvr.h"

namespace game {

enum class SceneEnum : int;

class MainSvr {
public:
    static MainSvr& instance();
    // Every service and the hub back to their unloaded state (tests).
    static void ResetAllForTests();

    std::vector<ISvr*> svrList;

    void Init();
    // Writes nothing until Init has registered the services.
    void SaveAllLocalData();
    void RefreshSvr();
    void OnSceneSwitch(SceneEnum scene);
    // Removes the whole "svr" folder; the records in memory stay.
    void DeleteAllData();
    // Stub: the progress report to the game server joins here with the server requests.
    void ReportUserDataAndStorageToServer() {}

private:
    bool isInit_ = false;
};

}  // namespace game
