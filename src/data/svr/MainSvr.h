#pragma once
// The service hub: brings the player services up in a fixed order, saves all of them, refreshes
// the timed boards on arriving home and wipes the save folder on a data reset.
#include <string>
#include <vector>

#include "data/svr/ISvr.h"
#include "foundation/StringDict.h"

namespace game {

enum class SceneEnum : int;

class MainSvr {
public:
    static MainSvr& instance();
    // Every service and the hub back to their unloaded state (tests).
    static void ResetAllForTests();

    std::vector<ISvr*> svrList;

    void Init();
    // Writes nothing until Init has registered the services. The records that changed are
    // committed together (StoreUtil::SaveBatch); the unchanged ones are not written.
    void SaveAllLocalData();
    // The last save-all did not reach the disk (its records go into the next one).
    bool LastSaveFailed() const { return lastSaveFailed_; }
    void RefreshSvr();
    void OnSceneSwitch(SceneEnum scene);
    // Removes the whole "svr" folder; the records in memory stay.
    void DeleteAllData();
    static constexpr const char* REPORT_PATH = "/users/report";
    // Posts the progress and every save record; returns at once, the answer changes nothing.
    void ReportUserDataAndStorageToServer();
    // The report's form, in field order (public for tests).
    StringDict BuildReportForm();
    // The eleven records' JSON texts as one JSON object of strings.
    static std::string BuildUserStorage();

private:
    bool isInit_ = false;
    bool newGame_ = false;  // until the new game's first save-all has written every record
    bool lastSaveFailed_ = false;
};

}  // namespace game
